/*
 * Keeps a QSlider and the pane's value in step: a drag enters through valueChanged and SetValue,
 * and ShowValue writes the pane's range and value back.
 */
#include "framework/controls/LSlider.h"

#include <QSignalBlocker>
#include <QSlider>

#include "framework/commanders/EntryPoint.h"

LSlider::LSlider(const SPaneInfo& info, MessageT valueMessage, std::int32_t value, std::int32_t min,
                 std::int32_t max)
    : LControlPane(info, new QSlider(Qt::Horizontal), valueMessage, value, min, max) {
  ShowValue();
  QObject::connect(Slider(), &QSlider::valueChanged, Slider(),
                   [this](int moved) { Guarded([this, moved] { SetValue(moved); }); });
}

void LSlider::ShowValue() {
  // Without the blocker, setRange could clamp the old position and emit valueChanged, sending that
  // passing value into SetValue.
  const QSignalBlocker blocker(Slider());
  Slider()->setRange(GetMinValue(), GetMaxValue());
  Slider()->setValue(GetValue());
}

QSlider* LSlider::Slider() const {
  return static_cast<QSlider*>(GetWidget());
}
