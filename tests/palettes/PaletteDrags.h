// Drags in the palettes' tests: a press on a point of a window that the mouse
// then moves away from, with the drag the pane starts caught instead of run by
// the desktop (its data kept); and data dropped on a pane's widget as the
// desktop sends a drag that passes over it and is let go.
#pragma once

#include <QMimeData>
#include <functional>
#include <memory>

#include "framework/PaneTest.h"
#include "framework/panes/LDragTask.h"
#include "framework/tables/LTableView.h"
#include "foundation/seams/Recipient.h"
#include "support/ScriptedMouse.h"
#include "views/drag/Drag.h"
#include "views/drag/DragReference.h"
#include "views/text/TextDropEvents.h"

namespace palette_drags {

// A copy of every flavour of the data.
inline std::unique_ptr<QMimeData> Copy(const QMimeData& data) {
  auto copy = std::make_unique<QMimeData>();
  for (const QString& format : data.formats()) copy->setData(format, data.data(format));
  return copy;
}

// The port point in the middle of the row's name.
inline SPoint RowPoint(const LTableView& list, std::uint32_t row) {
  SRect rect;
  list.GetLocalCellRect({row, 1}, rect);
  SPoint point(rect.Left() + 30, rect.Top() + rect.Height() / 2);
  list.LocalToPortPoint(point);
  return point;
}

// Presses (the fixture's click at a port point) and moves the mouse far away
// with the button down; what the drag the press started carried, null when
// none started. The drag is dropped where `drop` says (nowhere without one).
inline std::unique_ptr<QMimeData> DragFrom(const std::function<void()>& press,
                                           const std::function<bool(const QMimeData&)>& drop = {}) {
  std::unique_ptr<QMimeData> carried;
  const LDragTask::Runner before = LDragTask::InstallRunner([&](LDragTask&, const QMimeData& data) {
    carried = Copy(data);
    return drop && drop(data) ? Qt::CopyAction : Qt::IgnoreAction;
  });
  {
    ScriptedMouseScope mouse;
    mouse.Mouse().Script({{{5000, 5000}}, {{5000, 5000}, false}});
    press();
  }
  LDragTask::InstallRunner(before);
  return carried;
}

// A drag this process started, let go over the receiver; whether it took it.
// (Qt's events made by hand name no source, which marks a drag of this
// process, so these go to the receiver as its widget's filter hands them on.)
inline bool DropOwn(Recipient& receiver, const QMimeData& data) {
  DragReference drag;
  drag.data = &data;
  drag.attributes = Drag::kInsideSenderApplication | Drag::kLeftSenderWindow;
  return Drag::IsItemAcceptable(drag, 1, &receiver) && Drag::ReceiveItem(drag, 1, SRect(), &receiver);
}

// The whole drag of the data, from another program, over the pane's middle,
// let go there; whether the pane took it.
inline bool DropOn(LPane& pane, const QMimeData& data) {
  SRect frame;
  pane.CalcLocalFrameRect(frame);
  return text_drop_events::DragAndDrop(pane, data, SPoint(frame.Left() + frame.Width() / 2, frame.Top() + 10));
}

}  // namespace palette_drags
