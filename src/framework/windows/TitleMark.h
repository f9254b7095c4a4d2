// The desktop's mark of unsaved changes in a window's title: Qt shows it where
// the title holds the placeholder "[*]" while the window is marked modified,
// and warns when a window is marked without one. A title's own "[*]" is
// written twice so that it shows as it is.
#pragma once

#include <QString>

class QWidget;

class TitleMark {
 public:
  // Marks the window's title as showing unsaved changes or not, giving the
  // title its placeholder first.
  static void Show(QWidget& window, bool unsaved);
  // The title as the program named it, from the title the window holds.
  static QString Plain(const QString& held);
  // What the window holds for a title the program names, keeping the
  // placeholder when the held title has one.
  static QString Held(const QString& title, const QString& heldBefore);

 private:
  static bool HasPlaceholder(const QString& held);
};
