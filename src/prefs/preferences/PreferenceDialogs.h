// The windows of the preferences dialog: the dialog for the application's
// preferences (236), for a document's (210) and for a read-only document's
// reader settings alone (221), each with its tab control (pane 3), the area
// the chosen pane is built in (pane 4), OK (900) and Cancel (901); and the
// twelve pane views (500 + pane number), which hold one control per key of
// the pane, carrying the key's control ID and sending it as its message.
#pragma once

#include "framework/commanders/Commands.h"
#include "framework/panes/PaneTypes.h"
#include "prefs/PrefsMessages.h"

class PreferenceDialogs {
 public:
  // Dialogs and windows share one table of numbers here, and 234 is the
  // Keywords window's.
  static constexpr ResIDT kApplicationDialog = 236;
  static constexpr ResIDT kDocumentDialog = 210;
  static constexpr ResIDT kReaderDialog = 221;
  static constexpr PaneIDT kTabs = 3;
  static constexpr PaneIDT kPaneArea = 4;
  // The class of the font pop-ups, which the program registers: a pop-up of
  // the fonts' names that answers font numbers and sends the chosen name.
  static constexpr ClassIDT kFontPopup = MakeFourCharCode("fpop");
  // The button that opens the note service's web site, on the notes pane.
  static constexpr PaneIDT kNotesSiteButton = 100;

  // Registers the three dialogs and the twelve pane views, unless the
  // application's dialog is registered already.
  static void Register();
};
