// The note commands of the text windows that depend on the window: Explode
// splits the note's text into new notes (Exploder) and then has the note
// shown again.
#pragma once

#include "views/CommandPolicy.h"

class TextCommandPolicy : public CommandPolicy {
 public:
  using CommandPolicy::CommandPolicy;
  void Explode(Node* note) override;
};
