// Making a note from a passage of a note's text as one undoable edit: the new
// note is named after the passage (or "Note for" the note), placed beside the
// note or inside a given parent, and joined to the passage by a pair of links,
// "note" from the passage to the new note and "note+" back. Undo hides the
// note (its links stay and count as hidden with it); redo shows it again. An
// undone note belongs to the action, which destroys it when dropped.
#pragma once

#include <cstdint>

#include "actions/edits/notes/NodeAction.h"

class Link;
class NoteView;

class TovraNoteAction : public NodeAction {
 public:
  // The names of the two links.
  static constexpr const char* kForwardLinkName = "note";
  static constexpr const char* kBackLinkName = "note+";

  // Beside `note`: under its parent, right after it, at a place it chooses
  // near itself ('asrt' for a note without a parent). `start` and `length`
  // count characters of the note's text.
  TovraNoteAction(Node* note, long start, long length, NoteView* view);
  // Inside `parent`, whose text holds the passage, after `after` (null:
  // first), at a place `after` chooses near itself (none: at 0, 0).
  TovraNoteAction(Node* parent, Node* after, long start, long length, NoteView* view);
  ~TovraNoteAction() override;

  // The new note; null before the first doing.
  Node* Created() const { return created_; }
  Link* ForwardLink() const { return forward_; }
  Link* BackLink() const { return back_; }

 protected:
  // 'nilP' without a source note or when a link cannot be made.
  void RedoSelf() override;
  // Selects the source note and hides the new one.
  void UndoSelf() override;

 private:
  void Make();
  // Selects the new note and shows it: through the view, else in a text window.
  void OpenNote();
  Link* MakeLink(const char* name, Node* from, std::int32_t fromStart, std::int32_t fromLength,
                 Node* to, std::int32_t toStart, std::int32_t toLength);

  Node* source_;
  long start_;
  long length_;
  double x_ = 0;
  double y_ = 0;
  Node* created_ = nullptr;
  Node* parent_ = nullptr;
  Node* after_ = nullptr;
  Link* back_ = nullptr;
  Link* forward_ = nullptr;
  NoteView* view_;
  bool holding_ = false;
};
