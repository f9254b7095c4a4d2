// The entries of one folder, one level deep and in name order: the lists behind
// the menus of templates, badges, fills and help pages, the user's favourite
// files shown after the recent ones, and the folders the program copies.
//
// A folder the user did not choose may hold symbolic links that lead out of it;
// such entries (and dangling links) are not listed, so that nothing outside the
// folder is shown, opened or copied as if it were the folder's. Only a folder
// the user chose lists every entry (Links::kFollow).
#pragma once

#include <string>

#include "foundation/files/FileList.h"
#include "foundation/files/SFile.h"

class DirectoryList : public FileList {
 public:
  enum class Links { kStayInside, kFollow };

  // Lists the folder, or the folder that holds a file given instead.
  explicit DirectoryList(const SFile& folder, Links links = Links::kStayInside);
  // Lists the folder of that path in the program's data folder.
  explicit DirectoryList(const std::string& name);

  // Lists the folder's entries again, files and folders, in name order;
  // names beginning with "." only when hidden names are not skipped.
  void Scan();
  // The file at i, a relative path taken in the program's folder.
  bool GetSpec(int i, SFile& spec) const override;
  // The same; the null reference when there is none.
  SFile GetSpec(int i) const;
  // Copies every listed file into the destination; a listed folder becomes a
  // folder of the same name there, filled to the depth (empty at 0). Answers
  // the first failure's result, 0 when all was copied.
  int CopyFiles(const SFile& destination, int depth) const;
  // Keeps the paths that contain the text (anywhere, not only at their end).
  void OnlyWith(const std::string& ending);
  // Leaves out this program's documents.
  void ExcludeMyDocuments();
  void ExcludeFolders();
  bool SkipHiddenNames() const { return skipHiddenNames_; }
  // Takes effect at the next Scan.
  void SetSkipHiddenNames(bool skip) { skipHiddenNames_ = skip; }

  // Appends the entries' names to the menu; a name the menu holds already is
  // disabled, and the item named current becomes the menu's current item.
  void BuildMenu(SMenu& menu, const std::string& current) const override;

 private:
  SFile folder_;
  bool skipHiddenNames_ = true;
  Links links_;
};
