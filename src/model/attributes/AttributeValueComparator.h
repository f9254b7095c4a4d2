// Orders notes by the values of a main and a tie-breaking attribute, each read
// through a named sort-key transform and each ascending or descending: the order
// of a container's children, an agent's aliases and the notes on an adornment.
//
// It is a strict weak order. Values of one kind compare by that kind's rule:
// numbers (integers, unsigned and real numbers alike) by number, texts by their
// transformed and then their stored text, dates by time, colours and rectangles
// by their own order. Values of different kinds sort by kind: numbers, texts,
// dates, colours, rectangles, then the rest by their stored text. A note without
// a value of the tie-breaking attribute counts as having the empty text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/TreeComparator.h"

class Attribute;
class Node;
class Transformer;
class Value;

class AttributeValueComparator : public TreeComparison {
 public:
  // The order a container sorts its children by: its SortAttribute, then
  // "SortAlso", as "SortBackward", "SortBackwardAlso", "SortTransform" and
  // "SortAlsoTransform" say; null when its sort attribute is none.
  static std::unique_ptr<AttributeValueComparator> ForChildrenOf(const Node& container);
  // Null or invalid attributes take no part.
  AttributeValueComparator(const Attribute* first, const Attribute* second, bool firstBackward,
                           bool secondBackward, const std::string& firstTransform,
                           const std::string& secondTransform);
  // Makes its own transforms from the names.
  AttributeValueComparator(const AttributeValueComparator& other);
  AttributeValueComparator& operator=(const AttributeValueComparator&) = delete;
  ~AttributeValueComparator() override;

  // Whether the first note goes before the second. 'asrt' when a note has no
  // value of the main attribute.
  bool operator()(const Tree* a, const Tree* b) const override;
  // Stable sorts that read each note's values once.
  void Sort(std::vector<Node*>& notes) const;
  // True when the children's order changed.
  bool SortChildren(Node* parent) const;
  // Orders the notes exactly as Sort would, given that the notes not marked
  // fresh are in this order already: each fresh note's values are read, and
  // those of about log n others.
  void Merge(std::vector<Node*>& notes, const std::vector<bool>& fresh) const;

  // Whether the other orders by the same attributes, directions and transforms.
  bool SameAs(const AttributeValueComparator& other) const;
  // Whether every value it reads is one stored with a note, its original, its
  // prototypes or the definition's default, rather than worked out from the
  // tree, the links, the text or the preferences.
  bool ReadsStoredValues() const;
  // The edits of the definitions it reads that a kept order must heed (their
  // ValueEdits less their UnkeptEdits), with the changes of prototypes
  // (PrototypeEdits), summed: while the sum stays, no value it read of a note
  // a kept order holds changed.
  std::uint64_t EditsOfWhatItReads() const;
  // Whether the notes not marked fresh stand in this order, when its main key
  // is the outline number: each note's number is read without making a
  // value, and whole keys only where two numbers tie. False for any other
  // main key.
  bool NumbersInOrder(const std::vector<Node*>& notes, const std::vector<bool>& fresh) const;

 private:
  struct Key;
  struct Part;

  // The note's parts; null or invalid attributes give none.
  Key KeyOf(const Node* note) const;
  bool Before(const Key& a, const Key& b) const;
  static Part PartOf(const Value& value, const Transformer& transform);
  // -1, 0 or 1 as a sorts before, with or after b.
  static int Compare(const Part& a, const Part& b);

  const Attribute* first_;
  const Attribute* second_;
  bool firstBackward_;
  bool secondBackward_;
  std::string firstTransformName_;
  std::string secondTransformName_;
  std::unique_ptr<Transformer> firstTransform_;
  std::unique_ptr<Transformer> secondTransform_;
};
