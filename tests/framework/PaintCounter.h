// Counts the paint events a widget receives, and lets Qt run until nothing is
// left to paint: a widget that asks to be painted again while it paints keeps
// the count rising however long Qt runs.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
  ~PaintCounter() override { widget_->removeEventFilter(this); }
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;

  int Count() const { return count_; }

  // Runs Qt's events for a while (long enough for several screen frames).
  static void Settle() {
    constexpr int kMilliseconds = 300;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kMilliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::Paint) ++count_;
    return false;
  }

 private:
  QWidget* widget_;
  int count_ = 0;
};
