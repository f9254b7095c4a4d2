#include "export/files/ExportFileManager.h"

#include <algorithm>
#include <cctype>

#include "foundation/core/Failure.h"
#include "foundation/text/UTF8.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"

namespace {

// The longest file name the file systems we write to accept, in bytes.
constexpr std::size_t kMaxFileNameBytes = 255;
// The shortest "HTMLFileNameMaxLength" honoured.
constexpr long kMinFileNameLength = 8;
// Begins the name of a page whose own name has no letter or digit to show.
const char* const kFallbackName = "note";

// Whether a name has something to read: an ASCII letter or digit, or any
// character beyond ASCII.
bool HasLetterOrDigit(const std::string& name) {
  return std::any_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalnum(byte) != 0;
  });
}

// Splits a file name at its last "." into base and extension (with its ".").
std::pair<std::string, std::string> SplitExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return {name, std::string()};
  return {name.substr(0, dot), name.substr(dot)};
}

std::string CutBytes(const std::string& text, std::size_t size) {
  return std::string(UTF8::CutToBytes(text, size));
}

}  // namespace

const std::string ExportFileManager::fileDelimiter = ":";
const std::string ExportFileManager::relativePathPrefix = ":";

ExportFileManager::ExportFileManager(Hypertext* document) : document_(document) {
  Initialize();
}

std::string ExportFileManager::LocalFileName(const Node* note) const {
  auto found = names_.find(note);
  return found == names_.end() ? std::string() : found->second;
}

std::string ExportFileManager::LocalFolderName(const Node* note) const {
  return StripExtension(LocalFileName(note));
}

std::string ExportFileManager::FileNameFor(const Node* note) const {
  return note == nullptr ? std::string() : UnixPath(LocalFileName(note));
}

std::string ExportFileManager::NameOfFile(const Node* note) const {
  if (note == nullptr) return {};
  const std::string path = LocalFileName(note);
  return path.substr(path.rfind(fileDelimiter) + 1);
}

std::string ExportFileManager::ShortNameFor(const Node* note) const {
  std::string name = FileNameFor(note);
  name = name.substr(name.rfind('/') + 1);
  return name.substr(0, name.find('.'));
}

std::string ExportFileManager::GetHTMLExtension(const Node* note) const {
  return note == nullptr ? std::string(".html") : note->GetHTMLExtension();
}

// The cleaned name could still be longer than a file system takes, or empty
// or all dots (".." leaves ".html", a hidden file): such a page is named
// after the note's number.
std::string ExportFileManager::MakeFileNameFor(const Node* note) const {
  const auto [base, ext] = SplitExtension(note->FileName());
  if (!HasLetterOrDigit(base))
    return FitName(kFallbackName + std::to_string(note->GetID().GetID()), ext);
  return FitName(base, ext);
}

std::string ExportFileManager::FitName(const std::string& base, const std::string& ext) {
  if (base.size() + ext.size() <= kMaxFileNameBytes) return base + ext;
  if (ext.size() >= kMaxFileNameBytes) return CutBytes(base + ext, kMaxFileNameBytes);
  return CutBytes(base, kMaxFileNameBytes - ext.size()) + ext;
}

std::size_t ExportFileManager::MaxLength(const Node* note) {
  return std::size_t(std::max(note->GetLong("HTMLFileNameMaxLength"), kMinFileNameLength));
}

void ExportFileManager::Variation(const Node* note, int i, std::string& name) const {
  const std::string suffix = "_" + std::to_string(i);
  auto [base, ext] = SplitExtension(MakeFileNameFor(note));
  const std::size_t max = MaxLength(note);
  if (base.size() + suffix.size() > max)
    base = CutBytes(base, max > suffix.size() ? max - suffix.size() : 0);
  name = FitName(base + suffix, ext);
}

// Every candidate is varied until it is free: two notes never share a file,
// whatever their extensions.
void ExportFileManager::UniqueFileNameFor(const Node* note, const std::string& folder,
                                          std::string& name) {
  name = MakeFileNameFor(note);
  for (int i = 1; usedNames_.count(folder + name) != 0; ++i) Variation(note, i, name);
}

void ExportFileManager::Initialize() {
  const Node* root = document_ != nullptr ? document_->Root() : nullptr;
  if (root == nullptr) return;
  for (const Node* note = root->Son(); note != nullptr; note = note->Brother()) AddName(note, "");
}

