// Pasting notes as one undoable edit: the notes of a clip in the model's
// clipboard flavour, made and placed while the edit is built (it is posted
// done), or one note holding pasted text or made from a feed reader's item,
// placed when the edit is first done.
// The pasted notes stand left to right after the place of the paste, each
// half a unit beyond the one before; undo hides them all and redo shows the
// same notes again. Hidden pasted notes belong to the action, which destroys
// them when it leaves the undo stack undone. The definitions a clip declared
// go and come back with its notes, and so does what the actions run when the
// notes arrive and the pasted notes' rules and agents did (TouchedNotes): the
// text, values and places of the notes that were there before, the links
// between them, the notes made.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "actions/edits/attributes/NewDefinitions.h"
#include "actions/edits/notes/NodeAction.h"
#include "actions/edits/notes/TouchedNotes.h"
#include "model/content/Bytes.h"
#include "model/notes/NodeVector.h"

class NodePasteAction : public NodeAction {
 public:
  // The notes of `clip` (read by the model's FromScrap) under `parent` after
  // `after` (null: first), from a free place there.
  NodePasteAction(const std::string& clip, Node* parent, Node* after);
  // One note holding `text` and its style runs (null or empty: plain), named
  // after its first sentence, under `parent` after `after` at (0, 0). The
  // installed text importer works the text into the note. No text, no note.
  NodePasteAction(const std::string& text, const Bytes* style, Node* parent, Node* after);
  // One note made outside the tree and filled already (a feed reader's item),
  // placed under `parent` after `after` at a free place there when the edit
  // is first done. No note, no edit.
  NodePasteAction(std::unique_ptr<Node> note, Node* parent, Node* after);
  ~NodePasteAction() override;

  // The pasted notes, in the order they were placed.
  const NodeVector& Pasted() const { return pasted_; }

  // The name of a note made from pasted text: its text up to the first ".",
  // "?" or "!", that included; when that comes beyond 256 bytes, up to the
  // first space from there (byte 255 when none); trimmed.
  static std::string ChooseName(const std::string& text);

  void Finalize() override;

 protected:
  void RedoSelf() override;
  // Selects the sibling the notes follow, then hides them.
  void UndoSelf() override;

 private:
  // Places each pasted note after the one before, from (x, y) rightwards.
  void Place(bool fromClip);
  // Hides the definitions the clip declared, or shows them again.
  void HideDeclared(bool hidden);

  Node* parent_;
  Node* after_;
  double x_ = 0;
  double y_ = 0;
  NodeVector pasted_;
  // A pasted note not yet placed: the action's.
  std::unique_ptr<Node> unplaced_;
  // The definitions the clip declared (a clip's paste only).
  std::optional<NewDefinitions> declared_;
  // The notes of the document the pasted notes' actions changed.
  TouchedNotes touched_;
};
