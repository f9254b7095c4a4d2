#include "model/attributes/AttributeEdits.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace {

// Counts by address, in a fixed table of atomics: an edit costs one relaxed
// addition, on whichever thread it is made. Definitions sharing a slot only
// make a kept order sort whole more often; the table is wide so that they
// seldom do.
constexpr std::size_t kCounts = 65536;
std::array<std::atomic<std::uint64_t>, kCounts> counts{};
std::atomic<std::uint64_t> every{0};

std::atomic<std::uint64_t>& CountOf(const Attribute* attribute) {
  const auto address = reinterpret_cast<std::uintptr_t>(attribute);
  return counts[((address >> 4) * 0x9E3779B97F4A7C15ULL >> 48) % kCounts];
}

}  // namespace

void AttributeEdits::Add(const Attribute* attribute) {
  if (attribute != nullptr) CountOf(attribute).fetch_add(1, std::memory_order_relaxed);
}

void AttributeEdits::AddToEvery() {
  every.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t AttributeEdits::Count(const Attribute* attribute) {
  if (attribute == nullptr) return 0;
  return CountOf(attribute).load(std::memory_order_relaxed) + every.load(std::memory_order_relaxed);
}
