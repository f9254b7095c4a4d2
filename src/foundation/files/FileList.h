// An ordered list of file paths with a capacity: the recent documents (kept in
// the preferences as XML and shown in the recent-files menu) and the lists of
// files that fill other menus. Items are POSIX paths; an empty item stands for
// a separator line of a menu the list fills, so that menu item k (from 1) and
// item k - 1 of the list stay in step and a chosen item leads to its path.
#pragma once

#include <string>
#include <vector>

#include "foundation/files/SFile.h"

class SMenu;

class FileList {
 public:
  static constexpr int kDefaultCapacity = 12;

  FileList() = default;
  virtual ~FileList() = default;

  // Adds an existing file that is not a folder, at the end or first; the same
  // path listed before is taken out first (and stays out when the file has
  // gone). Past the capacity, items go from the other end.
  void Add(const std::string& path, bool atEnd);
  void Add(const SFile& file, bool atEnd);
  // Adds the entry of the folder, checked for nothing, then keeps the capacity.
  void Add(const SFile& folder, const std::string& name, bool atEnd);
  // Puts every file of the other list that this one lacks first, in reverse.
  void Add(const FileList& other);
  void Insert(const std::string& path);
  void Insert(const SFile& folder, const std::string& name);
  void Insert(const SFile& file);

  int GetCount() const { return int(items_.size()); }
  bool empty() const { return items_.empty(); }
  // The path at i; std::out_of_range outside the list.
  const std::string& Get(int i) const;
  // The reference made from the path at i (the null reference for a separator).
  SFile GetFile(int i) const;
  // The file at i; false when there is none.
  virtual bool GetSpec(int i, SFile& spec) const;
  // The path's last component: after its last "/", else its last ":".
  std::string FileName(int i) const;
  // The file's name from a "/" before its last "/" (or ":") on.
  std::string ShortName(int i) const;
  // Some item's last component is exactly the name, in whatever folder.
  bool Has(const std::string& name) const;
  bool Has(const SFile& file) const;

  // Appends one item per path to the menu, titled without ".lrd" and ".vemo".
  virtual void BuildMenu(SMenu& menu, const std::string& current) const;
  // Clears the menu bar's menu of that number and builds it again.
  void Update(short menuId) const;
  // Appends a separator and the other list's files to the menu bar's menu of
  // that number and to this list, in step.
  void AddToMenu(short menuId, const FileList& other);

  // 0 or less: no limit. The list is cut to it at the next add.
  void SetCapacity(int capacity) { capacity_ = capacity; }
  int GetCapacity() const { return capacity_; }
  void Reverse();

  // <files > with one <file >path</file> per path, without an XML declaration.
  std::string ToXML() const;
  // The paths of the text's elements, as Add keeps them: missing files,
  // folders and repeats are left out. A text that does not parse lists none.
  void FromXML(const std::string& xml);
  // Saves the XML form, with its declaration, in place of the file: the old
  // file stays whole until the new one is complete. Answers an SFile result.
  int Write(const SFile& file) const;
  // Reads a file that Write made; false, and the list unchanged, when it
  // cannot be read.
  bool Read(const SFile& file);

 protected:
  // Appends or puts first, then drops items past the capacity from the other end.
  void Put(const std::string& path, bool atEnd);
  // The item's text in a menu.
  std::string MenuTitle(int i) const;

  std::vector<std::string> items_;
  int capacity_ = kDefaultCapacity;
};
