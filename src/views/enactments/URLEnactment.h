// Before a web link opens: its address flies toward the user, shrinking and
// darkening onto the point, each frame drawn over a copy of the pane made once.
#pragma once

#include <memory>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "views/enactments/Enactment.h"

class EnactedPane;
class QImage;

class URLEnactment : public Enactment {
 public:
  // point: where the text flies to, in the pane's drawing coordinates.
  URLEnactment(HypertextView* view, SPoint point, const std::string& text);

  bool CanEnact() const override;
  void ComputeCurve() override;
  bool PrepareOffscreen() override;
  void Draw(int frame) override;
  void Finish() override;
  void Cleanup() override;

  // The box the frame's text is centred in, and its colour.
  SRect GetRect(int frame) const;
  PColor GetColor(int frame) const;
  void DrawMessage(int frame);

 private:
  // Puts the pane's copy back, with its frame, over the frame's text.
  void Restore();

  SPoint point_;
  SRect rect_;
  EnactedPane* pane_;
  std::shared_ptr<QImage> offscreen_;
  std::string text_;
};
