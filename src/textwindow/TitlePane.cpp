/*
 * Keeps the text, colours and font number of a one-line strip and paints them in DrawSelf. Set,
 * Clear and SetColors change that state and ask for a redraw, Set and SetColors only when
 * something differs. The text size is worked out from the frame at each drawing, so a resized
 * strip needs no other upkeep.
 */
#include "textwindow/TitlePane.h"

#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/text/UnicodeString.h"
#include "framework/commanders/URegistrar.h"
#include "framework/panes/PaneDrawing.h"
#include "model/notes/Node.h"
#include "platform/QuartzDC.h"

namespace {
constexpr int kSideInset = 5;
}  // namespace

void TitlePane::Register() { URegistrar::RegisterClass<TitlePane>(class_ID); }

TitlePane::TitlePane(const SPaneInfo& info, const SViewInfo& viewInfo) : LView(info, viewInfo) {}

// Whole-number arithmetic rounds down: a strip 24 high gives 18, and one 25 high gives 18 too (75
// / 4).
int TitlePane::TextSize() const { return GetFrame().Height() * 3 / 4; }

SFont TitlePane::ChooseFont(DC* dc) const {
  SFont font(fontNumber_);
  font.Use(dc, TextSize());
  return font;
}

void TitlePane::Set(Node* note, const std::string& attribute) {
  const std::string text = note != nullptr ? note->GetOriginal()->GetString(attribute) : std::string();
  if (text == text_) return;
  text_ = text;
  Refresh();
}

void TitlePane::Clear() {
  text_.clear();
  Refresh();
}

void TitlePane::SetColors(const PColor& foreground, const PColor& background, bool) {
  if (foreground == foreground_ && background == background_) return;
  foreground_ = foreground;
  background_ = background;
  Refresh();
}

void TitlePane::DrawSelf() {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  foreground_.Fill(dc.get());
  foreground_.Stroke(dc.get());
  SRect area = LocalFrame(this);
  area.Clip(dc.get());
  ChooseFont(dc.get());
  // The background covers the whole strip before the inset is taken, so only the text keeps 5
  // clear at each side: a strip 200 wide leaves it 190.
  area.Fill(dc.get(), background_, 1.0);
  area.SetLeft(area.Left() + kSideInset);
  area.SetRight(area.Right() - kSideInset);
  dc->PenSize(0.5);
  TextBoxStyle style;
  style.size = TextSize();
  style.color = foreground_;
  area.DrawLine(dc.get(), UnicodeString(text_, true), alignment_, &style);
}
