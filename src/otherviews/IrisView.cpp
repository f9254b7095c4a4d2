/*
 * Builds the Iris window, opens it on a note and keeps three things in step: the viewed note, the
 * pane's selection and the note the button remembers. Create makes the window, gives the pane its
 * policies, then sets the document and the parent before going to the note. Messages from the
 * strip's controls reach ListenToMessage, which turns them into a ring size, a curvature or a move
 * to the remembered note. Selection changes come in through Update, which passes the selected note
 * to SetButton. The remembered note is a bare pointer, so the document is asked whether it still
 * holds it before the pointer is followed.
 */
#include "otherviews/IrisView.h"

#include <memory>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LSlider.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LWindow.h"
#include "map/LayoutPolicy.h"
#include "model/document/Hypertext.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"
#include "otherviews/IrisViewDrawingPolicy.h"
#include "otherviews/IrisViewLayoutPolicy.h"
#include "views/MapCommandPolicy.h"
#include "views/map/KeyPolicy.h"
#include "views/map/MapPane.h"

namespace {

constexpr const char* kTitle = "Iris View: ";
constexpr std::int32_t kSliderWidth = 140;
constexpr std::int32_t kButtonWidth = 260;
constexpr std::int32_t kMargin = 6;
constexpr std::int32_t kSmallestRing = 50;
constexpr std::int32_t kLargestRing = 400;
constexpr std::int32_t kLargestCurvature = 10;
// The selection changed.
constexpr ChangeMask kSelectionChanged = 0x10;

SPaneInfo At(PaneIDT id, SRect frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

// The map window's panes below a strip with the ring size, the curvature
// and the button.
void BuildIrisWindow(LView& window, LCommander* commander) {
  // Must come first, because the scroller below is found through the map pane this call makes.
  MapView::BuildMapWindow(window, commander, MakeFourCharCode("Smpp"));
  const std::int32_t width = window.GetFrame().Width();
  const std::int32_t strip = IrisView::kStripHeight;
  LPane* scroller = ThrowIfNil(window.FindPaneByID(MapView::mapPaneID), "the Iris map pane")->GetSuperView();
  // Read before the scroller is moved, so that its lower edge can stay in place: with a bottom of
  // 600 and a strip of 28 it becomes 572 high and still ends at 600.
  const std::int32_t bottom = scroller->GetFrame().Bottom();
  scroller->PlaceInSuperImageAt(0, strip, false);
  scroller->ResizeFrameTo(width, bottom - strip, false);
  const SBooleanRect alongTop{true, true, false, false};
  const std::int32_t top = 2, foot = strip - 2;
  new LSlider(At(IrisView::kScaleControl, SRect(kMargin, top, kMargin + kSliderWidth, foot), &window, alongTop),
              IrisView::kScaleControl, std::int32_t(IrisViewLayoutPolicy::kStandardRadius), kSmallestRing,
              kLargestRing);
  // The controls run left to right with a margin of 6 between them: the first slider starts at 6,
  // the second at 152 and the button at 298, ending at 558.
  const std::int32_t second = 2 * kMargin + kSliderWidth;
  new LSlider(At(IrisView::kCurvatureControl, SRect(second, top, second + kSliderWidth, foot), &window, alongTop),
              IrisView::kCurvatureControl, 0, 0, kLargestCurvature);
  const std::int32_t third = second + kSliderWidth + kMargin;
  new LPushButton(At(IrisView::kViewLinksButton, SRect(third, top, third + kButtonWidth, foot), &window, alongTop),
                  IrisView::kViewLinksButton, IrisView::kViewLinksTitle);
}

}  // namespace

void IrisView::Register() {
  URegistrar::RegisterClass<IrisView>(class_ID);
  SWindowInfo info;
  info.title = "Iris View";
  info.bounds = SRect(80, 80, 980, 700);
  info.minimumWidth = 300;
  WindowResource::Register(kIrisWindow, {class_ID, info, BuildIrisWindow,
                                         {upButtonID, scaleButtonID, kScaleControl,
                                          kCurvatureControl, kViewLinksButton}});
  ViewWindows::Register("IrisView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return Create(document.GetHypertext(), note, &document);
  });
}

IrisView* IrisView::Create(Hypertext* model, Node* note, LCommander* commander) {
  std::unique_ptr<LWindow> window(LWindow::CreateWindow(kIrisWindow, commander));
  auto* view = ThrowIfNil(dynamic_cast<IrisView*>(window.get()), "no Iris window");
  // Ownership is let go once the cast has succeeded; if it fails, the exception leaves the window
  // to the unique_ptr, which deletes it.
  static_cast<void>(window.release());
  UReanimator::LinkListenerToBroadcasters(view, view, kIrisWindow);
  MapPane* pane = view->Pane();
  pane->SetDrawingPolicy(new IrisViewDrawingPolicy);
  pane->SetLayoutPolicy(new IrisViewLayoutPolicy);
  pane->SetKeyPolicy(new TovraMapKeyPolicy);
  // A root with children gives way to its first child; a root without any is shown itself.
  if (note != nullptr && model != nullptr && note == model->Root() && note->Son() != nullptr) {
    note = note->Son();
  }
  view->ForHypertext(model);
  view->SetParent(note);
  if (note != nullptr) view->SetPreferences(view->GetPreferences());
  pane->SetLinkPolicy(new IrisViewLinkPolicy);
  view->GoTo(note, 0, false);
  view->Show();
  return view;
}

