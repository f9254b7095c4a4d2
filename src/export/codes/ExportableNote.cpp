/*
 * Tests for null first, so callers may pass a missing note.
 */
#include "export/codes/ExportableNote.h"

#include "model/notes/Node.h"

bool ExportableNote(const Node* note) {
  return note != nullptr && !note->IsAdornment() && note->IsExportable() && note->CanBeExported();
}
