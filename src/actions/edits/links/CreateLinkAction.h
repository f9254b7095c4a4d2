// Making a link from a link record as one undoable edit: a link drawn in a
// view, made by an action, a web link, a tutorial step. The link belongs to
// the document whether the edit is done or not; undo destroys it and redo
// makes an equal one again. With "AfterLinkingSelect" at 2 the destination is
// selected when the link is made (and the source when it is taken back).
#pragma once

#include <cstdint>
#include <string>

#include "actions/edits/notes/NodeAction.h"
#include "foundation/geometry/SRect.h"
#include "model/links/LinkStyle.h"

class Link;
class LinkRecord;

class CreateLinkAction : public NodeAction {
 public:
  explicit CreateLinkAction(const LinkRecord& record);

  // Lets the poster forbid selecting the destination.
  void CanSelect(bool canSelect) { canSelect_ = canSelect; }
  bool ShouldSelectDestination() const;
  // The link made; null while it is not in the document.
  Link* Made() const { return link_; }

 protected:
  // 'nilP' without a source note.
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  std::string name_;
  std::string guard_;
  std::string url_;
  std::string target_;
  std::string title_;
  std::string cssClass_;
  Node* source_;
  Node* dest_;
  std::int32_t sourceStart_;
  std::int32_t sourceLength_;
  std::int32_t destStart_;
  std::int32_t destLength_;
  SRect frame_;
  LinkStyle style_;
  bool canSelect_ = true;
  Link* link_ = nullptr;
};
