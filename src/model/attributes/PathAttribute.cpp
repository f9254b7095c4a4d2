/*
 * Walks from the note up towards the root, putting each name in front; a null note gives the empty
 * text.
 */
#include "model/attributes/PathAttribute.h"

#include "model/notes/Node.h"
#include "model/values/StringValue.h"

const Value* PathAttribute::ValueFor(const Node* note) const {
  std::string path;
  for (const Node* step = note; step != nullptr && !step->IsRoot(); step = step->Father()) {
    path = "/" + step->Name() + path;
  }
  return Hold(StringValue::CreateFor(path));
}
