#include "document/WrittenClips.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace {
struct Kept {
  std::mutex lock;
  std::deque<std::string> clips;
};

Kept& Clips() {
  static Kept kept;
  return kept;
}
}  // namespace

void WrittenClips::Wrote(const std::string& clip) {
  Kept& kept = Clips();
  const std::lock_guard<std::mutex> hold(kept.lock);
  kept.clips.push_back(clip);
  if (kept.clips.size() > kKept) kept.clips.pop_front();
}

bool WrittenClips::Holds(const std::string& clip) {
  Kept& kept = Clips();
  const std::lock_guard<std::mutex> hold(kept.lock);
  return std::find(kept.clips.begin(), kept.clips.end(), clip) != kept.clips.end();
}
