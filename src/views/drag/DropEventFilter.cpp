/*
 * Turns Qt's enter, move, leave and drop events into calls on the subclass and answers Qt with
 * what it returns. ItemsDropFilter builds those answers from per-item questions.
 */
#include "views/drag/DropEventFilter.h"

#include <QDropEvent>
#include <QWidget>

#include "framework/commanders/EntryPoint.h"
#include "views/drag/Drag.h"
#include "views/drag/DragReference.h"

bool DropEventFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::DragLeave) {
    Guarded([&] { Leave(); });
    return true;
  }
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
    return QObject::eventFilter(watched, event);
  }
  auto* drop = static_cast<QDropEvent*>(event);
  // Stays false when the guarded call fails or there is no data, so the event is then ignored.
  bool taken = false;
  Guarded([&] {
    if (drop->mimeData() == nullptr) return;
    const DragReference drag = DragReference::FromEvent(*drop, *static_cast<QWidget*>(watched));
    taken = type == QEvent::Drop ? Drop(drag) : type == QEvent::DragEnter ? Enter(drag) : Over(drag);
  });
  if (taken) {
    Accept(*drop);
  } else {
    drop->ignore();
  }
  return true;
}

void DropEventFilter::Accept(QDropEvent& drop) { drop.acceptProposedAction(); }

bool ItemsDropFilter::Over(const DragReference& drag) {
  return Drag::TakesEveryItem(drag,
                              [&](std::uint32_t item) { return ItemIsAcceptable(drag, item); });
}

bool ItemsDropFilter::Drop(const DragReference& drag) {
  bool taken = false;
  // The pane forgets the drag even when taking it fails.
  Guarded([&] {
    // The qualified call skips overrides of Over. The items are tested again at the drop, and
    // ReceiveDragItem is reached only when that test passes.
    taken = ItemsDropFilter::Over(drag) && Drag::TakesAnyItem(drag, [&](std::uint32_t item) {
              return ReceiveDragItem(drag, item);
            });
  });
  Forget();
  return taken;
}
