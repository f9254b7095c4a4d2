/*
 * Keeps a process-wide atomic count; relaxed order makes each addition atomic but orders no other
 * memory.
 */
#include "model/notes/PrototypeEdits.h"

#include <atomic>

namespace {
std::atomic<std::uint64_t> edits{0};
}  // namespace

void PrototypeEdits::Add() {
  edits.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t PrototypeEdits::Count() {
  return edits.load(std::memory_order_relaxed);
}
