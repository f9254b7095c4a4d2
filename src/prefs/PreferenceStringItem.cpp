/*
 * Moves text preferences between their fields, the line-based stream form and the XML form. The
 * items hold only pointers to the fields, which must outlive them. Put sets a space between key
 * and value, and FromStream drops the first character of the line it reads; the reading limits
 * differ between fonts and other texts.
 */
#include "prefs/PreferenceStringItem.h"

#include <limits>

#include "prefs/PreferenceText.h"

PreferenceStringItem::PreferenceStringItem(std::int16_t controlID, std::string* field, int pane,
                                           std::string key)
    : PreferenceStringItem(controlID, field, pane, std::move(key), kLineLimit) {}

PreferenceStringItem::PreferenceStringItem(std::int16_t controlID, std::string* field, int pane,
                                           std::string key, std::size_t lineLimit)
    : PreferenceItem(controlID, pane, std::move(key)), field_(field), lineLimit_(lineLimit) {}

void PreferenceStringItem::Put(std::ostream& out) const {
  out << Name() << ' ' << *field_ << '\n';
}

// Takes the rest of the line, cut to the limit. Unlike FromXML, it empties the field when nothing
// is left on the line.
void PreferenceStringItem::FromStream(std::istream& in) {
  *field_ = PreferenceText::DropFirstCharacter(PreferenceText::ReadLine(in, lineLimit_));
}

void PreferenceStringItem::PutValue(std::ostream& out) const {
  out << ToUnicode(*field_);
}

// An empty text leaves the field as it was, but a text of a single character empties it, because
// that character is dropped.
void PreferenceStringItem::FromXML(const std::string& text) {
  if (!text.empty()) *field_ = PreferenceText::DropFirstCharacter(text);
}

PreferenceFontItem::PreferenceFontItem(std::int16_t controlID, std::string* field, int pane,
                                       std::string key)
    : PreferenceStringItem(controlID, field, pane, std::move(key), kFontLineLimit) {}

PreferenceEditStringItem::PreferenceEditStringItem(std::int16_t controlID, std::string* field,
                                                   int pane, std::string key)
    : PreferenceItem(controlID, pane, std::move(key)), field_(field) {}

void PreferenceEditStringItem::Put(std::ostream& out) const {
  out << Name() << ' ' << *field_;
}

void PreferenceEditStringItem::FromStream(std::istream& in) {
  *field_ = PreferenceText::DropFirstCharacter(
      PreferenceText::ReadLine(in, PreferenceStringItem::kLineLimit));
}

void PreferenceEditStringItem::PutValue(std::ostream& out) const {
  out << ToUnicode(*field_);
}

// The line is skipped and the field left alone. It still has to be consumed, or the next read
// would start in the middle of it.
void PreferencePasswordItem::FromStream(std::istream& in) {
  in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}
