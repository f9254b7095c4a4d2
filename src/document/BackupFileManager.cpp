/*
 * Keeps earlier contents of a document as files in a folder of its own. Rotate is the entry: it
 * compares the source with the newest copy, then deletes, renumbers and copies in that order, so
 * that each step frees the name the next one needs.
 */
#include "document/BackupFileManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A stable tag of the document's folder: FNV-1a of its path.
std::string FolderTag(const fs::path& folder) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : folder.string()) {
    hash ^= c;
    hash *= 16777619u;
  }
  char text[9];
  // Eight hex digits and the closing null fill the nine characters exactly.
  std::snprintf(text, sizeof text, "%08x", hash);
  return text;
}

// Any file that is missing or can't be read counts as different, so NeedsBackup then asks for a
// copy. Sizes are compared first, which spares reading files of unequal length.
bool SameContent(const fs::path& a, const fs::path& b) {
  std::error_code error;
  const auto lengthA = fs::file_size(a, error);
  if (error) return false;
  const auto lengthB = fs::file_size(b, error);
  if (error || lengthA != lengthB) return false;
  std::ifstream inA(a, std::ios::binary);
  std::ifstream inB(b, std::ios::binary);
  if (!inA || !inB) return false;
  std::array<char, 65536> bufferA;
  std::array<char, 65536> bufferB;
  while (inA && inB) {
    inA.read(bufferA.data(), bufferA.size());
    inB.read(bufferB.data(), bufferB.size());
    if (inA.gcount() != inB.gcount()) return false;
    if (!std::equal(bufferA.begin(), bufferA.begin() + inA.gcount(), bufferB.begin())) return false;
  }
  return inA.eof() && inB.eof();
}

}  // namespace

BackupFileManager::BackupFileManager(const SFile& file, int count)
    : BackupFileManager(file, count, SFile::CreateUserFolder("backups").GetSpecifier()) {}

BackupFileManager::BackupFileManager(const SFile& file, int count, const fs::path& backups)
    : folder_(FolderFor(file, backups)),
      extension_(file.GetSpecifier().extension().string()),
      baseName_(file.GetSpecifier().stem().string()),
      lastIndex_(std::clamp(count - 1, 0, 9)),
      source_(file) {}

// The tag tells apart folders of the same name in different places. An empty result makes Rotate
// do nothing.
fs::path BackupFileManager::FolderFor(const SFile& file, const fs::path& backups) {
  // Without a backups folder there is nowhere to keep copies.
  if (!backups.is_absolute()) return {};
  const fs::path folder = file.GetSpecifier().parent_path();
  return backups / (folder.filename().string() + "-" + FolderTag(folder));
}

std::string BackupFileManager::FileName(int i) const {
  const int index = std::clamp(i, 0, lastIndex_);
  // Index 9 is written as 0 to stay one digit: with ten copies the names end in 1 to 9, then 0.
  const char digit = index == 9 ? '0' : char('1' + index);
  return baseName_ + digit + extension_;
}

fs::path BackupFileManager::Path(int i) const {
  return folder_ / FileName(i);
}

fs::path BackupFileManager::NewestPath() const {
  return folder_ / (baseName_ + extension_);
}

bool BackupFileManager::NeedsBackup() const {
  return !SameContent(NewestPath(), source_.GetSpecifier());
}

void BackupFileManager::DeleteLastFile() {
  std::error_code error;
  fs::remove(Path(lastIndex_), error);
}

void BackupFileManager::RenumberBackups() {
  std::error_code error;
  // Runs from the oldest down, so each file moves to a name already vacated. With three copies, 2
  // becomes 3, 1 becomes 2, and then the unnumbered copy becomes 1.
  for (int i = lastIndex_ - 1; i >= 0; --i) {
    if (fs::exists(Path(i), error)) fs::rename(Path(i), Path(i + 1), error);
  }
  if (lastIndex_ >= 1 && fs::exists(NewestPath(), error)) fs::rename(NewestPath(), Path(0), error);
}

int BackupFileManager::MakeBackup() {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return error.value();
  return source_.CopyTo(SFile::At(folder_));
}

void BackupFileManager::Rotate() {
  if (folder_.empty() || !source_.Exists() || !NeedsBackup()) return;
  DeleteLastFile();
  RenumberBackups();
  MakeBackup();
}
