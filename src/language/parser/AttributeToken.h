// The target of an assignment as written: $Name, $Name(designator) and either
// with a facet after a full stop ($Due.year, $Color(parent).red). A full stop
// inside the designator's parentheses is no facet: $X(a.b) has none.
#pragma once

#include <string>

#include "model/notes/NodeVector.h"

class Node;

class AttributeToken {
 public:
  explicit AttributeToken(const std::string& text);
  virtual ~AttributeToken() = default;

  // The attribute's name, without "$".
  virtual const std::string& Name() const { return name_; }
  // The designator between the parentheses; empty for the note itself.
  virtual const std::string& Path() const { return path_; }
  virtual const std::string& Facet() const { return facet_; }

  // The first note the designator names from the note (the note itself without
  // one); null when none. The path "find" counts as no path here: callers that
  // support find handle it themselves.
  virtual Node* TargetFor(const Node* note) const;
  virtual Node* TargetFor(Node* note) const;
  // Every note the designator names from the note; the note itself without one.
  // None for a null note.
  virtual NodeVector TargetsFor(const Node* note) const;

 private:
  std::string name_;
  std::string path_;
  std::string facet_;
};
