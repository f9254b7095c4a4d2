#include "net/fetch/DocumentFetchers.h"

#include "foundation/core/Failure.h"
#include "model/notes/Node.h"
#include "net/fetch/Fetcher.h"

DocumentFetchers::DocumentFetchers() = default;

DocumentFetchers::~DocumentFetchers() = default;

Fetcher& DocumentFetchers::FetcherFor(Node* note) {
  ThrowIfNot(note != nullptr, "no note to fetch for");
  Hypertext* document = ThrowIfNil(note->GetHypertext(), "a note outside any document");
  std::unique_ptr<Fetcher>& fetcher = fetchers_[document];
  if (fetcher == nullptr) fetcher = std::make_unique<Fetcher>(document);
  return *fetcher;
}

void DocumentFetchers::FetchNote(Node* note) {
  FetcherFor(note).Fetch(note);
}

void DocumentFetchers::NameAfterPage(Node* note, const std::string& address) {
  FetcherFor(note).FetchName(note, address);
}

void DocumentFetchers::Forget(Hypertext* document) {
  fetchers_.erase(document);
}

Fetcher* DocumentFetchers::FetcherOf(const Hypertext* document) const {
  const auto found = fetchers_.find(document);
  return found != fetchers_.end() ? found->second.get() : nullptr;
}

void DocumentFetchers::Install() {
  NetworkServices::Install(std::make_unique<DocumentFetchers>());
}
