/*
 * Turns Qt's events for a top-level widget into calls on its framework window or the desktop, made
 * inside Guarded. Layout puts the menu bar at the top and reports the remaining size to the
 * window. After ForgetWindow the handlers leave the window out.
 */
#include "framework/windows/WindowFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "framework/commanders/EntryPoint.h"
#include "framework/panes/PaneWidget.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/UDesktop.h"

WindowFrame::WindowFrame(LWindow* window, QWidget* content, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), window_(window), content_(content) {
  // Changing the parent hides a widget in Qt, so the content has to be shown again. From here on
  // the frame owns it.
  content_->setParent(this);
  content_->show();
}

void WindowFrame::SetMenuBar(QMenuBar* menuBar) {
  menuBar_ = menuBar;
  menuBar_->setParent(this);
  menuBar_->show();
  // Adding a bar does not resize the frame, so no resize event would make room for it.
  Layout();
}

int WindowFrame::MenuBarHeight() const {
  // The size hint is valid even before Layout has given the bar its geometry.
  return menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
}

void WindowFrame::resizeEvent(QResizeEvent*) {
  Layout();
}

void WindowFrame::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  waitedSinceShown_ = false;
}

bool WindowFrame::FirstWaitSinceShown() {
  const bool first = !waitedSinceShown_;
  waitedSinceShown_ = true;
  return first;
}

void WindowFrame::Layout() {
  const int barHeight = MenuBarHeight();
  if (menuBar_ != nullptr) menuBar_->setGeometry(0, 0, width(), barHeight);
  if (window_ != nullptr) {
    Guarded([&] { window_->FrameResized(width(), height() - barHeight); });
  }
}

void WindowFrame::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || window_ == nullptr) return;
  Guarded([&] {
    if (isActiveWindow()) {
      // When another window of the program takes over, the losing frame does nothing: the desktop
      // handles the change from the frame that gained the activation.
      UDesktop::WindowActivated(window_);
    } else if (QApplication::activeWindow() == nullptr) {
      // The program went to the background.
      window_->Deactivate();
    }
  });
}

void WindowFrame::keyPressEvent(QKeyEvent* event) {
  bool handled = false;
  if (window_ != nullptr) Guarded([&] { handled = window_->KeyPressed(*event); });
  if (!handled) event->ignore();
}

bool WindowFrame::focusNextPrevChild(bool next) {
  // False tells Qt that the focus did not move, so Tab reaches the pane as an ordinary key press.
  if (dynamic_cast<PaneWidget*>(focusWidget()) != nullptr) return false;
  return QWidget::focusNextPrevChild(next);
}

void WindowFrame::closeEvent(QCloseEvent* event) {
  // The window decides, and may go away while deciding.
  event->ignore();
  if (window_ != nullptr) Guarded([&] { window_->AttemptClose(); });
}
