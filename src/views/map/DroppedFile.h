// A file from the desktop dropped on a map, as the map takes it: through
// symbolic links to the file they end at, and sorted into the kinds a map
// makes notes of, in the order in which they are told apart. Text and
// pictures are told by what the file begins with, whatever its name. Only the
// file itself is ever read; its name never becomes part of another path.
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
    kPicture,     // a JPEG, PNG or GIF image
    kText,        // UTF-8 without NUL, or 8-bit text that its name says is text
    kOther,
  };

  explicit DroppedFile(const std::string& path);

  // The file the drop names, through symbolic links.
  const SFile& File() const { return file_; }
  Kind GetKind() const { return kind_; }
  // Whether a map takes a drop of the file: a kind it reads, or a name that
  // says image (so that the user hears why it shows none).
  bool IsAcceptable() const;

  // The entries of a folder that are text files by kind, in name order; links
  // that lead out of the folder are not listed.
  static std::vector<SFile> TextFilesIn(const SFile& folder);

 private:
  static Kind KindOf(const SFile& file);
  // A regular file told by its first bytes: a picture, text, or neither.
  static Kind ContentKindOf(const SFile& file);

  SFile file_;
  Kind kind_;
};
