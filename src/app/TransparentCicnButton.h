// A button drawn as a colour icon that takes clicks only on the icon's opaque
// pixels, so that irregular icon buttons can lie close together: a click on a
// transparent pixel falls through to whatever lies beneath. A button whose
// frame is not the icon's size takes clicks anywhere in its frame.
#pragma once

#include <QImage>

#include "framework/controls/LBevelButton.h"

class TransparentCicnButton : public LBevelButton {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("cic2");

  static void Register();

  TransparentCicnButton(const SPaneInfo& info, MessageT valueMessage, const QImage& icon);

  void SetIcon(const QImage& icon);
  // Whether a click at the port point hits the button.
  bool IsHitBy(std::int32_t h, std::int32_t v) override;

 protected:
  // The icon's spot at the local point: 1 on an opaque pixel (or anywhere in
  // a frame of another size than the icon's), 0 elsewhere and without an icon.
  std::int16_t FindHotSpot(SPoint local) const;

 private:
  bool FrameFitsIcon() const;
  void UpdateMask();

  QImage icon_;
};
