#include "net/http/HttpTransfers.h"

#include <algorithm>

#include "foundation/core/Failure.h"
#include "net/http/CurlLibrary.h"
#include "net/http/HttpTransfer.h"

namespace {

CURLM* Multi(void* handle) {
  return static_cast<CURLM*>(handle);
}

}  // namespace

HttpTransfers& HttpTransfers::Current() {
  // Never destroyed: transfers may outlive the statics torn down at exit.
  static HttpTransfers* transfers = new HttpTransfers;
  return *transfers;
}

HttpTransfers::HttpTransfers() {
  const CurlLibrary& curl = CurlLibrary::Get();
  multi_ = ThrowIfNil(curl.multi_init(), "no network transfers");
}

HttpTransfers::~HttpTransfers() {
  const CurlLibrary& curl = CurlLibrary::Get();
  curl.multi_cleanup(Multi(multi_));
}

void HttpTransfers::Add(HttpTransfer* transfer) {
  const CurlLibrary& curl = CurlLibrary::Get();
  curl.multi_add_handle(Multi(multi_), static_cast<CURL*>(transfer->Handle()));
  transfers_.push_back(transfer);
  StartIdling();
}

void HttpTransfers::Remove(HttpTransfer* transfer) {
  const CurlLibrary& curl = CurlLibrary::Get();
  const auto found = std::find(transfers_.begin(), transfers_.end(), transfer);
  if (found == transfers_.end()) return;
  curl.multi_remove_handle(Multi(multi_), static_cast<CURL*>(transfer->Handle()));
  transfers_.erase(found);
  // A later transfer may be given the same handle: nothing of this one stays.
  std::erase_if(done_, [handle = transfer->Handle()](const auto& done) { return done.first == handle; });
  if (transfers_.empty() && done_.empty()) StopIdling();
}

void HttpTransfers::SpendTime(const EventRecord&) {
  const auto end = std::chrono::steady_clock::now() + kPassBudget;
  do {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    Run(static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
  } while (!transfers_.empty() && std::chrono::steady_clock::now() < end);
}

// Completions run after libcurl is done with their handles; a transfer that an
// earlier completion destroyed is no longer listed and hears nothing.
void HttpTransfers::Run(int waitMilliseconds) {
  const CurlLibrary& curl = CurlLibrary::Get();
  int active = 0;
  curl.multi_perform(Multi(multi_), &active);
  if (active != 0 && waitMilliseconds > 0 && done_.empty()) {
    curl.multi_poll(Multi(multi_), nullptr, 0, waitMilliseconds, nullptr);
    curl.multi_perform(Multi(multi_), &active);
  }
  int queued = 0;
  while (CURLMsg* message = curl.multi_info_read(Multi(multi_), &queued)) {
    if (message->msg == CURLMSG_DONE) done_.emplace_back(message->easy_handle, message->data.result);
  }
  Deliver();
}

// A finished transfer leaves libcurl's hands before its completion runs, and
// the next completion waits for the next pass once the budget is spent.
void HttpTransfers::Deliver() {
  const auto end = std::chrono::steady_clock::now() + kCompletionBudget;
  bool first = true;
  while (!done_.empty() && (first || std::chrono::steady_clock::now() < end)) {
    const auto [handle, result] = done_.front();
    done_.pop_front();
    const auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                    [handle = handle](HttpTransfer* t) { return t->Handle() == handle; });
    if (found == transfers_.end()) continue;
    first = false;
    HttpTransfer* transfer = *found;
    Remove(transfer);
    transfer->Finish(result);
  }
  if (transfers_.empty() && done_.empty()) StopIdling();
}
