// The owner of a document's pending change notices, as the change guards see it:
// batches hold notices back and deliver them when they end, ignoring drops them.
#pragma once

#include <concepts>

class ChangeHolder {
 public:
  virtual ~ChangeHolder() = default;
  // Whether notices are being held back.
  virtual bool AccumulatingChanges() const = 0;
  // Holds notices back; turning it off delivers what is pending.
  virtual void AccumulateChanges(bool accumulate) = 0;
  // Holds notices back; turning it off delivers nothing.
  virtual void HoldChanges(bool hold) = 0;
  virtual bool IgnoringChanges() const = 0;
  // While on, notices are dropped.
  virtual void IgnoreChanges(bool ignore) = 0;
};

// A note (or anything) that knows the holder of its notices, possibly none.
template <typename T>
concept HasChangeHolder = requires(const T* note) {
  { note->GetChangeHolder() } -> std::convertible_to<ChangeHolder*>;
};
