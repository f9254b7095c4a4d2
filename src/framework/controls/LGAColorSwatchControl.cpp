/*
 * Shows a colour and lets the user pick another by clicking it. The colour is state of its own
 * beside the control value, which stays 0 in a range of 0 to 0. A click goes from the widget to
 * Clicked, which asks the dialog, stores and repaints the choice, and then broadcasts it.
 */
#include "framework/controls/LGAColorSwatchControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <optional>

#include "foundation/seams/Dialogs.h"
#include "framework/commanders/EntryPoint.h"
#include "platform/QtColors.h"

namespace {

// The colour inside a one-pixel frame; a click released over it calls back.
class SwatchWidget : public QWidget {
 public:
  std::function<void()> clicked;
  QColor color;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), color);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // QPainter's one-pixel outline reaches one pixel past the rectangle's right and bottom, hence
    // the -1. A 20 by 20 widget gets its frame on pixels 0 and 19 and its colour on 1 to 18.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Qt sends the release to the widget that was pressed, even when the pointer has left it, so
    // moving off cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        clicked) {
      clicked();
    }
  }
};

}  // namespace

LGAColorSwatchControl::LGAColorSwatchControl(const SPaneInfo& info, MessageT valueMessage,
                                             const RGBColor& color, const std::string& prompt)
    : LControlPane(info, new SwatchWidget, valueMessage, 0, 0, 0), prompt_(prompt) {
  SetSwatchColor(color);
  static_cast<SwatchWidget*>(GetWidget())->clicked = [this] { Guarded([this] { Clicked(); }); };
}

void LGAColorSwatchControl::SetSwatchColor(const RGBColor& color) {
  color_ = color;
  auto* swatch = static_cast<SwatchWidget*>(GetWidget());
  swatch->color = QtColors::ToQColor(PColor(color), 1.0);
  swatch->update();
}

void LGAColorSwatchControl::SimulateHotSpotClick(std::int16_t) {
  // Calls Clicked directly, past Qt's own blocking of input to disabled widgets, so it tests for
  // that itself.
  if (GetWidget()->isEnabled()) Clicked();
}

void LGAColorSwatchControl::Clicked() {
  const std::optional<Dialogs::RGB> chosen =
      Dialogs::Current().PickColor(prompt_, {color_.red, color_.green, color_.blue});
  if (!chosen) return;
  const RGBColor color{chosen->red, chosen->green, chosen->blue};
  // Picking the colour already shown counts as no change and is not broadcast.
  if (color == color_) return;
  SetSwatchColor(color);
  if (GetValueMessage() == msg_Nothing) return;
  RGBColor broadcast = color;
  // Listeners get a pointer to an RGBColor, not to the std::int32_t that BroadcastValueMessage
  // sends; it points to a local and ends with the call.
  BroadcastMessage(GetValueMessage(), &broadcast);
}
