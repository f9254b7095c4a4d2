/*
 * Shows one note's outbound links as rows and turns the fields below them into edit actions. A
 * window is built in a fixed order: `MakeWindow` lays out the panes and lets `FinishCreateSelf`
 * look them up, then `Open` ties the view to its document and goes to the note, which ends in
 * `BuildList`. From then on data runs in a circle: a row chosen in the list sends a message that
 * fills the fields, the change button or Return reads the fields into a posted action, and
 * document changes lead back to `BuildList` through `Update` or `DoRedraw`. `links_` and the rows
 * are rebuilt together so that they keep the same order. `CLinkView` shares the layout and the
 * flow, and replaces the sorting and the handling of the fields.
 */
#include "palettes/browsers/LinkView.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "actions/edits/links/DeleteLinkAction.h"
#include "actions/edits/links/LinkEditAction.h"
#include "document/HypertextDoc.h"
#include "document/ViewFactory.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/StDontListen.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/menus/SMacControlMenu.h"
#include "framework/panes/PaneResources.h"
#include "model/document/Hypertext.h"
#include "model/document/StInscribeAllViews.h"
#include "model/links/CLink.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkStyle.h"
#include "model/links/LinkTypes.h"
#include "model/notes/Node.h"
#include "palettes/browsers/LinkList.h"
#include "prefs/desktop/Browser.h"
#include "views/CommandPolicy.h"
#include "views/MapCommandPolicy.h"
#include "views/ViewMaker.h"

