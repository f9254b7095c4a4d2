// The notices that are no modification of a document: nothing in the document
// changed, so it is not marked modified and idle work resting on
// DocumentEdits stays at rest.
#pragma once

#include "foundation/changes/ChangeKinds.h"

// The title shown for the note was worked out anew (its display expression,
// from idle time): the views show it.
constexpr ChangeMask kChangeTitle = 0x400;

// Only the selection or the title shown changed.
constexpr bool IsNoEdit(ChangeMask mask) {
  return mask != 0 && (mask & ~(kChangeSelection | kChangeTitle)) == 0;
}
