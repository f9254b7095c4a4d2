/*
 * Holds what one link needs to be drawn and passes animation calls on to the link itself, so a
 * record without a link reads as state 0, ignores new states and is not visible.
 */
#include "map/LinkInfo.h"

#include "map/Arrow.h"
#include "model/links/Link.h"

int LinkInfo::live_ = 0;

LinkInfo::LinkInfo(Link* link, double scale, int arrowSize, int kind, int priority)
    : link(link), layoutScale(scale), arrowSize(arrowSize), kind(kind), priority(priority) {
  ++live_;
}

LinkInfo::~LinkInfo() {
  --live_;
}

// The live count stays as it is, because the object was counted when it was built.
void LinkInfo::Reuse(Link* link, double scale, int arrowSize, int kind, int priority) {
  this->link = link;
  sourceRect = SRect();
  destRect = SRect();
  layoutScale = scale;
  sourceTangent = 0;
  destTangent = 0;
  this->arrowSize = arrowSize;
  this->kind = kind;
  this->priority = priority;
  spareInt = 0;
  inNeighborhood = false;
  selected = false;
  path.Clear();
  arrow.reset();
}

int LinkInfo::AnimationState() const {
  return link != nullptr ? link->AnimationState() : 0;
}

void LinkInfo::AnimationState(int state) {
  if (link != nullptr) link->AnimationState(state);
}

void LinkInfo::AdvanceAnimation(int n) {
  AnimationState(AnimationState() + n);
}

void LinkInfo::AnimationCycle(int n) {
  // One step back, not a remainder: with n = 10, state 13 becomes 3, 25 becomes 15 and 10 stays.
  if (AnimationState() > n) AnimationState(AnimationState() - n);
}

bool LinkInfo::IsVisible() const {
  return link != nullptr && link->Visible() && !link->IsHidden();
}

int LinkInfo::LiveCount() {
  return live_;
}
