// Moving a link to another place in the document's link order (its priority)
// as one undoable edit: right after a target link, or right before it. Undo
// puts it back right after the link that preceded it, or first.
#pragma once

#include "actions/edits/notes/NodeAction.h"

class Link;

class LinkPromoteAction : public NodeAction {
 public:
  LinkPromoteAction(Link* link, Link* target, bool after);

 protected:
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  Link* link_;
  Link* previous_ = nullptr;
  Link* target_;
  bool after_;
};
