// What the language asks of a note's document about attribute names: whether a
// name is one of its attributes, and of what type. Names are exact; a leading "$"
// is ignored. A note without a document or registry defines no attribute.
#pragma once

#include <string>

class Node;

class AttributeTypes {
 public:
  // The document defines a valid attribute of that name that is not a category.
  static bool Defines(const Node* note, const std::string& name);
  // The type code (Value::Type) of the registry's definition of the name, which
  // for an unknown name is its stand-in's text type; ResultKind::kNone when the
  // note has no registry to ask.
  static int TypeOf(const Node* note, const std::string& name);
  // The attribute is a set attribute.
  static bool IsSet(const Node* note, const std::string& name);
};
