// TovraDoc: opening, saving and reverting.
#include <algorithm>
#include <cctype>
#include <new>

#include "document/BackupFileManager.h"
#include "document/DocumentCommands.h"
#include "document/DocumentSaver.h"
#include "document/ListedView.h"
#include "document/QnsFile.h"
#include "document/RuleManager.h"
#include "document/TovraDoc.h"
#include "document/TovraReader.h"
#include "document/ViewFactory.h"
#include "document/ViewManager.h"
#include "document/import/FreemindReader.h"
#include "document/import/OPMLReader.h"
#include "document/import/TextImporter.h"
#include "foundation/changes/StChanges.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/Dialogs.h"
#include "foundation/seams/Questions.h"
#include "foundation/seams/Warn.h"
#include "model/document/Hypertext.h"
#include "model/document/StInscribeAllViews.h"
#include "model/document/Tovra.h"
#include "model/notes/History.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

namespace {
constexpr const char* kOutOfMemory = "There is not enough memory to open this document.";
constexpr const char* kEmptyDocument = "it is empty.";
constexpr const char* kNotADocument = "it is not a Lorrimond document, or it is damaged.";
// What the save dialog calls the files it writes, as the desktop names their type.
constexpr const char* kDocumentType = "Lorrimond document";
}  // namespace

// Opening.

bool TovraDoc::Open(const std::filesystem::path& location, bool restoreViews) {
  CleanupRules();
  SFile file = SFile::At(location);
  // Stamped before reading, so that a change made while it reads counts too.
  const std::optional<FileStamp> read = FileStamp::Of(location);
  // Reading starts from the application's preferences; a document that stays
  // as it was (a failed revert) keeps its own.
  std::unique_ptr<Prefs> own = GetPreferences().Clone();
  bool opened = false;
  try {
    opened = OpenFile(file);
  } catch (const std::bad_alloc&) {
    warn(kOutOfMemory);
  } catch (...) {
    SetPrefs(std::move(own));
    throw;
  }
  if (!opened) {
    SetPrefs(std::move(own));
    return false;
  }
  // Until the word profiles are built, every idle pass builds some.
  if (!GetHypertext()->ProfilesReady()) StartIdling();
  stamped_.reset();
  if (read && IsSpecified()) stamped_ = Stamped{GetHypertextFile().GetSpecifier(), *read};
  ShowToolbar();
  if (restoreViews) {
    RestoreViews();
    // Palettes alone give no window onto the notes.
    if (Views().CountDocumentWindows(this) == 0) OpenDefaultView();
  } else {
    KeepSavedWindows({});
  }
  // After the saved windows, so that the current note's window comes in front of them.
  if (GetPreferences().readingReminders && GetHypertext()->GetHistory().CanReadFrom(GetHypertextFile()) &&
      AskReadHistory()) {
    ReadHistory(GetHypertextFile());
  }
  SetModified(false);
  // Notes that fetch themselves ask for trust first; pages arrive later.
  if (auto* tovra = dynamic_cast<Tovra*>(GetHypertext())) tovra->UpdateAllFromNetwork(false);
  return true;
}

bool TovraDoc::OpenFile(SFile& file) {
  SetPrefs(Prefs::Get().Clone());
  // What the content says comes before what the name says.
  const bool document = TovraReader::CouldBeXML(file);
  if (!document && IsQuennscapeFile(file)) return OpenQuennscapeFile(file);
  if (file.IsColorsFile()) {
    warn("This is a Lorrimond color scheme file; drop it on a Lorrimond document.");
    return false;
  }
  if (file.IsOPMLFile()) return OpenOPMLFile(file);
  if (file.IsFreemindFile()) return OpenFreemindFile(file);
  if (!document) {
    // A file named as the program's own that holds no document is never
    // taken for a text: it is damaged, or not what its name says.
    if (IsNamedAsOwn(file)) {
      warn(file.Name() + " could not be opened: " +
           (file.GetLength() == 0 ? kEmptyDocument : kNotADocument));
      return false;
    }
    return OpenTextFile(file);
  }
  if (!OpenDocumentFile(file)) return false;
  AfterReading(file);
  return true;
}

bool TovraDoc::OpenDocumentFile(SFile& file) {
  const bool stationery = file.IsStationeryFile();
  const bool readOnly = file.IsReadOnly();
  if (!HypertextDoc::OpenFile(file)) return false;
  Hypertext* model = GetHypertext();
  if (readOnly) warn(file.Name() + " is locked. It will be opened as Untitled.");
  if (stationery || readOnly || model->OpenAsUntitled()) {
    OpenAsUntitled(file);
  } else {
    SetSpecifier(file.GetSpecifier());
  }
  if (!model->InitializedPreferences()) GetPreferences().FromFile(file);
  return true;
}

