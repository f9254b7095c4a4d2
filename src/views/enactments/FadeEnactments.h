// Fades of the map pane's passing emphasis in five even steps: the hover
// emphasis in or out, and the neighbourhood highlight to a target opacity.
#pragma once

#include "views/enactments/Enactment.h"

class EnactedPane;

class HoverEnactment : public Enactment {
 public:
  // on: fades the emphasis in; otherwise out.
  HoverEnactment(HypertextView* view, bool on);

  bool CanEnact() const override;
  void ComputeCurve() override;
  void Draw(int frame) override;

 private:
  EnactedPane* pane_;
  bool on_;
};

class NeighborhoodEnactment : public Enactment {
 public:
  NeighborhoodEnactment(HypertextView* view, double target);

  bool CanEnact() const override;
  void ComputeCurve() override;
  void Draw(int frame) override;

 private:
  EnactedPane* pane_;
  double target_;
};
