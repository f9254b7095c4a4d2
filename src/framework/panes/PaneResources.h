// The window and view descriptions the program registers under their numbers
// at start-up, in place of the Mac's 'PPob' resources: the class to make (by
// its class ID, through the class registrar), what it is made with, the
// builder that makes its sub-panes, and the panes whose messages a listener
// hears when it is linked to the resource ('RidL').
//
// A builder makes every sub-pane with the same pane ID each time, so that the
// code of the window finds its panes by ID:
//
//   WindowResource::Register(2200, {LDialogBox::class_ID, info,
//       [](LView& window, LCommander* commander) {
//         new LStaticText({.paneID = kNameLabel, .frame = SRect(10, 10, 200, 26),
//                          .superView = &window}, "Name:");
//         new LEditText({.paneID = kNameField, .frame = SRect(10, 30, 200, 52),
//                        .superView = &window}, commander, msg_Nothing);
//         new LPushButton({.paneID = kOK, .frame = SRect(110, 60, 200, 84),
//                          .superView = &window}, msg_OK, "OK");
//       }, {kOK}});
//
// The framework's own windows, the progress placard 1000 and the warning
// dialog 1001, are registered from the start; the program may replace them.
#pragma once

#include <functional>
#include <vector>

#include "framework/commanders/Commands.h"
#include "framework/panes/PaneTypes.h"

class LCommander;
class LView;

// Makes the sub-panes of a window or view; commander panes (edit fields) go
// under the commander.
using PaneBuilder = std::function<void(LView& top, LCommander* commander)>;

struct WindowResource {
  ClassIDT classID = MakeFourCharCode("wind");
  SWindowInfo window;
  PaneBuilder build;
  std::vector<PaneIDT> broadcasters;

  // Registers (or replaces) the window with that number.
  static void Register(ResIDT windowID, WindowResource resource);
  // The registered window; null when there is none.
  static const WindowResource* Find(ResIDT windowID);
};

struct ViewResource {
  ClassIDT classID = MakeFourCharCode("view");
  SPaneInfo pane;
  SViewInfo view;
  PaneBuilder build;
  std::vector<PaneIDT> broadcasters;

  static void Register(ResIDT viewID, ViewResource resource);
  static const ViewResource* Find(ResIDT viewID);
};
