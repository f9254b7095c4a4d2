/*
 * Maps a QTabBar's tabs, which Qt counts from 0, to a control value counted from 1: the third tab
 * has index 2 and value 3.
 */
#include "framework/controls/LTabsControl.h"

#include <QSignalBlocker>
#include <QTabBar>

#include "framework/controls/ControlText.h"
#include "framework/commanders/EntryPoint.h"

LTabsControl::LTabsControl(const SPaneInfo& info, MessageT valueMessage,
                           const std::vector<std::string>& titles, std::int32_t value)
    : LControlPane(info, new QTabBar, valueMessage, value, titles.empty() ? 0 : 1,
                   std::int32_t(titles.size())) {
  for (const std::string& title : titles) Bar()->addTab(ControlText(title));
  ShowValue();
  // Connected last because Qt selects the first tab as it is added, which would otherwise set the
  // value to 1 during construction.
  QObject::connect(Bar(), &QTabBar::currentChanged, Bar(),
                   [this](int index) { Guarded([this, index] { SetValue(index + 1); }); });
}

void LTabsControl::SimulateHotSpotClick(std::int16_t tab) {
  // setCurrentIndex works on a disabled bar too, hence the isEnabled test.
  if (Bar()->isEnabled() && tab >= 1 && tab <= Bar()->count()) Bar()->setCurrentIndex(tab - 1);
}

void LTabsControl::ShowValue() {
  const QSignalBlocker blocker(Bar());
  Bar()->setCurrentIndex(GetValue() - 1);
}

QTabBar* LTabsControl::Bar() const {
  return static_cast<QTabBar*>(GetWidget());
}
