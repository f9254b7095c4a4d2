// A hint: a short text in a small rounded box that shows below and right of
// the mouse once the pointer has stayed on the pane for a moment (1.5 s),
// kept inside the pane's window. It goes when the pointer leaves the pane, at
// a click, after 2.5 s, and while the program is in the background; once gone
// it shows again only after the pointer has left the pane and come back. At most one hint is on the screen. The pane
// that owns the attachment hears the mouse through the application's
// LHintMouseTracker (msg_MouseEntered, msg_MouseWithin, msg_MouseLeft, with the
// mouse's port point); the box is a widget of the pane's window, so it goes
// with the pane and the window.
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "framework/commanders/AttachmentMessages.h"
#include "framework/commanders/LAttachment.h"
#include "framework/panes/PaneTypes.h"

class LPane;
class QFont;

class LHintAttachment : public LAttachment {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Hint");
  // Ticks from the pointer's arrival to the hint, and from the hint to its end.
  static constexpr std::uint32_t kShowDelay = 90;
  static constexpr std::uint32_t kTimeOutValue = 150;
  static constexpr std::uint32_t kNotPending = 0x7FFFFFFF;
  static constexpr std::uint32_t kNever = 0xFFFFFFFF;
  // The box's top lies this far below the mouse; it keeps this far inside the window.
  static constexpr std::int32_t kBelowMouse = 18;
  static constexpr std::int32_t kWindowMargin = 2;
  // The box is the text's size and this.
  static constexpr std::int32_t kBoxPadding = 4;

  static bool sViewHints;
  static bool sTimesOut;

  explicit LHintAttachment(const std::string& text);
  // The text of that index in the string list.
  LHintAttachment(ResIDT stringList, std::int16_t index);
  // The box goes; it is no longer the hint on the screen.
  ~LHintAttachment() override;

  const std::string& GetText() const { return text_; }
  // The box on the screen, in the port of the pane's window; empty when none.
  const SRect& HintFrame() const { return hintFrame_; }
  bool IsShown() const { return box_ != nullptr; }
  // The hint on the screen; null when none is.
  static LHintAttachment* CurrentHint() { return sCurrentHint; }
  // A hint waits to show or to time out: the mouse's tracker keeps giving time.
  static bool WantsTime();
  // The font hints are written in, and its line height.
  static QFont HintFont();
  static std::int32_t LineHeight();

 protected:
  void ExecuteSelf(MessageT message, void* ioParam) override;

 private:
  LPane* Host() const;
  void Within(SPoint mouse);
  void Show(SPoint mouse);
  void CalcHintFrame(SPoint mouse);
  void DrawHint();
  void WipeHint();
  std::vector<std::string> Lines() const;

  static LHintAttachment* sCurrentHint;
  static LHintAttachment* sPending;

  std::string text_;
  std::uint32_t showTime_ = 0;
  std::uint32_t hideTime_ = kNever;
  SRect hintFrame_;
  QPointer<QWidget> box_;
};
