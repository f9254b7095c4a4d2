#include "net/fetch/Fetcher.h"

#include <algorithm>
#include <sstream>

#include "document/import/ImportText.h"
#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/files/SafePath.h"
#include "foundation/xml/XMLItem.h"
#include "foundation/xml/XMLReader.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "net/fetch/ImportTemplate.h"
#include "net/fetch/NewFetcher.h"
#include "net/fetch/NewNameFetcher.h"

namespace {

constexpr const char* kChannelTemplate = "RSSChannel";
constexpr const char* kItemTemplate = "RSSItem";
constexpr const char* kImportFolder = "import/";
constexpr const char* kTabBlanks = "    ";
constexpr char kLineBreak = '\r';

// Line ends of any convention become the note's line break; tabs four blanks.
std::string NoteText(const std::string& page) {
  const std::string text = ImportText::WithLineBreaks(ImportText::AsUTF8(page), kLineBreak);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\t') {
      out += kTabBlanks;
    } else {
      out += c;
    }
  }
  return out;
}

// RSS 0.9x and 2.0 ("rss") and RSS 1.0 ("RDF", written "rdf" by some).
bool IsFeedElement(const XMLItem* root) {
  return root != nullptr && (root->Is("rss") || root->Is("rdf") || root->Is("RDF"));
}

}  // namespace

Fetcher::Fetcher(Hypertext* document) : document_(document) {}

Fetcher::~Fetcher() {
  Cleanup();
}

void Fetcher::Fetch(Node* note) {
  ThrowIfNot(note != nullptr, "no note to fetch");
  if (note->IsAlias() || note->IsHidden()) return;
  const std::uint64_t id = note->GetID().GetID();
  if (std::find(queue_.begin(), queue_.end(), id) != queue_.end()) return;
  queue_.push_back(id);
  StartWaiting();
  Broadcast();
}

void Fetcher::FetchName(Node* note, const std::string& address) {
  ThrowIfNot(note != nullptr, "no note to name");
  auto fetcher = std::make_unique<NewNameFetcher>(this, note, address);
  NewFetcher* started = fetcher.get();
  requests_.push_back({std::move(fetcher), note->GetID().GetID()});
  SetStatus(kBusy);
  started->Run();
}

// A waiting note is found again by its identity: it may have gone meanwhile.
Node* Fetcher::NextNode() {
  while (!queue_.empty()) {
    Node* note = document_->FindNode(queue_.front());
    queue_.pop_front();
    if (note != nullptr && !note->IsHidden() && !note->GetString("URL").empty()) return note;
  }
  return nullptr;
}

// A few loads at a time: a document of many feeds neither floods its servers
// nor has all its pages arrive in one moment.
void Fetcher::StartWaiting() {
  while (requests_.size() < kLoadsAtOnce) {
    Node* note = NextNode();
    if (note == nullptr) return;
    auto fetcher = std::make_unique<NewFetcher>(this, note, note->GetString("URL"));
    NewFetcher* started = fetcher.get();
    requests_.push_back({std::move(fetcher), note->GetID().GetID()});
    SetStatus(kBusy);
    started->Run();
  }
}

std::unique_ptr<NewFetcher> Fetcher::Release(NewFetcher* request, std::uint64_t& noteID) {
  const auto found = std::find_if(requests_.begin(), requests_.end(),
                                  [request](const Request& r) { return r.fetcher.get() == request; });
  if (found == requests_.end()) return nullptr;
  std::unique_ptr<NewFetcher> released = std::move(found->fetcher);
  noteID = found->noteID;
  requests_.erase(found);
  return released;
}

// The note is found again by its identity: it may have gone while its page loaded.
void Fetcher::Fetched(const std::string& text, Node*, NewFetcher* request) {
  std::uint64_t noteID = 0;
  const std::unique_ptr<NewFetcher> released = Release(request, noteID);
  if (released == nullptr) return;
  if (dynamic_cast<NewNameFetcher*>(request) == nullptr) Fetched(text, document_->FindNode(noteID));
  Finish();
}

void Fetcher::Failed(NewFetcher* request) {
  std::uint64_t noteID = 0;
  const std::unique_ptr<NewFetcher> released = Release(request, noteID);
  if (released == nullptr) return;
  lastError_ = released->Address() + ": " + released->Error();
  Finish();
}

