// Changing a note's colour as one undoable edit, either by colour value or by
// colour name; undo gives back the old colour the same way it was chosen.
#pragma once

#include <string>

#include "actions/edits/notes/NodeAction.h"
#include "foundation/drawing/PColor.h"

class NodeColorAction : public NodeAction {
 public:
  NodeColorAction(Node* note, const PColor& color);
  NodeColorAction(Node* note, const std::string& colorName);

 protected:
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  void Paint(const RGBColor& color, const std::string& name);

  RGBColor oldColor_;
  RGBColor newColor_;
  std::string oldName_;
  std::string newName_;
  bool byName_;
};
