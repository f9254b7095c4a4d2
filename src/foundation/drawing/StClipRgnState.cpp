/*
 * Keeps the context that SaveClip returned and restores that same one at scope end.
 */
#include "foundation/drawing/StClipRgnState.h"

#include "foundation/drawing/DC.h"
#include "foundation/geometry/SRect.h"
#include "foundation/geometry/SRectImpl.h"

StClipRgnState::StClipRgnState() : dc_(SRect::Impl().SaveClip()) {}

StClipRgnState::~StClipRgnState() {
  if (dc_ != nullptr) dc_->Restore();
}
