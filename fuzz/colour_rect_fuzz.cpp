// Reads arbitrary text as a colour and as a rectangle: nothing may crash, hang or
// overflow, an unread text leaves its output alone, and what is read writes back
// to a text that reads back to the same value.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckColour(const std::string& text) {
  const RGBColor start{1, 2, 3};
  RGBColor out = start;
  if (!PColor::FromString(text, out)) Check(out == start);
  PColor color(text);
  Check(color.GetOpacity() == 1.0);
  // The written form keeps the high bytes; reading it gives each byte times 257.
  std::string written = color.AsString();
  Check(written.size() == 7 && written[0] == '#');
  RGBColor read;
  Check(PColor::FromString(written, read));
  Check(read.red >> 8 == color.Red() >> 8 && read.red == (color.Red() >> 8) * 257);
  Check(read.green >> 8 == color.Green() >> 8 && read.blue >> 8 == color.Blue() >> 8);
  double h, s, v;
  color.ToHSV(h, s, v);
  Check(v >= 0 && v <= 100 && s >= 0 && s <= 100);
  color.Darker(1);
  color.Lighter(1);
}

void CheckRect(const std::string& text) {
  const SRect start(9, 8, 7, 6);
  SRect out = start;
  if (!SRect::FromString(text, out)) {
    Check(out == start);
    return;
  }
  SRect again;
  Check(SRect::FromString(out.ToString(), again) && again == out);
  out.Inset(out.Width(), out.Height());
  out.Offset(out.Right(), out.Bottom());
  out.ScaleBy(3.5);
  out.Center();
  out.Intersect(again).Union(again);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  CheckColour(text);
  CheckRect(text);
  return 0;
}
