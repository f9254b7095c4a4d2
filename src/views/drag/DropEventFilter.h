// Turns Qt's drag events over a pane's widget into the pane's own drop calls:
// a subclass says whether the drag may land where it is now (`Over`; on
// entering, `Enter`, whether it is let in at all), takes
// the drop (`Drop`) and forgets the drag when it leaves (`Leave`). A failure
// inside them is reported and the drag refused; nothing is thrown into Qt.
//
// ItemsDropFilter is the filter of a pane that takes a drag whole: the drag is
// taken when the pane takes every item, and dropping it offers each item.
#pragma once

#include <QObject>
#include <cstdint>

class QDropEvent;
class QEvent;
struct DragReference;

class DropEventFilter : public QObject {
 public:
  explicit DropEventFilter(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

  virtual void Leave() = 0;
  virtual bool Over(const DragReference& drag) = 0;
  // Whether the drag is let in where it enters; Qt hands a widget that
  // refused the enter no moves and no drop. By default, as over that point.
  virtual bool Enter(const DragReference& drag) { return Over(drag); }
  virtual bool Drop(const DragReference& drag) = 0;
  // How a drag or drop the pane takes is answered.
  virtual void Accept(QDropEvent& drop);
};

class ItemsDropFilter : public DropEventFilter {
 public:
  explicit ItemsDropFilter(QObject* parent) : DropEventFilter(parent) {}

 protected:
  bool Over(const DragReference& drag) override;
  // Offers the items when the pane takes them all, then forgets the drag.
  bool Drop(const DragReference& drag) override;
  void Leave() override { Forget(); }

  virtual bool ItemIsAcceptable(const DragReference& drag, std::uint32_t item) = 0;
  virtual bool ReceiveDragItem(const DragReference& drag, std::uint32_t item) = 0;
  // Takes away what the pane shows of the drag; it left or dropped.
  virtual void Forget() = 0;
};
