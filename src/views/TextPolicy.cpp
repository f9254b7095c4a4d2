/*
 * Answers a view's questions about text colours, switches, margins and selection, looking the
 * value up at each call and caching nothing. TextColor asks the view's parent node first; the
 * other colours and the switches come straight from the view's preferences, with a built-in value
 * when there is no view or no preferences. Margins and spacing are stored as plain numbers that
 * Pixels turns into pixels. TextPolicy reads those numbers from the note itself,
 * QuennscapeTextPolicy from the note's preferences through NotePreference.
 */
#include "views/TextPolicy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"
#include "prefs/preferences/Prefs.h"
#include "views/HypertextView.h"
#include "views/TextDisplay.h"

namespace {

// One paragraph-geometry step is 9 pixels.
constexpr int kMarginUnit = 9;

// The value times the unit, held within an int: a note may carry any number.
int Pixels(long value, int unit) {
  constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
  // Clamping before the multiplication keeps the product well inside 64 bits, and the second clamp
  // makes it fit an int. A left margin of 4 gives 4 * 9 = 36, a right margin of 4 gives 4 * -9 =
  // -36.
  const std::int64_t clamped = std::clamp<std::int64_t>(value, -kLimit, kLimit);
  return int(std::clamp<std::int64_t>(clamped * unit, -kLimit, kLimit));
}

// Keeps only the low 16 bits, read as signed, so 40000 comes back as -25536. A missing note or
// missing preferences give 0.
long NotePreference(const Node* note, const char* key) {
  if (note == nullptr) return 0;
  const DocumentPrefs* prefs = note->GetPreferences();
  return prefs != nullptr ? static_cast<std::int16_t>(prefs->GetLong(key)) : 0;
}

}  // namespace

const Prefs* TextPolicy::GetPreferences() const {
  return view_ != nullptr ? view_->GetPreferences() : nullptr;
}

PColor TextPolicy::TextLinkColor() const {
  const Prefs* prefs = GetPreferences();
  return prefs != nullptr ? prefs->GetColor("TextLinkColor") : PColor(0, 0xCC00, 0);
}

PColor TextPolicy::VisitedLinkColor() const {
  const Prefs* prefs = GetPreferences();
  return prefs != nullptr ? prefs->GetColor("VisitedLinkColor") : PColor(0xCC00, 0, 0);
}

PColor TextPolicy::ActiveLinkColor() const {
  const Prefs* prefs = GetPreferences();
  return prefs != nullptr ? prefs->GetColor("ActiveLinkColor") : PColor::Black();
}

PColor TextPolicy::TextColor() const {
  if (view_ != nullptr && view_->GetParentNode() != nullptr) {
    return view_->GetParentNode()->TextColor();
  }
  const Prefs* prefs = GetPreferences();
  return prefs != nullptr ? prefs->GetColor("TextColor") : PColor::Black();
}

bool TextPolicy::MagnifyPictures() const {
  const Prefs* prefs = GetPreferences();
  // Without preferences this switch is on, whereas the two below are off.
  return prefs == nullptr || prefs->GetBoolean("MagnifyPictures");
}

bool TextPolicy::AlwaysShowColoredTextLinks() const {
  const Prefs* prefs = GetPreferences();
  return prefs != nullptr && prefs->GetBoolean("AlwaysShowTextLinks");
}

bool TextPolicy::ShowLinkFrames() const {
  const Prefs* prefs = GetPreferences();
  return prefs != nullptr && prefs->GetBoolean("TextLinkFrames");
}

int TextPolicy::LeftMargin(const Node* note) const {
  return note != nullptr ? Pixels(note->GetLong("LeftMargin"), kMarginUnit) : 0;
}

int TextPolicy::RightMargin(const Node* note) const {
  return note != nullptr ? Pixels(note->GetLong("RightMargin"), -kMarginUnit) : 0;
}

int TextPolicy::Spacing(const Node* note) const {
  return note != nullptr ? Pixels(note->GetLong("ParagraphSpacing"), 1) : 0;
}

TextSpan TextPolicy::GetTextSelection() const {
  TextDisplay* pane = view_ != nullptr ? view_->GetTextPane() : nullptr;
  return pane != nullptr ? pane->GetSelection() : TextSpan(0, 0, false);
}

int QuennscapeTextPolicy::LeftMargin(const Node* note) const {
  return Pixels(NotePreference(note, "LeftMargin"), kMarginUnit);
}

int QuennscapeTextPolicy::RightMargin(const Node* note) const {
  return Pixels(NotePreference(note, "RightMargin"), -kMarginUnit);
}

int QuennscapeTextPolicy::Spacing(const Node* note) const {
  return Pixels(NotePreference(note, "ParagraphSpacing"), 1);
}
