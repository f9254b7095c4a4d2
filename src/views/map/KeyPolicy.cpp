/*
 * Turns keys pressed in a map pane into view actions on the note selected at that moment; a true
 * result tells the caller that the key is used up. Return goes through the virtual CreateNear, so
 * a subclass changes where a new note goes without touching the key dispatch.
 */
#include "views/map/KeyPolicy.h"

#include "framework/commanders/EventRecord.h"
#include "framework/windows/Window.h"
#include "model/notes/Node.h"
#include "views/CommandPolicy.h"
#include "views/HypertextView.h"
#include "views/ViewCommands.h"

Node* KeyPolicy::SelectedCell(const HypertextView& view) const {
  return view.GetSelectedCell();
}

void KeyPolicy::Rename(Node* note, HypertextView& view) {
  if (!view.CanEdit()) return;
  view.DoInscribe(note);
  view.GetCommands()->Rename(note, view.AllowSeparators());
}

// Deleting keys are taken even where nothing may be deleted, so that they
// reach no other handler.
bool MapKeyPolicy::Do(const EventRecord& event, HypertextView& view) {
  if (event.Has(EventRecord::kCommandKey)) return false;
  Node* selected = SelectedCell(view);
  switch (event.character) {
    case EventRecord::kHomeChar:
      view.GetCommands()->GoHome();
      return true;
    case EventRecord::kEndChar:
      view.GetCommands()->GoEnd();
      return true;
    case EventRecord::kEnterChar:
      Rename(selected, view);
      return true;
    case EventRecord::kReturnChar:
      CreateNear(selected, view);
      return true;
    case EventRecord::kBackspaceChar:
    case EventRecord::kDeleteChar:
      if (view.CanEdit()) view.AttemptToDelete();
      return true;
    case EventRecord::kTabChar:
      // Without Option the Tab is refused here, so the pane still gets it.
      if (!event.Has(EventRecord::kOptionKey)) return false;
      view.DoSwitchPanes();
      return true;
    default:
      return false;
  }
}

void MapKeyPolicy::CreateNear(Node* note, HypertextView& view) {
  Node* viewed = view.GetParentNode();
  if (note == nullptr || note == viewed) {
    // With nothing selected the viewed note stands in as the command's target.
    view.GetWindow()->ProcessCommand(cmd_NewChild, note != nullptr ? note : viewed);
  } else {
    view.GetWindow()->ProcessCommand(cmd_NewSibling, note);
  }
}

void TovraMapKeyPolicy::CreateNear(Node* note, HypertextView& view) {
  Node* viewed = view.GetParentNode();
  if (note != nullptr && note != viewed) {
    view.CreateSiblingFor(note);
  } else if (note == nullptr && viewed != nullptr && viewed->YoungestSon() != nullptr) {
    view.CreateSiblingFor(viewed->YoungestSon());
  } else if (viewed != nullptr) {
    // Reached when the viewed note itself is selected, or when nothing is selected and it has no
    // children yet. With neither a selection nor a viewed note, nothing is made.
    view.CreateChildFor(viewed);
  }
}
