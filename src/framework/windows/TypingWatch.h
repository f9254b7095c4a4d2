// Tells a window each time the user types in it, whichever of its panes or
// fields takes the key or the composed text. Qt hands a key to the focused
// widget, and an edit field keeps what it takes, so the window's own key
// handling would miss them: the watch is an event filter over the whole
// application.
#pragma once

#include <QObject>

class TypingWatch : public QObject {
 public:
  // Watches the application from now on; once for each application.
  static void Start();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
