/*
 * Takes the agent's grid places once as a list, then works through it over later calls by an index
 * that survives between them. Place comes first, Move repeats until it answers true, and Forget
 * makes ready for another round.
 */
#include "model/agents/AgentGrid.h"

#include "model/agents/Agent.h"
#include "model/agents/AgentSlice.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

void AgentGrid::Place(Node* agent) {
  EditingActions* editing = EditingActions::Installed();
  places_ = editing != nullptr ? editing->GridPlaces(agent, Agent::kGridSpacing)
                               : std::vector<EditingActions::GridPlace>{};
  next_ = 0;
  placed_ = true;
}

bool AgentGrid::Move(Node* agent, bool force, std::uint32_t sliceStart) {
  if (next_ == places_.size()) return true;
  const Hypertext* document = agent->GetHypertext();
  for (std::size_t moved = 0; next_ < places_.size() && (force || moved < kShare); ++moved) {
    const EditingActions::GridPlace& place = places_[next_++];
    // The listed notes are plain pointers kept across slices, so membership in the document is
    // tested before Father reads one.
    if (document->HasNode(place.note) && place.note->Father() == agent) {
      place.note->DoMoveTo(agent, place.x, place.y);
    }
    AgentSlice::Busy();
    if (!force && AgentSlice::Spent(sliceStart)) break;
  }
  // Unforced, even the call that moves the last alias answers false: 9000 places with time to
  // spare go 4000, 4000, 1000, and the fourth call answers true.
  return force;
}

void AgentGrid::Forget() {
  places_.clear();
  next_ = 0;
  placed_ = false;
}
