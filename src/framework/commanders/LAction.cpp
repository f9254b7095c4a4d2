/*
 * Keeps one edit moving between done and not done. The done flag decides which of Redo and Undo
 * may run the subclass's edit, and it changes only after that edit returns, so an exception leaves
 * it untouched.
 */
#include "framework/commanders/LAction.h"

#include <new>

#include "foundation/core/Failure.h"
#include "foundation/seams/ReportException.h"
#include "framework/commanders/StringLists.h"

LAction::LAction(ResIDT stringListId, std::int16_t descriptionIndex, bool alreadyDone)
    : stringListId_(stringListId), descriptionIndex_(descriptionIndex), done_(alreadyDone) {}

void LAction::Finalize() {}

void LAction::Redo() {
  if (CanRedo()) RedoSelf();
  done_ = true;
}

void LAction::Undo() {
  if (CanUndo()) UndoSelf();
  done_ = false;
}

bool LAction::IsPostable() const {
  return true;
}

bool LAction::CanRedo() const {
  return !done_;
}

bool LAction::CanUndo() const {
  return done_;
}

void LAction::DoAndFinalize() {
  try {
    Redo();
  } catch (...) {
    FinalizeAfterFailure();
    throw;
  }
  // This stands outside the try block so that a failure in finalizing is not answered by
  // finalizing a second time.
  Finalize();
}

void LAction::FinalizeAfterFailure() noexcept {
  // The first failure is on its way to the caller; this one is told here.
  try {
    Finalize();
  } catch (const Failure&) {
    ReportCurrentException();
  } catch (const std::bad_alloc&) {
    ReportCurrentException();
  }
}

void LAction::GetDescription(std::string& redoText, std::string& undoText) const {
  // An action with list 200 and entry 3 takes its redo text from entry 3 of list 200 and its undo
  // text from entry 3 of list 201.
  redoText = StringLists::Get(stringListId_, descriptionIndex_);
  undoText = StringLists::Get(ResIDT(stringListId_ + 1), descriptionIndex_);
}
