// A short animation that makes a change of a map-like view visible: made on the
// stack, run once (Run) and destroyed. Frames are paced by the tick clock, one
// every two ticks; when drawing falls behind, frames are skipped rather than the
// animation slowed, and the last frame is always drawn, so that the animation
// ends where it would have without skipping.
#pragma once

#include <cstdint>
#include <vector>

class EnactedPane;
class HypertextView;

class Enactment {
 public:
  // The view is not owned and may be null.
  explicit Enactment(HypertextView* view);
  Enactment(const Enactment&) = delete;
  Enactment& operator=(const Enactment&) = delete;
  virtual ~Enactment() = default;

  // Plays the animation; returns when it is over. Does nothing when it cannot run.
  virtual void Run();
  // Releases what PrepareOffscreen and the frames made; Run calls it once at the end.
  virtual void Cleanup() {}
  virtual void ComputeCurve() {}
  // Makes the images the frames copy; false when it cannot, and nothing is drawn.
  virtual bool PrepareOffscreen() { return true; }
  virtual void Draw(int frame) {}
  virtual bool CanEnact() const { return true; }
  virtual void Finish() {}
  // Waits for the next frame's deadline, or skips frames when already past it.
  virtual void Wait();

  int Frames() const { return frames_; }
  const std::vector<double>& Curve() const { return curve_; }

 protected:
  HypertextView* view_;
  int step_ = 1;
  std::uint32_t deadline_ = 0;
  int frames_ = 10;
  std::vector<double> curve_;

 private:
  void DrawFrames();
};
