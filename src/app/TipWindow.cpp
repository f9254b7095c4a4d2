#include "app/TipWindow.h"

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/URegistrar.h"
#include "framework/panes/PaneResources.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

void TipWindow::Register() {
  URegistrar::RegisterClass<TipWindow>(class_ID);
  const WindowResource* text = WindowResource::Find(TextSpace::kQnsTextWindow);
  ThrowIfNil(text, "the tip window is built like the text window");
  WindowResource resource = *text;
  resource.classID = class_ID;
  resource.window.title = "Tip of the Day";
  WindowResource::Register(kWindowID, resource);
  ViewWindows::Register("TipWindow", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreateTip(document.GetHypertext(), note, &document);
  });
}

TipWindow* TipWindow::CreateTip(Hypertext* model, Node* note, LCommander* super) {
  ThrowIfNil(note, "a tip needs a note");
  auto* window = dynamic_cast<TipWindow*>(CreateTextSpace(model, note, super, true, kWindowID));
  return ThrowIfNil(window, "the template makes no tip window");
}

TipWindow::TipWindow(const SWindowInfo& info, LCommander* super) : TextSpace(info, super) {}

void TipWindow::DoGoTo(Node* note, long position) {
  TextSpace::DoGoTo(note, position);
  if (note != nullptr) SetSize(GetWindowPositionFor(note));
}

SRect TipWindow::GetWindowPositionFor(const Node* note) const {
  SRect rect = note->GetWindowPosition();
  const auto* document = dynamic_cast<const HypertextDoc*>(GetSuperCommander());
  if (document == nullptr) return rect;
  const Prefs& prefs = static_cast<const Prefs&>(document->GetPreferences());
  return SRect(prefs.tipWindowX, prefs.tipWindowY, prefs.tipWindowX + rect.Width(),
               prefs.tipWindowY + rect.Height());
}
