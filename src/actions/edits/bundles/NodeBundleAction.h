// The base of the undoable edits that apply one change to a set of notes (a
// bundle): the selected notes, or the notes dragged together. It gives every
// such edit one frame: one batch of change notices around the whole pass, a
// start hook, one hook per note, a finish hook. Undo visits the notes in the
// same order as redo. A note that has left the document since the edit was
// built is passed over. The action never owns its notes; subclasses that hide
// or make notes destroy them, by their own rules, when they are destroyed.
#pragma once

#include <cstdint>

#include "framework/commanders/LAction.h"
#include "model/notes/NodeVector.h"

class Hypertext;
class Node;

class NodeBundleAction : public LAction {
 public:
  // The string lists of the redo texts (and, one above, of the undo texts).
  static constexpr ResIDT kTextList = 1000;

  // The description index of each kind of bundle edit. Those shared with
  // single-note edits are the same kind of edit; no two bundle kinds share one.
  enum Description : std::int16_t {
    kColor = 2,
    kMove = 3,
    kDelete = 4,
    kDuplicate = 6,
    kRemoveAttribute = 25,
    kBorderColor = 30,
    kLock = 35,
    kMakeAlias = 36,
    kAttribute = 37,
    kBorderStyle = 38,
    kBadge = 39,
    kShadow = 40,
    kShape = 41,
    kPattern = 42,
    kBorderWidth = 43,
    kTimelineMove = 44,
    kStamp = 45,
  };

  // The document is the first note's that has one. Unless `keepAliases`, each
  // alias is replaced by its original; repeated notes stay repeated.
  NodeBundleAction(const NodeVector& notes, std::int16_t descriptionIndex, bool alreadyDone,
                   bool keepAliases);

  // Null only when no note had a document.
  Hypertext* GetDocument() const { return document_; }
  const NodeVector& Notes() const { return notes_; }

 protected:
  // One pass of the frame; nothing at all for no notes.
  void RedoSelf() override;
  void UndoSelf() override;

  // The hooks; each does nothing here.
  virtual void DoOne(Node* note) {}
  virtual void UndoOne(Node* note) {}
  virtual void StartDo() {}
  virtual void StartUndo() {}
  virtual void FinishDo() {}
  virtual void FinishUndo() {}
  // Whether the note takes part in a pass: here, while the document holds it.
  virtual bool CanDo(Node* note) const;

  NodeVector& EditableNotes() { return notes_; }
  void SetDocument(Hypertext* document) { document_ = document; }

 private:
  template <typename Start, typename One, typename Finish>
  void Pass(Start start, One one, Finish finish);

  Hypertext* document_ = nullptr;
  NodeVector notes_;
};
