/*
 * Runs one HttpTransfer and turns its reply into a call of the virtual Fetched or Failed, which
 * tell the client; a subclass can override either to act first.
 */
#include "net/fetch/NewFetcher.h"

#include "net/fetch/Fetchable.h"

NewFetcher::NewFetcher(Fetchable* client, Node* note, const std::string& address)
    : client_(client), note_(note), address_(address) {}

NewFetcher::~NewFetcher() = default;

void NewFetcher::Run() {
  HttpTransfer::Request request;
  request.address = address_;
  // The callback may hold this because the transfer is owned here and cancels itself when
  // destroyed.
  transfer_ = std::make_unique<HttpTransfer>(
      request, [this](const HttpReply& reply) { Arrived(reply); });
}

void NewFetcher::Cancel() {
  if (transfer_ != nullptr) transfer_->Cancel();
}

// The report is the last thing done: the client may destroy this fetcher.
void NewFetcher::Arrived(const HttpReply& reply) {
  if (reply.Succeeded()) {
    if (!reply.body.empty()) Fetched(reply.body);
    return;
  }
  // A reply with status 404 reads "The server answered 404."; without a reply the transfer's own
  // message is kept.
  error_ = reply.completed ? "The server answered " + std::to_string(reply.status) + "."
                           : reply.error;
  Failed();
}

void NewFetcher::Fetched(const std::string& text) {
  if (client_ != nullptr) client_->Fetched(text, note_, this);
}

void NewFetcher::Failed() {
  if (client_ != nullptr) client_->Failed(this);
}