void ExportFileManager::AddName(const Node* note, const std::string& folder) {
  if (note == nullptr || !note->IsExportable()) return;
  const std::string inFolder = StripExtension(folder);
  std::string name;
  UniqueFileNameFor(note, inFolder, name);
  const std::string path = inFolder + name;
  if (note->CanBeExported() || note->GetBoolean("HTMLExportChildren") ||
      note->CountPictures() > 0) {
    usedNames_.insert(path);
    names_[note] = path;
  }
  if (note->Son() == nullptr) return;
  // No later page may take the name of the children's folder.
  const std::string childFolder = StripExtension(path);
  usedNames_.insert(childFolder.substr(0, childFolder.size() - 1));
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother())
    AddName(child, path + fileDelimiter);
}

// The folder is named after the page's own file name only, so a "." in a
// folder above never cuts it, and a page without extension gets a folder
// whose name differs from its file's.
std::string ExportFileManager::StripExtension(const std::string& path) const {
  std::string page = path;
  if (!page.empty() && page.back() == ':') page.pop_back();
  const std::size_t last = page.rfind(':');
  if (page.empty() || last == page.size() - 1) return page + fileDelimiter;
  const std::size_t start = last == std::string::npos ? 0 : last + 1;
  return page.substr(0, start) + ChildFolderName(page.substr(start)) + fileDelimiter;
}

std::string ExportFileManager::ChildFolderName(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || dot == 0) return fileName + "_";
  return fileName.substr(0, dot);
}

std::string ExportFileManager::UnixPath(const std::string& path) {
  std::string result = path;
  std::replace(result.begin(), result.end(), ':', '/');
  if (!result.empty() && result.front() == '/') result.erase(0, 1);
  return result;
}

// Names keep "#", "?" and "%", which a browser would take as the end of the
// path or the start of an escape.
std::string ExportFileManager::URLPath(const std::string& path) {
  static const std::string kRaw = "-._~/!$&'()*+,;=@";
  static const char* const kHex = "0123456789ABCDEF";
  std::string url;
  for (char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x80 && std::isalnum(byte) != 0) || kRaw.find(c) != std::string::npos) {
      url += c;
    } else {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0xF];
    }
  }
  return url;
}

std::vector<std::string> ExportFileManager::Components(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find(':', start), path.size());
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Made from the stored paths, so that a URL always names the file and folder
// that were written, whatever dots the names hold.
std::string ExportFileManager::RelativeURL(const Node* target, const Node* from,
                                           const std::string& ext) {
  ThrowIfNot(target != nullptr, "no note to refer to");
  if (target == from) return "#";
  if (from == nullptr) return URLPath(NameOfFile(target));
  std::vector<std::string> to = Components(LocalFileName(target));
  if (to.empty()) return {};
  if (ext != GetHTMLExtension(target)) to.back() = SplitExtension(to.back()).first + ext;
  std::vector<std::string> here = Components(LocalFileName(from));
  if (!here.empty()) here.pop_back();
  std::size_t common = 0;
  while (common < here.size() && common + 1 < to.size() && here[common] == to[common]) ++common;
  std::string url;
  for (std::size_t i = common; i < here.size(); ++i) url += "../";
  for (std::size_t i = common; i < to.size(); ++i) url += (i > common ? "/" : "") + URLPath(to[i]);
  return url;
}

std::string ExportFileManager::ImageFileName(const Node* note, int n) {
  if (note == nullptr) return {};
  std::string base = NameOfFile(note);
  if (base.empty()) base = MakeFileNameFor(note);
  const std::size_t dot = base.rfind('.');
  if (dot != std::string::npos && dot > 0) base.erase(dot);
  if (n > 0) base += std::to_string(n);
  const DocumentPrefs* prefs = note->GetPreferences();
  return base + (prefs != nullptr ? prefs->GetImageExtension() : std::string(".jpg"));
}

std::string ExportFileManager::FolderOfPage(const Node* note) const {
  const std::string path = LocalFileName(note);
  const std::size_t last = path.rfind(':');
  return last == std::string::npos ? fileDelimiter : path.substr(0, last + 1);
}

// A note without a page (made after the names were fixed) keeps its pictures
// at the top, so that the names of every other note stay as they were.
std::string ExportFileManager::ImageLocalFileName(const Node* note, int n) {
  if (note == nullptr) return {};
  return FolderOfPage(note) + ImageFileName(note, n);
}

std::string ExportFileManager::AuxFileName(const Node* note) {
  if (note == nullptr) return {};
  const std::string folder = FolderOfPage(note);
  std::string name;
  UniqueFileNameFor(note, folder, name);
  usedNames_.insert(folder + name);
  return folder + name;
}
