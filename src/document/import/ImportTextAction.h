// The import of structured text into a note (ImportManager) as one undoable
// edit: undo takes away the notes the import made (hiding them) and gives the
// note back its text, values and prototype; redo puts the same notes back and
// the imported values again. Attribute definitions the import created stay.
#pragma once

#include <string>
#include <vector>

#include "actions/edits/notes/NodeAction.h"
#include "actions/edits/notes/NoteSnapshot.h"

class ImportTextAction : public NodeAction {
 public:
  ImportTextAction(Node* target, std::string text);
  // Destroys the notes it made when the import stands undone.
  ~ImportTextAction() override;

  // Builds the import of the text into the note and posts it to the note's
  // document, whose undo stack then owns it.
  static void Post(Node* target, const std::string& text);

 protected:
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  // A note the import made, and where it stood.
  struct Made {
    Node* note;
    Node* elder;
    double x;
    double y;
  };

  void Import();

  std::string text_;
  bool firstDone_ = false;
  // The made notes are hidden by this action and belong to it.
  bool holding_ = false;
  // The note itself before and after the import.
  NoteSnapshot before_;
  NoteSnapshot after_;
  std::vector<Made> made_;
};
