#include "document/TovraClipReader.h"

#include "document/TovraReader.h"
#include "foundation/seams/Warn.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"

Node* TovraClipReader::FromClip(const std::string& clip, Node* parent, Node* after,
                                NodeVector& made) {
  if (parent == nullptr) return nullptr;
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