namespace {

constexpr std::int32_t kWidth = 600;
constexpr std::int32_t kHeight = 400;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kListBottom = 210;
constexpr std::int32_t kLabelWidth = 80;
constexpr std::int32_t kFieldHeight = 24;
// The step from one line of fields to the next; with fields 24 high it leaves a gap of 6.
constexpr std::int32_t kLine = 30;
// Keys that act on the selected link, beside Backspace and Delete.
constexpr char32_t kClearKey = 27;
// The style pop-up: "normal", a line, then the styles of the codes 1 to 4.
const std::vector<std::string> kStyleItems = {"normal", "-", "straight", "curved", "bold straight", "bold curved"};
// Turns a pop-up item, counted from 1, into a style code: item 3, "straight", gives 1 and item 6,
// "bold curved", gives 4. The divider counts as an item, so a change to the order or number of
// entries before "straight" must change this too.
constexpr int kStyleItemOffset = 2;

SPaneInfo At(PaneIDT id, const SRect& frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

// A label and a field on one line of the editing area.
LEditText* Field(LView* area, LCommander* commander, PaneIDT id, const char* label, std::int32_t top,
                 std::int32_t left, std::int32_t right, PaneIDT labelID = 0) {
  // The label sits 3 lower than its field. Its ID stays 0 unless somebody has to find it again, as
  // `CLinkView` does to hide the guard label.
  new LStaticText(At(labelID, SRect(left, top + 3, left + kLabelWidth, top + kFieldHeight), area), label);
  return new LEditText(At(id, SRect(left + kLabelWidth, top, right, top + kFieldHeight), area, {true, true, true, false}),
                       commander, id);
}

// The list above; below it the editing area: type and guard, the web link's
// address and target, title and style class, the style and the change button.
void BuildLinkWindow(LView& window, LCommander* commander) {
  using V = LinkView;
  const std::int32_t right = kWidth - kMargin;
  auto* listArea = new LView(At(V::kListArea, SRect(kMargin, kMargin, right, kListBottom), &window, {true, true, true, true}));
  // Frames are relative to the superview, so the list starts at 0, 0 inside its area and is 584 by
  // 202.
  const SRect listFrame(0, 0, right - kMargin, kListBottom - kMargin);
  auto* listCommander = dynamic_cast<LCommander*>(&window);
  // Both window classes share this builder, so the window's own class decides which list draws its
  // rows. Either list gets the same pane ID, and `FinishCreateSelf` finds it as a `LinkList`.
  if (dynamic_cast<CLinkView*>(&window) != nullptr) {
    new CLinkList(At(V::kList, listFrame, listArea, {true, true, true, true}), listCommander);
  } else {
    new LinkList(At(V::kList, listFrame, listArea, {true, true, true, true}), listCommander);
  }
  auto* area = new LView(At(V::kEditingArea, SRect(kMargin, kListBottom + kMargin, right, kHeight - kMargin), &window,
                            {true, false, true, true}));
  // Here `width` is 584 and `middle` 292. On the first line the type label takes 0 to 80, its
  // field 80 to 182, the pop-up 188 to 288, the guard label 296 to 376 and its field 376 to 584.
  const std::int32_t width = right - kMargin;
  const std::int32_t middle = width / 2;
  std::int32_t top = 0;
  Field(area, commander, V::kNameField, "Type:", top, 0, middle - 110);
  new LPopupButton(At(V::kTypePopup, SRect(middle - 104, top, middle - 4, top + kFieldHeight), area), V::kTypePopup,
                   {});
  Field(area, commander, V::kGuardField, "Guard:", top, middle + 4, width, V::kGuardLabel);
  top += kLine;
  // The two web fields share a view of their own, so one call on `kWebArea` shows, hides, enables
  // or disables both. Their top is 0 because they are placed within that view.
  auto* web = new LView(At(V::kWebArea, SRect(0, top, width, top + kFieldHeight), area, {true, true, true, false}));
  Field(web, commander, V::kURLField, "Address:", 0, 0, middle - 4);
  Field(web, commander, V::kTargetField, "Target:", 0, middle + 4, width);
  top += kLine;
  Field(area, commander, V::kTitleField, "Title:", top, 0, middle - 4);
  Field(area, commander, V::kClassField, "Class:", top, middle + 4, width);
  top += kLine;
  new LStaticText(At(0, SRect(0, top + 3, kLabelWidth, top + kFieldHeight), area), "Style:");
  // Nothing listens to this pop-up; its value is read when the change is made.
  new LPopupButton(At(V::kStylePopup, SRect(kLabelWidth, top, kLabelWidth + 140, top + kFieldHeight), area),
                   V::kStylePopup, kStyleItems);
  new LPushButton(At(V::kChangeButton, SRect(width - 100, top, width, top + 26), area, {false, false, true, false}),
                  msg_OK, "Change");
}

SWindowInfo LinkWindowInfo() {
  SWindowInfo info;
  info.title = LinkView::kTitle;
  info.bounds = SRect(140, 140, 140 + kWidth, 140 + kHeight);
  return info;
}

// Line breaks and tabs become blanks: a link's name is one line.
std::string OneLine(std::string text) {
  // Characters are replaced one for one, so the length stays the same and a "\r\n" pair becomes
  // two blanks.
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
  return text;
}

}  // namespace

// Creating.

void LinkView::Register() {
  // Has to run before any window is made: `MakeWindow` throws when it finds no resource under
  // `kWindow`.
  URegistrar::RegisterClass<LinkView>(class_ID);
  URegistrar::RegisterClass<CLinkView>(CLinkView::class_ID);
  // The resource names one class, but `MakeWindow` passes the class ID of the view it was asked
  // for, so both kinds of window use this entry. The last list names the controls whose messages
  // the window hears; the link list is not in it and is connected in `FinishCreateSelf`.
  WindowResource::Register(kWindow, {CLinkView::class_ID, LinkWindowInfo(), BuildLinkWindow, {kChangeButton, kTypePopup}});
  ViewWindows::Register("LinkView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreateLinkView(document.GetHypertext(), note, &document);
  });
  ViewWindows::Register("CLinkView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CLinkView::CreateLinkView(document.GetHypertext(), note, &document);
  });
}

template <class View>
View* LinkView::MakeWindow(LCommander* commander) {
  // The window stays in the `unique_ptr` until it is complete, so a missing pane that throws in
  // `FinishCreateSelf` also destroys the half-made window. The panes must be built before
  // `FinishCreate`, since that is when they are looked up by ID.
  const WindowResource* resource = ThrowIfNil(WindowResource::Find(kWindow), "the Links window 224");
  std::unique_ptr<LWindow> window(URegistrar::CreateWindow(View::class_ID, resource->window, commander));
  auto* view = ThrowIfNil(dynamic_cast<View*>(window.get()), "the Links window");
  resource->build(*view, view);
  view->FinishCreate();
  static_cast<void>(window.release());
  UReanimator::LinkListenerToBroadcasters(view, view, kWindow);
  return view;
}

