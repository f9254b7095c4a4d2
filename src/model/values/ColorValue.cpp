/*
 * Pairs a colour's text with the channels read from it at construction; comparison goes by text,
 * while export may consult the document's colour table.
 */
#include "model/values/ColorValue.h"

#include "model/document/Hypertext.h"

ColorValue::ColorValue(std::string text) : text_(std::move(text)) {
  if (text_.empty()) return;
  RGBColor channels;
  // Assigned only on success, so unreadable text leaves the default colour.
  if (PColor::FromString(text_, channels)) color_ = channels;
}

ColorValue::ColorValue(const PColor& color) : color_(color), text_(color.AsString()) {}

OwnedValue ColorValue::Clone() const {
  return OwnedValue(new ColorValue(text_, color_));
}

bool ColorValue::AsBoolean() const {
  if (color_.Red() != 0 || color_.Green() != 0 || color_.Blue() != 0) return true;
  // Reached with black channels only: "red" is true here, and so is "#000000".
  return !(text_.empty() || text_ == "black" || text_ == "Black" || text_ == "normal");
}

std::string ColorValue::AsExportString(const std::string& format, Hypertext* document) const {
  RGBColor channels;
  // The test also fills the channels, so a readable text needs no lookup.
  if (!text_.empty() && !PColor::FromString(text_, channels) && document != nullptr) {
    channels = document->TranslateColor(text_).Channels();
  }
  return PColor::ToString(channels);
}

int ColorValue::compare(const Value* other) const {
  return -Sign(AsXML().compare(OrEmpty(other).AsXML()));
}
