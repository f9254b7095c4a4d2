/*
 * Applies a font style to the control's widget by way of its Qt palette.
 */
#include "framework/controls/LControlPane.h"

#include <QPalette>
#include <QWidget>

#include "platform/QtColors.h"

LControlPane::LControlPane(const SPaneInfo& info, QWidget* widget, MessageT valueMessage,
                           std::int32_t value, std::int32_t min, std::int32_t max)
    : LControl(info, widget, valueMessage, value, min, max) {}

void LControlPane::SetFontStyle(const ControlFontStyle& style) {
  fontStyle_ = style;
  QWidget* widget = GetWidget();
  // Works on a copy of the current palette, so the roles not written below keep their colours.
  QPalette palette = widget->palette();
  if (style.useForeColor) {
    const QColor fore = QtColors::ToQColor(style.foreColor, 1.0);
    // Qt widgets take their text colour from different roles, so the one colour goes into all
    // three.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(role, fore);
    }
  }
  if (style.useBackColor) {
    const QColor back = QtColors::ToQColor(style.backColor, 1.0);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
      palette.setColor(role, back);
    }
  }
  widget->setPalette(palette);
  // Without this, a plain widget does not paint its Window colour.
  widget->setAutoFillBackground(style.useBackColor);
  widget->update();
}
