// Zooms a container's image up from its place on the map before the view goes
// inside it: the note is drawn once offscreen and each frame is one scaled copy.
#pragma once

#include <memory>

#include "foundation/geometry/SRect.h"
#include "views/enactments/Enactment.h"

class Node;
class QImage;

class GoInsideEnactment : public Enactment {
 public:
  GoInsideEnactment(HypertextView* view, Node* note);

  bool CanEnact() const override;
  void ComputeCurve() override;
  bool PrepareOffscreen() override;
  void Draw(int frame) override;
  void Cleanup() override;

  // Where the frame draws the note's image.
  SRect FrameRect(int frame) const;

 private:
  Node* note_;
  std::shared_ptr<QImage> image_;
  SRect rect_;
};