LinkView* LinkView::Open(LinkView* view, Hypertext* document, Node* note) {
  // The document comes first: `CanEdit` and the list both depend on it, and `GoTo` fills the rows
  // only when there is one. The window is shown last, with its rows in place.
  view->ForHypertext(document);
  view->SetPreferences(view->GetPreferences());
  // Whether the document can be edited is known once the view belongs to it.
  view->AdjustToReader();
  view->GoTo(note, 0, false);
  view->Show();
  return view;
}

LinkView* LinkView::CreateLinkView(Hypertext* document, Node* note, LCommander* commander) {
  if (note == nullptr || document == nullptr || note == document->Root()) return nullptr;
  return Open(MakeWindow<LinkView>(commander), document, note);
}

CLinkView* CLinkView::CreateLinkView(Hypertext* document, Node* note, LCommander* commander) {
  if (note == nullptr || document == nullptr || note == document->Root()) return nullptr;
  // The cast holds because `Open` returns the same pointer it was given.
  return static_cast<CLinkView*>(Open(MakeWindow<CLinkView>(commander), document, note));
}

LinkView::LinkView(const SWindowInfo& info, LCommander* superCommander) : HypertextView(info, superCommander) {
  SetType(kKind);
}

void LinkView::FinishCreateSelf() {
  list_ = ThrowIfNil(Get<LinkList>(kList), "the link list 20");
  list_->SetViewer(this);
  nameField_ = ThrowIfNil(Get<LEditText>(kNameField), "the name field 50");
  // May stay null, unlike the name field and the button, so each use of the guard field tests it.
  guardField_ = Get<LEditText>(kGuardField);
  changeButton_ = ThrowIfNil(GetControl(kChangeButton), "the change button 60");
  list_->AddListener(this);
  // These panes serve only `CLinkView`, which shows them again after calling this method.
  for (const PaneIDT id : {kTypePopup, kWebArea, kTitleField, kClassField, kStylePopup}) ShowPane(id, false);
}

// Expects the document to be set. Each call adds the editing area's height to the list area again,
// so it belongs to opening the window and not to later updates.
void LinkView::AdjustToReader() {
  if (CanEdit()) return;
  LPane* editing = ThrowIfNil(GetPane(kEditingArea), "the editing area 1101");
  editing->Hide();
  LPane* listArea = GetPane(kListArea);
  const std::int32_t height = editing->GetFrame().Height();
  // With the editing area at its built height of 174 the list area grows by 142. The test on 33
  // makes sure that it grows by at least 1 and never shrinks.
  if (listArea != nullptr && height >= 33) listArea->ResizeFrameBy(0, height - 32, true);
}

std::string LinkView::TypedName(Hypertext* document, const std::string& text) {
  const std::string line = OneLine(text);
  LinkTypes* types = document != nullptr ? document->GetLinkTypes() : nullptr;
  if (types == nullptr || line.empty()) return line;
  // The `true` lets a label that is not yet known become a new link type, so this call can change
  // the document's types before an edit is posted.
  return types->GetForLabel(line, true).Name();
}

// Following the document.

std::string LinkView::WindowTitle() const {
  const Node* note = GetParentNode();
  return std::string(kTitle) + (note != nullptr ? note->DisplayName() : std::string());
}

void LinkView::DoGoTo(Node* note, long) {
  Hypertext* model = GetHypertext();
  // For the root note or none the window keeps the note and rows it has.
  if (note == nullptr || model == nullptr || note == model->Root()) return;
  SetParent(note);
  SetWindowTitle();
  BuildList();
}

// The rows are rebuilt whichever note changed, since a destination may be what changed; the title
// depends on the parent note alone.
void LinkView::Update(const Node* note) {
  BuildList();
  if (note == nullptr || note == GetParentNode()) SetWindowTitle();
}

