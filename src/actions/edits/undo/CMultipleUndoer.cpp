/*
 * Keeps the actions in a vector with index_ as the border: positions 1 to index_ are done, later
 * ones undone. ExecuteSelf receives the commands and passes them to the status, post, undo and
 * redo methods. With five actions and index_ at 3, Undo works on action 3 and Redo on action 4,
 * while a post destroys actions 5 and 4 and puts the new one at position 4.
 */
#include "actions/edits/undo/CMultipleUndoer.h"

#include <limits>
#include <string>
#include <utility>

#include "framework/commanders/LCommander.h"
#include "framework/commanders/StringLists.h"

namespace {

constexpr std::size_t kLargest = std::numeric_limits<std::size_t>::max();

bool IsRedo(CommandT command) {
  return command == cmd_Redo || command == cmd_RedoFourChar;
}

}  // namespace

CMultipleUndoer::~CMultipleUndoer() {
  ClearActionList(1, kLargest);
}

void CMultipleUndoer::PostAction(std::unique_ptr<LAction> action) {
  LCommander::SetUpdateCommandStatus(true);
  if (action == nullptr) {
    ClearActionList(1, kLargest);
    // ClearActionList leaves index_ alone, so without this reset it would point past the end of
    // the emptied list.
    index_ = 0;
    return;
  }
  // This runs before the undone actions are dropped, so an action that is not to be kept costs the
  // user no redo steps.
  if (!TakeEffect(*action)) return;
  ClearActionList(index_ + 1, kLargest);
  actions_.push_back(std::move(action));
  index_ = actions_.size();
}

void CMultipleUndoer::FindUndoStatus(SCommandStatus& status) {
  LAction* action = ActionAt(index_);
  std::string redoText;
  std::string undoText;
  if (action != nullptr && action->CanUndo()) {
    action->GetDescription(redoText, undoText);
    *status.enabled = true;
    *status.name = undoText;
  } else {
    *status.enabled = false;
    *status.name = StringLists::Get(kCantUndoList, 1);
  }
}

void CMultipleUndoer::FindRedoStatus(SCommandStatus& status) {
  LAction* action = ActionAt(index_ + 1);
  std::string redoText;
  std::string undoText;
  if (action != nullptr && action->CanRedo()) {
    action->GetDescription(redoText, undoText);
    *status.enabled = true;
    *status.name = redoText;
  } else {
    *status.enabled = false;
    *status.name = StringLists::Get(kCantRedoList, 1);
  }
}

void CMultipleUndoer::UndoAction() {
  LAction* action = ActionAt(index_);
  if (action == nullptr || !action->CanUndo()) return;
  action->Undo();
  --index_;
  LCommander::SetUpdateCommandStatus(true);
}

void CMultipleUndoer::RedoAction() {
  LAction* action = ActionAt(index_ + 1);
  if (action == nullptr || !action->CanRedo()) return;
  action->Redo();
  // The place advances only after Redo returns; if it throws, the action still counts as undone.
  ++index_;
  LCommander::SetUpdateCommandStatus(true);
}

void CMultipleUndoer::ClearActionList(std::size_t from, std::size_t to) {
  if (from < 1) from = 1;
  if (to > actions_.size()) to = actions_.size();
  // Since `from` is at least 1, the unsigned position ends the loop at 0 before position - 1 could
  // wrap; going downwards keeps the lower positions valid after each erase.
  for (std::size_t position = to; position >= from && position >= 1; --position) {
    // The slot goes first, so that the action's destructor sees a list
    // without it.
    std::unique_ptr<LAction> action = std::move(actions_[position - 1]);
    actions_.erase(actions_.begin() + std::ptrdiff_t(position - 1));
    action.reset();
  }
}

LAction* CMultipleUndoer::ActionAt(std::size_t position) const {
  if (position < 1 || position > actions_.size()) return nullptr;
  return actions_[position - 1].get();
}

void CMultipleUndoer::ExecuteSelf(MessageT message, void* ioParam) {
  SetExecuteHost(false);
  if (message == msg_CommandStatus) {
    auto& status = *static_cast<SCommandStatus*>(ioParam);
    if (status.command == cmd_Undo) {
      FindUndoStatus(status);
    } else if (IsRedo(status.command)) {
      FindRedoStatus(status);
    } else {
      SetExecuteHost(true);
    }
  } else if (message == msg_PostAction) {
    // Moving out of the poster's pointer leaves it null, as the action now belongs to the stack.
    PostAction(std::move(*static_cast<std::unique_ptr<LAction>*>(ioParam)));
  } else if (message == cmd_Undo) {
    UndoAction();
  } else if (IsRedo(message)) {
    RedoAction();
  } else {
    SetExecuteHost(true);
  }
}
