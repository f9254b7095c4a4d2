/*
 * Climbs from the note through its fathers, refusing at the first container that withholds its
 * children and never asking the root; PageFor repeats the climb for an alias's original.
 */
#include "model/notes/ExportedPages.h"

#include "model/notes/Node.h"

bool ExportedPages::HasPage(const Node* note) {
  if (note == nullptr || !note->CanBeExported()) return false;
  for (const Node* parent = note->Father(); parent != nullptr && !parent->Tree::IsRoot();
       parent = parent->Father()) {
    if (!parent->CanExportChildren()) return false;
  }
  return true;
}

const Node* ExportedPages::PageFor(const Node* note) {
  if (note == nullptr || HasPage(note)) return note;
  const Node* original = note->GetOriginal();
  return original != note && HasPage(original) ? original : nullptr;
}
