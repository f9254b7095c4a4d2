// Computed attributes: read-only definitions whose value is worked out from the
// note each time it is read (counts of children, descendants and links, places
// in the outline, text measures and the name shown), so that queries, rules,
// sort keys and exports treat these facts like any other value. Counts, text
// measures and links are those of the note's original; the outline places are
// the note's own.
//
// A definition holds the value it answered last, lent to the caller until the
// next read or Changed(): a caller comparing two notes copies the first answer
// before it reads the second. Setting and removing change nothing.
#pragma once

#include <cstdint>
#include <string>

#include "model/attributes/ReadOnlyAttribute.h"

class Props;

class CachedAttribute : public ReadOnlyAttribute {
 public:
  CachedAttribute(const std::string& name, Attribute* category, bool editable, int type)
      : ReadOnlyAttribute(name, category, editable, type) {}

  // The number DoGetValue computes now, as an integer value.
  const Value* ValueFor(const Node* note) const override;
  // The number for the note; 0 here and for a null note.
  virtual std::int32_t DoGetValue(const Node* note) const;

 protected:
  // A count clamped to the value's range.
  static std::int32_t Count(std::size_t count);
};

// The number of sons of the note's original.
class ChildCountAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// The number of notes below the note's original at every depth.
class DescendantCountAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// The note's own outline order number.
class OutlineOrderAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// The steps from the note up to the root: 0 for the root, 1 at the top level.
class OutlineDepthAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// 1 for a first child, plus one for each elder brother.
class SiblingOrderAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// The links that end at the note's original, prototype links left out.
class InboundLinksAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// The links that start at the note's original, prototype and web links left out.
class OutboundLinksAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// The web links that start at the note's original.
class WebLinksAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// The length in bytes of the text of the note's original.
class TextLengthAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// The words of the note's original: its open text window's count, else its text's.
class WordCountAttribute : public CachedAttribute {
 public:
  using CachedAttribute::CachedAttribute;
  std::int32_t DoGetValue(const Node* note) const override;
};

// The name the note is shown under (its display expression's value, else its
// name); read by that expression itself, the plain name.
class DisplayNameAttribute : public ReadOnlyAttribute {
 public:
  DisplayNameAttribute(const std::string& name, Attribute* category, bool editable, int type)
      : ReadOnlyAttribute(name, category, editable, type) {}

  const Value* ValueFor(const Node* note) const override;
};

// Registers the computed attributes of the built-in catalogue, not editable:
// "DisplayName" (text), "ChildCount", "DescendantCount", "OutlineOrder",
// "OutlineDepth", "SiblingOrder", "InboundLinkCount", "OutboundLinkCount" and
// "WebLinkCount" (numbers) in the category "General"; "TextLength", "WordCount"
// and "Wordcount", the last not shown in editors, in "Textual". A category the
// registry lacks is made at its top level.
void AddComputedAttributes(Props& props);
