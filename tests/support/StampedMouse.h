// The desktop's mouse on a window of the offscreen platform: presses, moves
// and releases that carry the desktop's times, counted from the press being
// followed, as a busy program takes them late. Each press's times lie well
// after the last one's.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <vector>

#include "framework/commanders/EventRecord.h"

class StampedMouse {
 public:
  // What the person does after the press.
  struct Event {
    // When the program takes it, in milliseconds after it begins to follow
    // the press.
    int takenMs;
    QEvent::Type type;
    // Where, from the press's point.
    QPoint by;
    // When the person made it, in milliseconds after the press.
    ulong madeMs;
  };

  StampedMouse() : window_(std::make_unique<QWindow>()) {
    window_->setGeometry(40, 30, 200, 120);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  ~StampedMouse() { Send(QEvent::MouseButtonRelease, last_, 0); }
  StampedMouse(const StampedMouse&) = delete;
  StampedMouse& operator=(const StampedMouse&) = delete;

  QWindow& Window() const { return *window_; }

  // The event at the screen's point, made `madeMs` milliseconds after the
  // press; a release with the button up is none.
  void Send(QEvent::Type type, QPoint global, ulong madeMs) {
    last_ = global;
    const bool release = type == QEvent::MouseButtonRelease;
    if (release && QGuiApplication::mouseButtons() == Qt::NoButton) return;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton
                                     : release                        ? Qt::NoButton
                                                                      : QGuiApplication::mouseButtons();
    qt_handleMouseEvent(window_.get(), window_->mapFromGlobal(global), global, buttons,
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, Qt::NoModifier,
                        int(pressedMs_ + madeMs));
  }

  // Sends each event when the program is to take it.
  void SendLater(const std::vector<Event>& events) {
    for (const Event& e : events) {
      QTimer::singleShot(e.takenMs, window_.get(), [this, e] { Send(e.type, pressedAt_ + e.by, e.madeMs); });
    }
  }

  // A new press at the screen's point: the mouse moves there and the button
  // goes down; the record the program makes of it.
  EventRecord Press(QPoint global) {
    pressedAt_ = global;
    pressedMs_ += 10000;
    Send(QEvent::MouseMove, global, 0);
    Send(QEvent::MouseButtonPress, global, 0);
    QMouseEvent made(QEvent::MouseButtonPress, window_->mapFromGlobal(global), global, Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    made.setTimestamp(pressedMs_);
    return EventRecord::FromMouseEvent(made);
  }

 private:
  std::unique_ptr<QWindow> window_;
  QPoint last_;
  QPoint pressedAt_;
  // The desktop's time of the press being followed.
  ulong pressedMs_ = 500000;
};
