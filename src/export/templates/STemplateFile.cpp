#include "export/templates/STemplateFile.h"

#include <vector>

#include "model/document/Hypertext.h"
#include "model/seams/DocumentPrefs.h"
#include "model/seams/DocumentServices.h"

namespace {
constexpr const char* kHTMLTemplateKey = "ExportTemplatePath";
constexpr const char* kTextTemplateKey = "ExportTextTemplatePath";

// The names of a stored path, colon or POSIX.
std::vector<std::string> PathComponents(const std::string& path) {
  std::vector<std::string> components;
  std::string component;
  for (const char c : path + ":") {
    if (c != ':' && c != '/') {
      component += c;
    } else if (!component.empty()) {
      components.push_back(component);
      component.clear();
    }
  }
  return components;
}

std::string LastName(const std::string& name) {
  const std::size_t colon = name.find_last_of(":/");
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

SFile Existing(const SFile& file) {
  return file.Exists() ? file : SFile::NoFile();
}

// A moved document's template, found again, becomes its text template, so the
// search need not run at every export.
SFile KeptAsTextTemplate(const Hypertext* document, const SFile& found) {
  if (DocumentServices* services = document->GetDocument()) {
    services->GetEditablePreferences().SetExportTextTemplate(found);
  }
  return found;
}
}  // namespace

bool STemplateFile::IsAcceptableName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
  std::string component;
  for (const char c : name + ":") {
    if (c == ':' || c == '/') {
      if (component == "..") return false;
      component.clear();
    } else {
      component += c;
    }
  }
  return true;
}

SFile STemplateFile::ChosenTemplate(const Hypertext* document, const std::string& key) {
  if (document == nullptr) return SFile::NoFile();
  const std::string path = document->GetPreferences().GetString(key);
  if (path.empty()) return SFile::NoFile();
  SFile chosen(path);
  if (!chosen.Exists()) chosen = SFile::FromPath(path);
  if (!chosen.Exists()) return SFile::NoFile();
  // A path a document names may lie anywhere: only the user may let it be read.
  DocumentServices* services = document->GetDocument();
  const bool allowed = SFile::IsAppplicationPath(chosen.UnixPath()) ||
                       (services != nullptr && services->MayUsePath("export template", chosen.UnixPath()));
  return allowed ? chosen : SFile::NoFile();
}

SFile STemplateFile::FolderOf(const SFile& file) {
  return file.IsDirectory() ? file : file.Parent();
}

SFile STemplateFile::Beside(const SFile& folder, const std::string& name) {
  if (!IsAcceptableName(name) || !folder.Exists()) return SFile::NoFile();
  const SFile asPath = SFile::Inside(folder, name);
  if (asPath.Exists()) return asPath;
  return Existing(SFile::Inside(folder, LastName(name)));
}

SFile STemplateFile::HTMLTemplate(const Hypertext* document) {
  const SFile chosen = ChosenTemplate(document, kHTMLTemplateKey);
  if (chosen.Exists()) return chosen;
  if (document != nullptr) {
    const std::string stored = LastName(document->GetPreferences().GetString(kHTMLTemplateKey));
    if (IsAcceptableName(stored)) {
      const SFile standard = SFile::StandardHTMLTemplateFile(stored);
      if (standard.Exists() && !standard.IsDirectory()) return standard;
    }
  }
  return SFile::StandardHTMLTemplateFolder();
}

SFile STemplateFile::HTMLTemplate(const Hypertext* document, const std::string& name) {
  if (!IsAcceptableName(name)) return SFile::NoFile();
  const SFile beside = Beside(FolderOf(HTMLTemplate(document)), name);
  if (beside.Exists()) return beside;
  return Existing(SFile::StandardHTMLTemplateFile(name));
}

SFile STemplateFile::TextTemplate(const Hypertext* document) {
  const SFile chosen = ChosenTemplate(document, kTextTemplateKey);
  if (chosen.Exists()) return chosen;
  const std::string stored =
      document != nullptr ? document->GetPreferences().GetString(kTextTemplateKey) : std::string();
  const std::vector<std::string> components = PathComponents(stored);
  if (document != nullptr && !components.empty()) {
    // The document and its template folder moved together: look beside it.
    const SFile documentFolder = document->GetFile().Parent();
    if (IsAcceptableName(components.back())) {
      const SFile besideDocument = SFile::Inside(documentFolder, components.back());
      if (besideDocument.Exists()) return KeptAsTextTemplate(document, besideDocument);
    }
    if (components.size() >= 2) {
      const std::string folderAndName =
          components[components.size() - 2] + ":" + components.back();
      const SFile inFolder = IsAcceptableName(folderAndName)
                                 ? SFile::Inside(documentFolder, folderAndName)
                                 : SFile::NoFile();
      if (inFolder.Exists()) return KeptAsTextTemplate(document, inFolder);
    }
  }
  const std::string name = components.empty() ? std::string() : components.back();
  if (IsAcceptableName(name)) {
    const SFile standard = SFile::StandardTextTemplateFile(name);
    if (standard.Exists() && !standard.IsDirectory()) return standard;
  }
  return SFile::StandardTextTemplateFolder();
}

SFile STemplateFile::TextTemplate(const Hypertext* document, const std::string& name) {
  if (!IsAcceptableName(name)) return SFile::NoFile();
  const SFile beside = Beside(FolderOf(TextTemplate(document)), name);
  if (beside.Exists()) return beside;
  return Existing(SFile::StandardTextTemplateFile(name));
}
