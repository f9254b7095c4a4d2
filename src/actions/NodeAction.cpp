/*
 * Gives an action its note, taking an alias's original instead, so the edit reaches the original;
 * null stays null.
 */
#include "actions/NodeAction.h"

#include "model/notes/Node.h"

namespace {

Node* OriginalOf(Node* note) {
  return note != nullptr && note->IsAlias() ? note->GetOriginal() : note;
}

}  // namespace

NodeAction::NodeAction(Node* note, std::int16_t descriptionIndex, bool alreadyDone)
    : LAction(kTextList, descriptionIndex, alreadyDone), note_(OriginalOf(note)) {}
