/*
 * Builds and runs a modal dialog around one export text. Register ties BuildDialog to the kDialog
 * number that Ask opens its window by, so it has to run before the first Ask. Ask then loops over
 * the dialog's messages, and each field change or copy goes through Update, which makes a new
 * exporter from the fields' current texts and rewrites the text pane. Nothing is kept between
 * calls: the fields hold the state.
 */
#include "otherviews/timeline/TimelineExportView.h"

#include "foundation/core/Failure.h"
#include "foundation/drawing/PColor.h"
#include "framework/commanders/Commands.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LDialogBox.h"
#include "framework/windows/PDialog.h"
#include "otherviews/timeline/TimelineExporter.h"
#include "views/HypertextView.h"
#include "views/map/MapPane.h"
#include "views/text/HTMLPane.h"

namespace {

constexpr std::int32_t kWidthOfDialog = 640;
constexpr std::int32_t kHeightOfDialog = 520;
constexpr std::int32_t kMargin = 10;
constexpr std::int32_t kLine = 24;
constexpr std::int32_t kLabelWidth = 110;
constexpr std::int32_t kFieldWidth = 180;
constexpr std::int32_t kButtonWidth = 90;
constexpr int kPrologGrey = 4;

SPaneInfo At(PaneIDT id, const SRect& frame, LView& dialog, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = &dialog};
}

// Lays the panes out from the top down and keeps no pointers to them; Ask and Update find them
// again by pane ID.
void BuildDialog(LView& dialog, LCommander* commander) {
  using V = TimelineExportView;
  const struct {
    PaneIDT id;
    const char* label;
    const char* text;
  } fields[] = {{V::kName, "Timeline name:", V::kDefaultName},
                {V::kWidth, "Width:", V::kDefaultWidth},
                {V::kHeight, "Height:", V::kDefaultHeight}};
  // Rows start 30 pixels apart, at 10, 40 and 70, which leaves top at 100. The text pane then runs
  // from 104 to 474, ten pixels above the buttons at 484.
  std::int32_t top = kMargin;
  for (const auto& field : fields) {
    new LStaticText(At(kNoPaneID, SRect(kMargin, top + 4, kMargin + kLabelWidth, top + kLine), dialog), field.label);
    // The field's ID serves both as pane ID and as message, which is why Ask can compare messages
    // with kName, kWidth and kHeight.
    new LEditText(At(field.id, SRect(kMargin + kLabelWidth, top, kMargin + kLabelWidth + kFieldWidth, top + kLine),
                     dialog),
                  commander, field.id, field.text);
    top += kLine + 6;
  }
  const std::int32_t buttons = kHeightOfDialog - kMargin - kLine - 2;
  new HTMLPane(At(V::kText, SRect(kMargin, top + 4, kWidthOfDialog - kMargin, buttons - kMargin), dialog,
                  {true, true, true, true}),
               SViewInfo{}, STextViewInfo{}, commander);
  const SBooleanRect corner{false, false, true, true};
  new LPushButton(At(V::kCancel, SRect(kWidthOfDialog - 2 * (kMargin + kButtonWidth), buttons,
                                       kWidthOfDialog - 2 * kMargin - kButtonWidth, buttons + kLine + 2),
                     dialog, corner),
                  V::kCancel, "Cancel");
  new LPushButton(At(V::kCopy, SRect(kWidthOfDialog - kMargin - kButtonWidth, buttons, kWidthOfDialog - kMargin,
                                     buttons + kLine + 2),
                     dialog, corner),
                  V::kCopy, "Copy");
}

}  // namespace

void TimelineExportView::Register() {
  SWindowInfo info;
  info.title = "Export Timeline";
  info.bounds = SRect(100, 100, 100 + kWidthOfDialog, 100 + kHeightOfDialog);
  info.layer = SWindowInfo::Layer::kModal;
  // These five IDs are the messages Ask's loop answers; a new control needs an entry here and a
  // branch there.
  WindowResource::Register(kDialog, {LDialogBox::class_ID, info, BuildDialog, {kName, kWidth, kHeight, kCopy, kCancel}});
}

bool TimelineExportView::Ask(Node* container, MapPane* pane) {
  if (pane == nullptr) return false;
  PDialog dialog(kDialog, pane->GetViewer());
  HTMLPane* text = ThrowIfNil(dialog.Get<HTMLPane>(kText), "the timeline export's text pane");
  // Fills the pane before the dialog appears, so the default name and size already show an export.
  Update(dialog, container, pane);
  dialog.Show();
  for (;;) {
    const MessageT message = dialog.DoDialog();
    if (message == kName || message == kWidth || message == kHeight) {
      Update(dialog, container, pane);
    } else if (message == kCopy) {
      // The fields as they read now, even where a change was not yet heard.
      Update(dialog, container, pane);
      // The copy command works on the selection, so everything is selected first, grey and black
      // parts alike.
      text->SelectAll();
      text->ObeyCommand(cmd_Copy, nullptr);
      return true;
    } else if (message == kCancel) {  // also the close box
      return false;
    }
  }
}

void TimelineExportView::Update(PDialog& dialog, const Node* container, MapPane* pane) {
  HTMLPane* text = dialog.Get<HTMLPane>(kText);
  if (text == nullptr || pane == nullptr) return;
  TimelineExporter exporter(container, dialog.GetEditText(kName), pane->GetLayoutMap());
  exporter.Dimensions(dialog.GetEditText(kWidth), dialog.GetEditText(kHeight));
  // Append adds to what is there, so the former export has to go first.
  text->Clear();
  text->Append(exporter.Prolog(), PColor::Gray(kPrologGrey));
  text->Append(exporter.Data(), PColor::Black());
  text->Append(exporter.Finale(), PColor::Gray(kPrologGrey));
  text->Cleanup();
}
