#include "journeys/XServer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

#include <xcb/xcb.h>

namespace {

// xdotool runs in a moment; a busy machine is given far longer.
constexpr int kXdotoolPatience = 20000;
// Steps apart, so that the desktop sees a pointer move, not a jump.
constexpr int kDragSteps = 8;
constexpr char kStepDelay[] = "0.04";
constexpr int kSettleTime = 100;

QString At(QPoint global, int coordinate) {
  return QString::number(coordinate == 0 ? global.x() : global.y());
}

}  // namespace

bool XServer::Available(std::string& whyNot) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    whyNot = "the program does not show on an X server";
  } else if (std::getenv("LORRIMOND_WINDOW_MANAGER") == nullptr) {
    whyNot = "no window manager runs on the X server";
  } else if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
    whyNot = "xdotool is not installed";
  } else {
    return true;
  }
  return false;
}

void XServer::Run(const QStringList& arguments, bool meanwhile) {
  QProcess xdotool;
  xdotool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  xdotool.start(QStringLiteral("xdotool"), arguments);
  // The program takes the input as it comes only where it must answer it
  // meanwhile (a drag); otherwise it finds it queued, as after a person's
  // quick hand, in whichever loop of its own it then runs.
  const bool done = meanwhile ? QTest::qWaitFor([&xdotool] { return xdotool.state() == QProcess::NotRunning; },
                                                kXdotoolPatience)
                              : xdotool.waitForFinished(kXdotoolPatience);
  if (!done) {
    xdotool.kill();
    xdotool.waitForFinished();
  }
  EXPECT_TRUE(done && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0)
      << "xdotool " << arguments.join(' ').toStdString();
}

void XServer::Click(QWidget* widget, QPoint at) {
  const QPoint global = widget->mapToGlobal(at);
  // A synced move to where the pointer already is (a button clicked again)
  // waits for a move that never comes.
  if (QCursor::pos() != global) Run({"mousemove", "--sync", At(global, 0), At(global, 1), "sleep", "0.05"}, false);
  Run({"click", "1"}, false);
  Settle();
}

void XServer::RightClick(QWidget* widget, QPoint at) {
  const QPoint global = widget->mapToGlobal(at);
  Run({"mousemove", "--sync", At(global, 0), At(global, 1), "sleep", "0.05", "click", "3"}, true);
  Settle();
}

void XServer::Press(QWidget* widget, QPoint at) {
  const QPoint global = widget->mapToGlobal(at);
  // A synced move to where the pointer already is waits for a move that
  // never comes.
  if (QCursor::pos() != global) {
    Run({"mousemove", "--sync", At(global, 0), At(global, 1), "sleep", "0.05"}, false);
  }
  Run({"mousedown", "1"}, true);
}

void XServer::Release() {
  Run({"mouseup", "1"}, true);
  Settle();
}

void XServer::Drag(QWidget* widget, QPoint from, QPoint to) {
  const QPoint start = widget->mapToGlobal(from);
  const QPoint end = widget->mapToGlobal(to);
  QStringList steps{"mousemove", "--sync", At(start, 0), At(start, 1), "sleep", "0.05", "mousedown", "1"};
  for (int step = 1; step <= kDragSteps; ++step) {
    const QPoint on = start + (end - start) * step / kDragSteps;
    steps << "sleep" << kStepDelay << "mousemove" << At(on, 0) << At(on, 1);
  }
  // A drop target answers the drag's last move before the release comes.
  steps << "sleep" << "0.3" << "mousemove" << At(end, 0) << At(end, 1) << "sleep" << "0.3" << "mouseup" << "1";
  Run(steps, true);
  Settle();
}

void XServer::MoveTo(QWidget* widget, QPoint at) {
  const QPoint global = widget->mapToGlobal(at);
  if (QCursor::pos() != global) Run({"mousemove", "--sync", At(global, 0), At(global, 1), "sleep", "0.05"}, false);
}

