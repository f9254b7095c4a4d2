// Makes one broadcaster mute for a block, so that a control the code itself
// sets tells nobody. Guards nest: only the guard that found the broadcaster
// broadcasting switches it back on.
#pragma once

class LBroadcaster;

class StDontBroadcast {
 public:
  explicit StDontBroadcast(LBroadcaster* broadcaster);
  virtual ~StDontBroadcast();

  StDontBroadcast(const StDontBroadcast&) = delete;
  StDontBroadcast& operator=(const StDontBroadcast&) = delete;

 private:
  LBroadcaster* broadcaster_;
  bool wasBroadcasting_;
};
