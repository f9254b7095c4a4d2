/*
 * Passes the text display's calls on to one note text pane, which the display refers to but does
 * not own. Most methods are a single forwarded call; the rest convert types, turn scroll positions
 * into distances, or choose a link colour from the policy and the reading history. Offsets and
 * lengths are those of the pane's engine, which counts UTF-16 units, while strings cross this
 * interface as UTF-8. Attribute calls go straight to the engine's base class, so the link painter
 * reaches the text without passing through any override in the pane.
 */
#include "views/text/MacTextDisplay.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/links/Link.h"
#include "views/TextPolicy.h"
#include "views/text/QnsWTextView.h"
#include "views/text/TextPaneLinks.h"

TextPolicy* MacTextDisplay::GetTextPolicy() const { return pane_.GetTextPolicy(); }
TextPanePictures* MacTextDisplay::Pictures() const { return pane_.Pictures(); }
LinkBundle MacTextDisplay::Links() const { return pane_.Links()->GetLinks(); }
LinkPainter* MacTextDisplay::GetLinkPainter() const { return pane_.GetLinkPainter(); }
// The pane's reading calls are not const. They can be made from const methods here because the
// pane is held by reference, and a const display does not make the object it refers to const.
std::string MacTextDisplay::Text() const { return pane_.Text(); }
void MacTextDisplay::ForNode(Node* note) { pane_.Layout(note); }
bool MacTextDisplay::HasRead(const Node* note) const { return pane_.HasRead(note); }

void MacTextDisplay::ColoredTextLinks(const PColor& text, const PColor& link,
                                      const PColor& visited, bool show) {
  pane_.ColoredTextLinks(text, link, visited, show);
}

TextSpan MacTextDisplay::GetSelection() const { return pane_.GetSelectionSpan(); }
std::string MacTextDisplay::SelectedText() const { return pane_.SelectedText(); }
std::string MacTextDisplay::SelectedWord() const { return pane_.SelectedWord(); }
void MacTextDisplay::Select(const TextSpan& span) { pane_.SetSelectionSpan(span); }
void MacTextDisplay::ExpandSelectionToWordBoundary() { pane_.ExpandSelectionToWordBoundary(); }
void MacTextDisplay::FontColorIs(const PColor& color) { pane_.FontColorIs(color); }

// The style's fields are narrowed to the widths of the engine's record: font and size to 16 bits,
// face to 8. A value outside those ranges would not survive the cast. The style's colour is not
// passed on.
void MacTextDisplay::SetStyle(std::uint16_t which, const TextStyle& style) {
  TextStyleRecord record;
  record.font = std::int16_t(style.font);
  record.face = std::uint8_t(style.face);
  record.size = std::int16_t(style.size);
  pane_.SetStyle(std::int16_t(which), record);
}

bool MacTextDisplay::ContinuousFont(std::int16_t font) const { return pane_.ContinuousFont(font); }
bool MacTextDisplay::ContinuousSize(std::int16_t size) const { return pane_.ContinuousSize(size); }
bool MacTextDisplay::ContinuousStyle(std::uint8_t face) const {
  return pane_.ContinuousStyle(face);
}

// Reads the attribute over the range into a buffer of the given size, then compares it byte for
// byte with the wanted value. The two answers are independent: a range can match in the value read
// and still not be continuous, so a caller that means the whole range must test both, as
// LinkPainter::HasColor does. Either result pointer may be null, and a null value gives no match.
// The mask has no effect.
void MacTextDisplay::MatchAttributes(std::int32_t start, std::int32_t end, std::uint32_t tag,
                                     std::uint32_t size, std::uint32_t mask, const void* value,
                                     bool* continuous, bool* matches) {
  std::vector<char> found(size, 0);
  bool whole = false;
  pane_.WText::MatchAttributes(start, end, tag, std::int32_t(size), found.data(), whole);
  if (continuous != nullptr) *continuous = whole;
  if (matches != nullptr) *matches = value != nullptr && std::memcmp(found.data(), value, size) == 0;
}

void MacTextDisplay::DontColor(std::int32_t offset) { pane_.DontColor(offset); }
double MacTextDisplay::ScaleFactor() const { return pane_.ScaleFactor(); }
bool MacTextDisplay::CanEdit() const { return pane_.CanEdit(); }
bool MacTextDisplay::CanEditContent() const { return pane_.CanEditContent(); }
std::int32_t MacTextDisplay::GetTextLength() const { return pane_.GetTextLength(); }

void MacTextDisplay::GetPoint(std::int32_t offset, std::int16_t leading, SPoint& where,
                              std::int16_t& lineHeight) const {
  pane_.GetPoint(offset, leading, where, lineHeight);
}

SPoint MacTextDisplay::GetPosition(std::int32_t offset) const { return pane_.GetPosition(offset); }
std::int32_t MacTextDisplay::TextOffset(const SPoint& where) const {
  return pane_.TextOffset(where);
}
char32_t MacTextDisplay::GetChar(std::int32_t offset) const { return pane_.GetChar(offset); }
void MacTextDisplay::Insert(const std::string& text) { pane_.Insert(text); }
Node* MacTextDisplay::Viewing() const { return pane_.Viewing(); }
Hypertext* MacTextDisplay::GetHypertext() const { return pane_.GetHypertext(); }

