/*
 * Holds what the kinds of item share: ToXML wraps the kind's PutValue, FromXML hands the element's
 * text to its FromStream, and Number and Color are worked out from its Text.
 */
#include "prefs/preferences/PreferenceItem.h"

#include <cstdlib>
#include <sstream>

#include "framework/panes/LView.h"
#include "prefs/preferences/PreferenceText.h"

PreferenceItem::PreferenceItem(std::int16_t controlID, int pane, std::string key)
    : controlID_(controlID), pane_(pane), key_(std::move(key)) {}

std::string PreferenceItem::ToXML() const {
  std::ostringstream out;
  // The blank after the bracket is needed: the text kinds drop one leading character when they
  // read.
  out << '<' << key_ << " > ";
  PutValue(out);
  out << "</" << key_ << ">\n";
  return out.str();
}

void PreferenceItem::FromXML(const std::string& text) {
  if (text.empty()) return;
  std::istringstream in(text);
  FromStream(in);
}

long PreferenceItem::Number() const {
  const std::string text = Text();
  // "true" gives 1; "false" has no digits, so strtol makes it 0.
  if (text == "true") return 1;
  return std::strtol(text.c_str(), nullptr, 10);
}

PColor PreferenceItem::Color() const {
  RGBColor channels;
  // A text that is no colour gives black.
  return PColor::FromString(Text(), channels) ? PColor(channels) : PColor::Black();
}

PreferenceItem* PreferenceItem::ForHypertext(Hypertext* document) {
  document_ = document;
  return this;
}

std::string PreferenceItem::ToUnicode(const std::string& text) {
  return PreferenceText::ToUnicode(text);
}

LPane* PreferenceItem::FindPane(LView* view) const {
  return view != nullptr ? view->FindPaneByID(controlID_) : nullptr;
}
