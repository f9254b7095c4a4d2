#include "views/map/DroppedFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "foundation/files/DirectoryList.h"
#include "foundation/files/FileKind.h"

namespace {

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

bool IsEarlierDocumentType(FourCharCode type) {
  return type == MakeFourCharCode("QnsR") || type == MakeFourCharCode("QnsT") ||
         type == MakeFourCharCode("QN%*");
}

// Reading anything else could wait for ever.
bool IsRegularFile(const SFile& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file.GetSpecifier(), error);
}

}  // namespace

DroppedFile::DroppedFile(const std::string& path)
    : file_(SFile::At(path).ResolveAliasFile()), kind_(KindOf(file_)) {}

DroppedFile::Kind DroppedFile::KindOf(const SFile& file) {
  if (!file.Exists()) return Kind::kMissing;
  if (!file.IsDirectory() && !IsRegularFile(file)) return Kind::kNotAFile;
  if (Lowercase(file.Extension()) == "qns" || IsEarlierDocumentType(file.GetType())) {
    return Kind::kQuennscape;
  }
  if (file.IsWebTambletFile()) return Kind::kBookmarks;
  if (file.IsDirectory()) return Kind::kFolder;
  if (file.IsColorsFile()) return Kind::kColors;
  if (file.IsOPMLFile()) return Kind::kOPML;
  if (file.IsFreemindFile()) return Kind::kMindMap;
  if (file.IsMyDocument()) return Kind::kDocument;
  return file.IsTextFile() ? Kind::kText : Kind::kOther;
}

bool DroppedFile::IsAcceptable() const {
  if (kind_ == Kind::kMissing || kind_ == Kind::kNotAFile) return false;
  if (kind_ != Kind::kOther) return true;
  const std::string extension = Lowercase(file_.Extension());
  return extension == "gif" || extension == "jpg" || extension == "jpeg" || extension == "png";
}

std::vector<SFile> DroppedFile::TextFilesIn(const SFile& folder) {
  DirectoryList list(folder);
  std::vector<SFile> files;
  for (int i = 0; i < list.GetCount(); ++i) {
    const SFile file = list.GetSpec(i);
    if (IsRegularFile(file) && file.IsTextFile()) files.push_back(file);
  }
  return files;
}
