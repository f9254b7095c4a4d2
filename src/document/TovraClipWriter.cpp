#include "document/TovraClipWriter.h"

#include "document/TovraWriter.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"

void TovraClipWriter::ToClip(std::ostream& out, Node* note) {
  if (note == nullptr || note->GetHypertext() == nullptr) return;
  TovraWriter(*note->GetHypertext()).ToClip(out, note);
}

void TovraClipWriter::ToClip(std::ostream& out, const NodeVector& notes) {
  if (notes.empty() || (*notes.begin())->GetHypertext() == nullptr) return;
  TovraWriter(*(*notes.begin())->GetHypertext()).ToClip(out, notes);
}
