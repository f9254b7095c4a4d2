/*
 * Builds the note, agent and adornment dialogs in code and registers them by window number. Each
 * build function walks down the window with a Rows object, which keeps the current height and
 * creates panes there, and the build functions are stored with the window resources for use when a
 * dialog is made. The forms later find the controls by pane ID and fill or read them, so IDs, item
 * texts and item order here form a contract with that code.
 */
#include "actions/creation/FormWindows.h"

#include <string>
#include <vector>

#include "actions/creation/QueryPane.h"
#include "actions/menus/ColorMenus.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LBevelButton.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LGAColorSwatchControl.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/LView.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LDialogBox.h"

using namespace form_panes;

namespace {
constexpr std::int32_t kLabelLeft = 12;
constexpr std::int32_t kTop = 12;
constexpr std::int32_t kFieldLeft = 130;
constexpr std::int32_t kWidth = 560;
// A row of 28 holds a control of 22, which leaves a gap of 6 before the next.
constexpr std::int32_t kRow = 28;
constexpr std::int32_t kControlHeight = 22;
constexpr std::int32_t kColumn = 280;
constexpr std::int32_t kRightField = 380;
constexpr std::int32_t kLabelDrop = 3;
constexpr std::int32_t kColorPopupWidth = 140;
constexpr std::int32_t kModifierWidth = 100;
constexpr std::int32_t kSwatchSize = 20;

const std::vector<std::string> kTransforms = {"normal", "case-sensitive", "case-insensitive",
                                              "last word", "original note"};
// The priority pop-up starts on "normal" (1) for a priority it has no item for.
constexpr int kNormalPriority = 2;
// The order matters: items 1 to 5 stand for the priorities 0, 1, 4, 10 and -1 in PriorityItem and
// PriorityOf, so a new or moved item needs a change there too.
const std::vector<std::string> kPriorities = {"all the time", "normal", "less often", "rarely",
                                              "never"};

// Lays out a dialog's rows from the top, a label at the left of each.
class Rows {
 public:
  Rows(LView& window, LCommander* commander) : window_(window), commander_(commander) {}

  std::int32_t Top() const { return top_; }
  // Some methods below end their row themselves (Field, Color, Builders, Sorting, Buttons), while
  // Popup, Check and Label do not, so that more controls can be put beside them; the caller then
  // skips.
  void Skip(std::int32_t rows = 1) { top_ += rows * kRow; }

