// The base of the importers that read XML files (OPML, FreeMind): a file that
// parses but lacks what the importer needs is refused with a reason in the
// user's words, which the parse's failure alone would not give.
#pragma once

#include <functional>
#include <string>

#include "foundation/xml/XMLReader.h"

class Node;

class ImportReader : public XMLReader {
 public:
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

 private:
  std::string problem_;
};
