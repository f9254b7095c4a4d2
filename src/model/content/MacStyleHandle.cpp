/*
 * Converts style runs to and from their packed byte form. A change through a view decodes and
 * checks the elements, alters the copies and writes them back over the same bytes, so a corrupt
 * handle fails before anything is written. New handles are built from merged runs instead, and
 * DifferentStyles decides what may be merged.
 */
#include "model/content/MacStyleHandle.h"

#include <algorithm>
#include <string>

#include "foundation/core/Failure.h"
#include "model/seams/DocumentPrefs.h"
#include "model/records/ByteOrder.h"

namespace {

constexpr std::size_t kCountSize = 2;
// The largest count that the signed 16-bit field can hold.
constexpr std::size_t kMaxElements = 32767;

// The order and widths must match ReadElement: 4 + 2 + 2 + 2 + 1 + 1 + 2 + 6 = 20 bytes.
void WriteElement(LittleEndianWriter& out, const StyleElement& element) {
  out.U32(std::uint32_t(element.Start()));
  out.U16(std::uint16_t(element.LineHeight()));
  out.U16(std::uint16_t(element.Ascent()));
  out.U16(std::uint16_t(element.Font()));
  out.U8(element.Face());
  out.U8(element.Filler());
  out.U16(std::uint16_t(element.Size()));
  const PColor color = element.Color();
  out.U16(color.Red());
  out.U16(color.Green());
  out.U16(color.Blue());
}

}  // namespace

int MacStyleHandle::GetCount() const {
  if (handle_ == nullptr) return 0;
  // Read as signed, so stored bytes FF FF give -1, which Elements rejects.
  return LittleEndianReader(*handle_, "The style data").I16(0);
}

std::vector<StyleElement> MacStyleHandle::Elements() const {
  const int count = GetCount();
  if (count == 0) return {};
  const LittleEndianReader in(*handle_, "The style data");
  if (count < 0) ThrowCorrupt(in.What(), "counts " + std::to_string(count) + " runs");
  // Checks the whole extent before reading: 3 runs need 60 bytes after the count.
  in.Need(kCountSize, std::size_t(count) * kElementSize);
  std::vector<StyleElement> elements;
  for (std::size_t i = 0; i < std::size_t(count); ++i)
    elements.push_back(ReadElement(in, kCountSize + i * kElementSize));
  return elements;
}

void MacStyleHandle::Store(const std::vector<StyleElement>& elements) {
  ThrowIfNot(changeable_ != nullptr, "changing a read-only style handle");
  Bytes written;
  LittleEndianWriter out(written);
  for (const StyleElement& element : elements) WriteElement(out, element);
  // Overwrites in place without resizing, so the elements must be as many as the handle holds;
  // ChangeEach ensures this by passing back what Elements read.
  std::copy(written.begin(), written.end(), changeable_->begin() + kCountSize);
}

template <typename Change>
void MacStyleHandle::ChangeEach(Change change) {
  std::vector<StyleElement> elements = Elements();
  for (StyleElement& element : elements) change(element);
  // With no elements there may be no handle at all, so Store must not be reached.
  if (!elements.empty()) Store(elements);
}

void MacStyleHandle::ScaleBy(double factor) {
  ChangeEach([factor](StyleElement& element) {
    element.SetSize(StyleElement::Scaled(element.Size(), factor));
    element.SetLineHeight(StyleElement::Scaled(element.LineHeight(), factor));
    element.SetAscent(StyleElement::Scaled(element.Ascent(), factor));
  });
}

void MacStyleHandle::TranslateColor(const PColor& from, const PColor& to) {
  ChangeEach([&](StyleElement& element) {
    if (element.Color() == from) element.SetColor(to);
  });
}

void MacStyleHandle::TranslateFonts(const DocumentPrefs& prefs) {
  ChangeEach([&](StyleElement& element) { element.SetFont(prefs.TranslateFont(element.Font())); });
}

std::vector<StyleElement> MacStyleHandle::AsStyleVector() const {
  return RemoveExtraStyles(Elements());
}

Bytes MacStyleHandle::CreateMacStyleHandle(const std::vector<StyleElement>& runs) {
  // Merging comes before the limit, so only runs that remain count towards it.
  const std::vector<StyleElement> kept = RemoveExtraStyles(runs);
  if (kept.size() > kMaxElements)
    throw Failure::Code(MakeFourCharCode("rang"),
                        "A text holds at most " + std::to_string(kMaxElements) + " style runs");
  Bytes handle;
  LittleEndianWriter out(handle);
  out.U16(std::uint16_t(kept.size()));
  for (const StyleElement& element : kept) WriteElement(out, element);
  return handle;
}

std::vector<StyleElement> MacStyleHandle::RemoveExtraStyles(const std::vector<StyleElement>& runs) {
  std::vector<StyleElement> kept;
  for (const StyleElement& run : runs) {
    // Looks A, A, B, A become A, B, A: a look that returns later is kept.
    if (kept.empty() || DifferentStyles(kept.back(), run)) kept.push_back(run);
  }
  return kept;
}

bool MacStyleHandle::DifferentStyles(const StyleElement& a, const StyleElement& b) {
  const PColor ca = a.Color(), cb = b.Color();
  // Channel values 0x1200 and 0x12FF agree, while 0x12FF and 0x1300 differ.
  return a.Font() != b.Font() || a.Size() != b.Size() || a.Face() != b.Face() ||
         (ca.Red() >> 8) != (cb.Red() >> 8) || (ca.Green() >> 8) != (cb.Green() >> 8) ||
         (ca.Blue() >> 8) != (cb.Blue() >> 8);
}
