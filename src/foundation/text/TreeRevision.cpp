/*
 * Counts link changes of all trees in one atomic number, relaxed because it orders no other
 * memory.
 */
#include "foundation/text/TreeRevision.h"

#include <atomic>

namespace {
std::atomic<std::uint64_t> revision{1};
}  // namespace

std::uint64_t TreeRevision::Current() {
  return revision.load(std::memory_order_relaxed);
}

void TreeRevision::Relinked() {
  revision.fetch_add(1, std::memory_order_relaxed);
}
