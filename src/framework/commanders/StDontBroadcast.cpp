/*
 * Mutes the broadcaster and later restores the state it found; a null broadcaster is allowed, and
 * a given one must outlive the guard.
 */
#include "framework/commanders/StDontBroadcast.h"

#include "framework/commanders/LBroadcaster.h"

StDontBroadcast::StDontBroadcast(LBroadcaster* broadcaster)
    : broadcaster_(broadcaster),
      wasBroadcasting_(broadcaster != nullptr && broadcaster->IsBroadcasting()) {
  if (broadcaster_ != nullptr) broadcaster_->StopBroadcasting();
}

StDontBroadcast::~StDontBroadcast() {
  if (wasBroadcasting_) broadcaster_->StartBroadcasting();
}
