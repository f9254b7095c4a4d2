/*
 * Describes the palette as resources: constants fix the geometry, small helpers place one kind of
 * control each, and a build function per panel strings them together. Register ties the classes to
 * their IDs and stores the build functions under the window and panel numbers, so the layout code
 * runs when a resource is built and not at registration. Controls are not kept in variables; each
 * one names its superview, and the panel's code later finds it by pane number. Positions are
 * worked out for the smallest window, and the bindings say which edges follow when it grows.
 */
#include "palettes/attributes/AttributeViewWindows.h"

#include "framework/commanders/URegistrar.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/controls/LTabsControl.h"
#include "framework/panes/LMultiPanelView.h"
#include "framework/panes/PaneResources.h"
#include "palettes/attributes/AttributeEditor.h"
#include "palettes/attributes/AttributeTypes.h"
#include "palettes/attributes/AttributeView.h"
#include "palettes/attributes/CAttributeList.h"
#include "palettes/attributes/ColorSwatchPane.h"
#include "palettes/attributes/LinkPanel.h"
#include "palettes/attributes/MacroPanel.h"
#include "palettes/attributes/MacroListView.h"
#include "palettes/attributes/PanelList.h"
#include "palettes/attributes/StampPanel.h"
#include "palettes/attributes/SystemAttributePane.h"
#include "palettes/attributes/SystemColorPanel.h"
#include "palettes/attributes/UserAttributePane.h"