void LinkView::DoRedraw(const Node* note) {
  if (note == nullptr || note == GetParentNode()) SetWindowTitle();
  BuildList();
}

bool LinkView::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  // A destination brought back by Undo is told of as displayed (0x1), not as
  // hidden or removed: the row comes back then.
  return note == nullptr || (mask & 0x20) != 0 || ((mask & (0x40 | 0x1)) != 0 && IsInView(note));
}

// Unlike `IsUpdateNeeded`, this does not ask whether the note is in view.
bool LinkView::IsLayoutNeeded(const Node* note, ChangeMask mask) {
  return note == nullptr || (mask & (0x40 | 0x20)) != 0;
}

bool LinkView::IsInView(const Node* note) const {
  if (note == nullptr || note == GetParentNode()) return true;
  Hypertext* model = GetHypertext();
  if (model == nullptr || GetParentNode() == nullptr) return false;
  // Hidden links too: a destination deleted and brought back by Undo shows again.
  const LinkBundle links = model->Links()->ListLinksFrom(GetParentNode(), true);
  return std::any_of(links.begin(), links.end(), [&](const Link* link) { return link->DestNode() == note; });
}

// The rows hold links they do not own, so a link is passed on only while the document's link
// manager still has it. The methods that edit, show or open the selected link all start here and
// treat null as nothing to do.
Link* LinkView::SelectedLink() const {
  Hypertext* model = GetHypertext();
  Link* link = list_ != nullptr ? list_->SelectedLink() : nullptr;
  return model != nullptr && model->Links()->Has(link) ? link : nullptr;
}

void LinkView::BuildList() {
  Hypertext* model = GetHypertext();
  if (list_ == nullptr || model == nullptr) return;
  const StInscribeAllViews inscribe(GetDocument());
  // Taken before the rows go, because the selection goes with them.
  const Link* remembered = SelectedLink();
  // Removing and adding rows can change the selection; without this the resulting messages would
  // run `UpdateEditFields` on a half-built list.
  const StDontListen quiet(this);
  links_ = LinkBundle();
  list_->RemoveAllRows();
  if (Node* note = GetParentNode()) {
    links_ = note->OutboundLinks().OmitHidden();
    // Sorting comes after the hidden links are dropped and before the rows are added, which is
    // what keeps `links_` in row order. In `LinkView` it does nothing and the note's own order
    // stays.
    SortLinks();
    for (Link* link : links_) list_->AppendLink(link);
  }
  nameField_->SetText("");
  if (guardField_ != nullptr) guardField_->SetText("");
  changeButton_->Disable();
  // The result is ignored, since the remembered link may have been hidden or moved out of this
  // note's links.
  list_->SelectLink(remembered);
  if (!CanEdit()) changeButton_->Hide();
  list_->Refresh();
}

// The user's edits.

LEditText& LinkView::NameField() const { return *ThrowIfNil(nameField_, "the name field 50"); }

bool LinkView::EditFieldIsTarget() const { return dynamic_cast<LEditText*>(LCommander::GetTarget()) != nullptr; }

void LinkView::UpdateEditFields() {
  Link* link = SelectedLink();
  if (link == nullptr) return;
  if (guardField_ != nullptr) guardField_->SetText(link->Guard());
  NameField().SetText(link->Name());
  changeButton_->Enable();
}

void LinkView::ChangeSelectedLink() {
  Link* link = SelectedLink();
  if (link == nullptr || !CanEdit()) return;
  const std::string guard = guardField_ != nullptr ? guardField_->GetText() : std::string();
  PostAction(std::make_unique<LinkEditAction>(link, TypedName(GetHypertext(), NameField().GetText()), guard, LinkStyle()));
}

void LinkView::DeleteSelectedLink() {
  Link* link = SelectedLink();
  if (link == nullptr || !CanEdit()) return;
  PostAction(std::make_unique<DeleteLinkAction>(link));
}

void LinkView::ShowDestination() {
  const Link* link = SelectedLink();
  if (link == nullptr) return;
  // Web links are told apart first, so their destination note is never looked at. A link to a
  // hidden note opens nothing.
  if (link->IsWebLink()) {
    Browser::Launch(link->URL());
  } else if (link->DestNode() != nullptr && !link->DestNode()->IsHidden()) {
    ViewMaker::OpenView(ViewFactory::kText, link->DestNode());
  }
}

