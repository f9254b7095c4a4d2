// A document's fetcher of web pages and feeds into notes. A note whose URL is
// fetched gets the page as its text, or, for an RSS or RDF feed, the feed
// written through the import templates for its channel ("RSSChannel") and its
// items ("RSSItem"); it is then stamped LastFetched and made read-only. Loads
// run side by side in the background, a few at a time; a note deleted while its page loads is
// left alone, and a failed load leaves the note as it was and is kept as the
// fetcher's last error. It also names notes after the pages they point to.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/fetch/AbstractFetcher.h"

class Hypertext;
class ImportTemplate;
class NewFetcher;
class Node;
class XMLItem;

class Fetcher : public AbstractFetcher {
 public:
  explicit Fetcher(Hypertext* document);
  ~Fetcher() override;

  // Loads the note's URL; aliases, hidden notes and notes without URL are
  // passed over. 'asrt' for no note.
  void Fetch(Node* note);
  // Names the note after the page at the address when it arrives.
  void FetchName(Node* note, const std::string& address);

  void Fetched(const std::string& text, Node* note, NewFetcher* request) override;
  void Failed(NewFetcher* request) override;
  // Puts the page into the note: a feed through the templates, anything else as it came.
  void Fetched(const std::string& text, Node* note);

  // Loads under way at once; further notes wait their turn.
  static constexpr std::size_t kLoadsAtOnce = 8;

  // Notes waiting to start, and loads under way.
  std::size_t ToDo() const { return queue_.size(); }
  std::size_t UnderWay() const { return requests_.size(); }
  // Why the last failed load failed, with its address.
  const std::string& LastError() const { return lastError_; }
  // Cancels every load under way.
  void Cleanup();

 private:
  struct Request {
    std::unique_ptr<NewFetcher> fetcher;
    std::uint64_t noteID = 0;
  };

  Node* NextNode();
  void StartWaiting();
  // Takes the request out of the list; the caller holds it until it returns.
  std::unique_ptr<NewFetcher> Release(NewFetcher* request, std::uint64_t& noteID);
  void Finish();

  std::string ParseRSS(const std::string& page, Node* note);
  void ReadRSSTemplatesFor(const Node* note);
  std::shared_ptr<const ImportTemplate> CachedTemplate(const std::string& name, const std::string& fallback);
  std::unique_ptr<ImportTemplate> GetTemplate(const std::string& name,
                                              const std::string& fallback) const;
  void FormatRSSChannel(std::ostream& out, const XMLItem& channel, const std::string& page,
                        long limit) const;
  void FormatRSSItem(std::ostream& out, const XMLItem& item) const;

  Hypertext* document_;
  std::vector<Request> requests_;
  // Identities of the notes waiting their turn.
  std::deque<std::uint64_t> queue_;
  std::shared_ptr<const ImportTemplate> channelTemplate_;
  std::shared_ptr<const ImportTemplate> itemTemplate_;
  // Templates by name and fallback, read once per run of loads.
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const ImportTemplate>> templates_;
  std::string lastError_;
};
