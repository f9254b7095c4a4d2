// The view maker of the program's own documents: the program's windows of each
// kind (its map, chart, outline and treemap with their own drawing, its text
// window, palettes and the views the older product lacked). An open palette
// asked for again is hidden or shown; `makeNew` opens a further window of a
// kind already open. Maps, charts and outlines are made with layout off, so
// that they lay out once.
#pragma once

#include "document/QuennscapeViews.h"

class TovraViews : public QuennscapeViews {
 public:
  using QuennscapeViews::QuennscapeViews;

  // The text window of the note's original; an adornment's name is edited in
  // place instead and no window opens.
  ListedView* TextSpace(Node* note) override;
  ListedView* ViewFactory(int kind, Node* note, bool makeNew) override;
  bool CanMake(int kind) const override;
  ListedView* DoCreateTextSpace(Hypertext* model, Node* note, HypertextDoc* document) override;

 protected:
  Window WindowOf(int kind) const override;
};
