// The base of a document's background fetchers: it keeps the fetch's state and
// tells its listeners, with kFetchProgress and itself as the parameter, when
// that state changes; ProgressRelay passes it on to the document's listeners.
#pragma once

#include <string>

#include "framework/commanders/LBroadcaster.h"
#include "model/document/Hypertext.h"
#include "net/fetch/Fetchable.h"

class AbstractFetcher : public LBroadcaster, public Fetchable {
 public:
  static constexpr MessageT kFetchProgress = Hypertext::kFetchProgress;
  enum Status { kIdle = 0, kBusy = 1, kFinished = 2, kCleanedUp = 3 };

  AbstractFetcher() = default;
  ~AbstractFetcher() override = default;

  Status GetStatus() const { return status_; }
  // "idle", "offline", or empty before the first fetch ends.
  const std::string& StatusMessage() const { return statusMessage_; }
  // Sends kFetchProgress with this fetcher.
  void Broadcast() { BroadcastMessage(kFetchProgress, this); }

 protected:
  void SetStatus(Status status) { status_ = status; }
  void SetStatusMessage(const std::string& message) { statusMessage_ = message; }

 private:
  Status status_ = kIdle;
  std::string statusMessage_;
};
