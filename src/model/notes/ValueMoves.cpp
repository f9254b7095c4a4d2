/*
 * Sums the entries moved in one process-wide atomic, so concurrent additions are not lost.
 */
#include "model/notes/ValueMoves.h"

#include <atomic>

namespace {
std::atomic<std::uint64_t> moves{0};
}  // namespace

void ValueMoves::Add(std::uint64_t entries) {
  moves.fetch_add(entries, std::memory_order_relaxed);
}

std::uint64_t ValueMoves::Count() {
  return moves.load(std::memory_order_relaxed);
}
