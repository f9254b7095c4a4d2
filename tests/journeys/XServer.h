// The X server's own pointer and keyboard, driven by xdotool, and what the
// server shows of a window: input that takes the paths a person's mouse and
// keys take (the window manager's focus, the desktop's drags, menus' keyboard
// grabs), which Qt's test events pass over. Only where a window manager runs
// on the X server the program shows on (LORRIMOND_WINDOW_MANAGER names it).
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <string>

class QWidget;

class XServer {
 public:
  // Whether the program shows on an X server with a window manager and
  // xdotool; the reason when not.
  static bool Available(std::string& whyNot);

  // The pointer: clicks the widget at a point of its own.
  static void Click(QWidget* widget, QPoint at);
  // The same with the right button.
  static void RightClick(QWidget* widget, QPoint at);
  // Presses the button there and holds it down until Release.
  static void Press(QWidget* widget, QPoint at);
  static void Release();
  // Presses there, moves the pointer in steps and releases at the other point.
  static void Drag(QWidget* widget, QPoint from, QPoint to);
  // Moves the pointer there, no button down.
  static void MoveTo(QWidget* widget, QPoint at);
  // Turns the wheel there by notches, downwards for positive ones (buttons 5
  // and 4 of the X server's pointer).
  static void Wheel(QWidget* widget, QPoint at, int notches);
  // Brings the window in front by a click on its menu bar's empty end, as a
  // person would; whether it came to the front.
  static bool BringToFront(QWidget* window);
  // A key by its X name ("Down", "Tab", "alt+n", "Return") to the window
  // that has the keyboard.
  static void Key(const QString& keys);
  static void Type(const QString& text);

  // What the X server shows where the window is.
  static QImage Shown(const QWidget* window);
  // Whether the window shows what it painted, not the black of a window
  // nothing was drawn in.
  static bool Painted(const QWidget* window);
  // Whether the window manager stacked the window above the other, as the
  // server keeps its windows' order.
  static bool Above(const QWidget* window, const QWidget* other);

 private:
  // Runs xdotool, letting the program take the input meanwhile or after.
  static void Run(const QStringList& arguments, bool meanwhile);
  static void Settle();
};
