/*
 * Two process-wide counters and a per-thread flag sort edits: outside a definition's ValuesEdit,
 * or within a Reaction, Add moves both counters. Relaxed order is enough because callers only
 * compare counts; a count publishes no note data to other threads.
 */
#include "foundation/changes/DocumentEdits.h"

#include <atomic>

namespace {
std::atomic<std::uint64_t> edits{0};
std::atomic<std::uint64_t> others{0};

// Whether the innermost of ValuesEdit and Reaction living on this thread is
// a ValuesEdit of a definition.
thread_local bool editing = false;
}  // namespace

void DocumentEdits::Add() {
  edits.fetch_add(1, std::memory_order_relaxed);
  if (!editing) others.fetch_add(1, std::memory_order_relaxed);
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

DocumentEdits::ValuesEdit::ValuesEdit(ValueCount* definition) : outer_(editing) {
  edits.fetch_add(1, std::memory_order_relaxed);
  if (definition != nullptr) definition->Add();
  editing = definition != nullptr;
}

DocumentEdits::ValuesEdit::~ValuesEdit() {
  // Puts back the enclosing guard's flag, so guards must end on their own thread, in reverse order
  // of making.
  editing = outer_;
}

DocumentEdits::Reaction::Reaction() : outer_(editing) {
  editing = false;
}

DocumentEdits::Reaction::~Reaction() {
  editing = outer_;
}
