// The map pane as its context menus see it.
#include "model/links/Link.h"
#include "model/notes/Node.h"
#include "views/HypertextView.h"
#include "views/map/MapPane.h"

void MapPane::EditLink(Link* link) {
  if (link != nullptr) link->Edit();
}

// A note this map can select is selected and scrolled to, replacing the selection; for another
// note the viewer is asked to go there.
void MapPane::MenuSelect(Node* note) {
  if (note == nullptr) return;
  if (CanSelect(note)) {
    Select(note, true, false);
  } else if (viewer_ != nullptr) {
    viewer_->GoTo(note, 0, false);
  }
}

// The click position is dropped, so the command runs as it would from elsewhere.
void MapPane::ProcessMenuCommand(CommandT command, const SPoint&) {
  ProcessCommand(command, nullptr);
}
