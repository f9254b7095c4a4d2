// Drags selected notes out of a map (or a note list): hands the desktop the
// note's image and the notes in several flavours at once — a token of the
// task and of the dragged note that only this process can follow, the notes
// as the document's XML clipping (for drags of fewer than 250 notes counted
// with their descendants), their names as text, and a clipping file name.
// Made on the stack for one drag.
#pragma once

#include <string>

#include "foundation/geometry/SRect.h"
#include "framework/panes/LDragTask.h"
#include "model/notes/NodeVector.h"
#include "views/drag/DragSenders.h"

class QImage;

class NodeDragTask : public LDragTask, public NoteDragSender {
 public:
  // Notes and descendants beyond this many travel without the XML flavour.
  static constexpr int kMostClippedNotes = 249;
  // Images at most this wide are shown darker.
  static constexpr int kNarrowImage = 31;

  // `rect` is the note's frame in the focused pane; the image (null: an
  // outline instead) is borrowed for the drag; the note leaves its own copy
  // of `alsoDragged`.
  NodeDragTask(const EventRecord& event, Node* node, const SRect& rect, const QImage* image,
               const NodeVector& alsoDragged);
  ~NodeDragTask() override = default;

  void SetFilePrefix(const std::string& prefix) { filePrefix_ = prefix; }
  // The point of the pane the note was grabbed by (the event's own place on
  // the screen): the image then keeps it under the pointer, and the drop.
  void SetGrabbedAt(const SPoint& local);
  Node* DraggedNode() const override { return node_; }
  NodeVector AlsoDragged() const override { return alsoDragged_; }
  SPoint GrabOffset() const override { return grabOffset_; }

 protected:
  void AddFlavors(QMimeData& drag) override;
  void MakeDragRegion() override;
  // The names of the dragged notes, one a line, in document order; for one
  // note its text (or name) first.
  virtual void AddTextFlavor(QMimeData& drag);
  virtual void AddSimpleTextFlavor(QMimeData& drag);

 private:
  // The dragged note's descendants, and each other note with its own.
  int CountWithDescendants() const;
  // The note's frame on the screen.
  SRect GlobalFrame() const;

  SRect rect_;
  Node* node_;
  NodeVector alsoDragged_;
  SPoint grabOffset_;
  bool grabbed_ = false;
  std::string filePrefix_ = "Quennscape-";
  const QImage* image_;
};
