#include "platform/SMouseMac.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <cmath>
#include <functional>
#include <optional>

#include "foundation/seams/SMouse.h"

#include "platform/Port.h"

namespace {

constexpr int kQtDoubleClickMilliseconds = 400;
// A look at a press the program's clock holds past its limit waits this long
// for what the desktop has sent.
constexpr double kLookSeconds = 1.0 / 60;
// QTimer counts in a signed 32-bit number of milliseconds.
constexpr double kLongestWait = 2147483.0;

// Hands every event of the application to a function, which says whether it
// has taken it.
class EventTap : public QObject {
 public:
  explicit EventTap(std::function<bool(QEvent*)> take) : take_(std::move(take)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~EventTap() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override { return take_(event); }

 private:
  std::function<bool(QEvent*)> take_;
};

SPoint Local(const QPoint& global) {
  return SPoint(global.x(), global.y()) - Port::Current().GlobalOrigin();
}

bool IsMouseEvent(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return true;
    default:
      return false;
  }
}

bool IsEscape(const QEvent* event) {
  return event->type() == QEvent::KeyPress &&
         static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

// Runs a local loop that shows every event to `take` until `take` answers
// that the wait is over or `timeout` seconds pass (infinite: no limit).
// `take` says through `taken` whether the event is kept from everyone else.
void WaitFor(double timeout, const std::function<bool(QEvent*, bool& taken)>& take) {
  QEventLoop loop;
  EventTap tap([&](QEvent* event) {
    bool taken = false;
    if (take(event, taken)) loop.quit();
    return taken;
  });
  QTimer timer;
  if (std::isfinite(timeout)) {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(int(std::ceil(std::min(timeout, kLongestWait) * 1000)));
  }
  loop.exec();
}

// Takes what the desktop has sent so far, each event shown to `take` as
// WaitFor shows it: a program busy until now finds what the person did
// meanwhile.
void CatchUp(const std::function<bool(QEvent*, bool& taken)>& take) {
  EventTap tap([&](QEvent* event) {
    bool taken = false;
    take(event, taken);
    return taken;
  });
  QGuiApplication::sync();
}

// Whether the desktop's time of an event comes past the limit from the
// press; without both times, none does.
bool PastLimit(std::uint64_t timestamp, std::uint32_t pressed, std::uint32_t limit) {
  if (timestamp == 0 || pressed == 0) return false;
  return std::int32_t(SMouseMac::DesktopTicks(timestamp) - pressed) > std::int32_t(limit);
}

bool HasGui() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

SMouseImpl::Tracking SMouseMac::Track(SPoint& where, double timeout) {
  cancelled_ = false;
  if (!HasGui()) {
    where = SPoint();
    return Tracking::kButtonUp;
  }
  where = Local(QCursor::pos());
  if (QGuiApplication::mouseButtons() == Qt::NoButton) return Tracking::kButtonUp;
  if (!(timeout > 0)) return Tracking::kTimedOut;

  Tracking result = Tracking::kTimedOut;
  WaitFor(timeout, [&](QEvent* event, bool& taken) {
    if (IsEscape(event)) return taken = cancelled_ = true;
    if (!IsMouseEvent(event)) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    where = Local(mouse->globalPosition().toPoint());
    if (event->type() == QEvent::MouseMove) {
      result = Tracking::kMoved;
    } else {
      result = mouse->buttons() == Qt::NoButton ? Tracking::kButtonUp : Tracking::kButtonChanged;
    }
    return taken = true;
  });
  return result;
}

SMouseImpl::Tracking SMouseMac::TrackClick(SPoint& where, double timeout) {
  cancelled_ = false;
  if (!HasGui()) {
    where = SPoint();
    return Tracking::kButtonChanged;
  }
  where = Local(QCursor::pos());
  if (!(timeout > 0)) return Tracking::kTimedOut;

  Tracking result = Tracking::kTimedOut;
  WaitFor(timeout, [&](QEvent* event, bool& taken) {
    if (IsEscape(event)) return taken = cancelled_ = true;
    if (!IsMouseEvent(event)) return false;
    taken = true;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (result == Tracking::kButtonChanged) {
      // The click's release: taken too, so that no window sees half a click.
      return event->type() == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton;
    }
    where = Local(mouse->globalPosition().toPoint());
    if (event->type() == QEvent::MouseMove) {
      result = Tracking::kMoved;
      return true;
    }
    result = Tracking::kButtonChanged;
    return event->type() == QEvent::MouseButtonRelease;
  });
  return result;
}

SMouseImpl::PressEnd SMouseMac::FollowPress(const SPoint& start, std::uint32_t pressed,
                                            std::uint32_t limit, SPoint& where) {
  return Follow(start, pressed, limit, limit / 60.0, where);
}

SMouseImpl::PressEnd SMouseMac::JudgePress(const SPoint& start, std::uint32_t pressed,
                                           std::uint32_t limit, SPoint& where) {
  return Follow(start, pressed, limit, kLookSeconds, where);
}

SMouseImpl::PressEnd SMouseMac::Follow(const SPoint& start, std::uint32_t pressed,
                                       std::uint32_t limit, double wait, SPoint& where) {
  cancelled_ = false;
  if (!HasGui()) {
    where = SPoint();
    return PressEnd::kReleased;
  }
  where = Local(QCursor::pos());
  if (QGuiApplication::mouseButtons() == Qt::NoButton) return PressEnd::kReleased;

  std::optional<PressEnd> end;
  // The events that come together with the one that decides are taken too,
  // as a look takes them.
  const auto judge = [&](QEvent* event, bool& taken) {
    if (IsEscape(event)) {
      if (!end) end = PressEnd::kCancelled;
      return taken = cancelled_ = true;
    }
    if (!IsMouseEvent(event)) return false;
    taken = true;
    if (end) return true;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    where = Local(mouse->globalPosition().toPoint());
    if (PastLimit(mouse->timestamp(), pressed, limit)) {
      end = PressEnd::kHeld;
    } else if (event->type() == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton) {
      end = PressEnd::kReleased;
    } else if (SMouse::MovedFrom(start, where)) {
      end = PressEnd::kDragged;
    }
    return end.has_value();
  };
  WaitFor(wait, judge);
  // Held as long as the program's clock tells: what the desktop sent until
  // now decides, by its own times.
  if (!end) CatchUp(judge);
  return end.value_or(PressEnd::kHeld);
}

std::uint32_t SMouseMac::DesktopTicks(std::uint64_t milliseconds) {
  constexpr std::uint64_t kTicksPerSecond = 60;
  return std::uint32_t(milliseconds * kTicksPerSecond / 1000);
}

int SMouseMac::DoubleClickMilliseconds() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    return kQtDoubleClickMilliseconds;
  }
  return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}
