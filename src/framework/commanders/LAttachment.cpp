/*
 * Filters a host's messages down to the one wanted, or lets all through for msg_AnyMessage.
 */
#include "framework/commanders/LAttachment.h"

#include "framework/commanders/LAttachable.h"

LAttachment::LAttachment(MessageT message, bool executeHost)
    : message_(message), executeHost_(executeHost) {}

LAttachment::~LAttachment() {
  if (ownerHost_ != nullptr) ownerHost_->RemoveAttachment(this);
}

bool LAttachment::Execute(MessageT message, void* ioParam) {
  if (message_ != message && message_ != msg_AnyMessage) return true;
  ExecuteSelf(message, ioParam);
  // Read after ExecuteSelf, so a change made there counts for this same message.
  return executeHost_;
}
