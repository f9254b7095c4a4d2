// The action of the empty text: it does nothing and is not valid.
#pragma once

#include "model/agents/Action.h"

class NoAction : public Action {
 public:
  void Apply(Node* note, const std::vector<std::string>& groups) override;
  bool IsValid() const override;
};
