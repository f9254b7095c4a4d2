#include "framework/panes/PaneWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "framework/commanders/EntryPoint.h"
#include "framework/panes/LPane.h"

PaneWidget::PaneWidget(LPane* pane) : pane_(pane) {
  setMouseTracking(true);
}

void PaneWidget::paintEvent(QPaintEvent*) {
  if (pane_ == nullptr) return;
  QPainter painter(this);
  pane_->Draw(painter);
}

void PaneWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (pane_ != nullptr) Guarded([&] { pane_->MousePressed(*event); });
}

void PaneWidget::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (pane_ != nullptr && event->buttons() == Qt::NoButton) {
    Guarded([&] { pane_->MouseMoved(*event); });
  }
}
