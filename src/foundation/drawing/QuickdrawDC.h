// The context that stands for the older port: drawing that checks for it goes
// the port's way, and nothing is drawn through the context itself. A drawing
// policy holds one whenever no pane has handed it a context to draw on.
#pragma once

#include "foundation/drawing/DC.h"

class QuickdrawDC : public DC {
 public:
  bool IsQuickdraw() const override { return true; }
};
