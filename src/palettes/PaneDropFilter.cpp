/*
 * Turns drags over a pane's widget into questions and deliveries for one recipient, looking only
 * at the drag's first item.
 */
#include "palettes/PaneDropFilter.h"

#include <QWidget>

#include "foundation/geometry/SRect.h"
#include "framework/panes/LPane.h"
#include "views/drag/Drag.h"
#include "views/drag/DragReference.h"

namespace {
// Each drop gives the list its first item.
constexpr std::uint32_t kFirstItem = 1;
}  // namespace

void PaneDropFilter::Attach(LPane& pane, Recipient& recipient) {
  QWidget* widget = pane.GetWidget();
  if (widget == nullptr) return;
  widget->setAcceptDrops(true);
  // The widget is the filter's QObject parent and deletes it, so nothing else may. A pane without
  // a widget gets no filter.
  widget->installEventFilter(new PaneDropFilter(widget, recipient));
}

bool PaneDropFilter::Over(const DragReference& drag) { return Drag::IsItemAcceptable(drag, kFirstItem, &recipient_); }

bool PaneDropFilter::Drop(const DragReference& drag) {
  return Drag::ReceiveItem(drag, kFirstItem, SRect(), &recipient_);
}
