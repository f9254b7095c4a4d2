/*
 * Keeps the button's picture, its widget mask and its hit test in agreement. SetIcon stores the
 * image, hands it to the Qt tool button and renews the mask. IsHitBy turns a port point into a
 * local one and lets FindHotSpot read the alpha of the pixel there. Both the mask and the hit test
 * rely on the frame having exactly the icon's size.
 */
#include "app/TransparentCicnButton.h"

#include <QBitmap>
#include <QPixmap>
#include <QToolButton>

#include "framework/commanders/URegistrar.h"

void TransparentCicnButton::Register() {
  URegistrar::RegisterPaneCreator(
      class_ID, [](const SPaneInfo& info, const SViewInfo&, LCommander*) -> LPane* {
        // Panes built from a resource start with no icon and take no clicks until SetIcon supplies
        // one.
        return new TransparentCicnButton(info, msg_Nothing, QImage());
      });
}

TransparentCicnButton::TransparentCicnButton(const SPaneInfo& info, MessageT valueMessage,
                                             const QImage& icon)
    : LBevelButton(info, valueMessage, "") {
  SetIcon(icon);
}

void TransparentCicnButton::SetIcon(const QImage& icon) {
  icon_ = icon;
  if (auto* button = qobject_cast<QToolButton*>(GetWidget())) {
    button->setIcon(QIcon(QPixmap::fromImage(icon_)));
    button->setIconSize(icon_.size());
    button->setAutoRaise(true);
  }
  UpdateMask();
}

bool TransparentCicnButton::FrameFitsIcon() const {
  const SRect& frame = GetFrame();
  return !icon_.isNull() && frame.Width() == icon_.width() && frame.Height() == icon_.height();
}

// The desktop sends clicks on transparent pixels to what lies beneath.
void TransparentCicnButton::UpdateMask() {
  if (GetWidget() == nullptr) return;
  if (FrameFitsIcon() && icon_.hasAlphaChannel()) {
    GetWidget()->setMask(QPixmap::fromImage(icon_).mask());
  } else {
    // Removes the mask of an earlier icon, which would otherwise go on clipping the widget.
    GetWidget()->clearMask();
  }
}

bool TransparentCicnButton::IsHitBy(std::int32_t h, std::int32_t v) {
  if (!IsEnabled() || !PointIsInFrame(h, v)) return false;
  SPoint local(h, v);
  PortToLocalPoint(local);
  return FindHotSpot(local) != 0;
}

std::int16_t TransparentCicnButton::FindHotSpot(SPoint local) const {
  if (icon_.isNull()) return 0;
  if (!FrameFitsIcon()) return 1;
  SRect frame;
  CalcLocalFrameRect(frame);
  const int x = local.h - frame.Left();
  const int y = local.v - frame.Top();
  // With the frame's left at 10, a point at 42 gives x = 32, just outside a 32-pixel icon, and is
  // a miss. Inside, any alpha above 0 is a hit, so half-transparent pixels count.
  if (!icon_.valid(x, y)) return 0;
  return qAlpha(icon_.pixel(x, y)) != 0 ? 1 : 0;
}
