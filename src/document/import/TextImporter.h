// Turns one text file into one note: the note is named after the file and its
// text is the file's whole content, read as UTF-8 (as Latin-1 when it is not
// UTF-8) with its line ends made the program's line break. Files here have no
// resource fork, so the text comes without styles. Its reading step is also
// offered alone, for those who need a file's text without a note.
#pragma once

#include <optional>
#include <string>

#include "foundation/files/SFile.h"

class Node;

class TextImporter {
 public:
  // Names are cut to this many bytes, on a character boundary.
  static constexpr std::size_t kLongestName = 255;

  // The note will go under `parent`, after `after` (null: first).
  TextImporter(const SFile& file, Node* parent, Node* after);
  virtual ~TextImporter() = default;

  // Makes the note; null without a parent or when the file cannot be read.
  // Out of memory passes on as std::bad_alloc.
  Node* Import();
  // The file's text; none when the file cannot be read.
  virtual std::optional<std::string> TextFromFile() const;
  static std::optional<std::string> TextFromFile(const SFile& file);

 private:
  SFile file_;
  Node* parent_;
  Node* after_;
};
