/*
 * Describes the Inspector and Quick Stamp windows in code: which class each window or panel has,
 * its size, and a builder that creates its controls. Register and RegisterQuickStamp enter these
 * descriptions in the registries, and the builders are handed over as functions to be called
 * later. The small helpers place controls on numbered lines, so a builder reads as a list of rows.
 * Pane IDs come from the panel classes, which find and hear their controls by them; several item
 * lists must also match what those classes expect.
 */
#include "palettes/inspector/InspectorWindows.h"

#include <string>
#include <vector>

#include "actions/menus/ColorMenus.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LGAColorSwatchControl.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/controls/LTabsControl.h"
#include "framework/panes/LMultiPanelView.h"
#include "framework/panes/PaneResources.h"
#include "palettes/inspector/InspectorBorderPanel.h"
#include "palettes/inspector/InspectorFillPanel.h"
#include "palettes/inspector/InspectorNamePanel.h"
#include "palettes/inspector/InspectorQuickstamp.h"
#include "palettes/inspector/InspectorShadowPanel.h"
#include "palettes/inspector/InspectorTextPanel.h"
#include "palettes/inspector/InspectorView.h"
#include "palettes/inspector/QuickStamp.h"

namespace {

constexpr std::int32_t kWidth = 400;
constexpr std::int32_t kHeight = 300;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kTabsHeight = 26;
// 8 + 26 + 6 = 40, just under the tabs.
constexpr std::int32_t kPanelTop = kMargin + kTabsHeight + 6;
// 400 - 16 = 384.
constexpr std::int32_t kPanelWidth = kWidth - 2 * kMargin;
// 300 - 40 - 8 = 252, so the panel ends one margin above the window's bottom edge.
constexpr std::int32_t kPanelHeight = kHeight - kPanelTop - kMargin;
// Controls stand right of their labels, one line under the other.
constexpr std::int32_t kFieldLeft = 136;
constexpr std::int32_t kLineHeight = 24;
constexpr std::int32_t kLineStep = 32;
constexpr std::int32_t kPopupWidth = 120;
constexpr std::int32_t kModifierWidth = 90;
constexpr std::int32_t kSwatchSize = 22;
constexpr std::int32_t kButtonHeight = 26;
constexpr std::int32_t kStampWidth = 380;
constexpr std::int32_t kStampHeight = 300;

// Passing the super view here is what attaches a pane to its parent. The helpers below therefore
// don't keep the pointers they get from new; controls are found again by pane ID.
SPaneInfo At(PaneIDT id, const SRect& frame, LView* super) {
  return {.paneID = id, .frame = frame, .bindings = {true, true, false, false}, .superView = super};
}

std::int32_t Line(int line) { return 8 + line * kLineStep; }

void Label(LView& panel, const char* text, int line) {
  // Labels have no ID of their own, as nothing looks them up. The 4 added to the top lowers the
  // text within its line.
  new LStaticText(At(kNoPaneID, SRect(0, Line(line) + 4, kFieldLeft - 6, Line(line) + kLineHeight), &panel), text);
}

void Popup(LView& panel, PaneIDT id, const char* label, int line, const std::vector<std::string>& items) {
  Label(panel, label, line);
  // The id is given twice, as pane ID and as message; that is why the panels can switch on pane
  // IDs in ListenToMessage.
  new LPopupButton(At(id, SRect(kFieldLeft, Line(line), kFieldLeft + kPopupWidth, Line(line) + kLineHeight), &panel),
                   id, items);
}

void CheckBox(LView& panel, PaneIDT id, const char* title, int line, int column = 0) {
  // Column 1 starts at 136 + 128 = 264 and ends at 384, exactly the panel's width, so there is no
  // room for a third column.
  const std::int32_t left = kFieldLeft + column * (kPopupWidth + 8);
  new LCheckBox(At(id, SRect(left, Line(line), left + kPopupWidth, Line(line) + kLineHeight), &panel), id, 0, title);
}

void Field(LView& panel, LCommander* commander, PaneIDT id, const char* label, int line) {
  Label(panel, label, line);
  // The message is msg_Nothing, so a change of the text starts no edit. The commander decides
  // where the field's unhandled keys go.
  new LEditText(At(id, SRect(kFieldLeft, Line(line), kFieldLeft + 80, Line(line) + kLineHeight), &panel), commander,
                msg_Nothing);
}

// A colour pop-up, its modifier pop-up and its swatch on one line.
void ColorLine(LView& panel, const char* label, int line, PaneIDT color, PaneIDT modifier, PaneIDT swatch) {
  // Only "normal" is listed here; the panel's ColorMenus works on this pop-up by its ID.
  Popup(panel, color, label, line, {"normal"});
  // The modifier runs from 262 to 352 and the swatch from 358 to 380, which leaves 4 of the
  // panel's 384. Widening either pop-up pushes the swatch out.
  const std::int32_t left = kFieldLeft + kPopupWidth + 6;
  new LPopupButton(At(modifier, SRect(left, Line(line), left + kModifierWidth, Line(line) + kLineHeight), &panel),
                   modifier, ColorMenus::ModifierItems());
  const std::int32_t swatchLeft = left + kModifierWidth + 6;
  new LGAColorSwatchControl(
      At(swatch, SRect(swatchLeft, Line(line) + 1, swatchLeft + kSwatchSize, Line(line) + 1 + kSwatchSize), &panel),
      swatch, RGBColor{});
}

void BuildFillPanel(LView& panel, LCommander*) {
  using P = InspectorFillPanel;
  ColorLine(panel, "Colour:", 0, P::kColor, P::kColorModifier, P::kColorSwatch);
  ColorLine(panel, "Second colour:", 1, P::kColor2, P::kColor2Modifier, P::kColor2Swatch);
  // Must keep the order and length of InspectorFillPanel::kPatterns, which says what each position
  // writes: the second item, "none", stands for "-" and the third, "plain", for the empty string.
  Popup(panel, P::kPattern, "Pattern:", 2,
        {"inherited", "none", "plain", "lines", "gradient", "radial", "diagonal", "cylinder"});
  Popup(panel, P::kFill, "Fill:", 3, {"none"});
  Popup(panel, P::kBadge, "Badge:", 4, {"none"});
  CheckBox(panel, P::kTranslucent, "Translucent", 5);
}

void BuildBorderPanel(LView& panel, LCommander*) {
  using P = InspectorBorderPanel;
  ColorLine(panel, "Colour:", 0, P::kColor, P::kColorModifier, P::kColorSwatch);
  Popup(panel, P::kStyle, "Style:", 1, {"automatic", "raised", "plain", "none", "inherited"});
  Popup(panel, P::kWidth, "Width:", 2, {"1", "2", "4"});
  CheckBox(panel, P::kDashed, "Dashed", 3);
}

void BuildShadowPanel(LView& panel, LCommander*) {
  using P = InspectorShadowPanel;
  CheckBox(panel, P::kShadow, "Shadow", 0);
  // Return in a field reaches the panel, which applies the shadow.
  auto* commander = dynamic_cast<LCommander*>(&panel);
  // The fields get the panel itself as commander. LView is not an LCommander, hence the cast
  // across the panel's base classes; it would give null for a panel that is no commander.
  Field(panel, commander, P::kDistance, "Distance:", 1);
  Field(panel, commander, P::kBlur, "Blur:", 2);
  ColorLine(panel, "Colour:", 3, P::kColor, P::kColorModifier, P::kColorSwatch);
}

void BuildNamePanel(LView& panel, LCommander*) {
  using P = InspectorNamePanel;
  ColorLine(panel, "Colour:", 0, P::kColor, P::kColorModifier, P::kColorSwatch);
  // DoAlign compares and stores the item text itself, so these words are attribute values as well
  // as labels. Changing one changes what is written to the notes.
  Popup(panel, P::kAlignment, "Alignment:", 1, {P::kNormal, "left", "center", "right"});
  CheckBox(panel, P::kBold, "Bold", 2);
  CheckBox(panel, P::kStrike, "Strike-through", 2, 1);
}

void BuildTextPanel(LView& panel, LCommander*) {
  using P = InspectorTextPanel;
  ColorLine(panel, "Background:", 0, P::kBackground, P::kBackgroundModifier, P::kBackgroundSwatch);
  // Position decides the value: item n writes 2n - 2. The items must go on in steps of 2 from 0,
  // or label and stored spacing part ways.
  Popup(panel, P::kParagraphSpacing, "Paragraph spacing:", 1, {"0", "2", "4", "6", "8"});
  // Here the text decides: what stands before the percent sign is stored. A new percentage can be
  // added anywhere in the list.
  Popup(panel, P::kLineSpacing, "Line spacing:", 2, {P::kNormal, "100%", "125%", "150%", "200%"});
}

// The stamp's controls, from the line given down.
void StampControls(LView& view, LCommander* commander, int first, std::int32_t width) {
  using C = QuickStampControls;
  // Filled from the document; none chosen until then.
  Popup(view, C::kCategory, "Category:", first, {});
  Popup(view, C::kAttribute, "Attribute:", first + 1, {});
  Label(view, "Value:", first + 2);
  // width is the right edge of the controls, not the field's own width: with 384 the field runs
  // from 136 to 384.
  new LEditText(At(C::kValue, SRect(kFieldLeft, Line(first + 2), width, Line(first + 2) + kLineHeight), &view),
                commander, msg_Nothing);
  CheckBox(view, C::kExpression, "Expression", first + 3);
  Label(view, "Shared:", first + 4);
  new LStaticText(At(C::kShared, SRect(kFieldLeft, Line(first + 4) + 4, width, Line(first + 4) + kLineHeight), &view),
                  "");
  // The buttons take the sixth line; with first = 0 their top is at 168.
  const std::int32_t top = Line(first + 5);
  // The buttons split the row with a gap of 10: for a width of 384 this one spans 0 to 288 and
  // "Apply" 298 to 384.
  new LPushButton(At(C::kUseDefault, SRect(0, top, width - 96, top + kButtonHeight), &view), msg_UseDefault,
                  "use default:");
  new LPushButton(At(C::kApply, SRect(width - 86, top, width, top + kButtonHeight), &view), msg_OK, "Apply");
}

void BuildStampPanel(LView& panel, LCommander*) {
  // With the panel as commander, Return in the value field can reach
  // InspectorQuickstamp::HandleKeyPress. The commander passed to the builder is not used.
  StampControls(panel, dynamic_cast<LCommander*>(&panel), 0, kPanelWidth);
}

void BuildInspector(LView& window, LCommander* commander) {
  // The order of the titles is the order of the panel numbers 650 to 655; moving a title without
  // its number would open the wrong panel.
  new LTabsControl(At(InspectorView::kTabs,
                      SRect(kMargin, kMargin, kWidth - kMargin, kMargin + kTabsHeight), &window),
                   msg_TabChosen, {"Fill", "Border", "Shadow", "Name", "Text", "Stamp"});
  // Starts with no panels; InspectorView::FinishCreateSelf adds them.
  new LMultiPanelView(
      At(InspectorView::kPanels, SRect(kMargin, kPanelTop, kWidth - kMargin, kHeight - kMargin), &window), {},
      commander);
}

void BuildQuickStamp(LView& window, LCommander* commander) {
  const std::int32_t width = kStampWidth - kMargin;
  new LStaticText(At(QuickStamp::kInfo, SRect(kMargin, kMargin, width, kMargin + kLineHeight), &window), "");
  // StampControls counts its lines from the top of the view it is given, so a nested view moves
  // them below the info text. It starts at 8 + 24 = 32.
  auto* body = new LView(At(kNoPaneID, SRect(kMargin, kMargin + kLineHeight, width, kStampHeight), &window), {});
  // Here the window's commander gets the field's keys, not a panel. The width is 372 - 8 = 364,
  // the inner width of the body.
  StampControls(*body, commander, 0, width - kMargin);
  const std::int32_t bottom = kStampHeight - kMargin;
  // Placed up from the bottom edge, at 268 to 292, clear of the buttons, which end at 32 + 168 +
  // 26 = 226.
  SPaneInfo stamping = At(QuickStamp::kStamping, SRect(kMargin, bottom - kLineHeight, width / 2, bottom), &window);
  // Hidden at first; the pane ID lets the window's class find it later.
  stamping.visible = false;
  stamping.bindings = {true, false, false, true};
  new LStaticText(stamping, "Stamping\u2026");
}

// One number serves as resource number and pane ID. InspectorView relies on this: it adds panels
// by the first and looks them up by the second.
void RegisterPanel(PaneIDT number, ClassIDT classID, PaneBuilder build) {
  ViewResource resource;
  resource.classID = classID;
  // This 384 by 252 frame is only the starting size; InspectorViewPanel::Show fits the panel to
  // its room. The four bindings are on, unlike those of the controls.
  resource.pane = {.paneID = number, .frame = SRect(0, 0, kPanelWidth, kPanelHeight), .bindings = {true, true, true, true}};
  resource.build = std::move(build);
  ViewResource::Register(number, resource);
}

}  // namespace

