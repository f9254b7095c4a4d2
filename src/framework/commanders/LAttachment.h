// An object attached to a host (a commander, later a pane) that hears the
// host's messages before the host handles them, and may stop the host from
// handling them. The document's undo stack is one: it takes the Undo and Redo
// commands and the posted actions of its document.
#pragma once

#include "framework/commanders/Commands.h"

class LAttachable;

class LAttachment {
 public:
  explicit LAttachment(MessageT message = msg_AnyMessage, bool executeHost = true);
  // Leaves the host it is attached to.
  virtual ~LAttachment();

  LAttachment(const LAttachment&) = delete;
  LAttachment& operator=(const LAttachment&) = delete;

  void SetMessage(MessageT message) { message_ = message; }
  MessageT GetMessage() const { return message_; }
  void SetExecuteHost(bool executeHost) { executeHost_ = executeHost; }
  bool GetExecuteHost() const { return executeHost_; }
  void SetOwnerHost(LAttachable* host) { ownerHost_ = host; }
  LAttachable* GetOwnerHost() const { return ownerHost_; }

  // Runs ExecuteSelf when the message is the one this attachment is for;
  // answers whether the host should handle the message too.
  bool Execute(MessageT message, void* ioParam);

 protected:
  // The attachment's work; it may change the execute-host flag to say whether
  // the host handles this message as well.
  virtual void ExecuteSelf(MessageT message, void* ioParam) = 0;

 private:
  MessageT message_;
  bool executeHost_;
  LAttachable* ownerHost_ = nullptr;
};
