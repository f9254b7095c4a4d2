// A file from the desktop dropped on a map, as the map takes it: through
// symbolic links to the file they end at, and sorted into the kinds a map
// makes notes of, in the order in which they are told apart. Only the file
// itself is ever read; its name never becomes part of another path.
#pragma once

#include <string>
#include <vector>

#include "foundation/files/SFile.h"

class DroppedFile {
 public:
  enum class Kind {
    kMissing,     // gone, or never there
    kNotAFile,    // a device, pipe or socket: never read
    kQuennscape,  // a document of the earlier product
    kDocument,    // one of this program's own documents
    kBookmarks,   // a Tamblet bookmark collection
    kFolder,
    kColors,      // a colour scheme
    kOPML,
    kMindMap,
    kOther,       // any other file that is not text: an image, if anything
    kText,
  };

  explicit DroppedFile(const std::string& path);

  // The file the drop names, through symbolic links.
  const SFile& File() const { return file_; }
  Kind GetKind() const { return kind_; }
  // Whether a map takes a drop of the file: a kind it reads, or a name that
  // says image or earlier document.
  bool IsAcceptable() const;

  // The entries of a folder that are text files, in name order; links that
  // lead out of the folder are not listed.
  static std::vector<SFile> TextFilesIn(const SFile& folder);

 private:
  static Kind KindOf(const SFile& file);

  SFile file_;
  Kind kind_;
};
