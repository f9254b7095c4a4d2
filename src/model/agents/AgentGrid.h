// The grid a "CleanupAction" "grid" agent lays its aliases out in once they are
// made. The places are worked out in one slice and the aliases moved a share
// per slice after it, so that the sort and the map after each slice see only
// that share: tens of thousands of aliases moved at once held the program for
// half a second. The shares end where a whole clean-up would have put every
// alias; an alias that left the agent meanwhile is passed over, and any edit
// since sends the agent on another scan, which lays the grid out again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/seams/EditingActions.h"

class Node;

class AgentGrid {
 public:
  // Aliases moved in one slice at most: about as many as a slice makes.
  static constexpr std::size_t kShare = 4000;

  // Works out the places of the agent's aliases.
  void Place(Node* agent);
  // Whether the places are worked out (and not yet forgotten).
  bool Placed() const { return placed_; }
  // Moves the next share of aliases, stopping early when the slice begun at
  // `sliceStart` is spent; every one when forced. True when forced, and when
  // no alias was left to move: a share takes its slice.
  bool Move(Node* agent, bool force, std::uint32_t sliceStart);
  // Done with these places: the next scan works out its own.
  void Forget();

 private:
  std::vector<EditingActions::GridPlace> places_;
  std::size_t next_ = 0;
  bool placed_ = false;
};