// Each load that ends is progress and lets a waiting one start; the last one
// leaves the fetcher idle, its templates read again for the next loads.
void Fetcher::Finish() {
  StartWaiting();
  if (!requests_.empty()) {
    Broadcast();
    return;
  }
  templates_.clear();
  SetStatus(kFinished);
  SetStatusMessage("idle");
  Broadcast();
}

void Fetcher::Cleanup() {
  requests_.clear();
  queue_.clear();
  templates_.clear();
  SetStatus(kCleanedUp);
}

void Fetcher::Fetched(const std::string& text, Node* note) {
  SetStatus(kFinished);
  if (note == nullptr || note->IsHidden()) return;
  StChanges changes(note);
  note->Set("LastFetched", "today");
  const std::string page = NoteText(text);
  const bool feed = page.find("<rss") != std::string::npos || page.find("<rdf") != std::string::npos;
  note->SetText(feed ? ParseRSS(page, note) : page);
  note->Changed(kChangeText);
  note->SetBoolean("ReadOnly", true);
}

// A page that does not parse, or whose document element is no feed, is the
// note's text as it came.
std::string Fetcher::ParseRSS(const std::string& page, Node* note) {
  ReadRSSTemplatesFor(note);
  XMLReader reader;
  if (!reader.Parse(page) || !IsFeedElement(reader.Root())) return page;
  const long limit = note->GetLong("RSSItemLimit");
  long count = 0;
  std::ostringstream out;
  for (const XMLItem* child : reader.Root()->Children()) {
    if (limit > 0 && count >= limit) break;
    if (child->Is("channel")) {
      FormatRSSChannel(out, *child, page, limit);
    } else if (child->Is("item")) {
      FormatRSSItem(out, *child);
      ++count;
    }
  }
  return ImportText::WithLineBreaks(out.str(), kLineBreak);
}

// The channel's own items count toward the limit apart from those after it.
void Fetcher::FormatRSSChannel(std::ostream& out, const XMLItem& channel, const std::string& page,
                               long limit) const {
  ImportMap map = ImportTemplate::MapOf(channel);
  map["xml"] = page;
  if (channelTemplate_ != nullptr) channelTemplate_->Import(out, map);
  long inside = 0;
  for (const XMLItem* item : channel.Children()) {
    if (limit > 0 && inside >= limit) break;
    if (!item->Is("item")) continue;
    FormatRSSItem(out, *item);
    ++inside;
  }
}

void Fetcher::FormatRSSItem(std::ostream& out, const XMLItem& item) const {
  if (itemTemplate_ != nullptr) itemTemplate_->Import(out, ImportTemplate::MapOf(item));
}

void Fetcher::ReadRSSTemplatesFor(const Node* note) {
  channelTemplate_ = CachedTemplate(note->GetString("RSSChannelTemplate"), kChannelTemplate);
  itemTemplate_ = CachedTemplate(note->GetString("RSSItemTemplate"), kItemTemplate);
}

// Looked up once while loads follow one another, not for every feed.
std::shared_ptr<const ImportTemplate> Fetcher::CachedTemplate(const std::string& name,
                                                              const std::string& fallback) {
  const auto key = std::make_pair(name, fallback);
  const auto found = templates_.find(key);
  if (found != templates_.end()) return found->second;
  std::shared_ptr<const ImportTemplate> read = GetTemplate(name, fallback);
  templates_.emplace(key, read);
  return read;
}

// The named template in the "import" folder beside the document, else in the
// configuration folders, else the standard one there. Names from the
// document stay inside those folders.
std::unique_ptr<ImportTemplate> Fetcher::GetTemplate(const std::string& name,
                                                     const std::string& fallback) const {
  const std::string chosen = SafePath::CleanName(name.empty() ? fallback : name);
  std::vector<SFile> places;
  const SFile documentFile = document_->GetFile();
  if (!chosen.empty() && documentFile.Exists()) {
    places.push_back(SFile::Inside(documentFile.Parent(), kImportFolder + chosen));
  }
  if (!chosen.empty()) places.push_back(SFile::ConfigFile(chosen));
  places.push_back(SFile::ConfigFile(fallback));
  for (const SFile& place : places) {
    auto found = std::make_unique<ImportTemplate>(place);
    if (found->IsValid()) return found;
  }
  return nullptr;
}
