/*
 * Describes the framework's two own windows as resources and runs the warning dialog. Each
 * resource holds the window's settings and a builder that fills a new window with panes under
 * fixed IDs, by which later code finds them.
 */
#include "framework/windows/StandardWindows.h"

#include "framework/windows/CPlacard.h"
#include "framework/windows/LDialogBox.h"
#include "framework/controls/LProgressBar.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/windows/PDialog.h"

namespace {

SPaneInfo PaneAt(PaneIDT paneID, const SRect& frame, LView& super) {
  SPaneInfo info;
  info.paneID = paneID;
  info.frame = frame;
  info.superView = &super;
  return info;
}

}  // namespace

WindowResource PlacardWindowResource() {
  WindowResource resource;
  resource.classID = CPlacard::class_ID;
  resource.window.bounds = SRect(0, 0, 440, 132);
  // The floating layer lets the placard come to the front without taking the keyboard focus from
  // the window behind it.
  resource.window.layer = SWindowInfo::Layer::kFloating;
  resource.window.closeBox = false;
  resource.window.resizable = false;
  resource.window.centred = true;
  // The title and the subtitle each have room for two lines: a long export's
  // title says how to stop it, and a subtitle names a note within its top one.
  resource.build = [](LView& window, LCommander*) {
    // The panes are 408 wide (16 to 424), stacked with gaps of 8: 52 to 60 and 76 to 84.
    new LStaticText(PaneAt(CPlacard::kTitlePane, SRect(16, 12, 424, 52), window), "");
    new LProgressBar(PaneAt(CPlacard::kProgressBarPane, SRect(16, 60, 424, 76), window), 0, 0, 100);
    new LStaticText(PaneAt(CPlacard::kSubtitlePane, SRect(16, 84, 424, 124), window), "");
  };
  return resource;
}

WindowResource WarningDialogResource() {
  WindowResource resource;
  resource.classID = LDialogBox::class_ID;
  resource.window.title = "Lorrimond";
  resource.window.bounds = SRect(0, 0, 420, 160);
  resource.window.layer = SWindowInfo::Layer::kModal;
  resource.window.closeBox = false;
  resource.window.resizable = false;
  resource.window.centred = true;
  resource.window.defaultButton = kWarningOKButton;
  resource.build = [](LView& window, LCommander*) {
    new LStaticText(PaneAt(kWarningTextPane, SRect(20, 20, 400, 110), window), "");
    new LPushButton(PaneAt(kWarningOKButton, SRect(310, 120, 400, 146), window), msg_OK, "OK");
  };
  // The dialog handler listens to the panes listed here; without this entry the button's msg_OK
  // would not reach DoDialog, and a click would not end the dialog.
  resource.broadcasters = {kWarningOKButton};
  return resource;
}

void RunWarningDialog(const std::string& text) {
  if (text.empty()) return;
  PDialog dialog(kWarningDialogID, nullptr);
  dialog.SetStaticText(kWarningTextPane, text);
  dialog.Show();
  // DoDialog answers msg_Nothing each time its 250 ms tick runs out, so the loop goes on until a
  // message such as msg_OK arrives.
  while (dialog.DoDialog() == msg_Nothing) {
  }
}
