/*
 * Keeps a note's text, style runs and pictures in step. Style and picture operations reach their
 * objects through Style() and Pictures(), which throw once Dispose has released them, while
 * SetStyle installs a new run object in place of the old one. SetStyle brings sizes and colours to
 * the stored form, and MakeStyleHandle turns them back for a view. The text is UTF-8 but positions
 * count UTF-16 units, so removing a picture's placeholder first finds its bytes and then shifts
 * the later runs by units.
 */
#include "model/content/Content.h"

#include <stdexcept>
#include <utility>

#include "foundation/core/Failure.h"
#include "foundation/drawing/SFont.h"
#include "foundation/text/CharClass.h"
#include "foundation/text/UTF8.h"
#include "foundation/text/UnicodeString.h"
#include "model/seams/DocumentPrefs.h"
#include "model/content/MacStyleHandle.h"

namespace {

// A character of UTF-8 text: where its bytes are and how many UTF-16 code units it
// counts. A byte that does not begin a well-formed character counts as one.
struct Character {
  std::size_t offset = 0;
  std::size_t length = 0;
  std::uint32_t units = 0;
};

// Giving a malformed byte the length 1 keeps every scan moving forward, so damaged text cannot
// stall the loop in CharacterAtUnit.
std::size_t LengthOfCharacterAt(const std::string& text, std::size_t at) {
  const UTF8::Character character = UTF8::At(text, at);
  return character.IsWellFormed() ? character.length : 1;
}

// The character that covers UTF-16 code unit `unit`; none past the text's end.
std::optional<Character> CharacterAtUnit(const std::string& text, std::uint32_t unit) {
  std::uint64_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = LengthOfCharacterAt(text, at);
    // Four UTF-8 bytes encode a character above U+FFFF, which takes a surrogate pair in UTF-16;
    // shorter ones take a single unit.
    const std::uint32_t count = length == 4 ? 2 : 1;
    // Either half of a pair finds the whole character. With a one-byte, a four-byte and a one-byte
    // character, units 1 and 2 both give offset 1, and unit 3 gives offset 5.
    if (unit < units + count) return Character{at, length, count};
    units += count;
    at += length;
  }
  return std::nullopt;
}

// Takes the character at `position` out of the text and moves back the runs that
// begin after it.
void RemovePlaceholder(std::string& text, AbstractTextStyle& style, std::int32_t position) {
  // A negative position wraps to at least 2147483648, so in a text with fewer units it ends in the
  // exception below.
  const std::uint32_t unit = std::uint32_t(position);
  const std::optional<Character> found = CharacterAtUnit(text, unit);
  if (!found)
    throw std::out_of_range("no character at text position " + std::to_string(unit) +
                            " for a picture");
  // The text shrinks by bytes, while the runs below move by UTF-16 units; the two counts differ
  // for any character beyond ASCII.
  text.erase(found->offset, found->length);
  for (int i = 0; i < style.GetCount(); ++i) {
    StyleElement run = style.GetStyle(i);
    // A run that begins at the placeholder itself stays and now covers what follows. With a
    // one-unit placeholder at 5, a start of 5 is kept and a start of 6 becomes 5.
    if (std::uint32_t(run.Start()) > unit) {
      run.SetStart(std::int32_t(std::uint32_t(run.Start()) - found->units));
      style.SetStyleElement(i, run);
    }
  }
}

constexpr std::uint8_t kUTF16Marker[] = {0xFE, 0xFF};

}  // namespace

Content::Content() : style_(AbstractTextStyle::Create()), pictures_(std::make_unique<PicList>()) {}

// Runs and pictures are copied deeply, so the two contents share neither. Null pointers stay null:
// a copy of a disposed content is disposed too.
Content::Content(const Content& other)
    : text_(other.text_),
      style_(other.style_ ? other.style_->Clone() : nullptr),
      pictures_(other.pictures_ ? std::make_unique<PicList>(*other.pictures_) : nullptr),
      justification_(other.justification_),
      rtf_(other.rtf_),
      hasRTF_(other.hasRTF_),
      strike_(other.strike_) {}

Content& Content::operator=(const Content& other) {
  if (this != &other) {
    // All copying happens before the first swap, so a copy that throws leaves this content as it
    // was. The old members are destroyed with the local copy.
    Content copy(other);
    std::swap(text_, copy.text_);
    std::swap(style_, copy.style_);
    std::swap(pictures_, copy.pictures_);
    std::swap(justification_, copy.justification_);
    std::swap(rtf_, copy.rtf_);
    std::swap(hasRTF_, copy.hasRTF_);
    std::swap(strike_, copy.strike_);
  }
  return *this;
}

