/*
 * Turns key presses in the outline, chart and treemap into calls on the view's CommandPolicy or
 * commands to its window. Each Do first declines keys held with Command, then tries its own keys,
 * and hands the rest to MapKeyPolicy. The outline and chart try DoTreeKey before their own switch.
 * True means the key is used up, false that it is still free.
 */
#include "otherviews/OutlineKeyPolicy.h"

#include "framework/commanders/EventRecord.h"
#include "framework/windows/Window.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"
#include "otherviews/OutlineCommands.h"
#include "views/CommandPolicy.h"
#include "views/HypertextView.h"

namespace {

using E = EventRecord;

// Adds the row before the first selected row, or after the last, to the
// selection.
void ExtendSelection(HypertextView& view, bool down) {
  Hypertext* model = view.GetHypertext();
  SelectionPolicy* selection = model != nullptr ? model->Selection() : nullptr;
  if (selection == nullptr) return;
  CommandPolicy* commands = view.GetCommands();
  // Works from the ends of the selection in outline order, so repeated presses keep growing it.
  // Shift-Up after Shift-Down adds a row above and does not take the lower one away.
  Node* next = down ? commands->NextNode(selection->LastSelectedCellInOutline())
                    : commands->PreviousNode(selection->FirstSelectedCellInOutline());
  // Null means there is no further row, and the selection stays as it is.
  if (next != nullptr) next->Select(true);
}

}  // namespace

bool OutlineKeyPolicy::DoTreeKey(const EventRecord& event, HypertextView& view) {
  CommandPolicy* commands = view.GetCommands();
  Node* selected = SelectedCell(view);
  switch (event.character) {
    case E::kTabChar:
      // Option-Tab is declined here and so reaches the map's keys through the caller.
      if (event.Has(E::kOptionKey)) return false;
      if (event.Has(E::kShiftKey)) {
        commands->UnIndentSelectedSpace();
      } else {
        commands->IndentSelectedSpace();
      }
      return true;
    case E::kReturnChar:
      // Without a selected note there is no parent for a child, so Shift-Return then acts like
      // Return.
      if (event.Has(E::kShiftKey) && selected != nullptr) {
        view.GetWindow()->ProcessCommand(cmd_NewChild, selected);
      } else {
        CreateNear(selected, view);
      }
      return true;
    case E::kLeftArrowChar:
      commands->GoUp();
      return true;
    case E::kRightArrowChar:
      commands->GoDown();
      return true;
    default:
      return false;
  }
}

bool OutlineKeyPolicy::Do(const EventRecord& event, HypertextView& view) {
  if (event.Has(E::kCommandKey)) return false;
  if (DoTreeKey(event, view)) return true;
  const bool shift = event.Has(E::kShiftKey);
  switch (event.character) {
    case E::kEnterChar:
      Rename(SelectedCell(view), view);
      return true;
    case E::kUpArrowChar:
      if (shift) {
        ExtendSelection(view, false);
      } else {
        view.GetCommands()->GoPrevious();
      }
      return true;
    case E::kDownArrowChar:
      if (shift) {
        ExtendSelection(view, true);
      } else {
        view.GetCommands()->GoNext();
      }
      return true;
    default:
      return MapKeyPolicy::Do(event, view);
  }
}

// Shift makes no difference to Up and Down here, and Enter goes to the map's keys.
bool ChartKeyPolicy::Do(const EventRecord& event, HypertextView& view) {
  if (event.Has(E::kCommandKey)) return false;
  if (DoTreeKey(event, view)) return true;
  switch (event.character) {
    case E::kUpArrowChar:
      view.GetCommands()->GoPrevious();
      return true;
    case E::kDownArrowChar:
      view.GetCommands()->GoNext();
      return true;
    default:
      return MapKeyPolicy::Do(event, view);
  }
}

bool TreemapKeyPolicy::Do(const EventRecord& event, HypertextView& view) {
  if (event.Has(E::kCommandKey)) return false;
  // Answering true without doing anything keeps Return from reaching the map's keys.
  if (event.character == E::kReturnChar) return true;
  return MapKeyPolicy::Do(event, view);
}
