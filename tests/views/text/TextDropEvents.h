// Qt's drag events sent to a text pane's widget at a point in the pane's local
// coordinates, as the desktop sends them while a drag passes and drops.
#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <memory>

#include "framework/panes/LPane.h"

namespace text_drop_events {

inline QPointF WidgetPoint(const LPane& pane, SPoint local) {
  pane.LocalToPortPoint(local);
  pane.PortToGlobalPoint(local);
  return pane.GetWidget()->mapFromGlobal(QPoint(local.h, local.v));
}

// Sends one drag event of the data at the local point; whether the pane took it.
inline bool Send(LPane& pane, QEvent::Type type, const QMimeData& data, SPoint local,
                 Qt::KeyboardModifiers keys = {}) {
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
  const QPointF at = WidgetPoint(pane, local);
  std::unique_ptr<QDropEvent> event;
  if (type == QEvent::DragEnter) {
    event = std::make_unique<QDragEnterEvent>(at.toPoint(), actions, &data, Qt::LeftButton, keys);
  } else if (type == QEvent::DragMove) {
    event = std::make_unique<QDragMoveEvent>(at.toPoint(), actions, &data, Qt::LeftButton, keys);
  } else {
    event = std::make_unique<QDropEvent>(at, actions, &data, Qt::LeftButton, keys);
  }
  event->setAccepted(false);
  QApplication::sendEvent(pane.GetWidget(), event.get());
  return event->isAccepted();
}

// A whole drag over the pane ending in a drop at the local point; whether
// the drop was taken.
inline bool DragAndDrop(LPane& pane, const QMimeData& data, SPoint local, Qt::KeyboardModifiers keys = {}) {
  Send(pane, QEvent::DragEnter, data, local, keys);
  Send(pane, QEvent::DragMove, data, local, keys);
  return Send(pane, QEvent::Drop, data, local, keys);
}

}  // namespace text_drop_events
