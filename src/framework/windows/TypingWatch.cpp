/*
 * Filters the whole application's events, calls KeyTyped on the window whose widget gets a key
 * press or input method event, and lets the event go on to that widget.
 */
#include "framework/windows/TypingWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "framework/commanders/EntryPoint.h"
#include "framework/windows/LWindow.h"

void TypingWatch::Start() {
  // The watch goes with the application it watches.
  static QPointer<TypingWatch> watch;
  // The QPointer turns null when the application deletes the watch, so a later application gets a
  // new one.
  if (watch != nullptr || QCoreApplication::instance() == nullptr) return;
  watch = new TypingWatch;
  watch->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(watch);
}

bool TypingWatch::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The filter also sees objects that are no widgets, so this test has to come before the cast.
  if ((type == QEvent::KeyPress || type == QEvent::InputMethod) && watched->isWidgetType()) {
    if (LWindow* window = LWindow::FetchWindowObject(static_cast<QWidget*>(watched))) {
      Guarded([window] { window->KeyTyped(); });
    }
  }
  return false;
}
