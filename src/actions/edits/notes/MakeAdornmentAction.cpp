/*
 * Supplies MakeAction with the step that creates an adornment and sizes it.
 */
#include "actions/edits/notes/MakeAdornmentAction.h"

#include "foundation/changes/ChangeKinds.h"
#include "model/adornments/Adornment.h"

MakeAdornmentAction::MakeAdornmentAction(const AdornmentSpec& form, Node* parent, Node* after,
                                         double x, double y, double width, double height)
    : MakeAction(parent, after, x, y, kMakeAdornment),
      spec_(form),
      width_(width),
      height_(height) {}

Node* MakeAdornmentAction::Make(Node* parent, Node* after, double x, double y) {
  Adornment* adornment = Adornment::Create(spec_, parent, after, x, y, true);
  // The size is set after creation, as Create is given only the position. This runs for the first
  // making only; a later redo shows the same adornment without setting it again.
  adornment->SetDouble("Width", width_);
  adornment->SetDouble("Height", height_);
  adornment->Changed(kChangeAdornment);
  return adornment;
}
