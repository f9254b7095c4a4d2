/*
 * Shows the report of a Study in a scrolling text pane and copies its row of figures to the
 * clipboard. Register must run before Create, which asks for the window by its number. Going to a
 * note runs Set, which has the Study measure the document first and then hands one text to Say and
 * the other to ToClip. The pane stays read-only for the user, so the methods that write to it lift
 * that flag for their own duration.
 */
#include "palettes/browsers/StudyView.h"

#include <cmath>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/SScrap.h"
#include "foundation/seams/ScrapFlavors.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/panes/LScrollerView.h"
#include "framework/panes/PaneResources.h"
#include "framework/text/TextTags.h"
#include "framework/windows/LWindow.h"
#include "model/document/Hypertext.h"
#include "palettes/browsers/Study.h"
#include "views/text/WTextView.h"

namespace {

constexpr std::int32_t kWidth = 520;
constexpr std::int32_t kHeight = 460;
constexpr SScrap::ItemID kTheItem = 0;
// The ruler's right indent and space after each paragraph, in points.
constexpr int kRightIndent = 16;
constexpr int kSpaceAfter = 4;

SPaneInfo At(PaneIDT id, const SRect& frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

// The report scrolls: it is taller than the window.
void BuildStudyWindow(LView& window, LCommander* commander) {
  // The scroller comes first because the text pane names it as its super view.
  auto* scroller = new LScrollerView(At(0, SRect(0, 0, kWidth, kHeight), &window, {true, true, true, true}));
  auto* text = new WTextView(At(StudyView::kTextPane, SRect(0, 0, kWidth, kHeight), scroller, {true, true, true, true}),
                             SViewInfo{}, STextViewInfo{}, commander);
  scroller->InstallView(text);
}

}  // namespace

void StudyView::Register() {
  URegistrar::RegisterClass<StudyView>(class_ID);
  SWindowInfo info;
  info.title = kTitle;
  info.bounds = SRect(140, 90, 140 + kWidth, 90 + kHeight);
  info.minimumWidth = 200;
  WindowResource::Register(kWindow, {class_ID, info, BuildStudyWindow, {}});
  ViewWindows::Register("StudyView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return Create(document.GetHypertext(), note, &document);
  });
}

StudyView* StudyView::Create(Hypertext* document, Node* note, LCommander* commander) {
  std::unique_ptr<LWindow> window(LWindow::CreateWindow(kWindow, commander));
  // The unique_ptr still owns the window during this check, so a window of another class is
  // deleted when the check throws. Only after it is ownership given up.
  auto* view = ThrowIfNil(dynamic_cast<StudyView*>(window.get()), "the study window");
  static_cast<void>(window.release());
  view->ForHypertext(document);
  UReanimator::LinkListenerToBroadcasters(view, view, kWindow);
  HypertextDoc* owner = view->GetDocument();
  // Without an owning document the view keeps the preferences it already has.
  view->SetPreferences(owner != nullptr ? &owner->GetPreferences() : view->GetPreferences());
  if (note == nullptr && document != nullptr) note = document->FirstNode();
  // The report is made before the window is shown, so it does not appear empty first.
  view->GoTo(note, 0, false);
  view->Show();
  return view;
}

StudyView::StudyView(const SWindowInfo& info, LCommander* superCommander)
    : HypertextView(info, superCommander), study_(std::make_unique<Study>()) {
  SetType(kKind);
}

// Defined here, where Study is a complete type; the header only declares it, and unique_ptr cannot
// delete an incomplete type.
StudyView::~StudyView() = default;

void StudyView::FinishCreateSelf() {
  // A missing pane is not an error yet; Say and SetRuler throw when they need it.
  text_ = dynamic_cast<WTextView*>(FindPaneByID(kTextPane));
  if (text_ != nullptr) text_->FeatureFlag(TextFeature::kReadOnly, TextFeature::kSet);
}

void StudyView::DoGoTo(Node* note, long) {
  SetParent(note);
  Set();
  SetWindowTitle();
}

void StudyView::Set() {
  study_->For(GetHypertext());
  Say(study_->ViewText());
  ToClip(study_->FileText());
}

void StudyView::Say(const std::string& text) {
  ThrowIfNil(text_, "the study's text pane 2000");
  StFeatureFlag writable(text_, TextFeature::kReadOnly, TextFeature::kClear);
  text_->Put(0, text_->GetTextLength(), text, TextFlavor::kUTF8, 0, {});
  // The length is asked again because Put has changed it, so the ruler covers the whole new text.
  SetRuler(0, text_->GetTextLength(), kHangingIndent);
  text_->SetTextSelection(0, 0);
}

void StudyView::SetRuler(std::int32_t start, std::int32_t end, int indent) {
  ThrowIfNil(text_, "the study's text pane 2000");
  StFeatureFlag writable(text_, TextFeature::kReadOnly, TextFeature::kClear);
  TextRuler ruler;
  // The first indent is relative to the left one. With an indent of -16 the left indent is 16 + 16
  // = 32 and the first line starts at 32 - 16 = 16, so wrapped lines hang 16 further in.
  ruler.leftIndent = TextFixedFromInt(kRightIndent - indent);
  ruler.rightIndent = TextFixedFromInt(kRightIndent);
  ruler.firstIndent = TextFixedFromInt(indent);
  ruler.spaceBefore = 0;
  ruler.spaceAfter = TextFixedFromInt(kSpaceAfter);
  text_->SetRuler(start, end,
                  TextStyleMode::kLeftIndent | TextStyleMode::kRightIndent | TextStyleMode::kFirstIndent |
                      TextStyleMode::kSpaceBefore | TextStyleMode::kSpaceAfter,
                  ruler);
}

void StudyView::ToClip(const std::string& text) {
  SScrap clipboard;
  // Cleared first, or flavors of the earlier contents could remain beside the new text.
  clipboard.Clear();
  clipboard.AddFlavor(kTheItem, ScrapFlavors::kUTF8PlainText, text);
}

std::string StudyView::ReportText() const { return study_->ViewText(); }
