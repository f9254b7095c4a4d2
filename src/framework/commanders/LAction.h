// An undoable action: one edit that can be done, undone and done again. The
// poster makes it and posts it through a commander (LCommander::PostAction);
// from then on the undo stack that takes it owns it. Its menu texts are entry
// `descriptionIndex` of string list `stringListId` (the redo text) and of
// list `stringListId + 1` (the undo text).
#pragma once

#include <string>

#include "framework/commanders/Commands.h"

class LAction {
 public:
  LAction(ResIDT stringListId, std::int16_t descriptionIndex, bool alreadyDone = false);
  virtual ~LAction() = default;

  LAction(const LAction&) = delete;
  LAction& operator=(const LAction&) = delete;

  // Called once when the action leaves for good without being undone again.
  virtual void Finalize();
  // Does the action when it can be redone, then marks it done; a failure
  // leaves it as it was.
  virtual void Redo();
  // Undoes the action when it can be undone, then marks it not done; a
  // failure leaves it as it was.
  virtual void Undo();
  // An action that is not postable is done at once and never kept for undo.
  virtual bool IsPostable() const;
  virtual bool CanRedo() const;
  virtual bool CanUndo() const;
  virtual void GetDescription(std::string& redoText, std::string& undoText) const;

  // Does the action once and finalizes it, for actions that are not kept; a
  // failure is passed on after the action is finalized.
  void DoAndFinalize();
  // Finalizes an action whose doing failed; a second failure is dropped, so
  // that the first one is the one the poster hears of.
  void FinalizeAfterFailure() noexcept;

  bool IsDone() const { return done_; }
  ResIDT GetStringListId() const { return stringListId_; }
  std::int16_t GetDescriptionIndex() const { return descriptionIndex_; }

 protected:
  // The edit itself and its reversal.
  virtual void RedoSelf() = 0;
  virtual void UndoSelf() = 0;
  // For actions that do their edit while being built, and know only then
  // whether it was done.
  void SetDone(bool done) { done_ = done; }

 private:
  ResIDT stringListId_;
  std::int16_t descriptionIndex_;
  bool done_;
};
