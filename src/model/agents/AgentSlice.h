// The idle slice the agent scheduler and the agents it visits share, begun
// where the idle call began: an agent reached late in it stops early, so that
// their budgets never add up. An agent may end the slice, leaving the rest of
// its work to the next; a visit outside any slice has one of its own.
#pragma once

#include <cstdint>

class AgentSlice {
 public:
  // A slice ends once more than this many ticks have passed since it began.
  static constexpr std::uint32_t kTicks = 5;

  // The scheduler's slice, begun at `start` (in ticks), for this scope.
  explicit AgentSlice(std::uint32_t start);
  ~AgentSlice();
  AgentSlice(const AgentSlice&) = delete;
  AgentSlice& operator=(const AgentSlice&) = delete;

  // When the open slice began; the time now when none is open.
  static std::uint32_t Start();
  // Whether the slice begun at `start` has run out, or the open one was ended.
  static bool Spent(std::uint32_t start);
  // Ends the open slice early; nothing when none is open.
  static void End();
  // Marks the open slice as having done agents' work.
  static void Busy();
  // Whether the open slice has done no agents' work yet; true when none is open.
  static bool Fresh();

 private:
  std::uint32_t start_;
  bool ended_ = false;
  bool busy_ = false;
  AgentSlice* outer_;
  static inline AgentSlice* sOpen = nullptr;
};
