// The body of a note: border width and bevel, the fill with its pattern (plain,
// lines, gradients, bar gauges, plots), the image fill over it and the shadow.
#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/StDC.h"
#include "foundation/text/Parser.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/drawing/BarGauge.h"
#include "map/drawing/DropShadow.h"
#include "map/drawing/Fills.h"
#include "map/drawing/Plot.h"
#include "map/drawing/Shape.h"
#include "model/notes/Node.h"

namespace {

// No border is wider than this, whatever the note asks.
constexpr int kWidestBorder = 20;

// Folds a null record and a record without a note into one null result, so callers need a single
// check.
const Node* NoteOf(const LayoutInfo* info) {
  return info != nullptr ? info->note : nullptr;
}

}  // namespace

// Border 3 at layoutScale 36 gives 3 pixels, and at 18 it gives 2, since 1.5 rounds away from
// zero. A nested note with a border gets 1 pixel at any scale. A zero or negative border falls
// through to the divider test.
int DrawingPolicy::ScaledBorder(const LayoutInfo* info) const {
  const Node* note = NoteOf(info);
  if (note == nullptr) return 0;
  const long border = note->GetLong("Border");
  if (border > 0) return info->inside ? 1 : int(std::lround(border * info->layoutScale / 36));
  return IsDivider(info) ? 1 : 0;
}

// Works without a layout record, so the nested and divider cases of the other overload do not
// apply and only the scale given counts.
int DrawingPolicy::ScaledBorder(const Node* note, double scale) const {
  if (note == nullptr) return 0;
  const long border = note->GetLong("Border");
  return border == 0 ? 0 : int(std::lround(border * scale / 36));
}

int DrawingPolicy::BevelType(const Node* note) const {
  if (note == nullptr) return kNoBevel;
  const std::string bevel = note->GetString("BorderBevel");
  if (bevel == "raised") return kRaisedBevel;
  if (bevel == "plain") return kPlainBevel;
  // An unset bevel counts as automatic: adornments, agents and notes with children get the flat
  // frame, other notes the raised one. A name not matched here or above ends as no bevel.
  if (bevel == "normal" || bevel.empty() || bevel == "automatic") {
    const bool framed = note->IsAdornment() || note->HasChildren() || note->IsAgent();
    return framed ? kPlainBevel : kRaisedBevel;
  }
  return kNoBevel;
}

void DrawingPolicy::BevelRect(const LayoutInfo* info, const SRect& rect, int opacity, bool noPlots,
                              bool withShadow, bool noBorder) {
  const Node* note = NoteOf(info);
  if (note == nullptr) return;
  // Containers and agents are always rectangles.
  const bool square = note->IsAgent() || note->HasChildren();
  const std::string shapeName = square ? std::string() : note->GetString("Shape");
  std::string pattern = note->GetString("Pattern");
  // Clearing the pattern leaves the flat colour in place of the plot; bar gauges and gradients
  // still go through.
  if (noPlots && IsPlot(pattern)) pattern.clear();
  const int border = noBorder ? 0 : ScaledBorder(info);
  // A null shape means a plain rectangle. A real shape does all its own drawing, so the shadow
  // choice, the border and the image fill further down apply to rectangles only.
  if (std::unique_ptr<Shape> shape = Shape::Create(shapeName, note, rect)) {
    shape->Draw(GetDC(), info, opacity / 65535.0, &FillCache());
    return;
  }
  const PColor color = note->GetColor("Color");
  // An opaque body with a solid border covers its whole rectangle, so that one fill
  // of it can cast the shadow instead of every bevel line and the body each
  // casting their own, which would darken the shadow's edges and cost a blur each.
  const bool castOnce = withShadow && opacity >= 65535 && note->GetDouble("BorderDash") <= 0;
  // This fill is fully opaque, so a translucent body laid over it would no longer let the
  // background through, and a dashed border would show the body colour in its gaps. Those two
  // cases cast their shadow from the real drawing instead.
  if (castOnce) {
    StDrawingState cast(GetDC());
    SetShadow(info);
    rect.Fill(GetDC(), color, 1.0);
  }
  {
    StDrawingState state(GetDC());
    if (withShadow && !castOnce) SetShadow(info);
    GetDC()->Opacity(opacity / 65535.0);
    BevelRect(info, rect, GetBorderColor(note), color, note->GetColor("Color2"), pattern, border,
              BevelType(note), opacity, info->inside);
  }
  // Comes after the block above so that the body's opacity and shadow are no longer set; the image
  // brings its own opacity and lies over the pattern.
  DrawFill(info, rect);
}

