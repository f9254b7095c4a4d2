/*
 * Runs a temporary Exploder on this policy's view, then reports the note as changed.
 */
#include "textwindow/TextCommandPolicy.h"

#include "model/notes/Node.h"
#include "textwindow/Exploder.h"
#include "views/HypertextView.h"

void TextCommandPolicy::Explode(Node* note) {
  Exploder(GetView()).DoExplode(note);
  if (note != nullptr) note->Changed(0x04);
}
