// A control shown by one of Qt's own control widgets (a button, a check box,
// a text field...), whose text colours can be set.
#pragma once

#include "foundation/drawing/PColor.h"
#include "framework/controls/LControl.h"

// The colours a control draws its text and its background in; a colour not
// in use leaves the control's own.
struct ControlFontStyle {
  bool useForeColor = false;
  PColor foreColor;
  bool useBackColor = false;
  PColor backColor;
};

class LControlPane : public LControl {
 public:
  void SetFontStyle(const ControlFontStyle& style);
  const ControlFontStyle& GetFontStyle() const { return fontStyle_; }

 protected:
  LControlPane(const SPaneInfo& info, QWidget* widget, MessageT valueMessage, std::int32_t value,
               std::int32_t min, std::int32_t max);

 private:
  ControlFontStyle fontStyle_;
};
