/*
 * Reads the Shift key from the click event itself, so the answer belongs to that press and not to
 * a later moment.
 */
#include "palettes/toolbar/ShiftButtonAttachment.h"

#include "framework/commanders/Commands.h"
#include "framework/panes/SMouseDownEvent.h"
#include "palettes/PaletteMessages.h"
#include "palettes/toolbar/Toolbar.h"

ShiftButtonAttachment::ShiftButtonAttachment(LListener* listener)
    : LAttachment(msg_Click, true) {
  AddListener(listener);
}

void ShiftButtonAttachment::ExecuteSelf(MessageT, void* ioParam) {
  const auto* click = static_cast<const SMouseDownEvent*>(ioParam);
  unsigned char shift = click != nullptr && click->record.Has(EventRecord::kShiftKey) ? 1 : 0;
  // The byte lives on the stack, so a listener must copy it during the broadcast, as Toolbar does.
  BroadcastMessage(Toolbar::kShiftClick, &shift);
}
