// What the agent scheduler asks of the document object that owns it: the model
// whose notes it visits, and the notes changed since agents last looked, which
// every agent is handed.
#pragma once

#include "model/notes/NodeVector.h"

class Hypertext;

class AgentDocument {
 public:
  virtual ~AgentDocument() = default;
  // Null while the document has no model.
  virtual Hypertext* GetHypertext() const = 0;
  virtual NodeVector ChangedNotes() const = 0;
};
