#include "framework/panes/PaneWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "framework/commanders/EntryPoint.h"
#include "framework/commanders/LCommander.h"
#include "framework/panes/LPane.h"

PaneWidget::PaneWidget(LPane* pane) : pane_(pane) {
  setMouseTracking(true);
}

void PaneWidget::paintEvent(QPaintEvent* event) {
  if (pane_ == nullptr) return;
  QPainter painter(this);
  pane_->Draw(painter, event->rect());
}

void PaneWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (pane_ != nullptr) Guarded([&] { pane_->MousePressed(*event); });
  // A pane the click made the target takes the keys from now on, not a
  // control of its window that had the keyboard.
  const auto* commander = dynamic_cast<const LCommander*>(pane_);
  if (commander != nullptr && commander->IsTarget() && !hasFocus()) setFocus(Qt::MouseFocusReason);
}

void PaneWidget::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (pane_ != nullptr && event->buttons() == Qt::NoButton) {
    Guarded([&] { pane_->MouseMoved(*event); });
  }
}
