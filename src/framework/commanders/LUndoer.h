// The undoer: an attachment of a commander (a document) that keeps the last
// posted action, so that the Undo command undoes it and then redoes it again.
// It hears three things of its host: posted actions (msg_PostAction, whose
// parameter is a std::unique_ptr<LAction>* it takes the action from), the
// status question for Undo (msg_CommandStatus) and the Undo command itself.
// The document's many-level undo stack derives from it.
#pragma once

#include <memory>
#include <string>

#include "framework/commanders/LAction.h"
#include "framework/commanders/LAttachment.h"

struct SCommandStatus;

class LUndoer : public LAttachment {
 public:
  // String list whose first entry is the Undo item's text when there is
  // nothing to undo.
  static constexpr ResIDT kCantUndoList = 151;

  LUndoer();
  // Discards the kept action without finalizing it.
  ~LUndoer() override;

  // Does the action and keeps it in place of the previous one, which is
  // finalized and discarded. A null action only discards the previous one.
  // An action that fails is finalized and discarded, the previous one kept,
  // and the failure goes on to the poster. An action that is not postable is
  // done, finalized and discarded at once.
  virtual void PostAction(std::unique_ptr<LAction> action);
  // Undoes the kept action, or redoes it when it is undone.
  virtual void ToggleAction();
  // Enables the Undo item when there is something to undo or redo and names
  // it after the action.
  virtual void FindUndoStatus(SCommandStatus& status);

  LAction* GetAction() const { return action_.get(); }

 protected:
  // Lets a new action take effect: one that can't be posted is done and
  // finalized at once (false); a failure finalizes it and goes on.
  static bool TakeEffect(LAction& action);
  void ExecuteSelf(MessageT message, void* ioParam) override;

 private:
  std::unique_ptr<LAction> action_;
};
