// A modal dialog of the program: a dialog handler over a window made from a
// window resource, with typed access to the window's panes by ID, and the
// window's position kept from one use of the dialog to the next.
//
//   PDialog dialog(kNameDialog, commander);
//   dialog.SetEditText(kNameField, name);
//   dialog.LatentSub(kNameField);
//   dialog.SetWindowPosition(sLastH, sLastV);   // (-1, -1) the first time
//   dialog.Show();
//   MessageT message;
//   while ((message = dialog.DoDialog()) != msg_OK && message != msg_Cancel) {}
//   dialog.RecordWindowPosition(sLastH, sLastV);
#pragma once

#include <cstdint>
#include <string>

#include "framework/panes/EPane.h"
#include "framework/windows/StDialogHandler.h"

class PDialog : public StDialogHandler, public EPane {
 public:
  // Failure 'nilP' when no window is registered under the number.
  PDialog(ResIDT windowID, LCommander* superCommander);

  // Shows the dialog in front, active, with the target in it: the field that
  // takes the keyboard, its text selected.
  virtual void Show();
  virtual void Hide();
  // The window's title.
  virtual void SetDescriptor(const std::string& title);
  // The global point of the window's content top left.
  virtual void RecordWindowPosition(std::int32_t& h, std::int32_t& v);
  // Moves the window's content top left to the global point when it lies on
  // the screen (Window::ScreenBounds); (-1, -1), no remembered place, and a
  // point off the screen leave the window where its resource put it.
  virtual void SetWindowPosition(std::int32_t h, std::int32_t v);
  virtual void SetWindowSize(std::int32_t width, std::int32_t height);
  // The dialog's loop hears the pane from now on, when it broadcasts.
  virtual void ListenTo(PaneIDT paneID);
  // The pane takes the keyboard whenever the dialog's window comes to the front.
  void LatentSub(PaneIDT paneID) override;
};
