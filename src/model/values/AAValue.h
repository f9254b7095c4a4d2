// A compiled expression of the action language, owned by whoever asked for it.
#pragma once

#include <string>
#include <vector>

class Node;
class NodeVector;

class AAValue {
 public:
  virtual ~AAValue() = default;
  virtual bool IsValid() const = 0;
  // The expression's text value for the note. Groups carries the match groups of a
  // preceding pattern match; groups captured while evaluating are appended. May throw.
  virtual std::string Value(Node* note, std::vector<std::string>& groups) = 0;
  // Whether the expression is a search (find) for notes: the notes it finds
  // for the note are added to `found` as notes, whatever their names, which
  // repeat and may hold ";" or "/". Any other expression adds none. May throw.
  virtual bool FindNotes(Node*, std::vector<std::string>&, NodeVector&) { return false; }
  // What stopped the last evaluation ("collect: too much work") when its work
  // ran out there; empty otherwise.
  virtual const std::string& Stopped() const {
    static const std::string none;
    return none;
  }
};
