#include "views/map/DroppedFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundation/files/DirectoryList.h"
#include "foundation/files/FileKind.h"
#include "foundation/text/UTF8.h"
#include "model/content/Picture.h"

namespace {

// Enough to tell a picture's signature and whether text is UTF-8, read again
// at every step of a drag.
constexpr std::size_t kSniffedBytes = 16 * 1024;

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

bool IsEarlierDocumentType(FourCharCode type) {
  return type == MakeFourCharCode("QnsR") || type == MakeFourCharCode("QnsT") ||
         type == MakeFourCharCode("QN%*");
}

// The file's first bytes, one more than sniffed so that a cut can be seen.
std::string Head(const SFile& file) {
  std::ifstream in(file.GetSpecifier(), std::ios::binary);
  std::string head(kSniffedBytes + 1, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  head.resize(in ? head.size() : std::size_t(in.gcount()));
  return head;
}

// Well-formed up to the cut of a longer file, which may split a character.
bool IsUTF8Head(const std::string& head) {
  return UTF8::IsValid(UTF8::CutToBytes(head, kSniffedBytes));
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
  return ContentKindOf(file);
}

DroppedFile::Kind DroppedFile::ContentKindOf(const SFile& file) {
  const std::string head = Head(file);
  // An empty file says nothing of itself: its name decides.
  if (head.empty()) return file.IsTextFile() ? Kind::kText : Kind::kOther;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(head.data());
  if (Picture(bytes, head.size()).IsImage()) return Kind::kPicture;
  if (head.find('\0') != std::string::npos) return Kind::kOther;
  return IsUTF8Head(head) || file.IsTextFile() ? Kind::kText : Kind::kOther;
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
    if (IsRegularFile(file) && KindOf(file) == Kind::kText) files.push_back(file);
  }
  return files;
}
