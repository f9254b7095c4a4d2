#include "framework/controls/LProgressBar.h"

#include <QProgressBar>

LProgressBar::LProgressBar(const SPaneInfo& info, std::int32_t value, std::int32_t min,
                           std::int32_t max, bool indeterminate)
    : LControlPane(info, new QProgressBar, msg_Nothing, value, min, max),
      indeterminate_(indeterminate) {
  Bar()->setTextVisible(false);
  ShowValue();
}

void LProgressBar::SetIndeterminateFlag(bool indeterminate, bool startNow) {
  indeterminate_ = indeterminate;
  ShowValue();
  if (indeterminate_ && startNow) {
    Start();
  } else if (!indeterminate_) {
    Stop();
  }
}

void LProgressBar::Start() {
  if (indeterminate_) StartIdling();
}

void LProgressBar::Stop() {
  StopIdling();
}

void LProgressBar::SpendTime(const EventRecord&) {
  if (indeterminate_ && Bar()->isVisible()) Bar()->repaint();
}

void LProgressBar::ShowValue() {
  // Qt's bar draws itself at once on a new value; drawing here waits for the
  // window's next drawing instead, which those who move the bar often pace.
  Bar()->setUpdatesEnabled(false);
  if (indeterminate_) {
    // Qt's busy bar: a range of nothing.
    Bar()->setRange(0, 0);
  } else {
    Bar()->setRange(GetMinValue(), GetMaxValue());
    Bar()->setValue(GetValue());
  }
  Bar()->setUpdatesEnabled(true);
}

QProgressBar* LProgressBar::Bar() const {
  return static_cast<QProgressBar*>(GetWidget());
}
