// One of the earlier product's colours as a boolean keyword of notes. A note
// holds at most one of a group of them: giving a note one of them true clears
// the others and colours the note; taking it away colours the note black.
#pragma once

#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "model/attributes/BasicAttribute.h"

class QuennscapeColorAttribute : public BasicAttribute {
 public:
  // Not editable, type 0 (text), bound to the colour.
  QuennscapeColorAttribute(const std::string& name, Attribute* category, const RGBColor& color);

  // A true value first removes the note's values of every member of the group;
  // then the value is stored, and a true value sets the note's "Color" to this
  // colour.
  void Set(Node* note, OwnedValue value) const override;
  // Removes the value and sets the note's "Color" to black.
  void Remove(Node* note) const override;

  const RGBColor& GetColor() const { return color_; }
  // The colour attributes that exclude each other, this one among them (not owned).
  void SetGroup(const std::vector<const QuennscapeColorAttribute*>& group) { group_ = group; }

 private:
  // Stores the colour as the note's "Color", when its document defines one.
  static void SetNoteColor(Node* note, const RGBColor& color);

  RGBColor color_;
  std::vector<const QuennscapeColorAttribute*> group_;
};
