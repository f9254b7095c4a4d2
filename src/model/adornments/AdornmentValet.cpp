#include "model/adornments/AdornmentValet.h"

#include <vector>

#include "foundation/core/Failure.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeValueComparator.h"
#include "model/notes/Node.h"

namespace {
// The margins inside the adornment: half a unit left and right, one at the top.
constexpr double kSideMargin = 0.5;
constexpr double kTopMargin = 1.0;
// Each note stacked at the corner lies this much lower right than the last.
constexpr double kStackStep = 0.1;
}  // namespace

AdornmentValet::AdornmentValet(Node* adornment, const NodeVector& notes)
    : adornment_(adornment), notes_(notes) {}

void AdornmentValet::Sort() {
  const Attribute* first = adornment_->GetAttribute(adornment_->GetString("Sort"));
  if (first == nullptr || !first->IsValid()) return;
  const AttributeValueComparator order(
      first, adornment_->GetAttribute(adornment_->GetString("SortAlso")),
      adornment_->GetBoolean("SortBackward"), adornment_->GetBoolean("SortBackwardAlso"),
      adornment_->GetString("SortTransform"), adornment_->GetString("SortAlsoTransform"));
  std::vector<Node*> notes(notes_.begin(), notes_.end());
  try {
    order.Sort(notes);
  } catch (const Failure&) {
    return;
  }
  notes_ = NodeVector(notes);
}

void AdornmentValet::Place(Node* note, double x, double y) {
  if (note == nullptr) return;
  if (note->GetDouble("Xpos") != x) note->SetDouble("Xpos", x);
  if (note->GetDouble("Ypos") != y) note->SetDouble("Ypos", y);
}

// Each note's place is worked out in full before the note is placed, so that
// a stacked note is written once.
void AdornmentValet::Do() {
  adornment_->GetPosition(x_, y_);
  width_ = adornment_->GetDouble("Width");
  height_ = adornment_->GetDouble("Height");
  Sort();
  const double left = x_ + kSideMargin;
  const double right = x_ + width_ - kSideMargin;
  double penX = left, penY = y_ + kTopMargin;
  double rowBottom = penY;
  double offset = 0;
  for (Node* note : notes_) {
    const double width = note->GetDouble("Width");
    const double height = note->GetDouble("Height");
    if (penX > left && penX + width > right) {
      penX = left;
      penY = rowBottom;
    }
    double placeX = penX, placeY = penY;
    if (penY + height > rowBottom) rowBottom = penY + height;
    penX += width;
    if (penX >= right) {
      penX = left;
      penY = rowBottom;
    }
    if (penY >= y_ + height_) {
      placeX = x_ + kSideMargin + offset;
      placeY = y_ + kTopMargin + offset;
      offset += kStackStep;
    }
    Place(note, placeX, placeY);
  }
}
