// An attribute that codes read by name for every note they export: its
// definition is looked up once per registry index (AttributeBinding), so that
// a page of many notes costs no lookups by name, and a definition filed,
// dropped or renamed between two notes is still seen. Reads answer exactly
// what the note's reads by name answer.
#pragma once

#include <string>

#include "model/attributes/AttributeBinding.h"

class Attribute;
class Node;

class BoundAttribute {
 public:
  explicit BoundAttribute(std::string name);

  // The definition the note's registry holds for the name (its sentinel for
  // an unknown name); like Node::GetAttribute, fails without a document.
  const Attribute* For(const Node* note) const;
  // The name is defined, and not as a category.
  bool IsDefinedFor(const Node* note) const;
  bool Boolean(const Node* note) const;
  std::string ExportString(const Node* note, const std::string& format) const;
  // ExportString without a copy where the note keeps the text (Node::ExportText).
  const std::string& ExportText(const Node* note, const std::string& format,
                                std::string& scratch) const;
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  mutable AttributeBinding binding_;
};
