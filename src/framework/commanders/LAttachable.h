// A host of attachments: it offers each message to its attachments, in the
// order they were added, before it handles the message itself. The host owns
// the attachments added as owned and deletes them when it goes.
#pragma once

#include <vector>

#include "framework/commanders/Commands.h"

class LAttachment;

class LAttachable {
 public:
  LAttachable() = default;
  virtual ~LAttachable();

  LAttachable(const LAttachable&) = delete;
  LAttachable& operator=(const LAttachable&) = delete;

  // Adds the attachment before `before` (at the end when null or not attached
  // here); with `owned` the host deletes it at its end.
  void AddAttachment(LAttachment* attachment, LAttachment* before = nullptr, bool owned = true);
  // Takes the attachment off without deleting it.
  void RemoveAttachment(LAttachment* attachment);

  // Offers the message to every attachment; answers whether the host should
  // handle it too (false once any attachment said so).
  bool ExecuteAttachments(MessageT message, void* ioParam);

 private:
  struct Entry {
    LAttachment* attachment;
    bool owned;
  };

  bool IsAttached(const LAttachment* attachment) const;

  std::vector<Entry> attachments_;
};
