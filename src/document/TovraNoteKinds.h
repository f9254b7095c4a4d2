// The note kinds of the program's model: the reader's agents, adornments and
// aliases are the model's real Agent, Adornment and AliasNode. Installed with
// the document format (TovraFormat::Install).
#pragma once

#include "document/NoteKinds.h"

class TovraNoteKinds : public NoteKinds {
 public:
  // Not started: the reader sets their values first.
  Node* MakeAgent(Node* parent, Node* after) override;
  Node* MakeAdornment(Node* parent, Node* after) override;
  Node* MakeAlias(Node* original) override;
};
