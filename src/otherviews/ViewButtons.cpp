/*
 * Swaps the two axes of an arrow message before passing it to the view's command policy: up trades
 * with left and down with right, and both down messages act alike.
 */
#include "otherviews/ViewButtons.h"

#include "views/CommandPolicy.h"
#include "views/HypertextView.h"

namespace ViewButtons {

bool Navigate(MessageT message, HypertextView& view) {
  CommandPolicy* commands = view.GetCommands();
  switch (message) {
    case msg_GoUp:
      commands->GoLeft();
      return true;
    case msg_GoRight:
      commands->GoDown();
      return true;
    case msg_GoDown:
    case msg_GoDownAlternative:
      commands->GoRight();
      return true;
    case msg_GoLeft:
      commands->GoUp();
      return true;
    default:
      return false;
  }
}

}  // namespace ViewButtons
