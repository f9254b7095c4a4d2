/*
 * Idle calls poll the document until its profiles are ready, then idling stops before the callback
 * runs; a null document counts as ready.
 */
#include "views/ProfilesWait.h"

#include "model/document/Hypertext.h"

ProfilesWait::ProfilesWait(Hypertext* document, std::function<void()> ready)
    : document_(document), ready_(std::move(ready)) {
  StartIdling(kInterval);
}

void ProfilesWait::SpendTime(const EventRecord&) {
  if (document_ != nullptr && !document_->ProfilesReady()) return;
  StopIdling();
  // A copy: the call may delete the wait.
  const std::function<void()> ready = ready_;
  if (ready) ready();
}