void LinkView::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case msg_LinkDoubleClick:
      return ShowDestination();
    case msg_LinkSelectionChanged:
      return UpdateEditFields();
    // The message that the change button was built with. `ChangeSelectedLink` is virtual, so
    // `CLinkView` gets its own version from here, as it does with `UpdateEditFields`.
    case msg_OK:
      if (CanEdit()) ChangeSelectedLink();
      return;
    default: return;
  }
}

bool LinkView::ObeyCommand(CommandT command, void* ioParam) {
  if (command != cmd_Clear) return HypertextView::ObeyCommand(command, ioParam);
  if (CanEdit()) DeleteSelectedLink();
  // The command counts as handled even when the document cannot be edited, so it is not offered to
  // the base class.
  return true;
}

void LinkView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                                 std::string& name) {
  if (command != cmd_Clear) return HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
  enabled = CanEdit() && SelectedLink() != nullptr;
}

std::unique_ptr<CommandPolicy> LinkView::CreateCommandPolicy() {
  // The arrow keys belong to the list: what it leaves of them moves nothing.
  return std::make_unique<LinkViewCommandPolicy>(this);
}

bool LinkView::HandleKeyPress(const EventRecord& event) {
  switch (event.character) {
    case EventRecord::kHomeChar:
    case EventRecord::kEndChar:
    case EventRecord::kPageUpChar:
    case EventRecord::kPageDownChar:
    case EventRecord::kUpArrowChar:
    case EventRecord::kDownArrowChar:
      // A key the list refuses goes on to the base class below, where the policy from
      // `CreateCommandPolicy` applies.
      if (list_ != nullptr && list_->HandleKeyPress(event)) return true;
      break;
    case EventRecord::kBackspaceChar:
    case EventRecord::kDeleteChar:
    case kClearKey:
      // In a field the key edits its text.
      if (EditFieldIsTarget()) return false;
      if (CanEdit()) DeleteSelectedLink();
      return true;
    case EventRecord::kReturnChar:
    case EventRecord::kEnterChar:
      // There is no test for a field here, unlike with the deleting keys: a Return that reaches
      // the view while a field is the target applies what the fields say.
      if (CanEdit()) ChangeSelectedLink();
      return true;
    default: break;
  }
  return HypertextView::HandleKeyPress(event);
}

// The program's own documents.

bool CLinkView::LinkBrowserComparator(const Link* a, const Link* b) {
  // Null sorts before any link, and two nulls compare as equal, which keeps the order strict as
  // the sort requires.
  if (a == nullptr || b == nullptr) return a == nullptr && b != nullptr;
  if (a->GetSourceStart() != b->GetSourceStart()) return a->GetSourceStart() < b->GetSourceStart();
  const std::string aName = a->DestNode() != nullptr ? a->DestNode()->Name() : std::string();
  const std::string bName = b->DestNode() != nullptr ? b->DestNode()->Name() : std::string();
  // Names compare by byte, so with equal anchor starts "Zed" comes before "alpha". A link with no
  // destination note counts as having an empty name and comes first.
  if (aName != bName) return aName < bName;
  const Hypertext* model = a->GetHypertext();
  // Priorities can be compared only within one document; for links of different documents the
  // addresses settle the order, so that two distinct links never tie.
  return model != nullptr && model == b->GetHypertext()
             ? const_cast<Hypertext*>(model)->Links()->PriorityOf(a) < const_cast<Hypertext*>(model)->Links()->PriorityOf(b)
             : a < b;
}

void CLinkView::SortLinks() {
  // Only pointers are copied and sorted, so the order of the links in the document is left alone.
  std::vector<Link*> sorted(links_.begin(), links_.end());
  std::stable_sort(sorted.begin(), sorted.end(), LinkBrowserComparator);
  links_ = LinkBundle();
  for (Link* link : sorted) links_.push_back(link);
}