void TovraDoc::OpenAsUntitled(SFile& file) {
  Hypertext* model = GetHypertext();
  model->SetSpecifier(file.GetSpecifier().parent_path() / "untitled");
  SetSpecified(false);
  model->BeUntitled();
  UpdateAllViews();
}

void TovraDoc::AfterReading(const SFile& file) {
  Hypertext* model = GetHypertext();
  // The copy is of the file as it was read, also when it opens untitled.
  Backup(file, model);
  model->Validate();
  rules_->RunAll();
  SetModified(false);
}

// Read into a model of its own, which replaces the document's only once the
// whole file was read. Without Finder types it is never taken for one of the
// program's own files, so it opens untitled and is saved in the program's format.
bool TovraDoc::OpenQuennscapeFile(SFile& file) {
  std::unique_ptr<Hypertext> model = CreateHypertext(file);
  // Its own preferences, from its companion file, before its notes translate their fonts.
  GetPreferences().FromFile(file);
  try {
    QnsFile::DoRead(model.get());
  } catch (const Failure& failure) {
    warn(file.Name() + " could not be opened: " +
         (failure.Detail().empty() ? std::string(failure.what()) : failure.Detail()));
    return false;
  }
  ReadFromElsewhere();
  ReadFromEarlierProduct();
  SetFile(std::move(model));
  OpenAsUntitled(file);
  AfterReading(file);
  return true;
}

bool TovraDoc::OpenTextFile(SFile& file) {
  std::unique_ptr<Hypertext> model = CreateHypertext();
  TextImporter importer(file, model->Root(), nullptr);
  if (importer.Import() == nullptr) {
    warn(file.Name() + " could not be opened: " + TextImporter::Explain(importer.GetProblem()) + ".");
    return false;
  }
  OpenImportedModel(file, std::move(model));
  return true;
}

bool TovraDoc::OpenOPMLFile(SFile& file) {
  std::unique_ptr<Hypertext> model = CreateHypertext();
  OPMLReader reader(model->Root());
  if (!ParsedImport(file, reader)) return false;
  OpenImportedModel(file, std::move(model));
  OpenImportedOutline(reader.ExpansionState());
  return true;
}

bool TovraDoc::OpenFreemindFile(SFile& file) {
  std::unique_ptr<Hypertext> model = CreateHypertext();
  FreemindReader reader(model->Root());
  if (!ParsedImport(file, reader)) return false;
  OpenImportedModel(file, std::move(model));
  OpenImportedOutline("");
  return true;
}

bool TovraDoc::ParsedImport(const SFile& file, ImportReader& reader) {
  if (reader.ReadFile(file)) return true;
  // A file that is no well-formed XML was told of by the reader already.
  if (!reader.ErrorNeedsWarning()) {
    const std::string reason = !reader.Problem().empty()        ? reader.Problem()
                               : !reader.ErrorMessage().empty() ? reader.ErrorMessage()
                                                                : "it cannot be read";
    warn(file.Name() + " could not be opened: " + reason + ".");
  }
  return false;
}

// An imported file is never written over in the program's format: the
// document opens untitled, and saving asks where.
void TovraDoc::OpenImportedModel(SFile& file, std::unique_ptr<Hypertext> model) {
  ReadFromElsewhere();
  SetFile(std::move(model));
  OpenAsUntitled(file);
  AfterReading(file);
}

void TovraDoc::OpenImportedOutline(const std::string& expansionState) {
  Hypertext* model = GetHypertext();
  if (Testing() || model->FirstNode() == nullptr) return;
  if (ListedView* view = ViewFactory(::ViewFactory::kOutline, model->Root(), false)) {
    view->SetExpansionState(expansionState);
  }
}

bool TovraDoc::IsNamedAsOwn(const SFile& file) const {
  std::string extension = "." + file.Extension();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return extension == Extension();
}

bool TovraDoc::IsQuennscapeFile(const SFile& file) {
  return QnsFile::CouldBeQuennscape(file);
}

void TovraDoc::Backup(const SFile& file, Hypertext* model) {
  if (model == nullptr || !model->HasAutomaticBackup()) return;
  BackupFileManager(file, BackupFileManager::kOpeningCount).Rotate();
}

// Saving.

