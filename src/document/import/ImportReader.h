// The base of the importers that read XML files (OPML, FreeMind): a file that
// parses but lacks what the importer needs is refused with a reason in the
// user's words, which the parse's failure alone would not give. Older files
// that name no encoding and hold Latin-1 bytes are read as the text importer
// reads them. A large file shows its parse, as documents do.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "document/XMLReadingPlacard.h"
#include "foundation/xml/XMLReader.h"

class Node;
class SFile;

class ImportReader : public XMLReader {
 public:
  // Parses the file. A file that declares no encoding and is not UTF-8 is read
  // as Latin-1, as every importer reads such bytes; one that declares its
  // encoding is left to the parser.
  bool ReadFile(const SFile& file);

  // Why the last parse refused the file; empty when it did not.
  const std::string& Problem() const { return problem_; }

 protected:
  // Records the reason and fails the parse with 'nilP'.
  [[noreturn]] void Refuse(const std::string& reason);
  // The object, or the refusal for its absence.
  template <typename T>
  T* Require(T* object, const char* reason) {
    if (object == nullptr) Refuse(reason);
    return object;
  }

  // The note an element makes under `parent` after `after`; null when the
  // element makes none (nothing inside it is then walked).
  using MakeChild = std::function<Node*(const XMLItem* element, Node* parent, Node* after)>;
  // Walks the elements inside `item`, whose note is `top`, without recursion,
  // so that deep nesting cannot exhaust the stack. `closed` hears each note
  // once its last child is made, so that each container is laid out once:
  // laying it out after every child would give the same places in quadratic
  // time.
  static void WalkOutline(const XMLItem* item, Node* top, const MakeChild& make,
                          const std::function<void(Node*)>& closed);
  // A new note of the parent's document placed under it after `after`;
  // Failure 'nilP' without a parent or a document.
  static Node* PlaceNewNote(Node* parent, Node* after, const char* noParent);

  // Makes a text attribute of that name in the group "User", empty by
  // default, in the note's document.
  static void CreateUserAttribute(Node* note, const std::string& name);
  // Sets a value the file gives a node on its note, as a user attribute made
  // when the document lacks it; a name the document uses for an attribute of
  // its own is left alone, so that a file cannot rename or move its notes.
  static void SetUserAttribute(Node* note, const std::string& name, const std::string& value);

  // A large file shows its parse ("Reading XML...").
  void ReadingStarted(std::uint64_t size) override { reading_.Started(size); }
  void ReadingAdvanced(std::uint64_t parsed) override { reading_.Advanced(parsed); }
  void ReadingEnded() override { reading_.Ended(); }

 private:
  std::string problem_;
  XMLReadingPlacard reading_;
};
