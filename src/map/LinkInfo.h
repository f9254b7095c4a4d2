// One link as a map draws it after a layout pass: the frames of its two ends, how
// it is drawn (a full link or a stub when one end is not shown), its route in
// pixels and its arrowhead. Made by the layout engine, owned by the pane's list.
#pragma once

#include <memory>

#include "foundation/geometry/SLine.h"
#include "foundation/geometry/SRect.h"

class Arrow;
class Link;

class LinkInfo {
 public:
  enum Kind { kNone = 0, kLink = 1, kInStub = 2, kOutStub = 3 };

  LinkInfo(Link* link, double scale, int arrowSize, int kind, int priority);
  LinkInfo(const LinkInfo&) = delete;
  LinkInfo& operator=(const LinkInfo&) = delete;
  virtual ~LinkInfo();
  // Made over for another pass as if new, keeping the route's storage.
  void Reuse(Link* link, double scale, int arrowSize, int kind, int priority);

  virtual bool Neighborhood() const { return inNeighborhood; }
  virtual void SetNeighborhood(bool on) { inNeighborhood = on; }
  virtual int AnimationState() const;
  virtual void AnimationState(int state);
  virtual void AdvanceAnimation(int n);
  // Wraps the state back by n once it passes n.
  virtual void AnimationCycle(int n);
  // The link is visible and not hidden.
  virtual bool IsVisible() const;

  static int LiveCount();

  Link* link;
  SRect sourceRect;
  SRect destRect;
  double layoutScale;
  // 0 for a side pad, -1000 for a top pad, +1000 for a bottom pad.
  double sourceTangent = 0;
  double destTangent = 0;
  int arrowSize;
  int kind;
  // For full links, the link's place among its source's outbound links.
  int priority;
  int spareInt = 0;
  bool inNeighborhood = false;
  // Chosen by a click: drawn wider, at full strength.
  bool selected = false;
  SLine path;
  // Made on the first draw after routing.
  std::unique_ptr<Arrow> arrow;

 private:
  static int live_;
};
