/*
 * Stores the reporting fetcher before it rebroadcasts, so a document listener asking for progress
 * at once finds the newest one.
 */
#include "net/fetch/ProgressRelay.h"

#include "model/document/Hypertext.h"
#include "net/fetch/AbstractFetcher.h"

void ProgressRelay::ListenToMessage(MessageT message, void* ioParam) {
  if (message != AbstractFetcher::kFetchProgress) return;
  last_ = static_cast<const AbstractFetcher*>(ioParam);
  document_->BroadcastMessage(Hypertext::kFetchProgress, ioParam);
}
