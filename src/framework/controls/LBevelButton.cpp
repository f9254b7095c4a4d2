#include "framework/controls/LBevelButton.h"

#include <QIcon>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

#include "framework/controls/ControlText.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/panes/SMouseDownEvent.h"

LBevelButton::LBevelButton(const SPaneInfo& info, MessageT valueMessage, const std::string& title,
                           Behavior behavior, const std::vector<std::string>& menuItems)
    : LControlPane(info, new QToolButton, valueMessage, 0, 0, 1),
      LMenuController(menuItems),
      behavior_(behavior) {
  Button()->setText(ControlText(title));
  Button()->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Button()->setCheckable(behavior_ == Behavior::kToggleButton);
  MenuItemsChanged();
  QObject::connect(Button(), &QToolButton::clicked, Button(),
                   [this] { Guarded([this] { Clicked(); }); });
}

std::string LBevelButton::GetDescriptor() const {
  return PlainControlText(Button()->text());
}

void LBevelButton::SetDescriptor(const std::string& title) {
  Button()->setText(ControlText(title));
}

void LBevelButton::SimulateHotSpotClick(std::int16_t) {
  if (Button()->isEnabled()) Clicked();
}

void LBevelButton::SetIconFile(const std::string& path) {
  iconFile_ = path;
  Button()->setIcon(path.empty() ? QIcon() : QIcon(QString::fromStdString(path)));
  Button()->setToolButtonStyle(path.empty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
}

void LBevelButton::ShowValue() {
  const QSignalBlocker blocker(Button());
  Button()->setChecked(GetValue() != 0);
}

void LBevelButton::MenuItemChosen(int item) {
  SetCurrentMenuItem(item);
  if (GetValueMessage() == msg_Nothing) return;
  std::int32_t chosen = item;
  BroadcastMessage(GetValueMessage(), &chosen);
}

void LBevelButton::MenuItemsChanged() {
  // A button with a menu shows the menu at once; one without is a button.
  Button()->setMenu(CountMenuItems() > 0 ? GetMacMenuH() : nullptr);
  Button()->setPopupMode(QToolButton::InstantPopup);
}

void LBevelButton::Clicked() {
  SMouseDownEvent click;
  click.record = EventRecord::Null();
  click.record.what = EventRecord::kMouseDown;
  if (ExecuteAttachments(msg_Click, &click) && FindHotSpot()) HotSpotResult();
  // Qt flips a toggle button by itself; the value says what it shows.
  ShowValue();
}

void LBevelButton::HotSpotResult() {
  if (behavior_ == Behavior::kToggleButton) {
    SetValue(GetValue() != 0 ? 0 : 1);
  } else {
    BroadcastValueMessage();
  }
}

QToolButton* LBevelButton::Button() const {
  return static_cast<QToolButton*>(GetWidget());
}
