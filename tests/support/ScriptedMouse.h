// A mouse that tests drive: each look at the mouse takes the next step of a
// script (where the mouse is and whether its button is down); once the script
// is used up, the last step holds. Waiting for a click with the button up, a
// step with the button down is the click. ScriptedMouseScope installs one as
// SMouse's implementation and puts the previous one back at the end.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/seams/SMouse.h"
#include "foundation/seams/SMouseImpl.h"
#include "support/ScopedInstall.h"

class ScriptedMouse : public SMouseImpl {
 public:
  struct Step {
    SPoint where;
    bool down = true;
    // Escape pressed at this step.
    bool escape = false;
  };

  void Script(std::vector<Step> steps) {
    steps_ = std::move(steps);
    next_ = 0;
  }
  // Called at every look, before the step is answered.
  void OnLook(std::function<void()> look) { onLook_ = std::move(look); }
  std::size_t Looks() const { return looks_; }

  Tracking Track(SPoint& where, double) override {
    const Step* step = Look(where);
    if (step == nullptr) return Tracking::kButtonUp;
    return step->down ? Tracking::kMoved : Tracking::kButtonUp;
  }
  Tracking TrackClick(SPoint& where, double) override {
    const Step* step = Look(where);
    if (step == nullptr) return Tracking::kButtonChanged;
    return step->down ? Tracking::kButtonChanged : Tracking::kMoved;
  }
  // Half a second: 30 ticks.
  int DoubleClickMilliseconds() override { return 500; }
  bool CancelRequested() override { return escape_; }

 private:
  const Step* Look(SPoint& where) {
    if (onLook_) onLook_();
    ++looks_;
    if (steps_.empty()) return nullptr;
    const Step& step = steps_[std::min(next_, steps_.size() - 1)];
    if (next_ < steps_.size()) ++next_;
    where = step.where;
    escape_ = step.escape;
    return &step;
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::size_t looks_ = 0;
  bool escape_ = false;
  std::function<void()> onLook_;
};

class ScriptedMouseScope {
 public:
  ScriptedMouse& Mouse() { return *installed_; }

 private:
  ScopedInstall<ScriptedMouse, SMouse> installed_;
};
