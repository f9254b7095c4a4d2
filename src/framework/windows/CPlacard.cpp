/*
 * Runs a progress window whose texts can be changed often during long work. FinishCreateSelf must
 * run first, since the other methods use the title and bar it finds without a check. ShowWith
 * draws at once; later text changes share one redraw clock, which Redraw resets.
 */
#include "framework/windows/CPlacard.h"

#include "foundation/core/Failure.h"
#include "foundation/time/STime.h"
#include "framework/controls/LProgressBar.h"
#include "framework/controls/LStaticText.h"

CPlacard::CPlacard(const SWindowInfo& info, LCommander* superCommander)
    : LWindow(info, superCommander) {}

void CPlacard::FinishCreateSelf() {
  progressBar_ = ThrowIfNil(dynamic_cast<LProgressBar*>(FindPaneByID(kProgressBarPane)),
                            "the placard has no progress bar");
  title_ = ThrowIfNil(FindPaneByID(kTitlePane), "the placard has no title");
  subtitle_ = dynamic_cast<LStaticText*>(FindPaneByID(kSubtitlePane));
}

void CPlacard::ShowWith(const std::string& title) {
  title_->SetDescriptor(title);
  progressBar_->SetValue(0);
  Select();
  Refresh();
  UpdatePort();
  FlushPortBuffer();
}

void CPlacard::ChangeTitle(const std::string& title) {
  title_->SetDescriptor(title);
  if (TicksSinceRedraw() > kRedrawInterval) Redraw();
  FlushPortBuffer();
}

void CPlacard::Subtitle(const std::string& text) {
  if (subtitle_ == nullptr) return;
  subtitle_->SetText(text);
  if (TicksSinceRedraw() > kRedrawInterval) Redraw();
}

void CPlacard::Redraw() {
  Refresh();
  UpdatePort();
  NoteRedraw();
}

std::uint32_t CPlacard::TicksSinceRedraw() const {
  // Unsigned subtraction stays right when the tick count wraps: with the last redraw at 0xFFFFFFF8
  // and the clock now at 8, the result is 16, just enough to redraw.
  return STime::Ticks() - lastRedraw_;
}

void CPlacard::NoteRedraw() {
  lastRedraw_ = STime::Ticks();
}