void CLinkView::FinishCreateSelf() {
  // The base class must run first: it finds the panes and hides the ones shown again here.
  LinkView::FinishCreateSelf();
  for (const PaneIDT id : {kTypePopup, kWebArea, kTitleField, kClassField, kStylePopup}) ShowPane(id, true);
  ShowPane(kGuardField, false);
  ShowPane(kGuardLabel, false);
  // Makes the base class's `BuildList` skip the hidden guard field.
  guardField_ = nullptr;
  EnablePane(kChangeButton, false);
  EnablePane(kTypePopup, false);
}

void CLinkView::ClearEditFields() {
  EnablePane(kTypePopup, false);
  changeButton_->Disable();
  for (const PaneIDT id : {kNameField, kTitleField, kClassField}) SetEditText(id, std::string());
}

void CLinkView::UpdateEditFields() {
  Link* link = SelectedLink();
  if (link == nullptr) return ClearEditFields();
  // Filling the type pop-up could send its message, and `DoLinkTypeButton` would then write the
  // pop-up's choice into the name field.
  const StDontListen quiet(this);
  changeButton_->Enable();
  EnablePane(kTypePopup, true);
  // `GetHypertext` is not null here, because `SelectedLink` returns a link only when there is a
  // document.
  if (LinkTypes* types = GetHypertext()->GetLinkTypes()) {
    // Called for its effect alone: the link's label has a type before the menu is built from the
    // types.
    types->GetForLabel(link->Label(), true);
    if (auto* popup = GetPopupButton(kTypePopup)) {
      SMacControlMenu menu(*popup);
      types->BuildMenu(&menu, link->Label());
    }
  }
  NameField().SetText(link->Name());
  const bool web = link->IsWebLink();
  // The web fields are emptied for other links, so that they do not keep the address of the link
  // chosen before.
  SetEditText(kURLField, web ? link->URL() : std::string());
  SetEditText(kTargetField, web ? link->Target() : std::string());
  EnablePane(kWebArea, web);
  SetEditText(kTitleField, link->Title());
  SetEditText(kClassField, link->GetCSSClass());
  const int style = CLink::StyleItem(link->GetStyleImmediate());
  if (style != 0) SetCtlValue(kStylePopup, style);
  styleShown_ = style;
  // Read after the pop-up was set. When the style has no item, the pop-up keeps what it showed for
  // an earlier link, and this records that leftover value for `ChangeSelectedLink`.
  styleItemBefore_ = GetCtlValue(kStylePopup);
}

void CLinkView::ChangeSelectedLink() {
  Link* link = SelectedLink();
  if (link == nullptr || !CanEdit()) return;
  LinkEditAction::Values values;
  values.name = TypedName(GetHypertext(), NameField().GetText());
  if (link->IsWebLink()) {
    values.url = GetEditText(kURLField);
    values.target = GetEditText(kTargetField);
  }
  values.title = GetEditText(kTitleField);
  values.cssClass = GetEditText(kClassField);
  // A style the pop-up cannot show stays until another is chosen.
  const int item = GetCtlValue(kStylePopup);
  // Say the pop-up still shows item 5 from another link and this link's style has no item: leaving
  // it at 5 keeps the link's own style, while choosing item 4 gives code 2. For "normal", item 1,
  // the subtraction gives -1, and `max` turns that into 0 before the cast to unsigned could wrap
  // it.
  values.style = styleShown_ == 0 && item == styleItemBefore_
                     ? link->GetStyleImmediate()
                     : LinkStyle(std::uint32_t(std::max(0, item - kStyleItemOffset)));
  PostAction(std::make_unique<LinkEditAction>(link, values));
}

void CLinkView::DoLinkTypeButton() {
  const std::string chosen = GetPopupButtonChoice(kTypePopup);
  // Only the field changes; the link takes the new type when the change button or Return is used.
  NameField().SetText(chosen);
}

void CLinkView::ListenToMessage(MessageT message, void* ioParam) {
  // The pop-up was built with its pane ID as its message, so the ID is what arrives here.
  if (message == kTypePopup) return DoLinkTypeButton();
  LinkView::ListenToMessage(message, ioParam);
}
