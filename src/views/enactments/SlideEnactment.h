// Slides notes sideways while they are indented or unindented: five frames
// that speed up, each drawing the notes shifted from their laid-out places.
#pragma once

#include <vector>

#include "views/enactments/Enactment.h"

class EnactedPane;
class Node;

class SlideEnactment : public Enactment {
 public:
  // distance: pixels to the right (negative: to the left).
  SlideEnactment(HypertextView* view, const std::vector<Node*>& notes, int distance);

  bool CanEnact() const override;
  void ComputeCurve() override;
  void Draw(int frame) override;
  // The shifts go: the layout that follows draws the notes in their new places.
  void Finish() override;

  // How far the frame draws the notes to the side.
  int Shift(int frame) const;

 private:
  EnactedPane* pane_;
  std::vector<Node*> notes_;
  int distance_;
};
