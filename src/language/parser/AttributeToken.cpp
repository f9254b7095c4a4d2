/*
 * Splits an assignment target into name, designator and facet once, on construction, then uses the
 * designator as a path to find the notes meant.
 */
#include "language/parser/AttributeToken.h"

#include "model/notes/HTPath.h"
#include "model/notes/Node.h"

namespace {
// The position of the character, as a signed number; -1 when it is absent.
long Position(std::string::size_type found) {
  return found == std::string::npos ? -1 : static_cast<long>(found);
}

Node* Mutable(const Node* note) {
  return const_cast<Node*>(note);
}
}  // namespace

AttributeToken::AttributeToken(const std::string& text) {
  std::string rest = !text.empty() && text.front() == '$' ? text.substr(1) : text;
  const long open = Position(rest.find('('));
  const long close = Position(rest.rfind(')'));
  const long dot = Position(rest.rfind('.'));
  // In $Color(parent).red, after the $ is removed, open is 5, close 12 and dot 13, so the facet is
  // red, the path parent and the name Color. An absent parenthesis counts as -1, which lets
  // $Due.year pass this test too.
  if (dot >= 0 && close < dot) {
    facet_ = rest.substr(dot + 1);
    rest.erase(dot);
  }
  if (open < 0 || open >= close) {
    name_ = rest;
  } else {
    path_ = rest.substr(open + 1, close - open - 1);
    name_ = rest.substr(0, open);
  }
}

Node* AttributeToken::TargetFor(const Node* note) const {
  if (path_.empty() || path_ == "find") return Mutable(note);
  return HTPath(path_, false).Get(note);
}

Node* AttributeToken::TargetFor(Node* note) const {
  if (path_.empty()) return note;
  return HTPath(path_, false).Get(note);
}

NodeVector AttributeToken::TargetsFor(const Node* note) const {
  if (path_.empty()) {
    NodeVector self;
    if (note != nullptr) self.Add(Mutable(note));
    return self;
  }
  return HTPath(path_, false).All(note);
}