// Has to run before InspectorView::Create, which makes the window by its number;
// InspectorView::Register calls it before registering the maker.
void InspectorWindows::Register() {
  URegistrar::RegisterClass<InspectorView>(InspectorView::class_ID);
  URegistrar::RegisterClass<InspectorFillPanel>(InspectorFillPanel::class_ID);
  URegistrar::RegisterClass<InspectorBorderPanel>(InspectorBorderPanel::class_ID);
  URegistrar::RegisterClass<InspectorShadowPanel>(InspectorShadowPanel::class_ID);
  URegistrar::RegisterClass<InspectorNamePanel>(InspectorNamePanel::class_ID);
  URegistrar::RegisterClass<InspectorTextPanel>(InspectorTextPanel::class_ID);
  URegistrar::RegisterClass<InspectorQuickstamp>(InspectorQuickstamp::class_ID);

  SWindowInfo info;
  info.title = "Inspector";
  info.bounds = SRect(660, 120, 660 + kWidth, 120 + kHeight);
  // The smallest size equals the opening size, because the controls stand at fixed places and
  // would be cut off in a smaller window.
  info.minimumWidth = kWidth;
  info.minimumHeight = kHeight;
  WindowResource::Register(InspectorView::kWindow, {InspectorView::class_ID, info, BuildInspector, {InspectorView::kTabs}});

  // Each line ties a panel number to its class and its builder. The builder must use the control
  // IDs of that same class, since the panel looks them up.
  RegisterPanel(InspectorView::fillPanel, InspectorFillPanel::class_ID, BuildFillPanel);
  RegisterPanel(InspectorView::borderPanel, InspectorBorderPanel::class_ID, BuildBorderPanel);
  RegisterPanel(InspectorView::shadowPanel, InspectorShadowPanel::class_ID, BuildShadowPanel);
  RegisterPanel(InspectorView::namePanel, InspectorNamePanel::class_ID, BuildNamePanel);
  RegisterPanel(InspectorView::textPanel, InspectorTextPanel::class_ID, BuildTextPanel);
  RegisterPanel(InspectorView::stampPanel, InspectorQuickstamp::class_ID, BuildStampPanel);
}

// Kept apart from Register, so the Quick Stamp window needs its own call.
void InspectorWindows::RegisterQuickStamp() {
  URegistrar::RegisterClass<QuickStamp>(QuickStamp::class_ID);
  SWindowInfo info;
  info.title = "Quick Stamp";
  // Opens with the same left edge as the Inspector and 20 below it: 120 + 300 + 20 = 440.
  info.bounds = SRect(660, 440, 660 + kStampWidth, 440 + kStampHeight);
  info.minimumWidth = kStampWidth;
  info.minimumHeight = kStampHeight;
  using C = QuickStampControls;
  WindowResource::Register(QuickStamp::kWindow,
                           {QuickStamp::class_ID, info, BuildQuickStamp, {C::kCategory, C::kAttribute, C::kApply, C::kUseDefault}});
}
