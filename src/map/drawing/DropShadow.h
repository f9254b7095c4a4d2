// The drop shadow a note's body casts when its "Shadow" is on: its distance, blur
// and colour from the note, a note drawn inside its container's map casting it as
// much smaller as the container shows its inside. Only a Quartz context draws
// shadows.
#pragma once

#include "foundation/geometry/SRect.h"

class DC;
class LayoutInfo;

class DropShadow {
 public:
  // Sets the shadow on the context until its state is restored or the shadow is
  // turned off; nothing when the note casts none.
  static void Set(DC* dc, const LayoutInfo* info);
  // Where the shadow of a shape within `body` may fall: the body moved by the
  // distance and widened by the blur; empty when the note casts none.
  static SRect Reach(const LayoutInfo& info, const SRect& body);
};
