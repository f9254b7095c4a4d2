#include "document/TovraClipWriter.h"

#include <sstream>

#include "document/TovraWriter.h"
#include "document/WrittenClips.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"

namespace {
// Writes the clip, and keeps it as one this program wrote.
template <typename Notes>
void WriteKept(std::ostream& out, Hypertext& model, const Notes& notes) {
  std::ostringstream clip;
  TovraWriter(model).ToClip(clip, notes);
  const std::string text = clip.str();
  WrittenClips::Wrote(text);
  out << text;
}
}  // namespace

void TovraClipWriter::ToClip(std::ostream& out, Node* note) {
  if (note == nullptr || note->GetHypertext() == nullptr) return;
  WriteKept<const Node*>(out, *note->GetHypertext(), note);
}

void TovraClipWriter::ToClip(std::ostream& out, const NodeVector& notes) {
  if (notes.empty() || (*notes.begin())->GetHypertext() == nullptr) return;
  WriteKept(out, *(*notes.begin())->GetHypertext(), notes);
}