void XServer::Wheel(QWidget* widget, QPoint at, int notches) {
  MoveTo(widget, at);
  if (notches == 0) return;
  const QString button = notches > 0 ? QStringLiteral("5") : QStringLiteral("4");
  Run({"click", "--repeat", QString::number(std::abs(notches)), "--delay", "30", button}, true);
  Settle();
}

bool XServer::BringToFront(QWidget* window) {
  auto* bar = window != nullptr ? window->findChild<QMenuBar*>() : nullptr;
  if (bar == nullptr) return false;
  Click(bar, QPoint(bar->width() - 10, bar->height() / 2));
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, kXdotoolPatience);
}

void XServer::Key(const QString& keys) {
  Run({"key", "--delay", "60", keys}, false);
  Settle();
}

void XServer::Type(const QString& text) {
  Run({"type", "--delay", "60", text}, false);
  Settle();
}

void XServer::Settle() {
  // The program takes what the server sent it: a dialog in its own loop,
  // once the answer acting on it returns; otherwise here.
  if (QApplication::activeModalWidget() == nullptr) QTest::qWait(kSettleTime);
}

QImage XServer::Shown(const QWidget* window) {
  // Read through a connection of its own, as a screen grabber reads it: the
  // program's own connection may be answered from what it asked to draw.
  const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  QImage shown;
  if (xcb_connection_has_error(connection) == 0) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, std::int16_t(frame.x()),
                      std::int16_t(frame.y()), std::uint16_t(frame.width()), std::uint16_t(frame.height()), ~0u),
        nullptr);
    if (image != nullptr && image->depth == 24 &&
        xcb_get_image_data_length(image) >= frame.width() * frame.height() * 4) {
      shown = QImage(xcb_get_image_data(image), frame.width(), frame.height(), frame.width() * 4,
                     QImage::Format_RGB32)
                  .copy();
    }
    free(image);
  }
  xcb_disconnect(connection);
  return shown;
}

namespace {

// The window's ancestor among the root's children: the frame the window
// manager put round it, or the window itself. None when it cannot be read.
xcb_window_t TopOf(xcb_connection_t* connection, xcb_window_t window) {
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (tree == nullptr) return XCB_WINDOW_NONE;
    const xcb_window_t parent = tree->parent;
    const xcb_window_t root = tree->root;
    free(tree);
    if (parent == root || parent == XCB_WINDOW_NONE) return window;
    window = parent;
  }
}

}  // namespace

bool XServer::Above(const QWidget* window, const QWidget* other) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  bool above = false;
  if (xcb_connection_has_error(connection) == 0) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t top = TopOf(connection, xcb_window_t(window->winId()));
    const xcb_window_t below = TopOf(connection, xcb_window_t(other->winId()));
    // The root's children come bottom first.
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr);
    if (tree != nullptr && top != XCB_WINDOW_NONE && below != XCB_WINDOW_NONE && top != below) {
      const xcb_window_t* children = xcb_query_tree_children(tree);
      const int count = xcb_query_tree_children_length(tree);
      int topAt = -1;
      int belowAt = -1;
      for (int i = 0; i < count; ++i) {
        if (children[i] == top) topAt = i;
        if (children[i] == below) belowAt = i;
      }
      above = topAt >= 0 && belowAt >= 0 && topAt > belowAt;
    }
    free(tree);
  }
  xcb_disconnect(connection);
  return above;
}

bool XServer::Painted(const QWidget* window) {
  const QImage shown = Shown(window).convertToFormat(QImage::Format_RGB32);
  if (shown.isNull()) return false;
  // Sampled: a window that drew shows its light ground over most of it.
  qsizetype black = 0;
  qsizetype sampled = 0;
  for (int y = 0; y < shown.height(); y += 4) {
    for (int x = 0; x < shown.width(); x += 4) {
      ++sampled;
      if (qGray(shown.pixel(x, y)) < 16) ++black;
    }
  }
  return sampled > 0 && black * 2 < sampled;
}
