#include "document/TovraClipWriter.h"

#include "document/TovraWriter.h"
#include "model/notes/Node.h"

void TovraClipWriter::ToClip(std::ostream& out, Node* note) {
  if (note == nullptr || note->GetHypertext() == nullptr) return;
  TovraWriter(*note->GetHypertext()).ToClip(out, note);
}