Content::~Content() = default;

// A const method can hand out changeable runs because constness does not pass through the
// unique_ptr; const callers must restrict themselves to reading.
AbstractTextStyle& Content::Style() const {
  ThrowIfNot(style_ != nullptr, "the text's runs were disposed of");
  return *style_;
}

PicList& Content::Pictures() const {
  ThrowIfNot(pictures_ != nullptr, "the text's pictures were disposed of");
  return *pictures_;
}

void Content::DropRTF() {
  rtf_.clear();
  hasRTF_ = false;
}

void Content::SetText(const std::string& text) {
  text_ = text;
  DropRTF();
  // The null handle gives a new, empty set of runs, so no run keeps a start that belonged to the
  // old text. The pictures are not touched.
  SetStyle(static_cast<const Bytes*>(nullptr), 1.0, PColor::Black());
}

void Content::AppendText(const std::string& text) {
  // Appending nothing leaves the text as it is, so the RTF still matches it and is kept.
  if (text.empty()) return;
  text_ += text;
  DropRTF();
}

void Content::SetText(const Bytes* block) {
  if (block == nullptr) {
    text_.clear();
    return;
  }
  const bool isUTF16 =
      block->size() > 2 && (*block)[0] == kUTF16Marker[0] && (*block)[1] == kUTF16Marker[1];
  if (isUTF16)
    text_ = UnicodeString::FromUTF16(std::string(block->begin(), block->end())).UTF8();
  else
    text_.assign(block->begin(), block->end());
  DropRTF();
}

bool Content::IsWordBreak(char c) {
  const auto byte = static_cast<unsigned char>(c);
  const bool blank = CharClass::IsAsciiWhiteSpace(c);
  // The four ranges are the ASCII punctuation around the digits and the two alphabets.
  const bool punctuation = (byte >= 0x21 && byte <= 0x2F) || (byte >= 0x3A && byte <= 0x40) ||
                           (byte >= 0x5B && byte <= 0x60) || (byte >= 0x7B && byte <= 0x7E);
  return blank || (punctuation && byte != '\'');
}

std::size_t Content::WordCount() const {
  std::size_t words = 0;
  // Starting as if after a break lets a word at the very first byte count. A word is counted at
  // its first byte, so "don't stop" gives 2 and "well-known" also gives 2.
  bool afterBreak = true;
  for (char c : text_) {
    const bool isBreak = IsWordBreak(c);
    if (!isBreak && afterBreak) ++words;
    afterBreak = isBreak;
  }
  return words;
}

void Content::SetRTF(const std::string& rtf) {
  rtf_ = rtf;
  hasRTF_ = !rtf.empty();
}

void Content::SetRTF(const Bytes* block) {
  // A null block keeps the present RTF, whereas an empty block removes it.
  if (block != nullptr) SetRTF(std::string(block->begin(), block->end()));
}

void Content::SetStyle(const Bytes* handle, double scale, const PColor& color) {
  // Written as a test for above 0, this also rejects a NaN, and it keeps the division below from
  // dividing by zero.
  ThrowIfNot(scale > 0, "a text scale that is not above 0");
  std::unique_ptr<AbstractTextStyle> style = AbstractTextStyle::Create();
  style->FromHandle(handle);
  // Undoes the view's magnification: a size of 24 at scale 2 is multiplied by 0.5 and stored as
  // 12.
  style->ScaleBy(1.0 / scale);
  style->TranslateColor(color, PColor::Black());
  // Assigned last, so a handle that fails to parse leaves the earlier runs in place.
  style_ = std::move(style);
}

void Content::SetStyle(const std::vector<StyleElement>& runs, double scale, const PColor& color) {
  ThrowIfNot(scale > 0, "a text scale that is not above 0");
  // Installs the new copy first, so style_ is not null in the next two lines even after Dispose.
  SetStyle(runs);
  style_->ScaleBy(1.0 / scale);
  style_->TranslateColor(color, PColor::Black());
}

void Content::SetStyle(const std::vector<StyleElement>& runs) {
  style_ = AbstractTextStyle::CreateFor(runs);
}

Bytes Content::MakeStyleHandle() const {
  return Style().MakeMacHandle();
}

Bytes Content::MakeStyleHandle(const PColor& color, double scale) const {
  // The changes below are made to this fresh handle, so the stored runs stay at 100 % and in
  // black.
  Bytes handle = MakeStyleHandle();
  MacStyleHandle view(&handle);
  view.TranslateColor(PColor::Black(), color);
  view.ScaleBy(scale);
  return handle;
}

