// A note's text as the rest of the system sees it: changing it with the text
// notice and re-indexing, the earlier product's text blocks, word counts, and the
// fonts, sizes, styles and colours its name and text are drawn with.
#include <cmath>
#include <string>

#include "foundation/drawing/SFont.h"
#include "foundation/text/UnicodeString.h"
#include "model/content/Content.h"
#include "model/seams/DocumentPrefs.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/NoteView.h"
#include "model/content/StyleElement.h"
#include "model/values/Value.h"

namespace {

// Three byte-order forms of the earlier product's text blocks; anything else is
// UTF-8. Blocks of five bytes or fewer are always UTF-8.
std::string TextOfBlock(const Bytes* block) {
  if (block == nullptr) return {};
  const std::string bytes(block->begin(), block->end());
  // The tests below read as far as byte 3, so shorter blocks have to leave first.
  if (bytes.size() <= 5) return bytes;
  const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // The mark alone is not enough: the first character's high byte must be 0 as well, as in 00 41
  // for "A". In the little-endian form that byte comes second, hence the test of byte 3 there.
  if (byte(0) == 0xFE && byte(1) == 0xFF && byte(2) == 0) {
    return UnicodeString::FromUTF16(bytes).UTF8();
  }
  if (byte(0) == 0xFF && byte(1) == 0xFE && byte(3) == 0) {
    return UnicodeString::FromUTF16(bytes).UTF8();
  }
  if (byte(0) == 0xD8 && byte(1) == 0xDF && byte(3) == 0) {
    // This two-byte mark is cut off before decoding, while the forms above are handed over with
    // theirs.
    return UnicodeString::FromUTF16LE(bytes.substr(2)).UTF8();
  }
  return bytes;
}

// factor × base, halves away from zero; a factor below 0.01 counts as 1.
int ScaledSize(double percent, int base) {
  // 150 percent of 11 is 16.5 and gives 17; 0 percent gives the base size itself.
  double factor = percent / 100;
  if (factor < 0.01) factor = 1;
  return static_cast<int>(std::round(factor * base));
}

// The next note of a preorder walk that stays below `top`; null at its end.
const Node* NextBelow(const Node* note, const Node* top) {
  if (note->Son() != nullptr) return note->Son();
  // Climbs until an ancestor has a younger brother. Stopping at `top` keeps the walk out of the
  // brothers of `top` itself.
  for (; note != nullptr && note != top; note = note->Father()) {
    if (note->Brother() != nullptr) return note->Brother();
  }
  return nullptr;
}

}  // namespace

// Text.

std::string Node::GetText() const {
  return GetContent().GetText();
}

UnicodeString Node::GetUnicodeText() const {
  return UnicodeString(GetText(), true);
}

std::size_t Node::TextSize() const {
  return GetContent().TextSize();
}

long Node::UnicodeTextSize() const {
  // Converts the whole text on each call, unlike TextSize, which asks the content directly.
  return GetUnicodeText().size();
}

bool Node::HasText() const {
  if (IsHidden()) return false;
  // A note holding only pictures counts as having text.
  return TextSize() != 0 || CountPictures() >= 1;
}

int Node::CountPictures() const {
  return GetContent().CountPictures();
}

void Node::SetText(const std::string& text) {
  GetContent().SetText(text);
  // Style comes before the notice and the indexing, so whoever reacts to either finds the new text
  // already in its plain style.
  PlainStyle();
  Changed(kChangeText);
  Index();
}

// Unlike SetText this leaves the style alone; the caller has to supply it.
void Node::SetTextStyledLater(const std::string& text) {
  GetContent().SetText(text);
  Changed(kChangeText);
  Index();
}

void Node::AppendText(const std::string& text) {
  GetContent().AppendText(text);
  Changed(kChangeText);
  Index();
}

void Node::SetRTF(const Bytes* rtf) {
  GetContent().SetRTF(rtf);
  Changed(kChangeText);
  Index();
}

// Fills the content only. The block form also sends the text notice and re-indexes.
void Node::SetRTF(const std::string& rtf) {
  GetContent().SetRTF(rtf);
}

std::string Node::GetRTF() const {
  return GetContent().GetRTF();
}

void Node::SetStrike(const std::vector<TextSpan>& spans) {
  GetContent().SetStrike(spans);
}

void Node::ForPicture(const Picture& picture) {
  GetContent().ForPicture(picture);
}

