// Waits for a document's word profiles, which a document read from a file
// builds from idle time after its window shows, and calls back once they are
// built. The views that show profiles (Similar Notes, the word clouds) keep
// one while they wait and meanwhile say so with kBuilding.
#pragma once

#include <functional>

#include "framework/commanders/LPeriodical.h"

class Hypertext;

class ProfilesWait : public LPeriodical {
 public:
  // What a waiting view shows.
  static constexpr const char* kBuilding = "Building word profiles…";
  // How often the wait looks, in seconds.
  static constexpr double kInterval = 0.2;

  // Calls `ready` from idle time once the document's profiles are built
  // (never from the constructor); the owner may delete the wait from it.
  ProfilesWait(Hypertext* document, std::function<void()> ready);

  void SpendTime(const EventRecord& event) override;

 private:
  Hypertext* document_;
  std::function<void()> ready_;
};
