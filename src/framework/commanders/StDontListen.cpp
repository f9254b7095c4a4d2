/*
 * Stops the listener and later restores the state it found; null is allowed.
 */
#include "framework/commanders/StDontListen.h"

#include "framework/commanders/LListener.h"

StDontListen::StDontListen(LListener* listener)
    : listener_(listener), wasListening_(listener != nullptr && listener->IsListening()) {
  if (listener_ != nullptr) listener_->StopListening();
}

StDontListen::~StDontListen() {
  // wasListening_ is never true for a null listener.
  if (wasListening_) listener_->StartListening();
}