void Node::SetText(const Bytes* text, const Bytes* style, const Bytes* rtf) {
  Content& content = GetContent();
  content.SetText(TextOfBlock(text));
  content.SetStyle(style, 1.0, TextColor());
  if (rtf != nullptr) content.SetRTF(rtf);
  Changed(kChangeText);
  Index();
}

bool Node::Inscribe(const Bytes* text, const Bytes* style, const Bytes* pictures, double scale) {
  // A refusal comes before the first change, so false means the content is as it was.
  if (!CanEdit()) return false;
  Content& content = GetContent();
  content.SetText(text);
  content.SetStyle(style, scale, TextColor());
  SetSoup(pictures, scale);
  Index();
  return true;
}

void Node::SetSoup(const Bytes* soup, double scale) {
  GetContent().SetSoup(soup, scale);
  RestoreLinks(1);
}

void Node::Inscribed(Changeable* view) {
  if (Hypertext* document = GetHypertext()) document->Inscribed(this, view);
}

NoteView* Node::TextWindow() const {
  Hypertext* document = GetHypertext();
  const OpenViews* views = document != nullptr ? document->ViewMaker() : nullptr;
  if (views == nullptr) return nullptr;
  // A text view is preferred. An explorer counts only while it is showing this very note, as it
  // may have moved on to another.
  if (NoteView* text = views->FindView(kTextView, this)) return text;
  NoteView* explorer = views->FindView(kExplorerView, this);
  return explorer != nullptr && explorer->Viewing() == this ? explorer : nullptr;
}

int Node::WordCount() const {
  // An open window's count takes precedence over that of the stored content.
  if (const NoteView* window = TextWindow()) return window->WordCount();
  return static_cast<int>(GetContent().WordCount());
}

int Node::RecursiveWordCount() const {
  int count = 0;
  // The starting note is counted even when it is an alias; the exception below applies to its
  // descendants only.
  for (const Node* note = this; note != nullptr; note = NextBelow(note, this)) {
    // An alias below adds no words: they are its original's.
    if (note == this || !note->IsAlias()) count += note->WordCount();
  }
  return count;
}

// Fonts and sizes.

std::string Node::TextFont() const {
  const DocumentPrefs* prefs = GetPreferences();
  return prefs != nullptr ? prefs->GetString("TextFont") : std::string();
}

int Node::TextFontNumber() const {
  const DocumentPrefs* prefs = GetPreferences();
  return prefs != nullptr ? prefs->GetFontNumber(TextFont()) : SFont::kUnknownFont;
}

std::string Node::InitialTextFont() const {
  return GetContent().InitialFont();
}

int Node::TextFontSize() const {
  const DocumentPrefs* prefs = GetPreferences();
  return prefs != nullptr ? prefs->GetTextSize() : 12;
}

int Node::NameFont() const {
  const DocumentPrefs* prefs = GetPreferences();
  const std::string name = prefs != nullptr ? prefs->GetString("MapFont") : std::string();
  // Without preferences the name is empty too, so this return also guards the use of `prefs`
  // below.
  if (name.empty()) return 1;
  const int number = prefs->GetFontNumber(name);
  // A family this system does not have is no font either.
  return number > 0 && number != SFont::kUnknownFont ? number : 1;
}

// The note's own size, when not 0, is used as it stands and the extent is ignored. Otherwise a
// text size of 12 gives (12 + 9) / 2 = 10 in whole numbers, and an extent of 60 adds (60 - 36) / 6
// = 4, making 14. Extents up to 36 add nothing.
int Node::MapBodyFontSize(double extent) const {
  const long own = GetLong("MapBodyTextSize");
  if (own != 0) return static_cast<int>(own);
  int size = (TextFontSize() + 9) / 2;
  if (extent > 36) size += static_cast<int>((extent - 36) / 6);
  return size;
}

int Node::OutlineTextSize(int base) const {
  return ScaledSize(GetDouble("OutlineTextSize"), base);
}

int Node::MapTextSize(int base) const {
  return ScaledSize(GetDouble("MapTextSize"), base);
}

bool Node::OpenTextImmediately() const {
  const DocumentPrefs* prefs = GetPreferences();
  return prefs != nullptr && prefs->GetBoolean("OpenTextImmediately") &&
         !prefs->GetBoolean("InPlaceEditing");
}

// Styles.

void Node::ToggleBold() {
  SetBoolean("NameBold", !GetBoolean("NameBold"));
  Changed(kChangeDisplay);
}

void Node::ToggleStrike() {
  SetBoolean("NameStrike", !GetBoolean("NameStrike"));
  Changed(kChangeDisplay);
}