void MacTextDisplay::AddPicture(const Picture& picture, const SPoint& size) {
  pane_.AddPicture(picture, size);
}

void MacTextDisplay::AddMovie(const Bytes& movie, const SPoint& size, std::int16_t id) {
  pane_.AddMovie(movie, size, id);
}

void MacTextDisplay::AddMovie(SFile& file, std::int16_t id) { pane_.AddMovie(file, id); }
// The pane's Copy, Delete, FastPaste and PasteUnformatted return a result code, which ends here
// because this interface returns nothing.
void MacTextDisplay::Copy() { pane_.Copy(); }
void MacTextDisplay::SelectAll() { pane_.SelectAll(); }
void MacTextDisplay::Delete() { pane_.Delete(); }
void MacTextDisplay::Paste() { pane_.Paste(); }
void MacTextDisplay::FastPaste() { pane_.FastPaste(); }
void MacTextDisplay::Clear() { pane_.Clear(); }

bool MacTextDisplay::Find(const std::string& text, bool caseSensitive, bool wrap) {
  return pane_.Find(text, caseSensitive, wrap);
}

bool MacTextDisplay::FindWordAt(std::int32_t offset, std::string& word, bool byWhitespace) {
  return pane_.FindWordAt(offset, word, byWhitespace);
}

// Finds the next occurrence after the end of the selection and selects it. The search is
// case-sensitive and does not wrap; the selection stays put when nothing is found, which includes
// an empty text. A negative length counts as zero.
bool MacTextDisplay::DoFind(const char* text, std::int32_t length) {
  const std::string wanted(text, std::size_t(std::max(0, length)));
  const std::int32_t hit = pane_.DoFind(wanted, std::int32_t(pane_.GetSelectionSpan().End()));
  if (hit < 0) return false;
  // The selection's length is counted in UTF-16 units, not in the bytes passed in: "café" is five
  // bytes of UTF-8 but selects four units.
  pane_.SetSelectionSpan(TextSpan(hit, std::uint32_t(icu::UnicodeString::fromUTF8(wanted).length())));
  return true;
}

// The link plays no part: active links share one colour, and black stands in when there is no
// policy.
PColor MacTextDisplay::ActiveLinkColor(const Link* link) const {
  const TextPolicy* policy = GetTextPolicy();
  return policy != nullptr ? policy->ActiveLinkColor() : PColor::Black();
}

PColor MacTextDisplay::LinkColor(const Link* link) const {
  const TextPolicy* policy = GetTextPolicy();
  if (policy == nullptr) return PColor::Black();
  // No link, or a link with no destination, counts as unread and so gets the plain link colour.
  const bool read = link != nullptr && pane_.HasRead(link->DestNode());
  return read ? policy->VisitedLinkColor() : policy->TextLinkColor();
}

void MacTextDisplay::BeEditable(bool editable) { pane_.BeEditable(editable); }
std::int32_t MacTextDisplay::TopMargin() const { return pane_.TopMargin(); }
bool MacTextDisplay::FocusDraw(LPane*) { return pane_.FocusDraw(); }
void MacTextDisplay::UpdatePort() { pane_.Refresh(); }

SPoint MacTextDisplay::GetImageSize() const {
  const SDimension32 size = pane_.GetImageSize();
  return SPoint(size.width, size.height);
}

// The frame is in the pane's local coordinates, as CalcLocalFrameRect gives it.
SRect MacTextDisplay::Bounds() const {
  SRect frame;
  pane_.CalcLocalFrameRect(frame);
  return frame;
}

LPane* MacTextDisplay::GetPane() const { return &pane_; }

void MacTextDisplay::ScrollPinnedImageBy(std::int32_t dh, std::int32_t dv, bool refresh) {
  pane_.ScrollPinnedImageBy(dh, dv, refresh);
}

// The pane scrolls only by distances, so the wanted position is turned into one: from v 100 to v
// 250 is a scroll by 150. The pane pins the result to its image, so the final position may fall
// short of the one asked for.
void MacTextDisplay::ScrollTo(const SPoint& position) {
  const SPoint now = pane_.GetScrollPosition();
  pane_.ScrollPinnedImageBy(position.h - now.h, position.v - now.v, true);
}

void MacTextDisplay::ScrollBy(const SPoint& delta) {
  pane_.ScrollPinnedImageBy(delta.h, delta.v, true);
}

SPoint MacTextDisplay::GetScrollPosition() const { return pane_.GetScrollPosition(); }
void MacTextDisplay::ScrollToSelection() { pane_.SelView(); }
void MacTextDisplay::ScrollTextTo(std::int32_t offset) { pane_.ScrollTextTo(offset); }

void MacTextDisplay::SetOneAttribute(std::int32_t start, std::int32_t end, std::uint32_t tag,
                                     const void* value, std::uint32_t size) {
  // Naming WText skips the pane's own overrides, so painting an attribute is not taken for an
  // editing command.
  pane_.WText::SetOneAttribute(start, end, tag, value, std::int32_t(size));
}

void MacTextDisplay::Refresh() { pane_.Refresh(); }
void MacTextDisplay::PasteUnformatted() { pane_.PasteUnformatted(); }
