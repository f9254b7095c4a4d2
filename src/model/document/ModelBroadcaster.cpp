/*
 * Keeps the two sides' lists in step: adding or removing a listener changes both, and whichever
 * side is destroyed first takes itself out of the other's list.
 */
#include "model/document/ModelBroadcaster.h"

#include <algorithm>

namespace {
template <typename T>
void Erase(std::vector<T*>& items, const T* item) {
  items.erase(std::remove(items.begin(), items.end(), item), items.end());
}
}  // namespace

ModelListener::~ModelListener() {
  // Loops over a copy, because RemoveListener erases from broadcasters_.
  for (ModelBroadcaster* broadcaster : std::vector<ModelBroadcaster*>(broadcasters_)) {
    broadcaster->RemoveListener(this);
  }
}

ModelBroadcaster::ModelBroadcaster() : alive_(std::make_shared<bool>(true)) {}

ModelBroadcaster::~ModelBroadcaster() {
  *alive_ = false;
  for (ModelListener* listener : listeners_) Erase(listener->broadcasters_, this);
}

void ModelBroadcaster::AddListener(ModelListener* listener) {
  if (listener == nullptr || HasListener(listener)) return;
  listeners_.push_back(listener);
  listener->broadcasters_.push_back(this);
}

void ModelBroadcaster::RemoveListener(ModelListener* listener) {
  if (!HasListener(listener)) return;
  Erase(listeners_, listener);
  Erase(listener->broadcasters_, this);
}

bool ModelBroadcaster::HasListener(const ModelListener* listener) const {
  return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void ModelBroadcaster::BroadcastMessage(long message, const void* data) {
  // This share of the flag outlives the broadcaster, so it can still be read after a listener
  // destroys it.
  const std::shared_ptr<bool> alive = alive_;
  const std::vector<ModelListener*> listeners = listeners_;
  for (ModelListener* listener : listeners) {
    if (!*alive) return;
    // The loop runs over a copy, so a listener removed by an earlier one is skipped here.
    if (HasListener(listener)) listener->ListenToMessage(message, data);
  }
}
