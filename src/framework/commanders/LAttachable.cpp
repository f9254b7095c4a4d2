/*
 * Keeps the list of attachments in step with each attachment's pointer back to its host, and
 * passes messages along that list.
 */
#include "framework/commanders/LAttachable.h"

#include <algorithm>

#include "framework/commanders/LAttachment.h"

LAttachable::~LAttachable() {
  while (!attachments_.empty()) {
    const Entry entry = attachments_.back();
    // The entry leaves the list and the back pointer is cleared before the delete; otherwise the
    // attachment's destructor would call RemoveAttachment on this host in the middle of the loop.
    attachments_.pop_back();
    entry.attachment->SetOwnerHost(nullptr);
    if (entry.owned) delete entry.attachment;
  }
}

void LAttachable::AddAttachment(LAttachment* attachment, LAttachment* before, bool owned) {
  // Adding an attachment again changes neither its place nor its ownership.
  if (attachment == nullptr || IsAttached(attachment)) return;
  // An attachment has one host at a time. The old host's ownership ends here, and the new `owned`
  // flag alone decides who deletes it.
  if (LAttachable* oldHost = attachment->GetOwnerHost()) oldHost->RemoveAttachment(attachment);
  auto position = std::find_if(attachments_.begin(), attachments_.end(),
                               [before](const Entry& entry) { return entry.attachment == before; });
  attachments_.insert(position, Entry{attachment, owned});
  attachment->SetOwnerHost(this);
}

void LAttachable::RemoveAttachment(LAttachment* attachment) {
  auto position =
      std::find_if(attachments_.begin(), attachments_.end(),
                   [attachment](const Entry& entry) { return entry.attachment == attachment; });
  if (position == attachments_.end()) return;
  attachments_.erase(position);
  attachment->SetOwnerHost(nullptr);
}

bool LAttachable::ExecuteAttachments(MessageT message, void* ioParam) {
  // An attachment may remove or delete attachments while it runs: work from a
  // copy and skip those that have gone.
  std::vector<LAttachment*> snapshot;
  snapshot.reserve(attachments_.size());
  for (const Entry& entry : attachments_) snapshot.push_back(entry.attachment);
  bool executeHost = true;
  for (LAttachment* attachment : snapshot) {
    // Execute stands before the && so that later attachments still run after one has answered
    // false; one such answer keeps the result false.
    if (IsAttached(attachment)) executeHost = attachment->Execute(message, ioParam) && executeHost;
  }
  return executeHost;
}

bool LAttachable::IsAttached(const LAttachment* attachment) const {
  return std::any_of(attachments_.begin(), attachments_.end(),
                     [attachment](const Entry& entry) { return entry.attachment == attachment; });
}
