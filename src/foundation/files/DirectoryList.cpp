/*
 * Reads one folder into a sorted list of names, then lets callers narrow, copy or show it. Both
 * constructors settle the folder and run Scan, which fills the inherited items_. The three filters
 * erase from that list in place, so indexes shift and a later Scan brings the entries back.
 * Copying and menus work on whatever is left.
 */
#include "foundation/files/DirectoryList.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "foundation/seams/SMenu.h"
#include "foundation/files/SafePath.h"

namespace fs = std::filesystem;

DirectoryList::DirectoryList(const SFile& folder, Links links) : folder_(folder), links_(links) {
  capacity_ = 0;
  // A path that does not exist is kept as it is, and Scan then leaves the list empty.
  if (folder_.Exists() && !folder_.IsDirectory()) folder_ = folder_.Parent();
  Scan();
}

DirectoryList::DirectoryList(const std::string& name)
    : folder_(SFile::FromApplication(name)), links_(Links::kStayInside) {
  capacity_ = 0;
  Scan();
}

void DirectoryList::Scan() {
  items_.clear();
  if (!folder_.Exists()) return;
  const fs::path& folder = folder_.GetSpecifier();
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened sets error and gives no entries, leaving the list empty.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (name.empty() || (skipHiddenNames_ && name.starts_with('.'))) continue;
    if (links_ == Links::kStayInside && !SafePath::IsInside(folder, folder / name)) continue;
    Add(folder_, name, true);
  }
}

bool DirectoryList::GetSpec(int i, SFile& spec) const {
  if (i < 0 || i >= GetCount() || Get(i).empty()) return false;
  spec = SFile::At(SFile::ApplicationFile().Parent().GetSpecifier() / Get(i));
  return true;
}

SFile DirectoryList::GetSpec(int i) const {
  SFile spec;
  if (!GetSpec(i, spec)) return NotAFile();
  return spec;
}

int DirectoryList::CopyFiles(const SFile& destination, int depth) const {
  for (int i = 0; i < GetCount(); ++i) {
    SFile item = GetFile(i);
    int result;
    if (item.IsDirectory()) {
      SFile copy = SFile::At(destination.GetSpecifier() / item.Name());
      result = copy.CreateDirectory();
      // At depth 0 the new folder stays empty; each level below uses up one.
      if (result == SFile::kNoError && depth > 0) result = item.CopyFiles(copy, depth - 1);
    } else {
      result = item.CopyTo(destination);
    }
    // Stops at the first failure; what was copied before it stays.
    if (result != SFile::kNoError) return result;
  }
  return SFile::kNoError;
}

void DirectoryList::OnlyWith(const std::string& ending) {
  std::erase_if(items_, [&ending](const std::string& path) {
    return path.rfind(ending) == std::string::npos;
  });
}

void DirectoryList::ExcludeMyDocuments() {
  std::erase_if(items_, [](const std::string& path) { return SFile(path).IsMyDocument(); });
}

void DirectoryList::ExcludeFolders() {
  std::erase_if(items_, [](const std::string& path) { return SFile(path).IsDirectory(); });
}

void DirectoryList::BuildMenu(SMenu& menu, const std::string& current) const {
  // Items count from 1: after 3 existing ones, entry 0 becomes item 4.
  int item = menu.GetCount() + 1;
  for (int i = 0; i < GetCount(); ++i, ++item) {
    const std::string title = FileName(i);
    // Asked before Add, or the title would find itself.
    const bool duplicate = menu.Has(title);
    menu.Add(title);
    if (duplicate) menu.Disable(item);
    if (!current.empty() && title == current && !duplicate) menu.SetCurrentItem(item);
  }
}
