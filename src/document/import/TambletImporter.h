// Reads a bookmark collection of the Tamblet organiser (a text file of words)
// into notes under one note, which takes the file's name: each bookmark
// (acorn) becomes a note with its name, address, comment and position, each
// group (bunch) a note holding its members, each label (signpost) an
// adornment. A record cut short by the end of the file keeps what was read.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

#include "foundation/files/SFile.h"

class Node;

class TambletImporter {
 public:
  // Bunches nested deeper than this are not read as bunches: a file cannot
  // make the reader recurse without end.
  static constexpr int kDeepestBunch = 256;

  TambletImporter(const SFile& file, Node* parent);
  virtual ~TambletImporter() = default;

  // Reads the file into the parent; nothing without a parent or a readable file.
  void Import();

 protected:
  // Reads words until one equals `word` or the text ends.
  static void SkipTo(std::istream& in, const std::string& word);
  virtual void ParsePicture(std::istream& in);
  virtual Node* ParseSignpost(std::istream& in, Node* parent, Node* after);
  virtual Node* ParseAcorn(std::istream& in, Node* parent, Node* after);
  virtual Node* ParseBunch(std::istream& in, Node* parent, Node* after, int depth);
  // The fields of an acorn or a signpost, up to the record's "]".
  virtual void DoParseAcorn(std::istream& in, Node* note);

 private:
  // Reads the field that `word` opens into the note; false for a word that
  // opens no field of a record.
  bool ParseField(const std::string& word, std::istream& in, Node* note);
  void ParseMembers(std::istream& in, Node* bunch, int depth);
  // The words up to ")" joined by single blanks.
  static std::string Words(std::istream& in);
  static double Number(const std::string& word);

  SFile file_;
  Node* parent_;
  bool warned_ = false;
};
