// The application's one watcher of the mouse for hints: after the pointer
// moves, at every idle pass while a hint waits, it finds the pane under the
// mouse in the program's windows and tells that pane's attachments that the
// mouse entered it (950), stayed in it (951) or left it (952); a key press
// reaches the pane's attachments as 814 and a press of the button as 812. It
// sleeps while no hint waits, so an idle program stays asleep.
#pragma once

#include <QObject>

#include "foundation/geometry/SPoint.h"
#include "framework/commanders/Commands.h"
#include "framework/commanders/LPeriodical.h"

class LPane;
class LWindow;

class LHintMouseTracker : public LPeriodical, public QObject {
 public:
  // Watches the application's events from now on.
  LHintMouseTracker();
  ~LHintMouseTracker() override;

  void SpendTime(const EventRecord& event) override;

  // The pane under the mouse the tracker told last; null when none.
  LPane* LastMoused() const { return lastMoused_; }
  // The deepest visible pane of the program's windows at the global point;
  // null outside them.
  LPane* PaneAt(SPoint global) const;
  // A pane being deleted is forgotten by the tracker.
  static void PaneGone(const LPane* pane);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static LPane* DeepestAt(LWindow& window, SPoint port);
  void Tell(LPane* pane, MessageT message, void* ioParam) const;

  static LHintMouseTracker* sTracker;

  LPane* lastMoused_ = nullptr;
  SPoint mouse_;
  bool mouseSeen_ = false;
  bool deepSearch_ = true;
};
