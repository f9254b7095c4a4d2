#include "foundation/changes/DocumentEdits.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace {
std::atomic<std::uint64_t> edits{0};
std::atomic<std::uint64_t> others{0};

// Read from the threads that evaluate beside the main one.
struct ValueCounts {
  std::mutex mutex;
  std::unordered_map<const void*, std::uint64_t> counts;
};

ValueCounts& Values() {
  static ValueCounts values;
  return values;
}

// The definition the innermost ValuesEdit living on this thread is for; null
// outside one and inside a Reaction.
thread_local const void* editing = nullptr;
}  // namespace

void DocumentEdits::Add() {
  edits.fetch_add(1, std::memory_order_relaxed);
  if (editing == nullptr) others.fetch_add(1, std::memory_order_relaxed);
}

void DocumentEdits::AddOther() {
  edits.fetch_add(1, std::memory_order_relaxed);
  others.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t DocumentEdits::Count() {
  return edits.load(std::memory_order_relaxed);
}

std::uint64_t DocumentEdits::OtherCount() {
  return others.load(std::memory_order_relaxed);
}

std::uint64_t DocumentEdits::ValueCount(const void* definition) {
  ValueCounts& values = Values();
  const std::lock_guard lock(values.mutex);
  const auto found = values.counts.find(definition);
  return found != values.counts.end() ? found->second : 0;
}

DocumentEdits::ValuesEdit::ValuesEdit(const void* definition) : outer_(editing) {
  edits.fetch_add(1, std::memory_order_relaxed);
  ValueCounts& values = Values();
  {
    const std::lock_guard lock(values.mutex);
    ++values.counts[definition];
  }
  editing = definition;
}

DocumentEdits::ValuesEdit::~ValuesEdit() {
  editing = outer_;
}

DocumentEdits::Reaction::Reaction() : outer_(editing) {
  editing = nullptr;
}

DocumentEdits::Reaction::~Reaction() {
  editing = outer_;
}
