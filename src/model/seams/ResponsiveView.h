// A view that lets pending events run while a long command works through many
// notes, so that its window stays responsive and shows progress. The view
// windows implement it.
#pragma once

class ResponsiveView {
 public:
  virtual ~ResponsiveView() = default;
  virtual void ProcessEvents() = 0;
};
