/*
 * Links broadcasters and listeners from both sides: each holds plain pointers to the other, and
 * adding, removing and destroying here update both lists together.
 */
#include "framework/commanders/LBroadcaster.h"

#include <algorithm>

#include "framework/commanders/LListener.h"

namespace {

template <typename T>
void Erase(std::vector<T*>& items, const T* item) {
  items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

}  // namespace

LBroadcaster::LBroadcaster() : alive_(std::make_shared<bool>(true)) {}

LBroadcaster::~LBroadcaster() {
  *alive_ = false;
  // Only the listener's own list shrinks here, so the loop over this one stays valid.
  for (LListener* listener : listeners_) Erase(listener->broadcasters_, this);
}

void LBroadcaster::AddListener(LListener* listener) {
  if (listener == nullptr || HasListener(listener)) return;
  listeners_.push_back(listener);
  listener->broadcasters_.push_back(this);
}

void LBroadcaster::RemoveListener(LListener* listener) {
  if (!HasListener(listener)) return;
  Erase(listeners_, listener);
  Erase(listener->broadcasters_, this);
}

bool LBroadcaster::HasListener(const LListener* listener) const {
  return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void LBroadcaster::BroadcastMessage(MessageT message, void* ioParam) {
  // Tested once, at the start: switching broadcasting off from within a listener does not cut
  // short the message being sent.
  if (!broadcasting_) return;
  // A listener may remove listeners, or delete this broadcaster, while it
  // hears the message: work from a copy and look again before each call.
  const std::shared_ptr<bool> alive = alive_;
  const std::vector<LListener*> listeners = listeners_;
  for (LListener* listener : listeners) {
    // The local shared pointer keeps the flag readable after the broadcaster is gone, so this test
    // must come before any member is touched. Listeners added during the broadcast are not in the
    // copy and miss this message.
    if (!*alive) return;
    if (HasListener(listener) && listener->IsListening()) {
      listener->ListenToMessage(message, ioParam);
    }
  }
}
