// The document's view windows as its file keeps them: the writer asks for one
// record per open window, and the reader hands each record it read back to be
// opened. The document object implements this over its views; the records
// carry notes, never view objects.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/geometry/SRect.h"
#include "model/notes/NodeVector.h"

class Node;

struct SavedWindow {
  // The note the view shows; null when it shows none in particular.
  Node* note = nullptr;
  // The view kind's name ("map", "outline", ...).
  std::string kind;
  // The window's frame in global coordinates; none keeps the kind's own place.
  std::optional<SRect> frame;
  // The scroll position, restored only with a frame.
  long x = 0;
  long y = 0;
  // 0: the kind's own scale.
  long scale = 0;
  bool checkbox = false;
  std::string columns;
  long split = 0;
  NodeVector expanded;
  NodeVector collapsed;
  // It was the active window.
  bool active = false;
};

class DocumentWindows {
 public:
  virtual ~DocumentWindows() = default;
  // The windows to save, in the order they are written (the view list from its
  // last view to its first), those whose kind has no name left out.
  virtual std::vector<SavedWindow> WindowsToSave() const = 0;
  // Opens a window as the record says; the frame's top is at least 20 and its
  // left at least 0 already. Answers whether a view was made.
  virtual bool RestoreWindow(const SavedWindow& window) = 0;
  // Brings the window last restored from an active record to the front;
  // nothing when that record opened none. Nothing here.
  virtual void ActivateRestored() {}
};
