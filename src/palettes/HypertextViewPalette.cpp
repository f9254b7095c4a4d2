/*
 * Ties a palette to its document's root note and hands keys typed in it to the regular window in
 * front. Going to a note and redrawing one both end in DoGoTo, which looks the root up afresh and
 * updates the view.
 */
#include "palettes/HypertextViewPalette.h"

#include <memory>

#include "framework/windows/UDesktop.h"
#include "framework/windows/Window.h"
#include "model/document/Hypertext.h"

HypertextViewPalette::HypertextViewPalette(const SWindowInfo& info, LCommander* superCommander)
    : HypertextView(info, superCommander) {
  SetWindowPolicy(std::make_unique<PaletteWindow>(this));
}

void HypertextViewPalette::DoGoTo(Node*, long) {
  Hypertext* model = GetHypertext();
  SetParent(model != nullptr ? model->Root() : nullptr);
  Update(nullptr);
}

// DoGoTo ignores its note, so casting const away alters nothing.
void HypertextViewPalette::DoRedraw(const Node* note) { DoGoTo(const_cast<Node*>(note), 0); }

bool HypertextViewPalette::HandleKeyPress(const EventRecord& event) {
  LWindow* front = UDesktop::FetchTopRegular();
  if (front == nullptr || front == this) return LWindow::HandleKeyPress(event);
  // This must come before GetTarget, which otherwise still answers the target that was current in
  // the palette.
  front->RestoreTarget();
  if (LCommander* target = LCommander::GetTarget()) target->ProcessKeyPress(event);
  RestoreTarget();
  return false;
}

void HypertextViewPalette::ActivateSelf() { LWindow::ActivateSelf(); }

void HypertextViewPalette::DeactivateSelf() { LWindow::DeactivateSelf(); }
