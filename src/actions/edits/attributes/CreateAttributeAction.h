// Defining a new user attribute as one undoable edit. Undo takes the definition
// out of the registry and hides it; redo shows the same definition again, so
// notes' values of it and every pointer to it stay good. A name that is
// already defined is not defined twice, and undo leaves that definition as it
// was: the edit did not make it.
#pragma once

#include <cstdint>
#include <string>

#include "actions/edits/notes/NodeAction.h"

class Attribute;

class CreateAttributeAction : public NodeAction {
 public:
  CreateAttributeAction(Hypertext* model, const std::string& name, std::int32_t type,
                        bool sequential, const std::string& defaultValue);

  // The definition shown by the last redo; null before the first.
  Attribute* GetDefinition() const { return definition_; }

 protected:
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  // A new definition in "User" with the action's default and flags; 'asrt'
  // when the registry cannot make one.
  Attribute* Define();
  // The document is marked changed and its windows are told.
  void Notify() const;

  Hypertext* model_;
  std::string name_;
  std::string default_;
  std::int32_t type_;
  bool sequential_;
  Attribute* definition_ = nullptr;
  // The name was defined before the edit.
  bool existed_ = false;
};