bool Content::HasStyle() const {
  return Style().HasStyle();
}

std::size_t Content::GetStyleDataSize() const {
  return Style().GetStyleDataSize();
}

int Content::GetStyleCount() const {
  return Style().GetCount();
}

const StyleElement& Content::GetStyle(int i) const {
  return Style().GetStyle(i);
}

StyleElement Content::GetStyleElement(int i) const {
  return Style().GetStyleElement(i);
}

void Content::SetStyleElement(int i, const StyleElement& element) {
  Style().SetStyleElement(i, element);
}

int Content::GetStyleFont(int i) const {
  return Style().GetStyleFont(i);
}

std::string Content::InitialFont() const {
  // Without runs, GetStyleFont gives 0 and the name is that of font number 0.
  return SFont(GetStyleFont(0)).Name();
}

void Content::TranslateFonts(const DocumentPrefs& prefs) {
  Style().TranslateFonts(prefs);
}

void Content::SetQuennscapePictureData(const Bytes* pictures, const Bytes* descriptors) {
  Pictures().Set(pictures, descriptors);
}

std::int16_t Content::CountPictures() const {
  return std::int16_t(Pictures().Count());
}

std::uint16_t Content::CountPicturesBefore(unsigned long position) const {
  return Pictures().CountPicturesBefore(position);
}

std::optional<Picture> Content::GetPicture(int i) const {
  return Pictures().GetPicture(i);
}

void Content::ReplacePicture(int i, const Bytes* data) {
  Pictures().ReplacePicture(i, data);
}

bool Content::IsMovie(int i) const {
  if (i < 0 || i >= Pictures().Count()) return false;
  SRect frame;
  // The frame's top is read only after the list reports that it filled the frame.
  return Pictures().GetPictureFrame(i, frame) && frame.Top() != 0;
}

SRect Content::GetPictureFrame(int i) const {
  SRect frame;
  Pictures().GetPictureFrame(i, frame);
  return frame;
}

bool Content::GetPictureFrame(int i, SRect& frame) const {
  return Pictures().GetPictureFrame(i, frame);
}

bool Content::SetPictureFrame(int i, const SRect& frame) {
  return Pictures().SetPictureFrame(i, frame);
}

std::int32_t Content::GetPicturePosition(int i) const {
  return Pictures().GetPicturePosition(i);
}

std::int16_t Content::IndexOfPictureAt(unsigned long position) const {
  return std::int16_t(Pictures().IndexOfPictureAt(position));
}

std::optional<Bytes> Content::GetQuennscapePictures() const {
  return Pictures().GetPictures();
}

const Bytes* Content::GetPictureHandle() const {
  return Pictures().GetPictureHandle();
}

std::optional<Bytes> Content::GetQuennscapeDescriptors() const {
  return Pictures().GetQuennscapeDescriptors();
}

std::optional<Bytes> Content::GetDescriptors() const {
  return Pictures().GetDescriptors();
}

void Content::SetSoup(const Bytes* soup, double scale) {
  // Pictures, text and runs are all changed as copies, so an exception on the way leaves the
  // content as it was.
  auto pictures = std::make_unique<PicList>(Pictures());
  pictures->FromSoup(soup, scale);
  std::string text = text_;
  std::unique_ptr<AbstractTextStyle> style = Style().Clone();
  // Runs from last to first because each position still counts the placeholders before it. With
  // pictures at 3 and 7, removing 7 first leaves 3 right; removing 3 first would move the other to
  // 6.
  for (int i = int(pictures->Count()) - 1; i >= 0; --i)
    RemovePlaceholder(text, *style, pictures->GetPicturePosition(i));
  pictures_ = std::move(pictures);
  text_ = std::move(text);
  style_ = std::move(style);
}

void Content::ForPicture(const Picture& picture) {
  Pictures().ForPicture(picture);
}

void Content::AddPicture(std::int32_t position, const SRect& frame, const Picture& picture,
                         bool compressed) {
  Pictures().AddPicture(position, frame, picture, compressed);
}

bool Content::PictureIsCompressed(int i) const {
  return Pictures().IsCompressed(i);
}

void Content::DeletePicturePlaceholder(int i) {
  // Edits the live text and runs, but the position is checked before anything is erased. The
  // picture itself stays in the list.
  RemovePlaceholder(text_, Style(), Pictures().GetPicturePosition(i));
}

void Content::Dispose() {
  // Text, justification, RTF and struck ranges survive.
  style_.reset();
  pictures_.reset();
}