// Works from the outside in: the border shrinks r, the flat colour fills what remains, and the
// pattern goes over that. Without a bevel no border is drawn and the colour fills the whole
// rectangle.
void DrawingPolicy::BevelRect(const LayoutInfo* info, const SRect& rect, const PColor& border,
                              const PColor& color, const PColor& color2,
                              const std::string& pattern, int borderWidth, int bevelType,
                              int opacity, bool inside) {
  DC* dc = GetDC();
  SRect r = rect;
  border.Stroke(dc, 1.0);
  Opaque(65535);
  StDrawingState state(dc);
  dc->Opacity(opacity / 65535.0);
  if (bevelType != kNoBevel) {
    int n = std::clamp(borderWidth, 0, kWidestBorder);
    // Limiting the border to a quarter of each side leaves at least half the width and height for
    // the body. Width 30 on a 100 by 40 rectangle is cut to 20, then to 10.
    n = std::min({n, r.Width() / 4, r.Height() / 4});
    if (bevelType == kPlainBevel) {
      // Width 5 gives f = 2, so the frame is inset by 2 and the body by 4. Width 0 also gives 0,
      // because -1 / 2 truncates towards zero, and the rectangle stays as it was.
      const int f = (n - 1) / 2;
      r.Inset(f, f);
      if (n > 0) {
        StDrawingState stroke(dc);
        dc->Dash(NoteOf(info) != nullptr ? NoteOf(info)->GetDouble("BorderDash") : 0);
        dc->PenSize(n);
        r.Frame(dc);
      }
      r.Inset(f, f);
    } else {
      // Spreads the bevel strength evenly from 1.5 at the outer line to 0.5 at the inner: 5 lines
      // get 1.5, 1.25, 1.0, 0.75 and 0.5. A single line gets 1.5, and the test avoids dividing by
      // zero.
      const double step = n > 1 ? 1.0 / (n - 1) : 1.0;
      for (int i = 0; i < n && !r.IsEmpty(); ++i) {
        if (bevelType == kRaisedBevel) r.Bevel(dc, border, 1.5 - i * step);
        r.Inset(1, 1);
      }
    }
  }
  Opaque(opacity);
  r.Fill(dc, color, 1.0);
  // The flat body has cast its shadow by now; with the shadow still on, the pattern drawn over it
  // would cast another.
  dc->NoShadow();
  dc->PenSize(1);
  FillWithGradient(info, r, pattern);
}

// Turns the opacity fraction into the 0 to 65535 range, so 0.5 becomes 32767, and asks for a body
// without plot, shadow or border.
void DrawingPolicy::BevelBar(const LayoutInfo* info, const SRect& rect) {
  BevelRect(info, rect, int(Opacity(info) * 65535), true, false, true);
}

void DrawingPolicy::FillWithGradient(const LayoutInfo* info, const SRect& rect) {
  if (const Node* note = NoteOf(info)) FillWithGradient(info, rect, note->GetString("Pattern"));
}

void DrawingPolicy::FillWithGradient(const LayoutInfo* info, const SRect& rect,
                                     const std::string& pattern) {
  if (const Node* note = NoteOf(info)) {
    DoFill(info, pattern, rect, note->GetColor("Color"), note->GetColor("Color2"));
  }
}

