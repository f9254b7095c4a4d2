// The process's HTTP transfers under way, in one libcurl multi handle that the
// application's idle time moves on (an idler that never waits) and that a
// caller may also move on while it waits for a transfer of its own. Finished
// transfers hear their completion from here, after libcurl has let go of them,
// so a completion may start, cancel or destroy transfers. Completions are
// delivered for a few milliseconds per pass, the rest at the next, so that
// many transfers ending at once never hold the event loop for long. An idle
// pass waits on the network for a while (well under a frame) so that
// exchanges of many short steps, like mail, need not wait a frame per step.
#pragma once

#include <chrono>
#include <deque>
#include <utility>
#include <vector>

#include "framework/commanders/LPeriodical.h"

class HttpTransfer;

class HttpTransfers : public LPeriodical {
 public:
  static HttpTransfers& Current();

  void Add(HttpTransfer* transfer);
  void Remove(HttpTransfer* transfer);
  std::size_t Count() const { return transfers_.size(); }
  // How long one pass may spend delivering completions (one is always delivered).
  static constexpr std::chrono::milliseconds kCompletionBudget{4};
  // How long one idle pass may move transfers on and wait for the network.
  static constexpr std::chrono::milliseconds kPassBudget{8};

  // Moves every transfer on, waiting at most `waitMilliseconds` for the
  // network when nothing is ready, and delivers the completions.
  void Run(int waitMilliseconds);
  void SpendTime(const EventRecord& event) override;

 private:
  HttpTransfers();
  ~HttpTransfers() override;

  void Deliver();

  void* multi_ = nullptr;
  std::vector<HttpTransfer*> transfers_;
  // Finished handles and their results, waiting for their completions.
  std::deque<std::pair<void*, int>> done_;
};
