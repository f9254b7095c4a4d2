// A progress bar: its value between its minimum and maximum, or, while
// indeterminate, Qt's moving busy pattern that says work goes on. The bar is
// drawn again each time it gets time (as an idler once started, or from
// whoever gives it time while the program is busy), so the pattern moves on.
#pragma once

#include "framework/controls/LControlPane.h"
#include "framework/commanders/LPeriodical.h"

class QProgressBar;

class LProgressBar : public LControlPane, public LPeriodical {
 public:
  LProgressBar(const SPaneInfo& info, std::int32_t value, std::int32_t min, std::int32_t max,
               bool indeterminate = false);

  bool IsIndeterminate() const { return indeterminate_; }
  // Turns the moving pattern on or off; on, it moves from now when asked.
  void SetIndeterminateFlag(bool indeterminate, bool startNow = true);
  void Start();
  void Stop();
  // Draws the pattern at once, as it is now.
  void SpendTime(const EventRecord& event) override;

 protected:
  void ShowValue() override;

 private:
  QProgressBar* Bar() const;

  bool indeterminate_;
};
