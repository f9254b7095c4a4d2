// The zoom of one map pane: turns the small setting the user steps through into
// pixels per map unit, between the layout's minimum and standard scale, or a
// temporary scale while a transition runs.
#pragma once

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"

class Scalable;

class MapScale {
 public:
  // bounds may be null (no bounds known); not owned.
  MapScale(int setting, const Scalable* bounds) : setting_(setting), bounds_(bounds) {}
  virtual ~MapScale() = default;

  // 1 without bounds.
  virtual double StandardScale() const;
  // 0 without bounds.
  virtual double MinimumScale() const;
  virtual void SetPolicy(const Scalable* bounds) { bounds_ = bounds; }
  virtual void Set(int setting) { setting_ = setting; }
  virtual int Setting() const { return setting_; }
  virtual void SetTemporaryScale(double scale);
  // The temporary value stays stored.
  virtual void EndTemporaryScale() { temporary_ = false; }
  // Setting 5 gives the standard scale; the curve grows as setting^1.5.
  virtual double Scale() const;
  virtual double RelativeScale() const;
  virtual double Scale(double value) const { return value * Scale(); }
  virtual SPoint Scale(const SPoint& point) const;
  virtual SRect Scale(const SRect& rect) const { return rect * Scale(); }

 private:
  double temporaryScale_ = 0;
  bool temporary_ = false;
  int setting_;
  const Scalable* bounds_;
};
