// Changing one attribute of a note (of its original, for an alias) to a value
// given as text, as one undoable edit; the text "#default" takes the note's own
// value away so that the inherited or default value shows. A real change marks
// the note modified. Undo stores the old text as the note's own value, even
// where the value was inherited before.
#pragma once

#include <string>

#include "actions/edits/notes/NodeAction.h"
#include "foundation/changes/ChangeKinds.h"

class ChangeAttributeAction : public NodeAction {
 public:
  static constexpr const char* kDefault = "#default";
  // Raised with the attribute's own change facets.
  static constexpr ChangeMask kValueChanged = 0x100;

  ChangeAttributeAction(Node* note, const std::string& name, const std::string& value);

 protected:
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  void Notify();

  std::string newValue_;
  std::string oldValue_;
  std::string name_;
};
