/*
 * Describes the HTML and text export preview windows in code: their sizes, controls and panels.
 * Register records the classes and the builder functions; the controls are made later, when a
 * builder runs for a window or panel. The builders place controls through small helpers on a
 * shared grid of two columns and fixed row steps. Pane numbers come from the view classes, which
 * find their controls by them, so numbers here and there must agree. HTMLView adds the four
 * registered panels itself, after its window has been built.
 */
#include "views/export/PreviewWindows.h"

#include "framework/commanders/URegistrar.h"
#include "framework/controls/LBevelButton.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/controls/LTabsControl.h"
#include "framework/panes/LMultiPanelView.h"
#include "framework/panes/LScrollerView.h"
#include "framework/panes/PaneResources.h"
#include "views/export/HTMLView.h"
#include "views/export/SmoothTextView.h"
#include "views/export/TemplateMenu.h"
#include "views/export/TemplatePopup.h"
#include "views/text/HTMLPane.h"

namespace {

// The sizes below are in pixels. Rows start 30 apart and controls are 24 high, which leaves 6
// between them.
constexpr std::int32_t kWidth = 640;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kLine = 24;
constexpr std::int32_t kStep = 30;
constexpr std::int32_t kLabelWidth = 150;
constexpr std::int32_t kButtonWidth = 140;
// The HTML view: tabs, a panel of settings as high as its seven rows, the
// preview below taking the rest, where a page's own text shows.
constexpr std::int32_t kHTMLHeight = 720;
constexpr std::int32_t kTabsHeight = 26;
// 8 + 26 + 4 = 38, just under the tabs.
constexpr std::int32_t kPanelTop = kMargin + kTabsHeight + 4;
// 6 × 30 + 24 + 4 = 208. The extra 4 make room for push buttons, which are 26 high: one in the
// last row starts at 180 and ends at 206.
constexpr std::int32_t kPanelHeight = 6 * kStep + kLine + 4;
// 640 − 16 = 624, so a column is 312 wide.
constexpr std::int32_t kPanelWidth = kWidth - 2 * kMargin;
// The text export preview: its controls, the preview below.
constexpr std::int32_t kTextHeight = 560;
// 98, which is where the buttons of the text window's third row end: 72 + 26.
constexpr std::int32_t kTextControlsHeight = 3 * kStep + kMargin;
// One step of a preview's scrolling: a wheel notch, three steps, moves the
// text a few lines, as far as the wheel command's turn of three.
constexpr std::int32_t kScrollStep = 10;

// Members not named here keep the defaults of SPaneInfo.
SPaneInfo At(PaneIDT id, const SRect& frame, LView* super, SBooleanRect bindings = {true, true, false, false}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

void Label(LView& view, const char* text, std::int32_t left, std::int32_t top, std::int32_t width = kLabelWidth) {
  // The text starts 4 lower than the control beside it, to line up with that control's own text.
  // Having no pane number, a label cannot be looked up later.
  new LStaticText(At(kNoPaneID, SRect(left, top + 4, left + width - 4, top + kLine), &view), text);
}

// The message is separate from the pane number because most fields pass msg_Nothing: HTMLView
// reads them when it saves, not as they change.
void Field(LView& panel, LCommander* commander, PaneIDT id, MessageT message, const char* label,
           std::int32_t column, std::int32_t row) {
  // Column 1, row 2 gives left 312 and top 60, with the edit field running from 462 to 616.
  const std::int32_t left = column * (kPanelWidth / 2);
  const std::int32_t top = row * kStep;
  Label(panel, label, left, top);
  new LEditText(At(id, SRect(left + kLabelWidth, top, left + kPanelWidth / 2 - 8, top + kLine), &panel),
                commander, message);
}

void Box(LView& panel, PaneIDT id, const char* title, std::int32_t column, std::int32_t row) {
  const std::int32_t left = column * (kPanelWidth / 2);
  // The number is given twice, as pane and as message; HTMLView uses the message to find the box
  // again.
  new LCheckBox(At(id, SRect(left, row * kStep, left + kPanelWidth / 2 - 8, row * kStep + kLine), &panel), id, 0,
                title);
}

void Button(LView& view, PaneIDT id, const char* title, std::int32_t left, std::int32_t top,
            std::int32_t width = kButtonWidth) {
  new LPushButton(At(id, SRect(left, top, left + width, top + kLine + 2), &view), id, title);
}

// Uses rows 0 to 4 and row 6; row 5 stays empty to set the export buttons apart from the settings.
void BuildExportPanel(LView& panel, LCommander* commander) {
  using V = HTMLView;
  Box(panel, V::kExportThis, "Export this note", 0, 0);
  Box(panel, V::kExportChildren, "Export its children", 1, 0);
  Box(panel, V::kMarkupText, "Mark up its text", 0, 1);
  Box(panel, V::kQuoteHTML, "Quote HTML in its text", 1, 1);
  Field(panel, commander, V::kFileName, msg_Nothing, "File name:", 0, 2);
  Field(panel, commander, V::kExtension, msg_Nothing, "Extension:", 1, 2);
  Label(panel, "Template:", 0, 3 * kStep);
  // The choose-a-file entry comes first, and HTMLView::ChooseTemplate relies on its being item 1.
  new TemplatePopup(At(V::kTemplateMenu, SRect(kLabelWidth, 3 * kStep, kPanelWidth / 2 - 8, 3 * kStep + kLine), &panel),
                   V::kTemplateMenu, {TemplateMenu::kChooseFile});
  Button(panel, V::kEditTemplate, "Edit Template", kPanelWidth / 2, 3 * kStep);
  Label(panel, "Export folder:", 0, 4 * kStep);
  // The title is a placeholder until UpdatePanels shows the folder's name. The width is 312 − 8 −
  // 150 = 154, ending level with the fields above.
  Button(panel, V::kExportFolder, "--choose a folder--", kLabelWidth, 4 * kStep, kPanelWidth / 2 - 8 - kLabelWidth);
  Button(panel, V::kRefresh, "Refresh", kPanelWidth / 2, 4 * kStep);
  Button(panel, V::kExport, "Export", 0, 6 * kStep);
  Button(panel, V::kExportAndView, "Export and View", kButtonWidth + 8, 6 * kStep);
}

void BuildParagraphPanel(LView& panel, LCommander* commander) {
  using V = HTMLView;
  const struct {
    PaneIDT start, end;
    const char* startLabel;
    const char* endLabel;
  } rows[] = {{V::kFirstParagraphStart, V::kFirstParagraphEnd, "First paragraph start:", "First paragraph end:"},
              {V::kParagraphStart, V::kParagraphEnd, "Paragraph start:", "Paragraph end:"},
              {V::kBefore, V::kAfter, "Before the text:", "After the text:"},
              {V::kIndentedStart, V::kIndentedEnd, "Indented start:", "Indented end:"}};
  std::int32_t row = 0;
  for (const auto& line : rows) {
    Field(panel, commander, line.start, msg_Nothing, line.startLabel, 0, row);
    // The row advances after the second field, so a start and its end stand side by side.
    Field(panel, commander, line.end, msg_Nothing, line.endLabel, 1, row++);
  }
}

void BuildStylePanel(LView& panel, LCommander* commander) {
  const char* const labels[] = {"Bold start:",      "Bold end:",      "Italic start:", "Italic end:",
                                "Underline start:", "Underline end:", "Strike start:", "Strike end:"};
  // Pane numbers run from 1200 to 1207 and must keep the order of the labels and of HTMLView's
  // attribute table. For i = 5, "Underline end:" gets pane 1205 in column 1, row 2.
  for (int i = 0; i < 8; ++i)
    Field(panel, commander, PaneIDT(HTMLView::kBoldStart + i), msg_Nothing, labels[i], i % 2, i / 2);
}

void BuildNetworkPanel(LView& panel, LCommander* commander) {
  using V = HTMLView;
  Box(panel, V::kViewInBrowser, "View in browser", 0, 0);
  Box(panel, V::kAutoFetch, "Fetch automatically", 1, 0);
  Label(panel, "URL:", 0, kStep);
  // Made without Field because it spans both columns and sends its own number, on which HTMLView
  // saves the fields.
  new LEditText(At(V::kURL, SRect(kLabelWidth, kStep, kPanelWidth, kStep + kLine), &panel, {true, true, true, false}),
                commander, V::kURL);
  Field(panel, commander, V::kChannelTemplate, msg_Nothing, "RSS channel template:", 0, 2);
  Field(panel, commander, V::kItemTemplate, msg_Nothing, "RSS item template:", 1, 2);
}

void RegisterPanel(ResIDT number, PaneBuilder build) {
  ViewResource resource;
  // The resource number serves as the pane number too.
  resource.pane = {.paneID = PaneIDT(number), .frame = SRect(0, 0, kPanelWidth, kPanelHeight),
                   .bindings = {true, true, true, false}};
  resource.build = std::move(build);
  ViewResource::Register(number, resource);
}

// The preview scrolls in a scroller of its own, by its bar and by the wheel.
HTMLPane* Preview(LView& window, std::int32_t top, std::int32_t bottom, LCommander* commander) {
  // Bound on all four sides, so the preview takes up the change when the window is resized.
  const SBooleanRect everySide{true, true, true, true};
  auto* scroller = new LScrollerView(At(kNoPaneID, SRect(kMargin, top, kWidth - kMargin, bottom), &window, everySide),
                                     SViewInfo{}, false, true);
  SViewInfo text;
  text.scrollUnit = SPoint(kScrollStep, kScrollStep);
  // The frame is relative to the scroller, so it starts at 0, 0. Both windows give the pane the
  // same number, HTMLView::kPreview.
  auto* pane = new HTMLPane(At(HTMLView::kPreview, SRect(0, 0, kWidth - 2 * kMargin, bottom - top), scroller, everySide),
                            text, STextViewInfo{}, commander);
  scroller->InstallView(pane);
  return pane;
}

void BuildHTMLWindow(LView& window, LCommander* commander) {
  // The titles must stay in the order in which HTMLView::FinishCreateSelf adds the panels.
  new LTabsControl(At(HTMLView::kTabs, SRect(kMargin, kMargin, kWidth - kMargin, kMargin + kTabsHeight), &window,
                      {true, true, true, false}),
                   HTMLView::kTabs, {"Export", "Paragraphs", "Styles", "Network"});
  // Left empty here; the view adds its panels once the window's panes exist.
  new LMultiPanelView(At(HTMLView::kPanels, SRect(kMargin, kPanelTop, kWidth - kMargin, kPanelTop + kPanelHeight),
                         &window, {true, true, true, false}),
                      {}, commander);
  // Runs from 38 + 208 + 8 = 254 down to 712.
  Preview(window, kPanelTop + kPanelHeight + kMargin, kHTMLHeight - kMargin, commander);
}

void BuildTextWindow(LView& window, LCommander* commander) {
  using V = SmoothTextView;
  const struct {
    PaneIDT id;
    const char* title;
  } modes[] = {{V::kWholeDocument, "Whole document"},
               {V::kNoteAndContents, "Note and contents"},
               {V::kAlongPath, "Path"},
               {V::kSelectedNotes, "Selected notes"}};
  std::int32_t left = kMargin;
  for (const auto& mode : modes) {
    // Four buttons 144 wide, starting 150 apart at 8, 158, 308 and 458, end at 602 and so fit
    // inside the margin at 632.
    new LBevelButton(At(mode.id, SRect(left, kMargin, left + kButtonWidth + 4, kMargin + kLine + 2), &window),
                     mode.id, mode.title, LBevelButton::Behavior::kToggleButton);
    left += kButtonWidth + 10;
  }
  const std::int32_t second = kMargin + kStep + 4;
  Label(window, "Path:", kMargin, second, 50);
  // Starts with no entries, unlike the template pop-up below, which has its choose-a-file item
  // from the start.
  new LPopupButton(At(V::kPathMenu, SRect(kMargin + 50, second, kMargin + 250, second + kLine), &window),
                   V::kPathMenu, {});
  Label(window, "Template:", kMargin + 270, second, 80);
  new TemplatePopup(At(V::kTemplateMenu, SRect(kMargin + 350, second, kWidth - kMargin, second + kLine), &window,
                      {true, true, true, false}),
                   V::kTemplateMenu, {TemplateMenu::kChooseFile});
  const std::int32_t third = second + kStep;
  Button(window, V::kEditTemplate, "Edit Template", kMargin, third);
  Button(window, V::kExportToFile, "Export to File\u2026", kMargin + kButtonWidth + 10, third);
  Preview(window, kTextControlsHeight + kMargin, kTextHeight - kMargin, commander);
}

}  // namespace

void PreviewWindows::Register() {
  URegistrar::RegisterClass<HTMLView>(HTMLView::class_ID);
  URegistrar::RegisterClass<SmoothTextView>(SmoothTextView::class_ID);
  SWindowInfo html;
  html.title = "HTML";
  html.bounds = SRect(60, 60, 60 + kWidth, 60 + kHTMLHeight);
  // Of the HTML window's controls just the tabs are listed; those inside the panels do not exist
  // yet, and HTMLView::ListenToPanels attends to them.
  WindowResource::Register(HTMLView::kWindow, {HTMLView::class_ID, html, BuildHTMLWindow, {HTMLView::kTabs}});
  // These four numbers are the ones HTMLView passes to AddPanel, so they have to be registered
  // before such a window is made.
  RegisterPanel(kExportPanel, BuildExportPanel);
  RegisterPanel(kParagraphPanel, BuildParagraphPanel);
  RegisterPanel(kStylePanel, BuildStylePanel);
  RegisterPanel(kNetworkPanel, BuildNetworkPanel);
  SWindowInfo text;
  text.title = "Text";
  text.bounds = SRect(80, 80, 80 + kWidth, 80 + kTextHeight);
  using V = SmoothTextView;
  // This window has no panels: its controls are made by the builder itself, so they can be listed
  // here together.
  WindowResource::Register(V::kWindow, {V::class_ID, text, BuildTextWindow,
                                        {V::kWholeDocument, V::kNoteAndContents, V::kAlongPath, V::kSelectedNotes,
                                         V::kPathMenu, V::kTemplateMenu, V::kEditTemplate, V::kExportToFile}});
}
