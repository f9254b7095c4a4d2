// A broadcaster sends messages (a number and an argument whose meaning the
// number gives) to the listeners added to it, in the order they were added.
// Broadcasting can be switched off; a broadcaster that is not broadcasting sends
// nothing. Listeners may come and go, and the broadcaster itself may be
// deleted, while a message is being sent.
#pragma once

#include <memory>
#include <vector>

#include "framework/commanders/Commands.h"

class LListener;

class LBroadcaster {
 public:
  LBroadcaster();
  // Leaves every listener it had.
  virtual ~LBroadcaster();

  LBroadcaster(const LBroadcaster&) = delete;
  LBroadcaster& operator=(const LBroadcaster&) = delete;

  // A listener added twice hears each message once.
  void AddListener(LListener* listener);
  void RemoveListener(LListener* listener);
  bool HasListener(const LListener* listener) const;

  void StartBroadcasting() { broadcasting_ = true; }
  void StopBroadcasting() { broadcasting_ = false; }
  bool IsBroadcasting() const { return broadcasting_; }

  // Sends the message to every listener that is listening.
  void BroadcastMessage(MessageT message, void* ioParam = nullptr);

 private:
  friend class LListener;

  std::vector<LListener*> listeners_;
  bool broadcasting_ = true;
  // Tells a running broadcast that the broadcaster has been deleted.
  std::shared_ptr<bool> alive_;
};
