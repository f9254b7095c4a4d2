/*
 * Carries out the steps of an assistant script: speech, variables, folders and files, document
 * preferences, notes and export. WizardTask::For finds a step's object in a registry filled on
 * first use, and Do then runs with the assistant and the XML element. The objects are shared and
 * keep only their name, so what one step leaves for the next lives in the Wizard, as variables or
 * as its document. Open hands the Wizard a document, the preference steps change that document's
 * settings, and Save ends by taking it away, so a script has to name them in that order.
 */
#include "app/assistants/WizardTask.h"

#include <cctype>
#include <filesystem>

#include "app/assistants/AssistantPaths.h"
#include "app/assistants/Speech.h"
#include "app/assistants/Wizard.h"
#include "document/TovraDoc.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/xml/XMLItem.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/HTPath.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

namespace fs = std::filesystem;

namespace {

using Path = std::optional<fs::path>;

// A path the task may take, or the refusal told and none.
Path Taken(Wizard* wizard, const std::string& text, Path path) {
  // The text is what the script asked for after expansion, since a refused path leaves nothing
  // else to name.
  if (!path) wizard->Refuse(text);
  return path;
}

// Null without a document, so the preference steps fail before they resolve a path or tell a
// refusal.
Prefs* DocumentPrefs(Wizard* wizard) {
  HypertextDoc* document = wizard->GetDoc();
  return document != nullptr ? &document->GetPreferences() : nullptr;
}

// Files directly inside the source go into the destination, subfolders are
// made there and filled only while depth lasts; links are never followed.
int CopyInto(const fs::path& source, const fs::path& destination, long depth) {
  // Zero means success throughout. With depth 0 the source's files are copied and a subfolder "a"
  // is made but left empty; with depth 1 the files of "a" are copied too and "a/b" is made empty.
  std::error_code error;
  if (fs::is_symlink(source, error)) return 0;
  if (fs::is_regular_file(source, error)) {
    fs::copy_file(source, destination / source.filename(), fs::copy_options::overwrite_existing, error);
    return error.value();
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(source, error)) {
    // Asked before the folder test, because is_directory follows links and would take a link to a
    // folder for the folder itself.
    if (entry.is_symlink(error)) continue;
    if (entry.is_directory(error)) {
      const fs::path made = destination / entry.path().filename();
      // A folder already there is no error, so copying over an earlier copy merges: files of the
      // same name are replaced and others stay.
      fs::create_directory(made, error);
      if (error) return error.value();
      if (depth > 0) {
        // The first error inside a subfolder ends the whole copy; what was copied before it stays.
        if (const int result = CopyInto(entry.path(), made, depth - 1)) return result;
      }
    } else if (entry.is_regular_file(error)) {
      fs::copy_file(entry.path(), destination / entry.path().filename(),
                    fs::copy_options::overwrite_existing, error);
      if (error) return error.value();
    }
  }
  // If the source cannot be listed, the iterator starts at its end, the loop is skipped and the
  // error of opening it is returned here.
  return error.value();
}

class SayTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    Speech::Say(Text(wizard, element));
    return true;
  }
};

class SetVariableTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    std::string value = Text(wizard, element);
    // Done after expansion, so the length limit and the replaced characters apply to the values of
    // variables as well.
    if (Attribute(wizard, element, "type") == "file") value = AsFile(value);
    wizard->SetVariable(Attribute(wizard, element, "name"), value);
    return true;
  }
};

class CreateFolderTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    const std::string text = Text(wizard, element);
    const Path folder = Taken(wizard, text, wizard->Paths().Chosen(text));
    // Permission comes after the path, so a refused path never leads to the question whether the
    // assistant may run.
    if (!folder || !wizard->MayRun()) return false;
    std::error_code error;
    fs::create_directory(*folder, error);
    // An existing folder passes, as create_directory reports no error for it. Only the last level
    // is made: the parent has to exist.
    return !error && fs::is_directory(*folder, error);
  }
};

class CopyFolderTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    const std::string fromText = Attribute(wizard, element, "from");
    const Path from = Taken(wizard, fromText, wizard->Paths().BesideScript(fromText));
    if (!from) return false;
    std::error_code error;
    if (!fs::exists(*from, error)) {
      // A missing source leaves by exception with a message naming it, where a refused path or an
      // empty "to" only answers false.
      throw Failure::Code(kAssertionFailed, "the assistant cannot find \u201C" + fromText + "\u201D");
    }
    const std::string toText = Attribute(wizard, element, "to");
    // Tested before the path is resolved, so that an empty destination fails without a refusal
    // being told.
    if (toText.empty()) return false;
    const Path to = Taken(wizard, toText, wizard->Paths().Chosen(toText));
    if (!to || !wizard->MayRun()) return false;
    fs::create_directory(*to, error);
    // The contents land directly in the destination: "Site" holding index.html, copied to "Mine",
    // gives Mine/index.html and not Mine/Site/index.html.
    return CopyInto(*from, *to, element->GetLong("depth")) == 0;
  }
};

class OpenTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    const std::string text = Text(wizard, element);
    if (text.empty()) return false;
    const Path file = Taken(wizard, text, wizard->Paths().BesideScript(text));
    if (!file || !wizard->MayRun()) return false;
    SFile document = SFile::At(*file);
    TovraDoc* opened = document.Exists() ? TovraDoc::Create(wizard, document, false) : nullptr;
    // Also reached with null when the file does not exist or cannot be opened; the earlier returns
    // leave the assistant's document alone.
    wizard->SetDoc(opened);
    return opened != nullptr;
  }
};

class SaveTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    auto* document = dynamic_cast<TovraDoc*>(wizard->GetDoc());
    if (document == nullptr) return false;
    const std::string text = Text(wizard, element);
    const Path file = Taken(wizard, text, wizard->Paths().Chosen(text));
    if (!file || !wizard->MayRun()) return false;
    std::error_code error;
    // Needed before the removal, because fs::remove deletes an empty folder as readily as a file.
    if (fs::is_directory(*file, error)) return false;
    fs::remove(*file, error);
    // This test decides whether the name is free: remove also answers false when there was nothing
    // to delete.
    if (fs::exists(*file, error)) return false;
    if (!document->SaveInto(*file)) return false;
    // Only after a successful save. From here the preference steps fail until the assistant is
    // given another document.
    wizard->SetDoc(nullptr);
    return true;
  }
};

class SetDefaultTemplateTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    Prefs* prefs = DocumentPrefs(wizard);
    if (prefs == nullptr) return false;
    const std::string text = Text(wizard, element);
    const Path file = Taken(wizard, text, wizard->Paths().BesideScriptOrChosen(text));
    std::error_code error;
    // A folder or a missing file leaves the preference as it was.
    if (!file || !fs::is_regular_file(*file, error)) return false;
    prefs->SetExportTemplate(SFile::At(*file));
    return true;
  }
};

class SetExportFolderTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    Prefs* prefs = DocumentPrefs(wizard);
    if (prefs == nullptr) return false;
    const std::string text = Text(wizard, element);
    const Path folder = Taken(wizard, text, wizard->Paths().Chosen(text));
    std::error_code error;
    // The folder is not made here, so a script that wants a new one has to run CreateFolder first;
    // both resolve their text through Chosen.
    if (!folder || !fs::is_directory(*folder, error)) return false;
    prefs->SetExportFolder(SFile::At(*folder));
    return true;
  }
};

class SetHomePageTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    Prefs* prefs = DocumentPrefs(wizard);
    if (prefs == nullptr) return false;
    const std::string url = Text(wizard, element);
    const std::size_t slash = url.rfind('/');
    // Keeps the part up to and including the last slash: "site/pages/index.html" gives
    // "site/pages/", and "index.html" gives an empty text.
    prefs->exportURL = slash == std::string::npos ? std::string() : url.substr(0, slash + 1);
    return true;
  }
};

class SetDefaultValueTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    Hypertext* model = wizard->GetHypertext();
    if (model == nullptr || model->Attributes() == nullptr) return false;
    return model->Attributes()->SetDefault(Attribute(wizard, element, "attribute"),
                                           Text(wizard, element));
  }
};

class SetForTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    Hypertext* model = wizard->GetHypertext();
    if (model == nullptr || model->Root() == nullptr) return false;
    // The path is followed from the root note; if it leads to no note, the step fails.
    Node* note = HTPath(Attribute(wizard, element, "name")).Get(model->Root());
    if (note == nullptr) return false;
    note->Set(Attribute(wizard, element, "attribute"), Text(wizard, element));
    return true;
  }
};

class FolderMustExistTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    const std::string text = Text(wizard, element);
    const Path folder = Taken(wizard, text, wizard->Paths().BesideScript(text));
    std::error_code error;
    // A refused path fails like a missing folder, but the refusal has been told by then.
    return folder && fs::is_directory(*folder, error);
  }
};

class FileMustExistTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    const std::string text = Text(wizard, element);
    const Path file = Taken(wizard, text, wizard->Paths().BesideScript(text));
    std::error_code error;
    // Whatever exists and is no folder will do, not only an ordinary file.
    return file && fs::exists(*file, error) && !fs::is_directory(*file, error);
  }
};

class SplashTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem* element) override {
    wizard->Splash(Text(wizard, element));
    return true;
  }
};

class ExportHTMLTask : public WizardTask {
 public:
  using WizardTask::WizardTask;
  bool Do(Wizard* wizard, const XMLItem*) override {
    // Asks only when there is a document; without one the export is still called and the step
    // succeeds.
    if (wizard->GetDoc() != nullptr && !wizard->MayRun()) return false;
    wizard->ExportHTML();
    return true;
  }
};

template <typename Task>
void Add(std::map<std::string, std::unique_ptr<WizardTask>>& tasks, const char* name) {
  tasks[name] = std::make_unique<Task>(name);
}

}  // namespace

// Built on first use and shared by all assistants.
std::map<std::string, std::unique_ptr<WizardTask>>& WizardTask::Tasks() {
  static std::map<std::string, std::unique_ptr<WizardTask>> tasks;
  return tasks;
}

void WizardTask::Initialize() {
  auto& tasks = Tasks();
  // For calls this each time; without the test every lookup would replace the objects and leave
  // earlier pointers dangling.
  if (!tasks.empty()) return;
  Add<SayTask>(tasks, "Say");
  Add<SetVariableTask>(tasks, "Set");
  Add<CreateFolderTask>(tasks, "CreateFolder");
  Add<CopyFolderTask>(tasks, "CopyFolder");
  Add<OpenTask>(tasks, "Open");
  Add<SaveTask>(tasks, "Save");
  Add<SetDefaultTemplateTask>(tasks, "SetDefaultTemplate");
  Add<SetExportFolderTask>(tasks, "SetExportFolder");
  Add<SetHomePageTask>(tasks, "SetHomePage");
  Add<SetDefaultValueTask>(tasks, "SetDefault");
  Add<SetForTask>(tasks, "SetFor");
  Add<FolderMustExistTask>(tasks, "FolderMustExist");
  Add<FileMustExistTask>(tasks, "FileMustExist");
  Add<SplashTask>(tasks, "Splash");
  Add<ExportHTMLTask>(tasks, "ExportHTML");
}

// The registry keeps ownership, so callers must not delete the result. Names match exactly,
// capitals included.
WizardTask* WizardTask::For(const std::string& name) {
  Initialize();
  const auto found = Tasks().find(name);
  return found != Tasks().end() ? found->second.get() : nullptr;
}

std::string WizardTask::AsFile(const std::string& text) {
  std::string name;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Comes before the replacement, so tabs and line ends vanish while other control bytes become
    // spaces: "My Notes/2" gives "MyNotes 2".
    if (std::isspace(byte)) continue;
    name += c == '/' || c == ':' || byte < 0x20 || byte >= 0x80 ? ' ' : c;
    // Counts the characters kept, so dropped blanks do not use up the limit.
    if (name.size() >= kFileNameLength) break;
  }
  return name;
}

std::string WizardTask::Text(Wizard* wizard, const XMLItem* element) {
  return wizard->InterpolateVariables(element->Text());
}

std::string WizardTask::Attribute(Wizard* wizard, const XMLItem* element, const char* name) {
  return wizard->InterpolateVariables(element->Get(name));
}
