// Raises a flag for a scope and lowers it when the scope ends, however it ends:
// the mark of work under way that must not start again inside itself.
#pragma once

class StFlag {
 public:
  explicit StFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~StFlag() { flag_ = false; }
  StFlag(const StFlag&) = delete;
  StFlag& operator=(const StFlag&) = delete;

 private:
  bool& flag_;
};
