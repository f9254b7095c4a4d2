// The drop shadow a note's body casts when its "Shadow" is on: its distance, blur
// and colour from the note, a note drawn inside its container's map casting it as
// much smaller as the container shows its inside. Only a Quartz context draws
// shadows.
#pragma once

class DC;
class LayoutInfo;

class DropShadow {
 public:
  // Sets the shadow on the context until its state is restored or the shadow is
  // turned off; nothing when the note casts none.
  static void Set(DC* dc, const LayoutInfo* info);
};
