// One web address loaded in the background for a note: the page's text, or the
// failure, goes to the client later, once; an empty page reaches nobody.
// Cancelling, or destroying the fetcher, stops the load and reports nothing.
// Error statuses, time-outs, oversized pages and refused redirections are
// failures (HttpTransfer's limits).
#pragma once

#include <memory>
#include <string>

#include "net/http/HttpTransfer.h"

class Fetchable;
class Node;

class NewFetcher {
 public:
  NewFetcher(Fetchable* client, Node* note, const std::string& address);
  virtual ~NewFetcher();
  NewFetcher(const NewFetcher&) = delete;
  NewFetcher& operator=(const NewFetcher&) = delete;

  // Starts the load and returns at once.
  virtual void Run();
  // Stops a load under way; nothing after a report.
  virtual void Cancel();
  virtual void Fetched(const std::string& text);
  virtual void Failed();

  bool IsRunning() const { return transfer_ != nullptr && transfer_->IsRunning(); }
  Node* GetNote() const { return note_; }
  const std::string& Address() const { return address_; }
  // Why the load failed; empty while it has not.
  const std::string& Error() const { return error_; }

 private:
  void Arrived(const HttpReply& reply);

  Fetchable* client_;
  Node* note_;
  std::string address_;
  std::string error_;
  std::unique_ptr<HttpTransfer> transfer_;
};
