/*
 * Keeps the open slices as a chain through the stack: each remembers the one it covers and puts it
 * back when its scope ends.
 */
#include "model/agents/AgentSlice.h"

#include "foundation/time/STime.h"

AgentSlice::AgentSlice(std::uint32_t start) : start_(start), outer_(sOpen) {
  sOpen = this;
}

AgentSlice::~AgentSlice() {
  sOpen = outer_;
}

std::uint32_t AgentSlice::Start() {
  return sOpen != nullptr ? sOpen->start_ : STime::Ticks();
}

bool AgentSlice::Spent(std::uint32_t start) {
  // Exactly kTicks is still within the slice: begun at tick 100, it runs at 105 and is spent at
  // 106.
  return (sOpen != nullptr && sOpen->ended_) || STime::Ticks() - start > kTicks;
}

void AgentSlice::End() {
  if (sOpen != nullptr) sOpen->ended_ = true;
}

void AgentSlice::Busy() {
  if (sOpen != nullptr) sOpen->busy_ = true;
}

bool AgentSlice::Fresh() {
  return sOpen == nullptr || !sOpen->busy_;
}
