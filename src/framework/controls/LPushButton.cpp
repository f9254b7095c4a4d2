/*
 * Wraps a QPushButton whose clicked signal, from the user or from SimulateHotSpotClick, leads to
 * one broadcast of the value message inside Guarded.
 */
#include "framework/controls/LPushButton.h"

#include <QPushButton>

#include "framework/controls/ControlText.h"
#include "framework/commanders/EntryPoint.h"

LPushButton::LPushButton(const SPaneInfo& info, MessageT valueMessage, const std::string& title)
    : LControlPane(info, new QPushButton, valueMessage, 0, 0, 0) {
  Button()->setText(ControlText(title));
  // Qt makes buttons in a dialog auto-default, which lets a focused one take the Return key; here
  // only SetDefaultButton decides that.
  Button()->setAutoDefault(false);
  QObject::connect(Button(), &QPushButton::clicked, Button(),
                   [this] { Guarded([this] { BroadcastValueMessage(); }); });
}

std::string LPushButton::GetDescriptor() const {
  return PlainControlText(Button()->text());
}

void LPushButton::SetDescriptor(const std::string& title) {
  Button()->setText(ControlText(title));
}

void LPushButton::SetDefaultButton(bool isDefault) {
  Button()->setDefault(isDefault);
}

void LPushButton::SimulateHotSpotClick(std::int16_t) {
  // Qt's click() does nothing on a disabled button, so nothing is broadcast then.
  Button()->click();
}

QPushButton* LPushButton::Button() const {
  return static_cast<QPushButton*>(GetWidget());
}