// Replaces the style with a single run starting at 0, with line height and ascent equal to the
// font size. It sends no notice, which is left to callers such as SetText.
void Node::PlainStyle() {
  const int size = TextFontSize();
  StyleElement run;
  run.SetStart(0);
  run.SetFont(TextFontNumber());
  run.SetFace(0);
  run.SetFontSize(size);
  run.SetLineHeight(static_cast<std::int16_t>(size));
  run.SetAscent(static_cast<std::int16_t>(size));
  run.SetColor(TextColor());
  GetContent().SetStyle(std::vector<StyleElement>{run});
}

// The attribute wins when it says "center" or "right"; with other values the content's own setting
// decides.
int Node::Justification() const {
  const std::string align = GetString("TextAlign");
  if (align == "center") return 1;
  if (align == "right") return -1;
  return GetContent().Justification();
}

void Node::SetJustification(int justification) {
  GetContent().SetJustification(justification);
  // Justification reads the attribute first, so an old "right" left there would hide the new
  // setting. Values other than 1 and -1 store an empty text, which lets the content decide.
  if (!HasAttribute("TextAlign")) return;
  Set("TextAlign", justification == 1 ? "center" : justification == -1 ? "right" : "");
}

// Colours.

PColor Node::GetColor(const std::string& name) const {
  const Value* value = Get(name);
  // An attribute without a value gives black, so callers need no null check.
  return value != nullptr ? value->AsColor() : PColor::Black();
}

PColor Node::GetColor() const {
  return GetColor("Color");
}

// The colour is not stored directly: the note receives the keyword attribute that the document
// finds for it, or "black" when there is none. Without a document nothing happens.
void Node::SetColor(const PColor& color) {
  Hypertext* document = GetHypertext();
  if (document == nullptr) return;
  const Attribute* keyword = document->FindQuennscapeColorAttribute(color);
  if (keyword == nullptr) keyword = GetAttribute("black");
  if (keyword != nullptr && keyword->IsValid()) AddKeyword(keyword);
}

void Node::SetColor(const std::string& name) {}

PColor Node::TranslateColor(const std::string& name) const {
  Hypertext* document = GetHypertext();
  return document != nullptr ? document->TranslateColor(name) : PColor::Black();
}

PColor Node::TextColor() const {
  const DocumentPrefs* prefs = GetPreferences();
  return prefs != nullptr ? prefs->GetColor("TextColor") : PColor::Black();
}

void Node::GetTextColors(PColor& fore, PColor& back) const {
  fore = TextColor();
  const DocumentPrefs* prefs = GetPreferences();
  back = prefs != nullptr ? prefs->GetColor("TextBackgroundColor") : PColor::White();
}

PColor Node::GetOutlineColor() const {
  const DocumentPrefs* prefs = GetPreferences();
  const PColor color = GetColor();
  // GetOutlineTextColor builds on this result, so darkening reaches the outline text too unless
  // that is set to black.
  return prefs != nullptr && prefs->GetBoolean("DarkenOutlineColors") ? color.Darken() : color;
}

PColor Node::GetOutlineTextColor() const {
  const DocumentPrefs* prefs = GetPreferences();
  if (prefs != nullptr && prefs->GetBoolean("BlackOutlineText")) return PColor::Black();
  return GetOutlineColor();
}

PColor Node::GetOutlineBackgroundColor() const {
  if (GetString("OutlineBackgroundColor") != "automatic") return GetColor("OutlineBackgroundColor");
  // "automatic" takes the background of the map the note stands on, which belongs to its parent.
  if (const Node* parent = Father()) return parent->GetColor("MapBackgroundColor");
  // The top of the document has no map around it: the document's map background.
  const DocumentPrefs* prefs = GetPreferences();
  return prefs != nullptr ? prefs->GetColor("MapBackgroundColor") : PColor::White();
}

PColor Node::GetBorderColor() const {
  if (GetString("BorderColor") != "automatic") return GetColor("BorderColor");
  const PColor color = GetColor("Color");
  // Only a "plain" bevel needs a contrasting line; with other bevels the automatic border is the
  // note's own colour.
  if (GetString("BorderBevel") != "plain") return color;
  double hue = 0, saturation = 0, brightness = 0;
  color.ToHSV(hue, saturation, brightness);
  // A brightness of 80 is mixed half and half with black, one of 30 with white; exactly 50 goes
  // with white.
  return color.Mix(brightness > 50 ? PColor::Black() : PColor::White(), 0.5);
}