bool TovraDoc::DoSave() {
  if (FileChangedElsewhere()) {
    switch (Questions::Current().AskAboutChangedFile(GetDocumentName())) {
      case Questions::ChangedFileChoice::kSaveElsewhere:
        return SaveAs();
      case Questions::ChangedFileChoice::kReplace:
        break;
      case Questions::ChangedFileChoice::kCancel:
        return false;
    }
  }
  return Save(UndoHistory::kClose);
}

bool TovraDoc::FileChangedElsewhere() const {
  if (!IsSpecified() || !stamped_) return false;
  const std::filesystem::path file = GetHypertextFile().GetSpecifier();
  if (file != stamped_->file) return false;
  // A file that is gone has nothing to lose: saving makes it again.
  const std::optional<FileStamp> now = FileStamp::Of(file);
  return now && *now != stamped_->stamp;
}

void TovraDoc::StampFile() {
  const std::filesystem::path file = GetHypertextFile().GetSpecifier();
  const std::optional<FileStamp> written = FileStamp::Of(file);
  stamped_.reset();
  if (written) stamped_ = Stamped{file, *written};
}

bool TovraDoc::Save(UndoHistory history) {
  Hypertext* model = GetHypertext();
  if (model == nullptr) return false;
  if (CanEdit()) {
    SFile file = GetHypertextFile();
    if (!WriteFile()) return false;
    StampFile();
    ProcessCommand(cmd_RememberFile, &file);
  }
  model->UpdateFontmap();
  try {
    SaveDocumentPreferences();
  } catch (const std::exception&) {
    // The preferences travel inside the file, which is saved already.
  }
  if (history == UndoHistory::kClose) CloseUndoGroup();
  SetModified(false);
  return true;
}

bool TovraDoc::WriteFile() {
  Hypertext* model = GetHypertext();
  // The writer tells of its own failures; anything else that stops the save
  // is told the same way, so that no failure of a save goes unreported.
  try {
    StIgnoreChanges ignore(model);
    StInscribeAllViews inscribe(this);
    model->Sync();
    RecordWindows();
    model->UpdateRootName();
    return DoSaveInternal();
  } catch (...) {
    warn(DocumentSaver::WarningFor(std::current_exception()));
    return false;
  }
}

bool TovraDoc::SaveAs() {
  const std::optional<Dialogs::SaveChoice> choice =
      Dialogs::Current().ChooseSaveFile(GetDescriptor(), "Save As:", {kDocumentType, Extension()});
  if (!choice) return false;
  if (choice->replacing && SameFile(SFile::At(choice->file))) return DoSave();
  return SaveInto(choice->file);
}

bool TovraDoc::SaveInto(const std::filesystem::path& location) {
  Hypertext* model = GetHypertext();
  if (model == nullptr) return false;
  const Designation own = Designated();
  // The file chosen is written whole beside itself and only then replaces
  // what was there; until then the document keeps designating its old file.
  SetSpecifier(location);
  if (DoSave()) return true;
  Designate(own);
  return false;
}

TovraDoc::Designation TovraDoc::Designated() const {
  const Hypertext* model = GetHypertext();
  const Node* root = model->Root();
  return {model->GetFile().GetSpecifier(), IsSpecified(), root != nullptr ? root->Name() : ""};
}

void TovraDoc::Designate(const Designation& designation) {
  Hypertext* model = GetHypertext();
  model->SetSpecifier(designation.file);
  SetSpecified(designation.specified);
  if (Node* root = model->Root()) {
    StIgnoreChanges ignore(model);
    root->SetName(designation.rootName);
  }
}

bool TovraDoc::SaveAsReader() {
  Hypertext* model = ThrowIfNil(GetHypertext(), "the document has no model");
  const Designation own = Designated();
  const bool wasModified = IsModified();
  const std::optional<Stamped> stamped = stamped_;
  const bool saved = SaveAs();
  if (!saved || model->GetFile().GetSpecifier() == own.file) return saved;
  Designate(own);
  stamped_ = stamped;
  SetModified(wasModified);
  return true;
}

bool TovraDoc::Autosave() {
  if (!CanEdit() || !IsSpecified() || !IsModified() || IsReverting()) return false;
  if (!GetPreferences().autosave || FileChangedElsewhere()) return false;
  // The user's edits stay undoable across the saves made behind their back.
  return Save(UndoHistory::kKeep);
}

void TovraDoc::DoRevert() {
  if (!IsSpecified() || GetHypertext() == nullptr) return;
  const std::filesystem::path location = GetHypertextFile().GetSpecifier();
  SetReverting(true);
  CloseUndoGroup();
  CloseViews();
  const bool opened = Open(location, true);
  SetReverting(false);
  if (!opened && CountViews() == 0) OpenDefaultView();
}
