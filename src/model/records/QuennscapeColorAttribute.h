// One of the earlier product's colours as a boolean keyword of notes. A note
// holds at most one of a group of them: giving a note one of them true clears
// the others; giving it one, true or false, colours the note; taking one away
// colours the note black, which gives it the keyword "black".
#pragma once

#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "model/attributes/BasicAttribute.h"

class QuennscapeColorAttribute : public BasicAttribute {
 public:
  // Not editable, type 0 (text), bound to the colour.
  QuennscapeColorAttribute(const std::string& name, Attribute* category, const RGBColor& color);
  // The other members of the group forget this one.
  ~QuennscapeColorAttribute() override;

  // 'asrt' without a note. A value that reads as a number other than 0 first
  // removes the note's values of every member of the group; then the value is
  // stored and the note's "Color" becomes this colour.
  void Set(Node* note, OwnedValue value) const override;
  // 'asrt' without a note. Removes the value and colours the note black.
  void Remove(Node* note) const override;

  const RGBColor& GetColor() const { return color_; }
  bool HasColor(const RGBColor& color) const { return color_ == color; }
  // Removes the note's values of every member of the group.
  void RemoveColorsFrom(Node* note) const;
  // The colour attributes that exclude each other, this one among them (not owned).
  void SetColors(const std::vector<QuennscapeColorAttribute*>& group) { group_ = group; }
  const std::vector<QuennscapeColorAttribute*>& Colors() const { return group_; }
  // Another member of the group is being deleted: it leaves the group.
  void Deleting(const QuennscapeColorAttribute* attribute);

 private:
  // Stores the colour as the note's "Color", when its document defines one.
  static void SetNoteColor(Node* note, const RGBColor& color);

  RGBColor color_;
  std::vector<QuennscapeColorAttribute*> group_;
};
