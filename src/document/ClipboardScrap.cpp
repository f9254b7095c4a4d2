/*
 * Turns notes into clipboard records and back through the writer and the reader, and makes a
 * failed read leave nothing behind: Read remembers which children the parent had, and when the
 * reader raises a Failure it deletes the ones that came since.
 */
#include "document/ClipboardScrap.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "document/ClipboardReader.h"
#include "document/ClipboardWriter.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/Warn.h"
#include "model/notes/Node.h"

Bytes ClipboardScrap::Write(const Node* note) {
  return ClipboardWriter(note).Get();
}

Node* ClipboardScrap::Read(const Bytes& scrap, Node* parent, Node* after) {
  if (parent == nullptr) return nullptr;
  std::unordered_set<const Node*> before;
  for (const Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
    before.insert(child);
  }
  try {
    return ClipboardReader(&scrap, parent, after).Result();
  } catch (const Failure& failure) {
    // Gathered first and deleted afterwards, since deleting a note during the walk would cut the
    // Brother chain being followed.
    std::vector<Node*> read;
    for (Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
      if (before.count(child) == 0) read.push_back(child);
    }
    StChanges batch(parent);
    for (Node* note : read) delete note;
    warn(std::string("The notes on the clipboard cannot be pasted: ") + failure.what());
    return nullptr;
  }
}
