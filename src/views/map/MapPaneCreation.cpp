// The map pane's side of making notes and links: where a click may create a
// note and where it goes, and the note a dragged link ends on.
#include <QApplication>

#include "foundation/seams/SMouse.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "views/HypertextView.h"
#include "views/map/MapPane.h"
#include "views/map/SEvent.h"

void MapPane::AttemptToCreate(const SEvent& event) {
  double x = 0;
  double y = 0;
  Node* parent = GetParent();
  if (viewer_ == nullptr || parent == nullptr || !CanCreateHere(event.Where(), x, y)) {
    QApplication::beep();
    return;
  }
  if (x == 0 && y == 0) {
    viewer_->CreateNode(parent, parent->YoungestSon());
  } else {
    viewer_->CreateNode(parent, x, y);
  }
}

bool MapPane::CanCreateHere(const SPoint& local, double& x, double& y) const {
  if (viewer_ == nullptr || !viewer_->CanEdit() || layoutPolicy_ == nullptr) return false;
  return layoutPolicy_->CanCreateAt(GetScale(), local - offset_, GetParent(), x, y);
}

void MapPane::NewlyCreated(Node* note, double x, double y) {
  if (layoutPolicy_ != nullptr && note != nullptr) layoutPolicy_->NewlyCreated(note, layoutMap_, int(x), int(y));
}

void MapPane::MakeLink(SPoint global, LinkRecord& record) {
  SPoint port = global;
  LPane::GlobalToPortPoint(port);
  Node* note = NodeAt(LocalOf(port));
  if (note == nullptr || viewer_ == nullptr) return;
  record.dest = note;
  record.destStart = -1;
  record.destLength = 0;
  // The link dialog must not see the release that ended the drag.
  SPoint where;
  while (SMouse::IsDown(where, 0.05)) {
  }
  viewer_->CreateLink(record);
}

bool MapPane::Locate(const Node* note, SPoint& global) {
  const LayoutInfo* info = FindInfoFor(note);
  if (info == nullptr) return false;
  global = LocalToPortPoint(info->frame.Center());
  PortToGlobalPoint(global);
  return true;
}