// Lets the caller replace the note's main colour, while the pattern and second colour still come
// from the note.
void DrawingPolicy::FillWithGradient(const LayoutInfo* info, const SRect& rect,
                                     const PColor& color) {
  if (const Node* note = NoteOf(info)) {
    DoFill(info, note->GetString("Pattern"), rect, color, note->GetColor("Color2"));
  }
}

void DrawingPolicy::FillBackground(const LayoutInfo* info, const SRect& rect, const PColor& color) {
  const Node* note = NoteOf(info);
  if (note == nullptr) return;
  std::string pattern = note->GetString("Pattern");
  // Backgrounds never carry plots.
  if (IsPlot(pattern)) pattern.clear();
  DoFill(info, pattern, rect, color, note->GetColor("Color2"));
}

// Tries the pattern kinds in turn: plot, bar gauge, gradient. When the gradient call reports
// false, the flat colour is painted, so an unrecognised pattern still yields a filled rectangle.
void DrawingPolicy::DoFill(const LayoutInfo* info, const std::string& pattern, const SRect& rect,
                           const PColor& color, const PColor& color2) {
  if (IsPlot(pattern)) return DrawGraph(info, pattern, rect, color, color2);
  if (IsBarPattern(pattern)) return BarRect(NoteOf(info), rect, pattern, color, color2);
  if (!rect.GradientFill(GetDC(), pattern, color, color2)) rect.Fill(GetDC(), color, 1.0);
}

bool DrawingPolicy::IsBarPattern(const std::string& pattern) const {
  return BarGauge::IsBarPattern(pattern);
}

bool DrawingPolicy::IsPlot(const std::string& pattern) const {
  return Plot::IsPlot(pattern);
}

void DrawingPolicy::BarRect(const Node* note, const SRect& rect, const std::string& pattern,
                            const PColor& color, const PColor& color2) {
  BarGauge(note, pattern).Draw(GetDC(), rect, color, color2);
}

void DrawingPolicy::DrawGraph(const LayoutInfo* info, const std::string& pattern,
                              const SRect& rect, const PColor& color, const PColor& color2) {
  // The plot gets only the body part of the rectangle, but a plot without points falls back to
  // filling the whole rectangle with the flat colour.
  const SRect r = BodyRect(info, rect);
  const std::unique_ptr<Plot> plot = Plot::Create(info, pattern, r, color, color2);
  if (plot->Points() > 0) {
    plot->Draw(GetDC());
  } else {
    rect.Fill(GetDC(), color, 1.0);
  }
}

// Draws the note's image inside the border. Less than 4 pixels left either way skips it: a 20 by
// 20 rectangle with border 9 leaves 2, while border 8 leaves 4 and is drawn.
void DrawingPolicy::DrawFill(const LayoutInfo* info, const SRect& rect) {
  const Node* note = NoteOf(info);
  if (note == nullptr) return;
  SRect r = rect;
  const int border = ScaledBorder(info);
  r.Inset(border, border);
  if (r.Width() < 4 || r.Height() < 4) return;
  const std::string name = note->GetString("Fill");
  if (name.empty()) return;
  StDrawingState state(GetDC());
  GetDC()->Opacity(note->GetDouble("FillOpacity"));
  FillCache().Draw(GetDC(), name, r);
}

void DrawingPolicy::SetShadow(const LayoutInfo* info) {
  DropShadow::Set(GetDC(), info);
}

// The shadow is produced by filling the rectangle with the background colour, which covers
// whatever was there, so call this before drawing the body.
void DrawingPolicy::DrawShadow(const LayoutInfo* info, const SRect& rect) {
  const Node* note = NoteOf(info);
  DC* dc = GetDC();
  if (note == nullptr || dc == nullptr || !dc->IsQuartz() || !note->GetBoolean("Shadow")) return;
  StDrawingState state(dc);
  SetShadow(info);
  rect.Fill(dc, PColor::GetBackground(), 1.0);
}
