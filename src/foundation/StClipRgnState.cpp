/*
 * Saves the clip when built and restores it when destroyed, unless saving gave a null context.
 */
#include "foundation/StClipRgnState.h"

#include "foundation/DC.h"
#include "foundation/SRect.h"
#include "foundation/SRectImpl.h"

StClipRgnState::StClipRgnState() : dc_(SRect::Impl().SaveClip()) {}

StClipRgnState::~StClipRgnState() {
  if (dc_ != nullptr) dc_->Restore();
}
