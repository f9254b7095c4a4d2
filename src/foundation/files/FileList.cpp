/*
 * Keeps an ordered list of path strings and turns it into menu items, and into XML and back. The
 * checked adds drop an older entry of the same path, test the file through SFile and hand the text
 * to Put, which inserts it and enforces the capacity. Reading XML sends the paths through those
 * same checks, so files that have gone drop out of the list. AddToMenu bypasses Put and stores an
 * empty item for its separator, which BuildMenu turns into a separator again and ToXML leaves out.
 */
#include "foundation/files/FileList.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "foundation/core/Failure.h"
#include "foundation/seams/SMenu.h"
#include "foundation/files/SafeSave.h"
#include "foundation/xml/XMLReader.h"
#include "foundation/xml/XMLWriter.h"

namespace {

constexpr const char* kFiles = "files";
constexpr const char* kFile = "file";

// Cuts the text at the last occurrence of the ending, when there is one.
void CutAtLast(std::string& text, const std::string& ending) {
  const std::size_t found = text.rfind(ending);
  if (found != std::string::npos) text.erase(found);
}

}  // namespace

void FileList::Add(const std::string& path, bool atEnd) {
  if (path.empty()) return;
  items_.erase(std::remove(items_.begin(), items_.end(), path), items_.end());
  // SFile's own reading comes first, which resolves against the home folder and may look in the
  // current user's home for a path from another one. Only then is the text taken literally. What
  // gets listed is the text as given.
  SFile file(path);
  if (!file.Exists()) file = SFile::FromPath(path);
  if (!file.Exists() || file.IsDirectory()) return;
  Put(path, atEnd);
}

void FileList::Add(const SFile& file, bool atEnd) {
  Add(file.UnixPath(), atEnd);
}

void FileList::Add(const SFile& folder, const std::string& name, bool atEnd) {
  Put(SFile::At(std::filesystem::path(folder.UnixPath()) / name).UnixPath(), atEnd);
}

void FileList::Add(const FileList& other) {
  // Each new file goes to the front: a, b, c added to a list of x gives c, b, a, x, and with a
  // capacity of 3 the x drops out.
  for (int i = 0; i < other.GetCount(); ++i) {
    const SFile file = other.GetFile(i);
    if (!Has(file)) Add(file, false);
  }
}

void FileList::Insert(const std::string& path) {
  Add(path, false);
}

void FileList::Insert(const SFile& folder, const std::string& name) {
  Add(folder, name, false);
}

void FileList::Insert(const SFile& file) {
  Add(file.UnixPath(), false);
}

void FileList::Put(const std::string& path, bool atEnd) {
  items_.insert(atEnd ? items_.end() : items_.begin(), path);
  // A loop, since SetCapacity does not trim: with 12 items and the capacity lowered to 5, the next
  // add makes 13 and eight go.
  while (capacity_ > 0 && GetCount() > capacity_) {
    items_.erase(atEnd ? items_.begin() : items_.end() - 1);
  }
}

const std::string& FileList::Get(int i) const {
  if (i < 0 || i >= GetCount()) throw std::out_of_range("file list index");
  return items_[std::size_t(i)];
}

SFile FileList::GetFile(int i) const {
  const std::string& path = Get(i);
  if (path.empty()) return NotAFile();
  return SFile(path);
}

bool FileList::GetSpec(int i, SFile& spec) const {
  if (i < 0 || i >= GetCount()) return false;
  try {
    spec = GetFile(i);
  } catch (const Failure&) {
    return false;
  }
  return true;
}

std::string FileList::FileName(int i) const {
  const std::string& path = Get(i);
  std::size_t last = path.rfind('/');
  if (last == std::string::npos) last = path.rfind(':');
  return last == std::string::npos ? path : path.substr(last + 1);
}

