/*
 * Sends reads, writes and removals to the note GetOriginal answers, then reports each change to
 * that note's document.
 */
#include "model/attributes/NameAttribute.h"

#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

const Value* NameAttribute::ValueFor(const Node* note) const {
  return BasicAttribute::ValueFor(note != nullptr ? note->GetOriginal() : nullptr);
}

void NameAttribute::Set(Node* note, OwnedValue value) const {
  Node* original = note != nullptr ? note->GetOriginal() : nullptr;
  BasicAttribute::Set(original, std::move(value));
  // Comes after the base call, so the document hears of the change once it is made; a null note
  // ends in Renamed without effect.
  Renamed(original);
}

void NameAttribute::Remove(Node* note) const {
  Node* original = note != nullptr ? note->GetOriginal() : nullptr;
  BasicAttribute::Remove(original);
  Renamed(original);
}

void NameAttribute::Renamed(Node* note) {
  Hypertext* document = note != nullptr ? note->GetHypertext() : nullptr;
  // A note not yet listed is read with the names when it is.
  if (document != nullptr && document->HasNode(note)) document->Renamed(note);
}