  // Places a pane of normal height on the current row. The superview set here is what ties the new
  // panes to the window; Rows keeps no pointer to them.
  SPaneInfo At(PaneIDT id, std::int32_t left, std::int32_t right) const {
    SPaneInfo info;
    info.paneID = id;
    info.frame = SRect(left, top_, right, top_ + kControlHeight);
    info.superView = &window_;
    return info;
  }
  // A label sits a little lower than the control beside it, so that their
  // texts line up.
  void Label(const std::string& text, std::int32_t left, std::int32_t right) {
    SPaneInfo info = At(kNoPaneID, left, right);
    info.frame = SRect(left, top_ + kLabelDrop, right, top_ + kControlHeight);
    new LStaticText(info, text);
  }
  void Label(const std::string& text) { Label(text, kLabelLeft, kFieldLeft - 4); }
  void Field(PaneIDT id, const std::string& label) {
    Label(label);
    // Text fields and query builders are given the commander, unlike the pop-ups, check boxes and
    // buttons.
    new LEditText(At(id, kFieldLeft, kWidth - kLabelLeft), commander_, msg_Nothing);
    Skip();
  }
  // In the left column from the field's edge; in the right one (`right`)
  // with a short label, to the dialog's edge.
  void Popup(PaneIDT id, const std::string& label, const std::vector<std::string>& items,
             bool right = false, int current = 1) {
    // The left pop-up spans 130 to 280 and the right one 380 to 548, with its label between them
    // from 288 to 376, so one of each fits on a row.
    if (right) {
      Label(label, kColumn + 8, kRightField - 4);
      new LPopupButton(At(id, kRightField, kWidth - kLabelLeft), id, items, current);
    } else {
      Label(label);
      new LPopupButton(At(id, kFieldLeft, kColumn), id, items, current);
    }
  }
  // A colour pop-up, its modifier pop-up and its swatch on a row of their own.
  void Color(const ColorPanes& panes, const std::string& label, const std::string& first) {
    Label(label);
    std::int32_t left = kFieldLeft;
    // The pop-up starts with a single item; ShowColor later sets the three controls to the form's
    // colour.
    new LPopupButton(At(panes.popup, left, left + kColorPopupWidth), panes.popup, {first});
    left += kColorPopupWidth + 6;
    new LPopupButton(At(panes.modifier, left, left + kModifierWidth), panes.modifier,
                     ColorMenus::ModifierItems());
    left += kModifierWidth + 6;
    SPaneInfo swatch = At(panes.swatch, left, left + kSwatchSize);
    // The swatch is 20 high in a row of 22, so one pixel down centres it beside the pop-ups.
    swatch.frame = SRect(left, top_ + 1, left + kSwatchSize, top_ + 1 + kSwatchSize);
    new LGAColorSwatchControl(swatch, panes.swatch, RGBColor{}, label + ":");
    Skip();
  }
  void Check(PaneIDT id, const std::string& title, std::int32_t left) {
    new LCheckBox(At(id, left, left + 170), msg_Nothing, LCheckBox::kOff, title);
  }
  void Builders() {
    for (PaneIDT id : {kFirstBuilder, kSecondBuilder}) {
      // Made through the registrar by class ID, so QueryPane must be registered before a dialog is
      // built. Both builders keep a row of their own, even though the second starts hidden.
      URegistrar::CreatePane(QueryPane::class_ID, At(id, kFieldLeft, kWidth - kLabelLeft), {},
                             commander_);
      Skip();
    }
  }
  void Sorting() {
    // "don't sort" is only the first item; FillSorting adds the document's attributes when the
    // dialog is filled.
    Popup(kSort, "Sort by", {"don't sort"});
    Popup(kSortTransform, "as", kTransforms, true);
    Skip();
    Popup(kSortAlso, "then by", {"don't sort"});
    Popup(kSortAlsoTransform, "as", kTransforms, true);
    Skip();
    Check(kSortBackward, "first backward", kFieldLeft);
    Check(kSortBackwardAlso, "then backward", kRightField);
    Skip();
  }
  void Buttons() {
    // This first skip leaves the row of check boxes in the note dialog, which has not been ended.
    // In the other two dialogs the row above has ended, so it leaves an empty row.
    Skip();
    new LPushButton(At(msg_Cancel, kWidth - 200, kWidth - 110), msg_Cancel, "Cancel");
    new LPushButton(At(msg_OK, kWidth - 100, kWidth - kLabelLeft), msg_OK, "OK");
    Skip();
  }

