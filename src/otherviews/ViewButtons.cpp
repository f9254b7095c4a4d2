#include "otherviews/ViewButtons.h"

#include "views/CommandPolicy.h"
#include "views/HypertextView.h"

namespace ViewButtons {

bool Navigate(MessageT message, HypertextView& view) {
  CommandPolicy* commands = view.GetCommands();
  switch (message) {
    case 6:
      commands->GoLeft();
      return true;
    case 7:
      commands->GoDown();
      return true;
    case 8:
    case 3004:
      commands->GoRight();
      return true;
    case 9:
      commands->GoUp();
      return true;
    default:
      return false;
  }
}

}  // namespace ViewButtons
