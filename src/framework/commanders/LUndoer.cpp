/*
 * Gives its host one level of undo by keeping a single action in action_. ExecuteSelf receives the
 * host's messages, passes the three it knows to the virtual methods, and tells through
 * SetExecuteHost whether the host should still act. The kept action's own CanUndo and CanRedo
 * decide which way the next Undo command goes.
 */
#include "framework/commanders/LUndoer.h"

#include <utility>

#include "framework/commanders/LCommander.h"
#include "framework/commanders/StringLists.h"

LUndoer::LUndoer() : LAttachment(msg_AnyMessage) {}

LUndoer::~LUndoer() = default;

void LUndoer::PostAction(std::unique_ptr<LAction> action) {
  LCommander::SetUpdateCommandStatus(true);
  if (action == nullptr) {
    if (action_ != nullptr) std::exchange(action_, nullptr)->Finalize();
    return;
  }
  // A failing action leaves by exception here, before action_ has been touched.
  if (!TakeEffect(*action)) return;
  // The new action is in place before the old one is finalized, so a failure in Finalize does not
  // lose it.
  std::unique_ptr<LAction> previous = std::exchange(action_, std::move(action));
  if (previous != nullptr) previous->Finalize();
}

void LUndoer::ToggleAction() {
  if (action_ == nullptr) return;
  if (action_->CanUndo()) {
    action_->Undo();
  } else if (action_->CanRedo()) {
    action_->Redo();
  }
  LCommander::SetUpdateCommandStatus(true);
}

void LUndoer::FindUndoStatus(SCommandStatus& status) {
  std::string redoText;
  std::string undoText;
  if (action_ != nullptr) action_->GetDescription(redoText, undoText);
  if (action_ != nullptr && action_->CanUndo()) {
    *status.enabled = true;
    *status.name = undoText;
  } else if (action_ != nullptr && action_->CanRedo()) {
    *status.enabled = true;
    *status.name = redoText;
  } else {
    *status.enabled = false;
    *status.name = StringLists::Get(kCantUndoList, 1);
  }
}

void LUndoer::ExecuteSelf(MessageT message, void* ioParam) {
  // Switched off before the work, so the host stays out even if a handler throws. Status questions
  // about other commands reach the last branch and go on to the host.
  SetExecuteHost(false);
  if (message == msg_PostAction) {
    PostAction(std::move(*static_cast<std::unique_ptr<LAction>*>(ioParam)));
  } else if (message == msg_CommandStatus &&
             static_cast<SCommandStatus*>(ioParam)->command == cmd_Undo) {
    FindUndoStatus(*static_cast<SCommandStatus*>(ioParam));
  } else if (message == cmd_Undo) {
    ToggleAction();
  } else {
    SetExecuteHost(true);
  }
}

bool LUndoer::TakeEffect(LAction& action) {
  if (!action.IsPostable()) {
    action.DoAndFinalize();
    return false;
  }
  try {
    // Redo also does the action the first time.
    action.Redo();
  } catch (...) {
    action.FinalizeAfterFailure();
    throw;
  }
  return true;
}