 private:
  LView& window_;
  LCommander* commander_;
  std::int32_t top_ = kTop;
};

void BuildNoteDialog(LView& window, LCommander* commander) {
  Rows rows(window, commander);
  rows.Field(kName, "Name");
  rows.Popup(kPrototype, "Prototype", {"none"});
  rows.Skip();
  rows.Color(kColorPanes, "Colour", "normal");
  rows.Label("Key attributes");
  new LBevelButton(rows.At(kKeyAttributes, kFieldLeft, kColumn), kKeyAttributes,
                   "Key attributes", LBevelButton::Behavior::kPushButton, {"none"});
  rows.Skip();
  rows.Field(kOnAdd, "OnAdd");
  rows.Field(kRule, "Rule");
  rows.Field(kDisplayExpression, "Display");
  rows.Sorting();
  rows.Check(kIsPrototype, "Is prototype", kFieldLeft);
  rows.Check(kIsTemplate, "Is template", kFieldLeft + 150);
  rows.Check(kSeparator, "Separator", kFieldLeft + 300);
  rows.Buttons();
}

void BuildAgentDialog(LView& window, LCommander* commander) {
  Rows rows(window, commander);
  rows.Field(kName, "Name");
  rows.Popup(kPrototype, "Prototype", {"none"});
  rows.Skip();
  rows.Color(kColorPanes, "Colour", "normal");
  rows.Field(kQuery, "Query");
  // The item's position carries the meaning: RewriteQuery joins the builders with "&" for item 2
  // and "|" for item 3, and item 1 uses the first builder alone.
  rows.Popup(kCombination, "Build", {"one condition", "both conditions", "either condition"});
  rows.Check(kIgnoreCase, "Ignore case", kRightField);
  rows.Skip();
  rows.Builders();
  rows.Field(kAction, "Action");
  rows.Field(kRule, "Rule");
  rows.Field(kDisplayExpression, "Display");
  rows.Sorting();
  rows.Popup(kPriority, "Priority", kPriorities, false, kNormalPriority);
  rows.Check(kIsPrototype, "Is prototype", kRightField);
  rows.Skip();
  rows.Buttons();
}

void BuildAdornmentDialog(LView& window, LCommander* commander) {
  Rows rows(window, commander);
  rows.Field(kName, "Name");
  rows.Color(kNameColorPanes, "Name colour", "automatic");
  rows.Popup(kPrototype, "Prototype", {"none"});
  // These items are matched by their text, not their position: the words must stay the same as
  // those in AlignmentString and AlignmentOf.
  rows.Popup(kAlignment, "Alignment", {"Normal", "Left", "Center", "Right"}, true);
  rows.Skip();
  rows.Color(kColorPanes, "Colour", "normal");
  rows.Check(kLock, "Lock", kFieldLeft);
  rows.Check(kSticky, "Sticky", kFieldLeft + 150);
  rows.Check(kIsPrototype, "Is prototype", kFieldLeft + 300);
  rows.Skip();
  rows.Field(kQuery, "Query");
  rows.Popup(kCombination, "Build", {"one condition", "both conditions", "either condition"});
  // This box shows the field directly, whereas the agent dialog has "Ignore case", its opposite.
  rows.Check(kCaseSensitive, "Case sensitive", kRightField);
  rows.Skip();
  rows.Builders();
  rows.Field(kOnAdd, "OnAdd");
  rows.Field(kRule, "Rule");
  rows.Sorting();
  rows.Popup(kPriority, "Priority", kPriorities, false, kNormalPriority);
  rows.Skip();
  rows.Buttons();
}

// The dialogs' heights follow their rows.
void RegisterDialog(ResIDT id, const char* title, std::int32_t rows, PaneBuilder build) {
  WindowResource resource;
  resource.classID = LDialogBox::class_ID;
  resource.window.title = title;
  // The row count is given by hand and must cover what the build function lays out, its buttons
  // included. For 17 rows the height is 12 + 17 * 28 = 488.
  resource.window.bounds = SRect(80, 80, 80 + kWidth, 80 + kTop + rows * kRow);
  resource.window.layer = SWindowInfo::Layer::kModal;
  resource.window.resizable = false;
  resource.window.defaultButton = msg_OK;
  resource.window.cancelButton = msg_Cancel;
  resource.build = std::move(build);
  // One list serves all three dialogs, so it names controls that some of them lack, such as the
  // priority pop-up in the note dialog. The sort pop-ups and check boxes are not in it; their
  // state is read at OK.
  resource.broadcasters = {msg_OK, msg_Cancel, kPrototype, kKeyAttributes, kPriority,
                           kCombination};
  WindowResource::Register(id, resource);
}
}  // namespace

void FormWindows::Register() {
  // Goes with the dialogs because their build functions create the query builders by this class
  // ID.
  URegistrar::RegisterClass<QueryPane>(QueryPane::class_ID);
  // The note dialog uses 12 rows, so 13 leave a spare one at the bottom; the 16 and 17 below match
  // their layouts exactly. Adding a row to a build function means raising its number here.
  RegisterDialog(kNoteDialog, "Create note", 13, BuildNoteDialog);
  RegisterDialog(kAgentDialog, "Agent", 16, BuildAgentDialog);
  RegisterDialog(kAdornmentDialog, "Adornment", 17, BuildAdornmentDialog);
}
