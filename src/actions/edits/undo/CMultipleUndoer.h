// The document's undo stack: every action posted to the document since it was
// opened or last saved, oldest first, with the place of the newest one that is
// done. Undo undoes the actions one by one, newest first; Redo does them again
// in order; posting a new action drops the undone ones after the place.
// Posting a null action empties the stack (the document does so when it is
// saved, reverted or closed). The stack owns its actions and destroys them
// newest first.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/commanders/LUndoer.h"

class CMultipleUndoer : public LUndoer {
 public:
  // String list whose first entry is the Redo item's text when there is
  // nothing to redo.
  static constexpr ResIDT kCantRedoList = 150;

  CMultipleUndoer() = default;
  // Destroys every action, newest first.
  ~CMultipleUndoer() override;

  // Does the action and keeps it as the newest, dropping the undone actions;
  // a null action empties the stack. An action whose doing fails is finalized
  // and destroyed and the failure goes on to the poster, the stack unchanged;
  // an action that is not postable is done, finalized and destroyed at once.
  void PostAction(std::unique_ptr<LAction> action) override;
  // The Undo item: enabled and named after the action that Undo would undo.
  void FindUndoStatus(SCommandStatus& status) override;
  // The Redo item: enabled and named after the action that Redo would redo.
  virtual void FindRedoStatus(SCommandStatus& status);
  // Undoes the newest done action; nothing when there is none. A failure goes
  // on to the caller with the stack as it was.
  virtual void UndoAction();
  // Does the oldest undone action again; nothing when there is none.
  virtual void RedoAction();

  // Destroys the actions at positions `from` to `to` (from 1; clipped to the
  // list), newest first, without finalizing them. The place is left alone.
  void ClearActionList(std::size_t from, std::size_t to);

  std::size_t Count() const { return actions_.size(); }
  // The position (from 1) of the newest done action; 0 when none is.
  std::size_t Index() const { return index_; }
  // The action at a position (from 1); null outside the list.
  LAction* ActionAt(std::size_t position) const;

 protected:
  void ExecuteSelf(MessageT message, void* ioParam) override;

 private:
  std::vector<std::unique_ptr<LAction>> actions_;
  std::size_t index_ = 0;
};
