#include "document/TovraClipReader.h"

#include "document/TovraReader.h"
#include "document/WrittenClips.h"
#include "foundation/seams/Warn.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "model/seams/DocumentServices.h"

namespace {
// Before anything of the clip exists in the document, so that nothing it
// brings runs before the question.
void Receive(const Node& parent) {
  Hypertext* model = parent.GetHypertext();
  DocumentServices* document = model != nullptr ? model->GetDocument() : nullptr;
  if (document != nullptr) document->Received();
}
}  // namespace

Node* TovraClipReader::FromClip(const std::string& clip, Node* parent, Node* after,
                                NodeVector& made) {
  if (parent == nullptr) return nullptr;
  if (!WrittenClips::Holds(clip)) Receive(*parent);
  TovraReader reader(parent, after, false);
  if (!reader.Parse(clip)) {
    warn(reader.ErrorMessage());
    return nullptr;
  }
  NodeVector read;
  reader.GetNodeList(read);
  for (Node* note : read) made.Add(note);
  return reader.FirstNode();
}
