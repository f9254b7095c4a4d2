// The text boxes of SRect: wrapped text, single lines and their measures, in the
// port and through a context's text-box primitive.
#include <cmath>
#include <string>

#include "foundation/geometry/Coordinates.h"
#include "foundation/drawing/DC.h"
#include "foundation/text/PString.h"
#include "foundation/geometry/SRect.h"
#include "foundation/geometry/SRectImpl.h"
#include "foundation/drawing/StDC.h"
#include "foundation/text/UTF8.h"
#include "foundation/text/UnicodeString.h"

namespace {

// Narrower rectangles are not worth laying text out in: they answer their height.
constexpr std::int32_t kNarrowestTextBox = 50;
// A single line flush left is laid out in a box this wide, so that it is only
// ever clipped, never wrapped or cut short.
constexpr double kUnboundedLine = 9999;

// The contexts know flush left, centred and flush right; anything else is left.
int Justification(int just) {
  return just == 1 || just == -1 ? just : 0;
}

bool Drawable(const std::string& utf8) {
  return !utf8.empty() && UTF8::IsValid(utf8);
}

// A context that stands for the current port gets the port form, or nothing.
bool ThroughPort(DC* dc) {
  return dc != nullptr && dc->IsQuickdraw();
}

void WrappedBox(DC* dc, const SRect& rect, const std::string& utf8, int just,
                const TextBoxStyle* style, bool clip) {
  if (dc == nullptr || !Drawable(utf8)) return;
  StDrawingState state(dc);
  if (clip) rect.Clip(dc);
  dc->ForTextBox();
  FRect box = rect.AsCGRect();
  dc->DrawTextBox(utf8, box, Justification(just), true, style);
}

void LineBox(DC* dc, const SRect& rect, const std::string& utf8, int just,
             const TextBoxStyle* style) {
  if (dc == nullptr || !Drawable(utf8)) return;
  StDrawingState state(dc);
  rect.Clip(dc);
  FRect box = rect.AsCGRect();
  just = Justification(just);
  if (just == 0) box.width = kUnboundedLine;
  dc->ForTextBox();
  dc->DrawTextBox(utf8, box, just, false, style);
}

// At most 255 bytes, cut at the start of a character.
std::string Cut255(const std::string& text) {
  PString cut(text);
  return std::string(reinterpret_cast<const char*>(cut.p_str() + 1), cut.size());
}

}  // namespace

void SRect::Draw(const std::string& text, int just) const {
  Impl().DrawString(text, just, *this);
}

void SRect::Draw(DC* dc, const std::string& text, int just) const {
  if (ThroughPort(dc)) return Draw(text, just);
  WrappedBox(dc, *this, text, just, nullptr, false);
}

void SRect::Draw(DC* dc, const std::string& text, const TextBoxStyle* style) const {
  if (ThroughPort(dc)) return Draw(text, 0);
  WrappedBox(dc, *this, text, 0, style, true);
}

void SRect::Draw(DC* dc, const UnicodeString& text, int just, const TextBoxStyle* style) const {
  if (ThroughPort(dc)) return Draw(text.UTF8(), just);
  WrappedBox(dc, *this, text.UTF8(), just, style, false);
}

void SRect::DrawLine(const std::string& text, int just) const {
  Impl().DrawTruncatedString(Cut255(text), just, *this);
}

void SRect::DrawLine(DC* dc, const std::string& text, int just) const {
  if (ThroughPort(dc)) return DrawLine(text, just);
  LineBox(dc, *this, text, just, nullptr);
}

void SRect::DrawLine(DC* dc, const UnicodeString& text, int just) const {
  DrawLine(dc, text, just, nullptr);
}

void SRect::DrawLine(DC* dc, const UnicodeString& text, int just, const TextBoxStyle* style) const {
  if (ThroughPort(dc)) return DrawLine(text.UTF8(), just);
  LineBox(dc, *this, text.UTF8(), just, style);
}

int SRect::NeededHeight(DC* dc, const UnicodeString& text) const {
  if (dc == nullptr) return 0;
  if (dc->IsQuickdraw()) return Impl().NeededHeight(text, *this);
  if (text.empty()) return 0;
  if (Width() < kNarrowestTextBox) return Height();
  StDrawingState state(dc);
  dc->TextDrawingMode(DC::TextMode::kInvisible);
  dc->ForTextBox();
  FRect box = AsCGRect();
  dc->DrawTextBox(text.UTF8(), box, 0, true, nullptr);
  return Coordinates::Truncate(std::ceil(box.height));
}

int SRect::Measure(DC* dc, const UnicodeString& text) const {
  if (dc == nullptr || dc->IsQuickdraw() || text.empty()) return 0;
  StDrawingState state(dc);
  dc->TextDrawingMode(DC::TextMode::kInvisible);
  const FPoint start = dc->GetTextPosition();
  dc->ShowText(text.UTF8());
  const FPoint end = dc->GetTextPosition();
  // Measuring does not move where the next text goes.
  dc->SetTextPosition(start.x, start.y);
  return Coordinates::Truncate(std::ceil(end.x - start.x));
}
