// Makes one listener deaf for a block, so that controls the code itself sets do
// not come back as if the user had changed them. Guards nest: only the guard
// that found the listener listening switches it back on.
#pragma once

class LListener;

class StDontListen {
 public:
  explicit StDontListen(LListener* listener);
  virtual ~StDontListen();

  StDontListen(const StDontListen&) = delete;
  StDontListen& operator=(const StDontListen&) = delete;

 private:
  LListener* listener_;
  bool wasListening_;
};
