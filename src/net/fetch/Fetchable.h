// What hears the outcome of a page fetch: the page's text for its note, or
// that the fetch failed. Both arrive on the main thread, from idle time.
#pragma once

#include <string>

class Node;
class NewFetcher;

class Fetchable {
 public:
  virtual ~Fetchable() = default;
  virtual void Fetched(const std::string& text, Node* note, NewFetcher* fetcher) {}
  virtual void Failed(NewFetcher* fetcher) {}
};
