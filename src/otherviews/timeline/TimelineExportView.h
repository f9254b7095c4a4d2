// The timeline's export to a web page, in a modal dialog: the person names
// the timeline and gives the canvas size, sees the fragment the export makes
// (the loading and canvas lines in grey, the script in black) in a read-only
// pane that is written again at every change of a field, and copies the
// whole text to the clipboard with "Copy". Nothing is written to a file.
#pragma once

#include "framework/commanders/Commands.h"
#include "framework/panes/PaneTypes.h"

class MapPane;
class Node;
class PDialog;

class TimelineExportView {
 public:
  static constexpr ResIDT kDialog = 259;
  static constexpr PaneIDT kName = 100;
  static constexpr PaneIDT kWidth = 101;
  static constexpr PaneIDT kHeight = 102;
  static constexpr PaneIDT kText = 2000;
  static constexpr PaneIDT kCopy = 900;
  static constexpr PaneIDT kCancel = 901;
  static constexpr const char* kDefaultName = "timeline";
  static constexpr const char* kDefaultWidth = "800";
  static constexpr const char* kDefaultHeight = "400";

  // The dialog's window.
  static void Register();
  // Shows the dialog for the container's timeline in the pane; true when the
  // text was copied, false when the dialog was cancelled.
  static bool Ask(Node* container, MapPane* pane);
  // The export from the fields' texts, into the dialog's text pane.
  static void Update(PDialog& dialog, const Node* container, MapPane* pane);
};
