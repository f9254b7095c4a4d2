// A listener hears the messages of the broadcasters it was added to, through
// ListenToMessage. Listening can be switched off; a listener that is not
// listening hears nothing.
#pragma once

#include <vector>

#include "framework/commanders/Commands.h"

class LBroadcaster;

class LListener {
 public:
  LListener() = default;
  // Leaves every broadcaster it listens to.
  virtual ~LListener();

  LListener(const LListener&) = delete;
  LListener& operator=(const LListener&) = delete;

  virtual void ListenToMessage(MessageT message, void* ioParam) = 0;

  void StartListening() { listening_ = true; }
  void StopListening() { listening_ = false; }
  bool IsListening() const { return listening_; }

 private:
  friend class LBroadcaster;

  std::vector<LBroadcaster*> broadcasters_;
  bool listening_ = true;
};
