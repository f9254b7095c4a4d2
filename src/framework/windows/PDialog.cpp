/*
 * Sets up and places a modal dialog by passing each call on to the window the handler made, or to
 * a pane looked up by ID. Show belongs last in the setup, since it selects the text of whichever
 * field is latent by then.
 */
#include "framework/windows/PDialog.h"

#include "framework/commanders/LBroadcaster.h"
#include "framework/controls/LEditText.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/Window.h"

// The handler base is built first, so the window exists when GetDialog() is handed to EPane.
PDialog::PDialog(ResIDT windowID, LCommander* superCommander)
    : StDialogHandler(windowID, superCommander), EPane(GetDialog()) {}

// What the person types first replaces the text of the field that takes the keyboard.
void PDialog::Show() {
  LWindow* window = GetDialog();
  if (auto* field = dynamic_cast<LEditText*>(window->GetLatentSub())) field->SelectAll();
  window->Select();
}

void PDialog::Hide() {
  GetDialog()->Hide();
}

void PDialog::SetDescriptor(const std::string& title) {
  GetDialog()->SetDescriptor(title);
}

void PDialog::RecordWindowPosition(std::int32_t& h, std::int32_t& v) {
  SPoint origin;
  GetDialog()->PortToGlobalPoint(origin);
  h = origin.h;
  v = origin.v;
}

void PDialog::SetWindowPosition(std::int32_t h, std::int32_t v) {
  // Only the pair means no place: (-1, 40) still goes on to the screen test.
  if (h == -1 && v == -1) return;
  if (Window::ScreenBounds().HitBy(SPoint(h, v))) GetDialog()->MoveWindowTo(h, v);
}

void PDialog::SetWindowSize(std::int32_t width, std::int32_t height) {
  GetDialog()->ResizeWindowTo(width, height);
}

void PDialog::ListenTo(PaneIDT paneID) {
  if (auto* broadcaster = Get<LBroadcaster>(paneID)) broadcaster->AddListener(this);
}

void PDialog::LatentSub(PaneIDT paneID) {
  if (auto* sub = Get<LCommander>(paneID)) GetDialog()->SetLatentSub(sub);
}
