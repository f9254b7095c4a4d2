/*
 * Draws the status line from the last text given to Set, which stores it and asks for a redraw.
 * Each drawing paints the whole strip anew: white ground, then text, then the rule on top.
 */
#include "mapwindow/StatusText.h"

#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/text/UnicodeString.h"
#include "foundation/geometry/SRect.h"
#include "framework/panes/PaneDrawing.h"
#include "platform/QuartzDC.h"

namespace {
// The theme font of small system text.
constexpr int kThemeFont = 6;
constexpr int kRuleGray = 4;
}  // namespace

StatusText::StatusText(const SPaneInfo& info) : LPane(info), font_(SFont::ForTheme(kThemeFont)) {}

void StatusText::Set(const std::string& text) {
  text_ = text;
  Refresh();
}

void StatusText::DrawSelf() {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  SRect area = LocalFrame(this);
  area.Fill(dc.get(), PColor::White(), 1.0);
  font_.Use(dc.get(), kTextSize);
  PColor::Black().Fill(dc.get());
  TextBoxStyle style;
  style.size = kTextSize;
  style.color = PColor::Black();
  // The inset applies to a copy, so the rule below still spans the full width.
  SRect line = area;
  line.SetLeft(line.Left() + kInset);
  line.DrawLine(dc.get(), UnicodeString(text_, true), 0, &style);
  DrawStatusContainerLine(dc.get(), area);
}

void StatusText::DrawStatusContainerLine(DC* dc, const SRect& frame) {
  PColor::Gray(kRuleGray).Stroke(dc);
  dc->BeginPath();
  dc->PenSize(1.0);
  // A pen one unit wide is centred on its path: with the top at 0, the path at 0.5 covers exactly
  // 0 to 1, where a path at 0 would straddle the edge.
  dc->MoveToPoint(frame.Left(), frame.Top() + 0.5);
  dc->AddLineToPoint(frame.Right(), frame.Top() + 0.5);
  dc->StrokePath();
}