namespace {

constexpr std::int32_t kWidth = 430;
constexpr std::int32_t kHeight = 460;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kTabsHeight = 26;
// With the values above, the panels start at 8 + 26 + 6 = 40, are 430 - 16 = 414 wide and 460 - 40
// - 8 = 412 high. The rows below are placed by hand within that height, so a taller list or an
// added row must still end above 412.
constexpr std::int32_t kPanelTop = kMargin + kTabsHeight + 6;
constexpr std::int32_t kPanelWidth = kWidth - 2 * kMargin;
constexpr std::int32_t kPanelHeight = kHeight - kPanelTop - kMargin;
// Fields stand right of their labels.
constexpr std::int32_t kFieldLeft = 74;
constexpr std::int32_t kLineHeight = 24;
constexpr std::int32_t kLineStep = 32;
constexpr std::int32_t kButtonWidth = 86;
constexpr std::int32_t kButtonHeight = 26;

// The bindings run left, top, right, bottom. Binding two opposite edges stretches the pane with
// its superview, binding one makes it keep its distance from that edge.
SPaneInfo At(PaneIDT id, const SRect& frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

// The list at the top of a panel, as wide as the panel, growing with it.
template <typename List>
List* TopList(LView& panel, PaneIDT id, std::int32_t height) {
  // List must be constructible from an SPaneInfo alone, as CAttributeList is through its defaulted
  // SViewInfo.
  return new List(At(id, SRect(0, 0, kPanelWidth, height), &panel, {true, true, true, true}));
}

// A label and its field on the line at the top.
void Field(LView& panel, LCommander* commander, PaneIDT id, const char* label, std::int32_t top) {
  // The field is tied to the bottom and not to the top, because the list above takes up the added
  // height; it stretches sideways between left and right.
  const SBooleanRect below{true, false, true, true};
  // The label stops 4 short of the field (0 to 70, field from 74) and starts 4 lower, to line up
  // with the text in it. It has no pane number since no code needs to find it.
  new LStaticText(At(kNoPaneID, SRect(0, top + 4, kFieldLeft - 4, top + kLineHeight), &panel, {true, false, false, true}),
                  label);
  new LEditText(At(id, SRect(kFieldLeft, top, kPanelWidth, top + kLineHeight), &panel, below), commander, msg_Nothing);
}

// A button in the column (0 the rightmost) of the line at the top.
void Button(LView& panel, PaneIDT id, const char* title, int column, std::int32_t top) {
  // Columns count leftwards in steps of 86 + 6 = 92: column 0 spans 328 to 414, column 1 spans 236
  // to 322, column 3 spans 52 to 138.
  const std::int32_t right = kPanelWidth - column * (kButtonWidth + 6);
  // The one number is both the pane number and the button's message, so a panel can tell its
  // buttons apart by the message it hears.
  new LPushButton(At(id, SRect(right - kButtonWidth, top, right, top + kButtonHeight), &panel,
                     {false, false, true, true}),
                  id, title);
}

void CheckBox(LView& panel, PaneIDT id, const char* title, int column, std::int32_t top) {
  // Three columns of 414 / 3 = 138. They are bound to the left edge only, so they keep this width
  // when the panel widens.
  const std::int32_t width = kPanelWidth / 3;
  new LCheckBox(At(id, SRect(column * width, top, (column + 1) * width, top + kLineHeight - 4), &panel,
                   {true, false, false, true}),
                id, 0, title);
}

void BuildUserPanel(LView& panel, LCommander* commander) {
  using P = UserAttributePane;
  auto* list = TopList<CAttributeList>(panel, P::kList, 230);
  // A double click here asks for the editor. The built-in list sets no such message, so double
  // clicks there broadcast nothing.
  list->SetDoubleClickMessage(msg_EditChosen);
  Field(panel, commander, P::kDefault, "Default:", 238);
  new LStaticText(At(kNoPaneID, SRect(0, 274, kFieldLeft - 4, 294), &panel, {true, false, false, true}), "Type:");
  new LPopupButton(At(P::kType, SRect(kFieldLeft, 270, 200, 294), &panel, {true, false, false, true}), P::kType,
                   AttributeTypes::Names());
  new LCheckBox(At(P::kSequential, SRect(210, 272, kPanelWidth, 292), &panel, {true, false, false, true}),
                P::kSequential, 0, "Sequential");
  Button(panel, P::kApply, "Apply", 0, 306);
  Button(panel, P::kNew, "New\u2026", 1, 306);
  // Column 2 stays empty, which sets Delete apart from New and Apply.
  Button(panel, P::kDelete, "Delete", 3, 306);
}

void BuildSystemPanel(LView& panel, LCommander* commander) {
  using P = SystemAttributePane;
  TopList<CAttributeList>(panel, P::kList, 270);
  Field(panel, commander, P::kDefault, "Default:", 278);
  Button(panel, P::kApply, "Change", 0, 312);
}

void BuildColorPanel(LView& panel, LCommander* commander) {
  using P = SystemColorPanel;
  TopList<PanelList>(panel, P::kList, 200);
  // The swatch fills 206 to 246, between the list's end at 200 and the name field at 254. It
  // stretches in width and moves down as the list grows.
  new ColorSwatchPane(At(P::kSwatch, SRect(0, 206, kPanelWidth, 246), &panel, {true, false, true, true}));
  Field(panel, commander, P::kName, "Name:", 254);
  Field(panel, commander, P::kValue, "Value:", 254 + kLineStep);
  // The first button row is at 254 + 64 + 4 = 322 and the second at 354, ending at 380, inside the
  // 412 of the panel.
  const std::int32_t top = 254 + 2 * kLineStep + 4;
  Button(panel, P::kApply, "Create", 0, top);
  Button(panel, P::kPick, "Pick\u2026", 1, top);
  Button(panel, P::kDelete, "Delete", 3, top);
  Button(panel, P::kSave, "Save\u2026", 0, top + kLineStep);
  Button(panel, P::kLoad, "Load\u2026", 1, top + kLineStep);
}

void BuildStampPanel(LView& panel, LCommander* commander) {
  using P = StampPanel;
  TopList<PanelList>(panel, P::kList, 230);
  Field(panel, commander, P::kName, "Name:", 238);
  Field(panel, commander, P::kAction, "Action:", 238 + kLineStep);
  Button(panel, P::kApply, "Create", 0, 238 + 2 * kLineStep + 4);
  Button(panel, P::kDelete, "Delete", 1, 238 + 2 * kLineStep + 4);
}

void BuildLinkPanel(LView& panel, LCommander* commander) {
  using P = LinkPanel;
  TopList<PanelList>(panel, P::kList, 190);
  Field(panel, commander, P::kName, "Name:", 198);
  Field(panel, commander, P::kColor, "Colour:", 198 + kLineStep);
  // The boxes start at 198 + 64 = 262, the second row at 286 and the buttons at 318. Boxes are 20
  // high, so rows 24 apart leave a gap of 4.
  const std::int32_t boxes = 198 + 2 * kLineStep;
  CheckBox(panel, P::kVisible, "Visible", 0, boxes);
  CheckBox(panel, P::kShowLabel, "Show label", 1, boxes);
  CheckBox(panel, P::kBold, "Bold", 2, boxes);
  CheckBox(panel, P::kDotted, "Dotted", 0, boxes + 24);
  CheckBox(panel, P::kDashed, "Dashed", 1, boxes + 24);
  CheckBox(panel, P::kStraight, "Straight", 2, boxes + 24);
  Button(panel, P::kApply, "Apply", 0, boxes + 56);
  Button(panel, P::kDelete, "Delete", 1, boxes + 56);
}

void BuildMacroPanel(LView& panel, LCommander* commander) {
  using P = MacroPanel;
  TopList<MacroListView>(panel, P::kList, 230);
  Field(panel, commander, P::kName, "Name:", 238);
  Field(panel, commander, P::kText, "Text:", 238 + kLineStep);
  Button(panel, P::kApply, "Create", 0, 238 + 2 * kLineStep + 4);
  Button(panel, P::kDelete, "Delete", 1, 238 + 2 * kLineStep + 4);
}

void BuildPalette(LView& window, LCommander* commander) {
  // The titles stand in the order in which Register registers the panels; keep the two orders
  // alike when adding or moving a panel.
  new LTabsControl(
      At(AttributeView::kTabs, SRect(kMargin, kMargin, kWidth - kMargin, kMargin + kTabsHeight),
         &window, {true, true, true, false}),
      msg_TabChosen, {"User", "Built-in", "Colours", "Stamps", "Links", "Macros"});
  // This frame is 414 by 412, the same size as the frame RegisterPanel gives each panel, so a
  // panel fits without resizing until the window grows.
  new LMultiPanelView(At(AttributeView::kPanels, SRect(kMargin, kPanelTop, kWidth - kMargin, kHeight - kMargin),
                         &window, {true, true, true, true}),
                      {}, commander);
}

// The number is both the resource number and the pane number of the panel built from it.
void RegisterPanel(PaneIDT number, ClassIDT classID, PaneBuilder build) {
  ViewResource resource;
  resource.classID = classID;
  resource.pane = {.paneID = number, .frame = SRect(0, 0, kPanelWidth, kPanelHeight), .bindings = {true, true, true, true}};
  resource.build = std::move(build);
  ViewResource::Register(number, resource);
}

}  // namespace

void AttributeViewWindows::Register() {
  // The window and panel resources below name their classes by class_ID alone, so each class used
  // that way needs its line here.
  URegistrar::RegisterClass<AttributeView>(AttributeView::class_ID);
  URegistrar::RegisterClass<UserAttributePane>(UserAttributePane::class_ID);
  URegistrar::RegisterClass<SystemAttributePane>(SystemAttributePane::class_ID);
  URegistrar::RegisterClass<SystemColorPanel>(SystemColorPanel::class_ID);
  URegistrar::RegisterClass<ColorSwatchPane>(ColorSwatchPane::class_ID);
  URegistrar::RegisterClass<StampPanel>(StampPanel::class_ID);
  URegistrar::RegisterClass<LinkPanel>(LinkPanel::class_ID);
  URegistrar::RegisterClass<MacroPanel>(MacroPanel::class_ID);
  URegistrar::RegisterClass<CAttributeList>(CAttributeList::class_ID);
  URegistrar::RegisterClass<PanelList>(PanelList::class_ID);
  URegistrar::RegisterClass<MacroListView>(MacroListView::class_ID);

  SWindowInfo info;
  info.title = "Attributes";
  info.bounds = SRect(640, 80, 640 + kWidth, 80 + kHeight);
  // The smallest size is the size the layout was computed for; any smaller and the fixed rows and
  // columns would not fit.
  info.minimumWidth = kWidth;
  info.minimumHeight = kHeight;
  WindowResource::Register(AttributeView::kWindow, {AttributeView::class_ID, info, BuildPalette, {AttributeView::kTabs}});

  RegisterPanel(AttributeView::userPanel, UserAttributePane::class_ID, BuildUserPanel);
  RegisterPanel(AttributeView::systemPanel, SystemAttributePane::class_ID, BuildSystemPanel);
  RegisterPanel(AttributeView::colorPanel, SystemColorPanel::class_ID, BuildColorPanel);
  RegisterPanel(AttributeView::stampPanel, StampPanel::class_ID, BuildStampPanel);
  RegisterPanel(AttributeView::linkPanel, LinkPanel::class_ID, BuildLinkPanel);
  RegisterPanel(AttributeView::macroPanel, MacroPanel::class_ID, BuildMacroPanel);
  AttributeEditor::Register();
}
