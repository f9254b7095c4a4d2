#include "document/TovraClipWriter.h"

#include <sstream>

#include "document/HypertextDoc.h"
#include "document/TovraWriter.h"
#include "document/WrittenClips.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"

namespace {
// The standing of the notes' document, and of the held notes among them.
DocumentStanding::Standing StandingOf(Hypertext& model, const NodeVector& notes) {
  auto* document = dynamic_cast<HypertextDoc*>(model.GetDocument());
  if (document == nullptr) return DocumentStanding::Standing::kReceived;
  return document->Standing().OfNotes(notes);
}

// Writes the clip, and keeps it as one this program wrote, with the standing
// of what it holds.
template <typename Notes>
void WriteKept(std::ostream& out, Hypertext& model, const Notes& notes,
               DocumentStanding::Standing standing) {
  std::ostringstream clip;
  TovraWriter(model).ToClip(clip, notes);
  const std::string text = clip.str();
  WrittenClips::Wrote(text, standing);
  out << text;
}
}  // namespace

void TovraClipWriter::ToClip(std::ostream& out, Node* note) {
  if (note == nullptr || note->GetHypertext() == nullptr) return;
  Hypertext& model = *note->GetHypertext();
  NodeVector notes;
  notes.Add(note);
  WriteKept<const Node*>(out, model, note, StandingOf(model, notes));
}

void TovraClipWriter::ToClip(std::ostream& out, const NodeVector& notes) {
  if (notes.empty() || (*notes.begin())->GetHypertext() == nullptr) return;
  Hypertext& model = *(*notes.begin())->GetHypertext();
  WriteKept(out, model, notes, StandingOf(model, notes));
}
