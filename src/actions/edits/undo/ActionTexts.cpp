#include "actions/edits/undo/ActionTexts.h"

#include <string>
#include <vector>

#include "actions/edits/undo/CMultipleUndoer.h"
#include "actions/edits/notes/NodeAction.h"
#include "framework/commanders/StringLists.h"

namespace {

// What each description index does, in index order from 1; the bundle
// edits share the entries of the single-note edits of the same kind, and no
// two kinds of edit share one entry. The entries no edit uses read as the
// plain verb.
const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = {
      "Rename",
      "Color",
      "Move",
      "Delete",
      "New Note",
      "Duplicate",
      "New Link",
      "New Note",
      "Link Order",
      "Link Changes",
      "Delete Link",
      "Paste",
      "Promote",
      "Demote",
      "Cleanup",
      "Attribute Change",
      "New Attribute",
      "Delete Attribute",
      "",
      "Resize",
      "Attribute Edit",
      "",
      "New Agent",
      "Agent Changes",
      "Remove Attribute",
      "New Adornment",
      "Adornment Changes",
      "New Note",
      "Note Changes",
      "Border Color",
      "",
      "",
      "Hoist",
      "Unhoist",
      "Lock",
      "Make Alias",
      "Attribute Change",
      "Border Style",
      "Badge",
      "Shadow",
      "Shape",
      "Pattern",
      "Border Width",
      "Timeline Move",
      "Stamp",
  };
  return names;
}

std::vector<std::string> Texts(const std::string& verb) {
  std::vector<std::string> texts;
  for (const std::string& name : Names()) {
    texts.push_back(name.empty() ? verb : verb + " " + name);
  }
  return texts;
}

}  // namespace

void ActionTexts::Register() {
  StringLists::Register(NodeAction::kTextList, Texts("Redo"));
  StringLists::Register(ResIDT(NodeAction::kTextList + 1), Texts("Undo"));
  StringLists::Register(CMultipleUndoer::kCantRedoList, {"Can't Redo"});
  StringLists::Register(CMultipleUndoer::kCantUndoList, {"Can't Undo"});
}
