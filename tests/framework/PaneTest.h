// The fixture of the tests of panes, views and windows: FrameworkTest, with
// windows the test owns, a log, and the user's part: presses of the mouse and
// keys delivered through the window's QWindow, so that Qt picks the widget
// under the mouse or with the focus as it would for real input.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/panes/LView.h"
#include "framework/windows/LWindow.h"

class PaneTest : public FrameworkTest {
 protected:
  PaneTest() {
    // The offscreen platform cannot raise windows or pass on size hints, and
    // says so each time.
    static const QtMessageHandler qtHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
          if (message.startsWith(QLatin1String("This plugin does not support"))) return;
          qtHandler(type, context, message);
        });
  }
  ~PaneTest() override {
    windows_.clear();
    // Widgets of deleted panes go once Qt gets back to them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A hidden window owned by the test, its content at the global bounds.
  LWindow* MakeWindow(const SRect& bounds,
                      SWindowInfo::Layer layer = SWindowInfo::Layer::kRegular) {
    SWindowInfo info;
    info.bounds = bounds;
    info.layer = layer;
    windows_.push_back(std::make_unique<LWindow>(info, nullptr));
    return windows_.back().get();
  }

  static SPaneInfo Info(PaneIDT paneID, const SRect& frame, LView* superView,
                        SBooleanRect bindings = {}) {
    SPaneInfo info;
    info.paneID = paneID;
    info.frame = frame;
    info.superView = superView;
    info.bindings = bindings;
    return info;
  }

  // Presses and releases the mouse at the port point of a shown window; the
  // desktop's time of the press in milliseconds, when given, goes with it.
  static void Click(LWindow* window, SPoint port, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier, ulong desktopMs = 0) {
    QWindow* handle = window->GetMacWindow()->windowHandle();
    ASSERT_NE(handle, nullptr) << "the window is not shown";
    const QPointF local(port.h, port.v + window->GetMenuBarHeight());
    const QPointF global = handle->mapToGlobal(local.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, modifiers);
    press.setTimestamp(desktopMs);
    QCoreApplication::sendEvent(handle, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, modifiers);
    release.setTimestamp(desktopMs);
    QCoreApplication::sendEvent(handle, &release);
  }

  // Presses a key in a shown window, to whatever has the keyboard focus.
  static void Type(LWindow* window, int key, const QString& text = {},
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWindow* handle = window->GetMacWindow()->windowHandle();
    ASSERT_NE(handle, nullptr) << "the window is not shown";
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(handle, &press);
  }

  std::vector<std::string> log;

 private:
  std::vector<std::unique_ptr<LWindow>> windows_;
};
