/*
 * Keeps the process-wide list of required slots, which each slot joins when made and leaves when
 * destroyed.
 */
#include "foundation/core/InstallPoint.h"

#include <utility>

RequiredService::RequiredService(const char* name, std::function<bool()> holds,
                                 std::function<void()> empty)
    : name_(name), holds_(std::move(holds)), empty_(std::move(empty)) {
  Listed().push_back(this);
}

RequiredService::~RequiredService() {
  std::erase(Listed(), this);
}

std::vector<const RequiredService*>& RequiredService::Listed() {
  // Built on first use, since slots in different files are made at load in no fixed order. The
  // first slot's constructor completes it, so it outlives slots with static lifetime.
  static std::vector<const RequiredService*> listed;
  return listed;
}

const std::vector<const RequiredService*>& RequiredService::All() {
  return Listed();
}

std::vector<std::string> RequiredService::EmptyOnes() {
  std::vector<std::string> empty;
  for (const RequiredService* slot : Listed()) {
    if (!slot->Holds()) empty.push_back(slot->Name());
  }
  return empty;
}
