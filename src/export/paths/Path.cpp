/*
 * Stores the name in one form, with the empty string for the untitled path, and works out the
 * notes afresh from the document's links at each request, so nothing here goes stale when links
 * change.
 */
#include "export/paths/Path.h"

#include <algorithm>
#include <list>

#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"

const std::string Path::untitled = "<untitled>";

std::string Path::Name() const {
  return name_.empty() ? untitled : name_;
}

void Path::SetName(const std::string& name) {
  name_ = name == untitled ? std::string() : name;
}

bool Path::IsNamed(const std::string& linkName) const {
  return linkName == untitled ? name_.empty() : linkName == name_;
}

// Each link puts its missing end beside the one already placed: a source
// before its destination, a destination after its source.
void Path::NodesOnPath(Hypertext* document, NodeVector& notes) const {
  std::list<Node*> order;
  if (document != nullptr && document->Links() != nullptr) {
    for (const Link* link : document->Links()->LinksOnPath(this, false)) {
      Node* source = link->SourceNode();
      Node* dest = link->DestNode();
      if (source == nullptr || dest == nullptr) continue;
      auto sourceAt = std::find(order.begin(), order.end(), source);
      // Links A to B, then C to B, then A to D give A B, then A C B, then A D C B.
      if (sourceAt == order.end())
        sourceAt = order.insert(std::find(order.begin(), order.end(), dest), source);
      // A link from a note to itself was placed just above, so the note enters once.
      if (std::find(order.begin(), order.end(), dest) == order.end())
        order.insert(std::next(sourceAt), dest);
    }
  }
  // Without a document or links the vector still ends up empty.
  notes.clear();
  for (Node* note : order) notes.push_back(note);
}
