// A mouse press as a pane's Click and ClickSelf receive it: the event record
// and the point of the press in the port's and in the pane's local
// coordinates, with the number of quick clicks it completes.
#pragma once

#include "foundation/geometry/SPoint.h"
#include "framework/commanders/EventRecord.h"

struct SMouseDownEvent {
  EventRecord record;
  SPoint wherePort;
  SPoint whereLocal;
  // 1 for a single click, 2 for the second click of a double click, and so on:
  // presses on the same pane within the double-click time and near the last.
  int clickCount = 1;
};
