// The base of the undoable edits of one note (or of a link, attribute or view
// reached through one note). It keeps the note concerned: for an alias, its
// original, since an edit of an alias is an edit of the note it stands for.
// Its menu texts are entries of the action text lists (ActionTexts), by the
// description index of its kind.
#pragma once

#include <cstdint>

#include "framework/commanders/LAction.h"

class Hypertext;
class Node;
class NoteView;

class NodeAction : public LAction {
 public:
  // The string lists of the redo texts (and, one above, of the undo texts).
  static constexpr ResIDT kTextList = 1000;

  // The description index of each kind of edit.
  enum Description : std::int16_t {
    kRename = 1,
    kColor = 2,
    kMove = 3,
    kDelete = 4,
    kCreate = 5,
    kDuplicate = 6,
    kCreateLink = 7,
    kNote = 8,
    kLinkPromote = 9,
    kLinkEdit = 10,
    kDeleteLink = 11,
    kPaste = 12,
    kPromote = 13,
    kDemote = 14,
    kCleanup = 15,
    kChangeAttribute = 16,
    kCreateAttribute = 17,
    kDeleteAttribute = 18,
    kResize = 20,
    kEditAttribute = 21,
    kMakeAgent = 23,
    kModifyAgent = 24,
    kRemoveAttribute = 25,
    kMakeAdornment = 26,
    kModifyAdornment = 27,
    kMakeNote = 28,
    kModifyNote = 29,
    kHoist = 33,
    kUnhoist = 34,
  };

  // The note's original when it is an alias; null stays null.
  NodeAction(Node* note, std::int16_t descriptionIndex, bool alreadyDone = false);

  Node* GetNode() const { return note_; }

 protected:
  // For the edits that concern the note as given, alias or not.
  void SetNode(Node* note) { note_ = note; }
  // Whether the note is one of the shown notes of the document the action was
  // made in. Notes can leave a document behind the stack's back (an agent
  // drops its aliases), so an edit asks before it touches one; the address
  // alone is looked up, never the note.
  bool InDocument(const Node* note) const;
  // For the edits whose notes live in another document than the note's.
  void SetModel(Hypertext* model) { model_ = model; }
  // The document the action was made in; null when none.
  Hypertext* Model() const { return model_; }
  // Whether the view is still one of the document's open views: a view kept
  // by an action may have closed since.
  bool ViewIsOpen(const NoteView* view) const;

 private:
  Node* note_;
  Hypertext* model_;
};
