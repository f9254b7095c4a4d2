// Tells the toolbar whether Shift was down when one of its shift-sensitive
// buttons was clicked, before the button sends its message, so that the
// toolbar can choose between the button's two messages.
#pragma once

#include "framework/commanders/LAttachment.h"
#include "framework/commanders/LBroadcaster.h"

class LListener;

class ShiftButtonAttachment : public LAttachment, public LBroadcaster {
 public:
  // The shift state of each click is broadcast to the listener.
  explicit ShiftButtonAttachment(LListener* listener);

 protected:
  // Broadcasts msg_ShiftClick with a pointer to a byte holding the Shift state.
  void ExecuteSelf(MessageT message, void* ioParam) override;
};