IrisView::IrisView(const SWindowInfo& info, LCommander* superCommander)
    : MapView(info, superCommander) {
  SetType(kKind);
  SetDescriptor("Iris View");
  GetMapPolicy()->SetTextSize(kTextSize);
}

void IrisView::FinishCreateSelf() {
  MapView::FinishCreateSelf();
  // The button is insisted on here, while UpdateScale and UpdateCurvature check for a missing
  // slider themselves.
  ThrowIfNil(FindPaneByID(kViewLinksButton), "the Iris button 90");
  for (const PaneIDT id : {kScaleControl, kCurvatureControl, kViewLinksButton}) ListenTo(id);
}

std::unique_ptr<CommandPolicy> IrisView::CreateCommandPolicy() {
  return std::make_unique<TreemapCommandPolicy>(this);
}

std::unique_ptr<MapPolicy> IrisView::CreateMapPolicy() {
  return std::make_unique<IrisViewMapPolicy>(this);
}

void IrisView::ListenToMessage(MessageT message, void* parameter) {
  switch (message) {
    case kScaleControl:
      UpdateScale();
      return;
    case kCurvatureControl:
      UpdateCurvature();
      return;
    case kViewLinksButton: {
      const Hypertext* model = GetHypertext();
      // The note may have left the document since the button was given its name, so membership is
      // checked before the pointer is used.
      if (buttonNote_ != nullptr && model != nullptr && model->HasNode(buttonNote_)) {
        GoTo(buttonNote_, 0, false);
      }
      return;
    }
    default:
      MapView::ListenToMessage(message, parameter);
  }
}

void IrisView::UpdateScale() {
  LControl* control = GetControl(kScaleControl);
  if (control != nullptr && Pane() != nullptr) Pane()->SetIrisScale(control->GetValue());
}

void IrisView::UpdateCurvature() {
  LControl* control = GetControl(kCurvatureControl);
  if (control != nullptr && Pane() != nullptr) {
    // The slider moves in whole steps from 0 to 10 and each step counts 3.0, so a setting of 4
    // gives a curvature of 12.0.
    Pane()->SetIrisCurvature(control->GetValue() * kCurvatureFactor);
  }
}

// Drops a remembered note the document no longer holds, then takes the new one if it is a
// different note. Null does not clear the button: with nothing selected, the last remembered note
// and its title stay.
void IrisView::SetButton(Node* note) {
  const Hypertext* model = GetHypertext();
  if (buttonNote_ != nullptr && (model == nullptr || !model->HasNode(buttonNote_))) {
    buttonNote_ = nullptr;
  }
  LPane* button = FindPaneByID(kViewLinksButton);
  if (note != nullptr && note != buttonNote_) {
    if (button != nullptr) button->SetDescriptor(kViewLinksTitle + note->Name());
    buttonNote_ = note;
  }
  // Worked out on each call, even when the note is unchanged, because the viewed note may have
  // moved to or away from the remembered one.
  EnablePane(kViewLinksButton, buttonNote_ != nullptr && buttonNote_ != GetParentNode());
}

void IrisView::Update(const Node* note) {
  SetButton(GetSelectedCell());
  MapView::Update(note);
}

// The selection bit forces an update because Update is where the button follows the selection. A
// mask of 0x30 contains the bit and so passes; other masks are left to the map window's own test,
// and a null note passes whatever the mask.
bool IrisView::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  return note == nullptr || (mask & kSelectionChanged) != 0 || MapView::IsUpdateNeeded(note, mask);
}

void IrisView::DoGoTo(Node* note, long) {
  if (note == nullptr) return;
  MapPane* pane = Pane();
  // Read before SetParent replaces it, since the comparison below chooses between a new layout and
  // a mere selection.
  const Node* was = GetParentNode();
  SetParent(note);
  // Comes after SetParent so that the button is compared with the new viewed note; it then names
  // the note on show and is disabled until another is selected.
  SetButton(note);
  if (pane == nullptr) return;
  if (note != was) {
    pane->Layout(false);
  } else {
    pane->Select(note, true, false);
  }
  pane->ScrollTo(static_cast<const Node*>(note), false);
  EnableUpButton();
}

Node* IrisView::CreateNodeChooseParent(Node* parent, double x, double y) {
  MapPane* pane = Pane();
  if (pane == nullptr || pane->GetLayoutPolicy() == nullptr) return parent;
  // The point is cut to whole units, so 12.9 becomes 12. When no note is near, the parent passed
  // in is kept.
  Node* near = pane->GetLayoutPolicy()->NoteNear(pane->GetLayoutMap(), int(x), int(y));
  return near != nullptr ? near : parent;
}

std::string IrisView::WindowTitle() const {
  const Node* viewed = GetParentNode();
  return kTitle + (viewed != nullptr ? ShownNames::Of(*viewed) : std::string());
}
