// The top-level widget of a window: the window's menu bar (for regular
// windows, when the application has one) above the window's content widget.
// It hands the window what Qt tells the whole window: new sizes, activation,
// key presses that nothing inside took, and the close box.
#pragma once

#include <QWidget>

class LWindow;
class QMenuBar;

class WindowFrame : public QWidget {
 public:
  WindowFrame(LWindow* window, QWidget* content, Qt::WindowFlags flags);

  LWindow* GetWindow() const { return window_; }
  void ForgetWindow() { window_ = nullptr; }
  QMenuBar* GetMenuBar() const { return menuBar_; }
  // Shows the menu bar above the content.
  void SetMenuBar(QMenuBar* menuBar);
  int MenuBarHeight() const;
  // True the first time it is asked since the window was shown: drawing waits
  // for the desktop to show a new window once, not while it stays hidden.
  bool FirstWaitSinceShown();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Tab moves between the controls of the window, but for a pane with the
  // keyboard, whose Tab is its own (the outline indents with it).
  bool focusNextPrevChild(bool next) override;

 private:
  void Layout();

  LWindow* window_;
  QWidget* content_;
  QMenuBar* menuBar_ = nullptr;
  bool waitedSinceShown_ = false;
};
