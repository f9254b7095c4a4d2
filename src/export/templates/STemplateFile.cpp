/*
 * Searches for template files from the most specific place to the most general: the path stored in
 * the document's preferences, then, for text templates, the surroundings of the document, then the
 * program's own templates. The overloads without a name answer a file or a folder; those with a
 * name reduce that answer to a folder through FolderOf and look inside it. Names pass
 * IsAcceptableName before they are joined to a folder, and files reached through the document's
 * stored path pass MayRead before they are answered.
 */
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
  // The added colon closes the last name, which would otherwise be lost. Empty names are dropped,
  // so "a:b//c" gives a, b and c, and a text of separators alone gives no names.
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

// A name that ends in a separator gives an empty text, unlike PathComponents, which drops the
// empty end: for "Work:" this answers "", while the last component is "Work".
std::string LastName(const std::string& name) {
  const std::size_t colon = name.find_last_of(":/");
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

SFile Existing(const SFile& file) {
  return file.Exists() ? file : SFile::NoFile();
}

}  // namespace

// Hidden files and folders (".ssh", ".config") hold what a user keeps to
// themselves, never templates: a name may not lead into one.
bool STemplateFile::IsAcceptableName(const std::string& name) {
  // An embedded NUL is refused because a C file call would stop reading the name there, and so
  // open another file than the one checked.
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
  for (const std::string& component : PathComponents(name)) {
    // Components are never empty, so front() is valid. The test for a leading dot also covers "."
    // and "..", which keeps a name from climbing out of its folder.
    if (component.front() == '.') return false;
  }
  return true;
}

// A path a document names may lie anywhere: only the user may let it be read.
bool STemplateFile::MayRead(const Hypertext* document, const SFile& file) {
  if (SFile::IsAppplicationPath(file.UnixPath())) return true;
  DocumentServices* services = document->GetDocument();
  // Without services there is nobody to ask, and the answer is no.
  return services != nullptr && services->MayUsePath("export template", file.UnixPath());
}

SFile STemplateFile::Named(const Hypertext* document, const std::string& key) {
  if (document == nullptr) return SFile::NoFile();
  const std::string path = document->GetPreferences().GetString(key);
  if (path.empty()) return SFile::NoFile();
  SFile named(path);
  // The stored text is tried as it stands first; only when nothing exists there is it converted by
  // FromPath. The result may therefore be a file that doesn't exist, and callers check.
  return named.Exists() ? named : SFile::FromPath(path);
}

SFile STemplateFile::ChosenTemplate(const Hypertext* document, const std::string& key) {
  const SFile chosen = Named(document, key);
  // Existence is tested first, so permission is not asked for a path that leads nowhere.
  return chosen.Exists() && MayRead(document, chosen) ? chosen : SFile::NoFile();
}

// Asked already when the template was looked for: the answer is on record.
bool STemplateFile::Refused(const Hypertext* document, const std::string& key) {
  const SFile named = Named(document, key);
  return named.Exists() && !named.IsDirectory() && !MayRead(document, named);
}

SFile STemplateFile::FolderOf(const SFile& file) {
  return file.IsDirectory() ? file : file.Parent();
}

SFile STemplateFile::Beside(const SFile& folder, const std::string& name) {
  if (!IsAcceptableName(name) || !folder.Exists()) return SFile::NoFile();
  const SFile asPath = SFile::Inside(folder, name);
  if (asPath.Exists()) return asPath;
  // The folders in the name may not exist here: for "Old:page.html" the second try is "page.html"
  // directly in the folder.
  return Existing(SFile::Inside(folder, LastName(name)));
}

SFile STemplateFile::HTMLTemplate(const Hypertext* document) {
  const SFile chosen = ChosenTemplate(document, kHTMLTemplateKey);
  // The chosen entry may be a folder; it is answered as it is, and FolderOf then uses it directly
  // for named templates.
  if (chosen.Exists()) return chosen;
  if (document != nullptr) {
    const std::string stored = LastName(document->GetPreferences().GetString(kHTMLTemplateKey));
    // An empty or hidden last name is refused here, which also covers a document with no stored
    // path.
    if (IsAcceptableName(stored)) {
      const SFile standard = SFile::StandardHTMLTemplateFile(stored);
      if (standard.Exists() && !standard.IsDirectory()) return standard;
    }
  }
  return SFile::StandardHTMLTemplateFolder();
}

SFile STemplateFile::HTMLTemplate(const Hypertext* document, const std::string& name) {
  if (!IsAcceptableName(name)) return SFile::NoFile();
  // When the document has no usable template, this folder is the program's standard one, so the
  // search still has a place to start.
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
    // This comes before the program's templates, so a copy that travelled with the document wins
    // over a standard template of the same name.
    const SFile moved = MovedWithDocument(document, components);
    if (moved.Exists()) return moved;
  }
  const std::string name = components.empty() ? std::string() : components.back();
  if (IsAcceptableName(name)) {
    const SFile standard = SFile::StandardTextTemplateFile(name);
    if (standard.Exists() && !standard.IsDirectory()) return standard;
  }
  return SFile::StandardTextTemplateFolder();
}

// The document and its template folder moved together: the template is looked
// for beside the document. The stored path is still the document's word, not
// the user's: what is found is confirmed like it, and never kept in its place.
SFile STemplateFile::MovedWithDocument(const Hypertext* document,
                                       const std::vector<std::string>& components) {
  const SFile documentFolder = document->GetFile().Parent();
  std::vector<std::string> names{components.back()};
  // For "Disk:Work:Templates:note.txt" the names tried are "note.txt" and then
  // "Templates:note.txt", both relative to the document's folder.
  if (components.size() >= 2) names.push_back(components[components.size() - 2] + ":" + components.back());
  for (const std::string& name : names) {
    if (!IsAcceptableName(name)) continue;
    const SFile found = SFile::Inside(documentFolder, name);
    // Permission is asked last, only for a file that is really there. A refusal doesn't end the
    // search: the longer name is still tried.
    if (found.Exists() && !found.IsDirectory() && MayRead(document, found)) return found;
  }
  return SFile::NoFile();
}

SFile STemplateFile::TextTemplate(const Hypertext* document, const std::string& name) {
  if (!IsAcceptableName(name)) return SFile::NoFile();
  const SFile beside = Beside(FolderOf(TextTemplate(document)), name);
  if (beside.Exists()) return beside;
  return Existing(SFile::StandardTextTemplateFile(name));
}
