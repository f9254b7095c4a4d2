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

#include "platform/Port.h"

namespace {

constexpr int kQtDoubleClickMilliseconds = 400;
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

}  // namespace

SMouseImpl::Tracking SMouseMac::Track(SPoint& where, double timeout) {
  cancelled_ = false;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    where = SPoint();
    return Tracking::kButtonUp;
  }
  where = Local(QCursor::pos());
  if (QGuiApplication::mouseButtons() == Qt::NoButton) return Tracking::kButtonUp;
  if (!(timeout > 0)) return Tracking::kTimedOut;

  QEventLoop loop;
  Tracking result = Tracking::kTimedOut;
  EventTap tap([&](QEvent* event) {
    if (IsEscape(event)) {
      cancelled_ = true;
      loop.quit();
      return true;
    }
    if (!IsMouseEvent(event)) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    where = Local(mouse->globalPosition().toPoint());
    if (event->type() == QEvent::MouseMove) {
      result = Tracking::kMoved;
    } else {
      result = mouse->buttons() == Qt::NoButton ? Tracking::kButtonUp : Tracking::kButtonChanged;
    }
    loop.quit();
    return true;
  });
  QTimer timer;
  if (std::isfinite(timeout)) {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(int(std::ceil(std::min(timeout, kLongestWait) * 1000)));
  }
  loop.exec();
  return result;
}

int SMouseMac::DoubleClickMilliseconds() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    return kQtDoubleClickMilliseconds;
  }
  return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}
