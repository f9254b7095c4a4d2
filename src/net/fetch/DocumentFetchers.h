// The network services the model reaches through its seam: one Fetcher per
// document, made when the document first fetches and destroyed, with its
// loads, when the document goes. Install puts these in place of the model's
// network services.
#pragma once

#include <map>
#include <memory>

#include "model/seams/NetworkServices.h"

class Fetcher;

class DocumentFetchers : public NetworkServices {
 public:
  DocumentFetchers();
  ~DocumentFetchers() override;

  void FetchNote(Node* note) override;
  void NameAfterPage(Node* note, const std::string& address) override;
  void Forget(Hypertext* document) override;

  // The document's fetcher; null until it first fetches.
  Fetcher* FetcherOf(const Hypertext* document) const;

  static void Install();

 private:
  Fetcher& FetcherFor(Node* note);

  std::map<const Hypertext*, std::unique_ptr<Fetcher>> fetchers_;
};
