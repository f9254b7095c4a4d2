// Passes a fetcher's progress on to the listeners of the document it fetches
// for (its status displays), at once and with the fetcher as the data; every
// other message of the fetcher is left alone. It remembers which fetcher
// reported last.
#pragma once

#include "framework/commanders/LListener.h"

class AbstractFetcher;
class Hypertext;

class ProgressRelay : public LListener {
 public:
  explicit ProgressRelay(Hypertext* document) : document_(document) {}

  void ListenToMessage(MessageT message, void* ioParam) override;
  // The fetcher that reported last; null before any did.
  const AbstractFetcher* LastReported() const { return last_; }

 private:
  Hypertext* document_;
  const AbstractFetcher* last_ = nullptr;
};
