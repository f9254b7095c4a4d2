// A colour value: the text it was made from, kept exactly, and the colour PColor
// reads from that text. A colour name ("red", "dark warm gray") keeps black
// channels; only the consumers that ask the document's colour table resolve it.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"
#include "model/values/Value.h"

class ColorValue : public Value {
 public:
  explicit ColorValue(std::string text);
  // The colour, written "#rrggbb".
  explicit ColorValue(const PColor& color);

  // A colour value with the same text and colour.
  OwnedValue Clone() const override;
  std::string AsString() const override { return text_; }
  void AppendXML(std::string& text) const override { text += text_; }
  PColor AsColor() const override { return color_; }
  // 1, whatever the colour.
  std::int32_t AsLong() const override { return 1; }
  std::uint32_t AsUnsignedLong() const override { return 1; }
  // True for any channel above 0, or for a text other than "", "black", "Black"
  // and "normal".
  bool AsBoolean() const override;
  // "#rrggbb" of what the text reads as, else of the document's colour of that
  // name, else of black.
  std::string AsExportString(const std::string& format, Hypertext* document) const override;
  // Byte-wise on the texts, reversed: colours sort in descending text order.
  int compare(const Value* other) const override;
  using Value::compare;

 protected:
  ~ColorValue() override = default;

 private:
  ColorValue(std::string text, const PColor& color) : color_(color), text_(std::move(text)) {}

  PColor color_;
  std::string text_;
};