std::string FileList::ShortName(int i) const {
  const std::string name = GetFile(i).Name();
  std::size_t last = name.rfind('/');
  if (last == std::string::npos) last = name.rfind(':');
  // Keeps last - 1 from wrapping round when the separator is the first character.
  if (last == std::string::npos || last == 0) return name;
  const std::size_t further = name.rfind('/', last - 1);
  return further == std::string::npos ? name : name.substr(further + 1);
}

bool FileList::Has(const std::string& name) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (FileName(i) == name) return true;
  }
  return false;
}

bool FileList::Has(const SFile& file) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (GetFile(i) == file) return true;
  }
  return false;
}

// The endings are cut where they last occur, together with what follows them: "Plan.lrd.bak"
// becomes "Plan".
std::string FileList::MenuTitle(int i) const {
  std::string title = ShortName(i);
  std::replace(title.begin(), title.end(), '/', ' ');
  CutAtLast(title, ".lrd");
  CutAtLast(title, ".vemo");
  return title;
}

void FileList::BuildMenu(SMenu& menu, const std::string&) const {
  for (int i = 0; i < GetCount(); ++i) {
    // A separator's entry stays a separator, so that items keep their places.
    if (items_[std::size_t(i)].empty()) {
      menu.AddSeparator();
    } else {
      menu.Add(MenuTitle(i), SMenu::kUseMenuItem);
    }
  }
}

void FileList::Update(short menuId) const {
  const std::unique_ptr<SMenu> menu = SMenu::FromMenuBar(menuId);
  if (menu == nullptr) return;
  menu->Clear();
  BuildMenu(*menu, "");
}

void FileList::AddToMenu(short menuId, const FileList& other) {
  if (other.empty()) return;
  const std::unique_ptr<SMenu> menu = SMenu::FromMenuBar(menuId);
  // Without the menu there is nothing to keep in step with.
  if (menu == nullptr) return;
  menu->AddSeparator();
  // The empty item matches the separator just added; without it the paths that follow would be one
  // place off from their menu items.
  items_.emplace_back();
  for (int i = 0; i < other.GetCount(); ++i) {
    menu->Add(other.MenuTitle(i), SMenu::kUseMenuItem);
    items_.push_back(other.GetFile(i).UnixPath());
  }
}

void FileList::Reverse() {
  std::reverse(items_.begin(), items_.end());
}

std::string FileList::ToXML() const {
  std::ostringstream out;
  XMLWriter writer;
  writer.Open(out, kFiles);
  writer.EndTag(out);
  for (const std::string& path : items_) {
    if (path.empty()) continue;
    writer.Open(out, kFile);
    writer.EndTag(out, true);
    // Paths are UTF-8 already and stay so, so that every path reads back whole.
    out << XMLWriter::ToXML(path);
    writer.Close(out, kFile);
  }
  writer.Close(out, kFiles);
  return out.str();
}

void FileList::FromXML(const std::string& xml) {
  XMLReader reader;
  try {
    reader.Parse(xml);
  } catch (const Failure&) {
    return;
  }
  // Cleared only after a successful parse, so a text that fails to parse leaves the items as they
  // were.
  items_.clear();
  const XMLItem* root = reader.Root();
  if (root == nullptr) return;
  for (const XMLItem* item : root->Children()) {
    // Without the test, Add would move a repeated path to the end: a, b, a would read back as b,
    // a.
    if (!Has(SFile(item->Text()))) Add(item->Text(), true);
  }
}

int FileList::Write(const SFile& file) const {
  std::ostringstream out;
  XMLWriter().XMLHeader(out);
  out << ToXML();
  if (file.GetSpecifier().empty()) return SFile::kParameterError;
  try {
    SafeSave::Write(file.GetSpecifier(), out.str(), 0644);
  } catch (const Failure& failure) {
    return failure.HasCode() ? SFile::kNotPossible : failure.GetOSError();
  }
  return SFile::kNoError;
}

bool FileList::Read(const SFile& file) {
  std::string text;
  try {
    text = file.Read();
  } catch (const Failure&) {
    return false;
  }
  FromXML(text);
  // True means that the bytes were read; FromXML does not report a text that fails to parse.
  return true;
}
