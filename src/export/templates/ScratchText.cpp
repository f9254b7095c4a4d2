#include "export/templates/ScratchText.h"

#include <vector>

namespace {
// A buffer that grew larger than this is let go rather than kept.
constexpr std::size_t kKeptCapacity = 1 << 16;

struct Pool {
  std::vector<std::string> spare;
  // Buffers lent now: the spare list always has room for all of them, so that
  // giving one back never allocates.
  std::size_t lent = 0;
};

Pool& ThePool() {
  thread_local Pool pool;
  return pool;
}
}  // namespace

ScratchText::ScratchText() {
  Pool& pool = ThePool();
  pool.spare.reserve(pool.spare.size() + pool.lent + 1);
  ++pool.lent;
  if (pool.spare.empty()) return;
  text_ = std::move(pool.spare.back());
  pool.spare.pop_back();
  text_.clear();
}

ScratchText::~ScratchText() {
  Pool& pool = ThePool();
  --pool.lent;
  if (text_.capacity() <= kKeptCapacity) pool.spare.push_back(std::move(text_));
}
