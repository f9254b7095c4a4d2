// The definition that an attribute name in a compiled expression stands for,
// looked up in a note's registry once and remembered while that registry's index
// is unchanged: evaluating for every note of a document then costs no lookup,
// and a definition filed, dropped or renamed after compiling is still seen.
#pragma once

#include <cstdint>
#include <string>

class Attribute;
class Node;
class Props;

class AttributeBinding {
 public:
  // One leading "$" of the name is ignored, as in every lookup by name.
  explicit AttributeBinding(const std::string& name);

  // The definition of the name in the note's registry (its invalid sentinel for
  // an unknown name); null when the note has no document or registry.
  const Attribute* For(const Node* note);
  // As For, but only a valid definition that is not a category.
  const Attribute* DefinitionFor(const Node* note);
  // The note's value as a number, as Node::GetDouble answers it.
  double DoubleOf(const Node& note);
  // The note's value as a truth, as Node::GetBoolean answers it.
  bool BooleanOf(const Node& note);

 private:
  std::string name_;
  const Props* registry_ = nullptr;
  std::uint64_t generation_ = 0;
  const Attribute* attribute_ = nullptr;
};
