// Deleting a link as one undoable edit. The edit keeps a record of the link
// and its place in the document's link order; undo makes an equal link from
// the record, of the deleted link's own kind (an earlier product's link keeps
// its guard and picture frame), and puts it back at that place.
#pragma once

#include <cstddef>
#include <memory>

#include "actions/edits/notes/NodeAction.h"

class Link;
class LinkRecord;

class DeleteLinkAction : public NodeAction {
 public:
  explicit DeleteLinkAction(Link* link);
  ~DeleteLinkAction() override;

  // The link; null while it is deleted.
  Link* GetLink() const { return link_; }

 protected:
  void RedoSelf() override;
  // 'nilP' without a record.
  void UndoSelf() override;

 private:
  Link* link_;
  std::unique_ptr<LinkRecord> record_;
  bool earlierKind_;
  std::size_t priority_;
};
