// The document's own view windows as its file keeps them: saving asks it for a
// record of each open window, and reopening hands it the records read back,
// which it opens through the document's view maker, placed and scrolled as
// they were. A kind whose window is not part of the program is said once, not
// once for every window of that kind.
#pragma once

#include <set>
#include <vector>

#include "document/DocumentWindows.h"

class HypertextDoc;
class ListedView;

class DocumentViewWindows : public DocumentWindows {
 public:
  explicit DocumentViewWindows(HypertextDoc& document) : document_(document) {}

  // The document's views from the last to the first; views whose kind has
  // no name are left out.
  std::vector<SavedWindow> WindowsToSave() const override;
  // Opens a further window of the kind on the note; with a frame, at that
  // place and scrolled as it was.
  bool RestoreWindow(const SavedWindow& window) override;
  void ActivateRestored() override;

 private:
  // A further window of the record's kind on its note; null when none opens.
  ListedView* Reopen(const SavedWindow& window);
  // Moves and sizes the window to the record's frame, when it has one.
  static void Place(ListedView& view, const SavedWindow& window);

  HypertextDoc& document_;
  // Kinds already found to have no window in the program.
  std::set<int> missing_;
  // The view of the last active record restored; null when it opened none.
  ListedView* active_ = nullptr;
};
