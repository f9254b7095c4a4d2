// A row of tabs: its value is the chosen tab, 1 to the number of tabs (its
// maximum). Choosing a tab broadcasts the value message with the tab's number;
// a multi-panel view that listens shows the panel of that number.
#pragma once

#include <string>
#include <vector>

#include "framework/controls/LControlPane.h"

class QTabBar;

class LTabsControl : public LControlPane {
 public:
  LTabsControl(const SPaneInfo& info, MessageT valueMessage, const std::vector<std::string>& titles,
               std::int32_t value = 1);

  void SimulateHotSpotClick(std::int16_t tab) override;

 protected:
  void ShowValue() override;

 private:
  QTabBar* Bar() const;
};
