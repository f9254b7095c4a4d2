/*
 * Answers questions about the note behind a layout record, treating a missing note as false, and
 * keeps a count of records alive. Each constructor adds one and the destructor takes one off, so
 * temporaries balance out.
 */
#include "map/LayoutInfo.h"

#include "foundation/drawing/SFont.h"
#include "model/notes/Node.h"

int LayoutInfo::live_ = 0;

LayoutInfo::LayoutInfo() {
  ++live_;
}

LayoutInfo::LayoutInfo(const LayoutInfo& other) {
  *this = other;
  ++live_;
}

LayoutInfo& LayoutInfo::operator=(const LayoutInfo& other) = default;

LayoutInfo::~LayoutInfo() {
  --live_;
}

bool LayoutInfo::IsAdornment() const {
  return note != nullptr && note->IsAdornment();
}

bool LayoutInfo::IsSeparator() const {
  return note != nullptr && note->IsSeparator();
}

bool LayoutInfo::IsContainer() const {
  return note != nullptr && note->IsContainer();
}

bool LayoutInfo::IsSelected() const {
  return note != nullptr && note->IsSelected();
}

bool LayoutInfo::HasBadge() const {
  return note != nullptr && !note->GetString("Badge").empty();
}

SRect LayoutInfo::FrameAndTitle() const {
  return titleRect.IsEmpty() ? frame : frame.Union(titleRect);
}

// The note and flag must be saved first, because assigning a fresh record overwrites every field,
// including visible, which becomes false.
void LayoutInfo::ResetKeepingNote() {
  Node* kept = note;
  const bool wasExpanded = expanded;
  *this = LayoutInfo();
  note = kept;
  expanded = wasExpanded;
}

int LayoutInfo::LiveCount() {
  return live_;
}
