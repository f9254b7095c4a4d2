// Scope guards over drawing contexts: StDC owns a context and deletes it when the
// scope ends; StDrawingState saves a context's graphics state and restores it.
// Both accept a null context.
#pragma once

#include "foundation/drawing/DC.h"

class StDC {
 public:
  explicit StDC(DC* dc) : dc_(dc) {}
  StDC(const StDC&) = delete;
  StDC& operator=(const StDC&) = delete;
  ~StDC() { delete dc_; }

  DC* Get() const { return dc_; }
  DC* operator->() const { return dc_; }
  // Deletes the context held and holds (and owns) `other` instead.
  void operator=(DC* other);

 private:
  DC* dc_;
};

class StDrawingState {
 public:
  explicit StDrawingState(DC* dc) : dc_(dc) {
    if (dc_ != nullptr) dc_->Save();
  }
  StDrawingState(const StDrawingState&) = delete;
  StDrawingState& operator=(const StDrawingState&) = delete;
  ~StDrawingState() {
    if (dc_ != nullptr) dc_->Restore();
  }

 private:
  DC* dc_;
};
