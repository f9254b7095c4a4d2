// Turns Qt's drag events over a pane's widget into the pane's own drop calls:
// a subclass says whether the drag may land where it is now (`Over`), takes
// the drop (`Drop`) and forgets the drag when it leaves (`Leave`). A failure
// inside them is reported and the drag refused; nothing is thrown into Qt.
#pragma once

#include <QObject>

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
  virtual bool Drop(const DragReference& drag) = 0;
  // How a drag or drop the pane takes is answered.
  virtual void Accept(QDropEvent& drop);
};
