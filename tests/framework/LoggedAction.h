// An undoable action for tests that logs what is done to it and can be told
// to fail when it is done or undone.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "framework/commanders/LAction.h"

class LoggedAction : public LAction {
 public:
  LoggedAction(std::vector<std::string>& log, std::string name, std::int16_t descriptionIndex = 1)
      : LAction(1000, descriptionIndex), log_(log), name_(std::move(name)) {}
  ~LoggedAction() override { log_.push_back(name_ + " destroyed"); }

  bool failsToRedo = false;
  bool failsToUndo = false;
  bool postable = true;

  void Finalize() override { log_.push_back(name_ + " finalized"); }
  bool IsPostable() const override { return postable; }

 protected:
  void RedoSelf() override {
    log_.push_back(name_ + " done");
    if (failsToRedo) throw Failure::Code(kNilPointer, "no note");
  }
  void UndoSelf() override {
    log_.push_back(name_ + " undone");
    if (failsToUndo) throw Failure::Code(kAssertionFailed, "cannot undo");
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};
