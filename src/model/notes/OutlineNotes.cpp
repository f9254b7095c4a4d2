#include "model/notes/OutlineNotes.h"

#include <cstdint>

#include "foundation/text/TreeRevision.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {
// One document's list at a time. A document is never destroyed, nor another
// made where it stood, without notes unhooked or linked, which moves the
// revision; a root replaced whole gives another first note.
struct Kept {
  const Hypertext* document = nullptr;
  const Node* first = nullptr;
  std::uint64_t revision = 0;
  NodeVector notes;
};
}  // namespace

const NodeVector& OutlineNotes::Of(const Hypertext& document) {
  thread_local Kept kept;
  Node* const first = document.FirstNode();
  if (kept.document != &document || kept.first != first ||
      kept.revision != TreeRevision::Current()) {
    kept.notes.clear();
    for (Node* at = first; at != nullptr; at = at->Next()) kept.notes.push_back(at);
    kept.document = &document;
    kept.first = first;
    kept.revision = TreeRevision::Current();
  }
  return kept.notes;
}
