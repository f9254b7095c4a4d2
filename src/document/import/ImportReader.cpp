#include "document/import/ImportReader.h"

#include <memory>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

void ImportReader::Refuse(const std::string& reason) {
  problem_ = reason;
  throw Failure::Code(kNilPointer, reason);
}

void ImportReader::WalkOutline(const XMLItem* item, Node* top, const MakeChild& make,
                               const std::function<void(Node*)>& closed) {
  struct Level {
    const XMLItem* next;
    Node* note;
    Node* last;
  };
  std::vector<Level> levels{{item->Son(), top, nullptr}};
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next == nullptr) {
      closed(level.note);
      levels.pop_back();
      continue;
    }
    const XMLItem* child = level.next;
    level.next = child->Brother();
    if (Node* made = make(child, level.note, level.last)) {
      level.last = made;
      levels.push_back({child->Son(), made, nullptr});
    }
  }
}

Node* ImportReader::PlaceNewNote(Node* parent, Node* after, const char* noParent) {
  ThrowIfNil(parent, noParent);
  Hypertext* model = ThrowIfNil(parent->GetHypertext(), "the parent has no document");
  std::unique_ptr<Node> made = model->MakeNode();
  Node* note = ThrowIfNil(made.get(), "no note made");
  note->DoMoveToInternal(parent, after, 0, 0);
  return made.release();
}
