// The dialogs of the creation forms: the note dialog (219), the agent dialog
// (241) and the adornment dialog (245), registered by number with the panes
// each form finds by these IDs. Every control broadcasts its own pane ID, so
// the dialog's loop hears which one changed.
#pragma once

#include "framework/commanders/Commands.h"
#include "framework/panes/PaneTypes.h"

namespace form_panes {
// Text fields.
constexpr PaneIDT kName = 1;
constexpr PaneIDT kOnAdd = 2;
constexpr PaneIDT kDisplayExpression = 3;
constexpr PaneIDT kRule = 4;
constexpr PaneIDT kQuery = 5;
constexpr PaneIDT kAction = 6;
// Check boxes.
constexpr PaneIDT kSortBackward = 10;
constexpr PaneIDT kSortBackwardAlso = 11;
constexpr PaneIDT kIsPrototype = 12;
constexpr PaneIDT kIsTemplate = 13;
constexpr PaneIDT kSeparator = 14;
constexpr PaneIDT kIgnoreCase = 15;
constexpr PaneIDT kCaseSensitive = 16;
constexpr PaneIDT kLock = 17;
constexpr PaneIDT kSticky = 18;
// Pop-ups.
constexpr PaneIDT kColor = 20;
constexpr PaneIDT kPrototype = 21;
constexpr PaneIDT kSort = 22;
constexpr PaneIDT kSortAlso = 23;
constexpr PaneIDT kSortTransform = 24;
constexpr PaneIDT kSortAlsoTransform = 25;
constexpr PaneIDT kPriority = 26;
constexpr PaneIDT kCombination = 27;
constexpr PaneIDT kAlignment = 28;
constexpr PaneIDT kNameColor = 29;
constexpr PaneIDT kKeyAttributes = 30;
// The modifier pop-ups and swatches beside the colour pop-ups.
constexpr PaneIDT kColorModifier = 31;
constexpr PaneIDT kColorSwatch = 32;
constexpr PaneIDT kNameColorModifier = 33;
constexpr PaneIDT kNameColorSwatch = 34;
// The query builders.
constexpr PaneIDT kFirstBuilder = 40;
constexpr PaneIDT kSecondBuilder = 41;

// The controls of one colour choice.
struct ColorPanes {
  PaneIDT popup;
  PaneIDT modifier;
  PaneIDT swatch;
};
constexpr ColorPanes kColorPanes{kColor, kColorModifier, kColorSwatch};
constexpr ColorPanes kNameColorPanes{kNameColor, kNameColorModifier, kNameColorSwatch};
}  // namespace form_panes

class FormWindows {
 public:
  static constexpr ResIDT kNoteDialog = 219;
  static constexpr ResIDT kAgentDialog = 241;
  static constexpr ResIDT kAdornmentDialog = 245;

  // Registers the three dialogs and the query builder's pane class.
  static void Register();
};
