// Renaming an attribute definition and changing its type, default and
// sequential flag as one undoable edit. Notes' own values follow the renamed
// definition; a change of type converts each note's own value through its
// text form (values inherited or defaulted are left alone). Undo applies the
// old name, default, flag and type the same way.
#pragma once

#include <cstdint>
#include <string>

#include "actions/edits/notes/NodeAction.h"
#include "foundation/changes/ChangeKinds.h"

class Attribute;

class EditAttributeAction : public NodeAction {
 public:
  // The notice of an edit of a definition, which marks the document changed:
  // display, text, the document's definitions and map appearance, since the
  // attribute may have shown in any of them.
  static constexpr ChangeMask kDefinitionChanged = 0x305;

  EditAttributeAction(Hypertext* model, Attribute* definition, const std::string& newName,
                      std::int32_t newType, bool newSequential, const std::string& newDefault);

  // Converts the own values of the definition held by the note, its
  // descendants and its following siblings (and theirs) to the type. 'asrt'
  // for a null note or definition.
  virtual void UpdateAttributeValues(Node* note, Attribute* definition, std::int32_t type);

 protected:
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  struct Shape {
    std::string name;
    std::string defaultValue;
    std::int32_t type;
    bool sequential;
  };
  // Gives the definition the shape; `from` is the type it has now.
  void Apply(const Shape& shape, std::int32_t from);

  Hypertext* model_;
  Attribute* definition_;
  Shape old_;
  Shape new_;
};
