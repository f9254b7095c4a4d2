// The counting attributes: numbers worked out from a note at every read (its
// children, descendants, place in the outline, links, text length and words), so
// that agents, rules, sort keys and exports can read them like stored values.
// Notes cannot be given values of them. Children, descendants, links and text
// are those of the note an alias stands for; the outline place is the note's own.
#pragma once

#include <cstdint>
#include <string>

#include "model/ReadOnlyAttribute.h"

class CachedAttribute : public ReadOnlyAttribute {
 public:
  using ReadOnlyAttribute::ReadOnlyAttribute;

  // An integer value of DoGetValue, held until the next read or Changed.
  const Value* ValueFor(const Node* note) const override;

  // The count for the note; 0 here and for no note.
  virtual std::int32_t DoGetValue(const Node* note) const { return 0; }
};

// The note's children.
class ChildCountAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// The notes below the note at every depth.
class DescendantCountAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// The note's outline order number.
class OutlineOrderAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// Steps up to the root: 0 for the root, 1 for a top-level note.
class OutlineDepthAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// 1 for a first child, one more for each elder brother.
class SiblingOrderAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// Links ending at the note, prototype links left out.
class InboundLinksAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// Links starting at the note, prototype and web links left out.
class OutboundLinksAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// Web links starting at the note.
class WebLinksAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// The bytes of the note's text.
class TextLengthAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// The words of the note's text (those of its open text window, when it has one).
class WordCountAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};
