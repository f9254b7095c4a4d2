#include "document/TovraClipReader.h"

#include "document/HypertextDoc.h"
#include "document/TovraReader.h"
#include "document/WrittenClips.h"
#include "foundation/seams/Warn.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"

namespace {
// The standing of the document the notes are pasted into; null for a model
// without a document.
DocumentStanding* StandingOf(const Node& parent) {
  Hypertext* model = parent.GetHypertext();
  auto* document = dynamic_cast<HypertextDoc*>(model != nullptr ? model->GetDocument() : nullptr);
  return document != nullptr ? &document->Standing() : nullptr;
}
}  // namespace

Node* TovraClipReader::FromClip(const std::string& clip, Node* parent, Node* after,
                                NodeVector& made) {
  if (parent == nullptr) return nullptr;
  // From before anything of the clip exists in the document, so that nothing
  // it brings runs before the question.
  DocumentStanding::Receiving receiving(StandingOf(*parent), WrittenClips::StandingOf(clip));
  TovraReader reader(parent, after, false);
  if (!reader.Parse(clip)) {
    warn(reader.ErrorMessage());
    return nullptr;
  }
  NodeVector read;
  reader.GetNodeList(read);
  receiving.Brought(read);
  for (Node* note : read) made.Add(note);
  return reader.FirstNode();
}
