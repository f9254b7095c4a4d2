/*
 * Keeps a font's number, name and size and passes the port work, name lookups and measuring to its
 * platform object. A font starts with either a number or a name; the Use forms, Get and GetStyle
 * go through Init, which settles both once. Name, FontNumber and ATSU are const and skip that
 * step, so they work from whatever is stored at the time.
 */
#include "foundation/drawing/SFont.h"

#include "foundation/drawing/DC.h"
#include "foundation/core/Platform.h"
#include "foundation/drawing/SFontImpl.h"
#include "foundation/geometry/SRect.h"
#include "foundation/text/UnicodeString.h"

SFont::SFont() : SFont(kApplicationFont) {}

SFont::SFont(int number) : impl_(Platform::SFontHelper()), number_(number) {}

SFont::SFont(const std::string& name) : impl_(Platform::SFontHelper()), name_(name) {}

SFont::SFont(const SFont& other)
    : impl_(Platform::SFontHelper()),
      name_(other.name_),
      size_(other.size_),
      number_(other.number_),
      resolved_(other.resolved_) {}

SFont::SFont(SFont&& other) noexcept = default;

SFont& SFont::operator=(const SFont& other) {
  number_ = other.number_;
  name_ = other.name_;
  resolved_ = other.resolved_;
  size_ = other.size_;
  return *this;
}

SFont::~SFont() = default;

void SFont::Init() {
  if (resolved_) return;
  resolved_ = true;
  // Only a number of 0 is looked up by name; otherwise the number wins. The next line then
  // replaces the stored name with the platform's name for that number, so this order matters.
  if (number_ == 0) number_ = FontNumber();
  name_ = Name();
}

void SFont::Use() {
  Init();
  impl_->SetFont(number_);
}

void SFont::Use(int size) {
  Use();
  if (size != 0) Size(size);
}

void SFont::Use(DC* dc, int size) {
  if (dc == nullptr) {
    Use(size);
    return;
  }
  Init();
  std::string selected = impl_->PostScriptName(name_);
  fontInstalled_ = !selected.empty();
  // The substitute serves this selection only: name_ stays, so a later call looks the family up
  // again.
  if (!fontInstalled_) selected = kSubstituteFont;
  dc->SelectFont(selected, size);
  dc->SetFont(selected, size);
  dc->TextDrawingMode(DC::TextMode::kFill);
}

int SFont::Get() {
  Init();
  return number_;
}

void SFont::Size(int size) {
  impl_->TextSize(size);
  size_ = size;
}

TextStyle SFont::GetStyle() {
  Init();
  return TextStyle{number_, 0, size_, RGBColor{}};
}

std::string SFont::Name() const {
  return impl_->FontName(number_);
}

void SFont::SetStyle(int face) {
  impl_->SetStyle(face);
}

int SFont::FontNumber() const {
  return impl_->FontNumber(name_);
}

int SFont::ATSU() const {
  // An unresolved font made by number has no stored name yet, so its name is fetched here.
  int id = impl_->ATSU(name_.empty() ? Name() : name_);
  return id != 0 ? id : number_;
}

int SFont::NeededHeight(const UnicodeString& text, const SRect& rect) {
  return impl_->NeededHeight(text, rect, *this);
}

int SFont::NeededWidth(const UnicodeString& text) {
  return impl_->NeededWidth(text);
}

int SFont::Ascent() {
  return impl_->Ascent();
}

int SFont::Descent() {
  return impl_->Descent();
}

int SFont::Leading() {
  return impl_->Leading();
}

SFont SFont::ForTheme(int themeFontId) {
  std::string name = Platform::SFontHelper()->ThemeFontName(themeFontId);
  if (name.empty()) return SFont(kApplicationFont);
  return SFont(name);
}
