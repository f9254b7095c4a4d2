/*
 * Joins a Qt check box to a three-state control value, with the value in charge. A click changes
 * nothing in the widget itself: its signal sets the value, and ShowValue then draws the result.
 */
#include "framework/controls/LCheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "framework/controls/ControlText.h"
#include "framework/commanders/EntryPoint.h"

namespace {

// Leaves the next state to the pane: Qt's own order would pass through mixed.
class CheckBoxWidget : public QCheckBox {
 protected:
  void nextCheckState() override {}
};

}  // namespace

LCheckBox::LCheckBox(const SPaneInfo& info, MessageT valueMessage, std::int32_t value,
                     const std::string& title)
    : LControlPane(info, new CheckBoxWidget, valueMessage, value, kOff, kMixed) {
  Box()->setText(ControlText(title));
  // The base constructor stores the value without showing it, and SetValue would return early for
  // an equal one.
  ShowValue();
  // From mixed (2) the test for kOn fails, so the value becomes 1; the next click makes it 0.
  QObject::connect(Box(), &QCheckBox::clicked, Box(),
                   [this] { Guarded([this] { SetValue(GetValue() == kOn ? kOff : kOn); }); });
}

std::string LCheckBox::GetDescriptor() const {
  return PlainControlText(Box()->text());
}

void LCheckBox::SetDescriptor(const std::string& title) {
  Box()->setText(ControlText(title));
}

void LCheckBox::SimulateHotSpotClick(std::int16_t) {
  // Qt's click() ignores a disabled box and otherwise takes the same path as the mouse.
  Box()->click();
}

void LCheckBox::ShowValue() {
  const QSignalBlocker blocker(Box());
  Box()->setTristate(GetValue() == kMixed);
  Box()->setCheckState(GetValue() == kOn      ? Qt::Checked
                       : GetValue() == kMixed ? Qt::PartiallyChecked
                                              : Qt::Unchecked);
}

QCheckBox* LCheckBox::Box() const {
  return static_cast<QCheckBox*>(GetWidget());
}
