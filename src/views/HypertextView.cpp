/*
 * Ties a window to a model, to the note it views (parent_) and to the policies that draw it and
 * carry out its commands. OpenOn attaches the model, sets the viewed note and shows the window;
 * keys then go to the command policy or to type-to-select, and going to a note selects it, may
 * switch the model and is remembered in the history. Change notices are first sifted by
 * IgnoringChanges, which may itself start a close. Closing goes through LeaveDocument, which
 * clears model_ and parent_ if the document closes too, so methods that can run later must allow
 * for null.
 */
#include "views/HypertextView.h"

#include <optional>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "document/DocumentWindows.h"
#include "document/HypertextDoc.h"
#include "document/ViewFactory.h"
#include "foundation/changes/NoEditNotices.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/ToolbarUpdater.h"
#include "framework/commanders/Typeaheader.h"
#include "framework/commanders/UReanimator.h"
#include "framework/windows/TitleMark.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowPlacement.h"
#include "model/document/Hypertext.h"
#include "model/document/ModelGuards.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/ShownNames.h"
#include "model/document/Tovra.h"
#include "model/notes/History.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "views/CommandPolicy.h"
#include "views/MapPolicy.h"
#include "views/TextPolicy.h"
#include "views/ViewMaker.h"
#include "views/ViewMapPane.h"
#include "views/ViewMenu.h"

namespace {

// The change bits a view looks at.
constexpr ChangeMask kRedrawViewed = kChangeHidden | kChangeDisplay | kChangeTitle;
// kChangeDisplay is absent here: a note in view whose display alone changed is redrawn by
// IsUpdateNeeded's answer, but IsLayoutNeeded says no.
constexpr ChangeMask kLayoutBits =
    kChangeStructure | kChangeLinks | kChangeHidden | kChangeAdornment | kChangeTitle;

// Type-to-select shortcuts: the same control key twice in a row.
constexpr char kIrisKey = 5;      // Control-E
constexpr char kTimelineKey = 6;  // Control-F
// What a control character keeps of its letter.
constexpr char32_t kControlBits = 0x1F;

// Control with a letter types the letter's control character, as the
// keyboards the shortcuts were made for do; the desktop gives the letter.
char32_t TypedCharacter(const EventRecord& event) {
  const char32_t c = event.character;
  const bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
  // Keeping the low five bits makes both cases one control character: "e" is 0x65 and "E" is 0x45,
  // and both become 5, which is kIrisKey.
  return event.Has(EventRecord::kControlKey) && letter ? c & kControlBits : c;
}

// A slot given the object it holds already keeps it.
template <typename T>
void Replace(std::unique_ptr<T>& slot, std::unique_ptr<T> object) {
  // Two unique_ptrs holding the same object would delete it while the slot kept pointing at it, so
  // the incoming one gives up its claim instead.
  if (object.get() == slot.get()) {
    static_cast<void>(object.release());
    return;
  }
  slot = std::move(object);
}

bool EndsWithTwice(const std::string& text, char key) {
  // The size test comes first because a text of one character has no second last to look at.
  return text.size() > 1 && text[text.size() - 1] == key && text[text.size() - 2] == key;
}

}  // namespace

// The program's preferences serve until ForHypertext puts the document's in their place. The map
// and command policies are not made here but when first asked for.
HypertextView::HypertextView(const SWindowInfo& info, LCommander* superCommander)
    : LWindow(info, superCommander),
      EPane(this),
      typeaheader_(std::make_unique<Typeaheader>(this)),
      window_(std::make_unique<Window>(this)),
      textPolicy_(std::make_unique<NoTextPolicy>(this)),
      preferences_(&Prefs::Get()) {
  WindowPlacement::PlaceNew(*this);
}

// The view leaves its document's list before its window handle goes: the list
// takes the handle out of the Window menu.
HypertextView::~HypertextView() {
  // A view whose document closed with it was hidden then; its panes may not
  // ask the gone document's preferences again.
  if (!leftDocument_) Hide();
  // Listeners are told while the model and the policies are still there to be asked.
  BroadcastMessage(msg_ViewDestroyed, static_cast<HypertextView*>(this));
  if (model_ != nullptr) {
    // The document is found through model_, so the view is taken off its list before the pointer
    // is cleared.
    if (HypertextDoc* document = GetDocument()) document->RemoveView(this);
    model_ = nullptr;
  }
  // The policies and helpers were given a pointer to this view, so they are let go here, while its
  // other members still exist.
  commandPolicy_.reset();
  mapPolicy_.reset();
  textPolicy_.reset();
  window_.reset();
  typeaheader_.reset();
}

void HypertextView::OpenOn(Hypertext* model, Node* note) {
  // A Show that arrives during this hold is put off when there is a document, and ShowOnceLaidOut
  // makes up for it.
  StLayoutEnabled layoutHeld(model);
  // The model comes before the viewed note, because SetParent turns a null note into the model's
  // root.
  ForHypertext(model);
  SetParent(note);
  SetPreferences(PreferencesOf(model));
  if (parent_ != nullptr) GoTo(parent_->Son(), 0, false);
  window_->Show();
}

// Shown before its layout, a large map's window would stand blank and deaf
// until the layout is done.
void HypertextView::Show() {
  if (model_ != nullptr && StLayoutEnabled::Holds(model_) && GetDocument() != nullptr) {
    showOnceLaidOut_ = true;
    return;
  }
  LWindow::Show();
}

void HypertextView::ShowOnceLaidOut() {
  if (!showOnceLaidOut_) return;
  // The flag is cleared before selecting, so a call arriving from within Select finds nothing left
  // to do.
  showOnceLaidOut_ = false;
  Select();
}

HypertextView* HypertextView::CreateFromResource(ResIDT windowID, LCommander* superCommander,
                                                 Hypertext* model, Node* note) {
  // This hold starts before the window is made, so it covers building the panes as well as OpenOn.
  StLayoutEnabled layoutHeld(model);
  std::unique_ptr<LWindow> window(LWindow::CreateWindow(windowID, superCommander));
  auto* view = dynamic_cast<HypertextView*>(window.get());
  ThrowIfNil(view, "the window resource makes no view window");
  // Until the cast has succeeded the unique_ptr owns the window, so a resource of another kind is
  // destroyed when the check throws. From here on nothing in this method owns it.
  static_cast<void>(window.release());
  UReanimator::LinkListenerToBroadcasters(view, view, windowID);
  view->OpenOn(model, note);
  return view;
}

// The model and the document.

void HypertextView::ForHypertext(Hypertext* model) {
  // A model is attached once this way; moving to another one later is done by DoSelect, which also
  // leaves the old document.
  ThrowIfNot(model_ == nullptr, "the view has a model already");
  model_ = model;
  if (model_ == nullptr) return;
  preferences_ = PreferencesOf(model_);
  if (HypertextDoc* document = GetDocument()) document->AddView(this);
  SetModified(model_->IsModified());
}

HypertextDoc* HypertextView::GetDocument() const {
  return model_ != nullptr ? dynamic_cast<HypertextDoc*>(model_->GetDocument()) : nullptr;
}

bool HypertextView::IsIn(const HypertextDoc* document) const {
  // A null document matches whichever document the view is in.
  return document == nullptr || GetDocument() == document;
}

bool HypertextView::CanEdit() const {
  // Without a model or a document there is nothing to forbid editing, so the answer is true.
  return model_ == nullptr || model_->GetDocument() == nullptr || model_->CanEdit();
}

bool HypertextView::LayoutIsEnabled() const {
  return model_ != nullptr && model_->GetLayoutIsEnabled();
}

bool HypertextView::NodeExists(const Node* note) const {
  return note != nullptr && model_ != nullptr && note->GetHypertext() == model_ &&
         !note->IsHidden();
}

// The viewed note.

void HypertextView::SetParent(Node* note) {
  // Null stands for the whole hypertext. With no model either, parent_ stays null, which the other
  // methods allow for.
  if (note == nullptr && model_ != nullptr) note = model_->Root();
  parent_ = note;
}

// Going to notes and selecting them.

void HypertextView::GoTo(Node* note, long anchor, bool) {
  if (!CanGoTo(note, anchor)) return;
  // Selecting comes before going, because DoSelect may move the view to the note's own hypertext,
  // and DoGoTo should find that model in place.
  DoSelect(note, false);
  DoGoTo(note, anchor);
  Select();
}

void HypertextView::GoToOriginal(Node* note) {
  if (note != nullptr) GoTo(note->GetOriginal(), 0, true);
}

void HypertextView::DoSelect(Node* note, bool extend) {
  if (note != nullptr && note->GetHypertext() != model_) {
    // GetDocument works from model_, so the old document must be left before the next line
    // replaces the model. The preferences follow, since they belong to the new document.
    if (HypertextDoc* document = GetDocument()) document->RemoveView(this);
    model_ = note->GetHypertext();
    preferences_ = PreferencesOf(model_);
    SetPreferencesSelf();
  }
  if (note != parent_) Inscribe();
  if (model_ == nullptr) return;
  if (SelectionPolicy* selection = model_->Selection()) selection->SetSelection(note, extend);
  // The view registers with whichever document it now has, after a switch as well as on an
  // ordinary selection.
  if (HypertextDoc* document = GetDocument()) document->AddView(this);
  if (note != nullptr) model_->GetHistory().Remember(note);
}

void HypertextView::SetSelection(Node* note) {
  ThrowIfNil(model_, "a view without a model selects nothing");
  if (SelectionPolicy* selection = model_->Selection()) selection->SetSelection(note, false);
}

SelectionPolicy* HypertextView::Selection() const {
  return model_ != nullptr ? model_->Selection() : nullptr;
}

Node* HypertextView::GetSelectedCell() const {
  const SelectionPolicy* selection = Selection();
  return selection != nullptr ? selection->GetSelectedCell() : nullptr;
}

NodeVector HypertextView::GetSelectedCells() const {
  const SelectionPolicy* selection = Selection();
  return selection != nullptr ? selection->GetSelectedCells() : NodeVector();
}

void HypertextView::Inscribe() {
  // A viewed note from another hypertext is left alone, as can happen just after DoSelect has
  // switched models.
  if (parent_ != nullptr && model_ != nullptr && parent_->GetHypertext() == model_) {
    DoInscribe(parent_);
  }
}

bool HypertextView::CanGoInside(const Node* note) const {
  // Null counts as enterable here, so a caller that needs a note must test for it, as
  // CommandPolicy::GoInside does.
  return note == nullptr || !(note->IsAdornment() || note->IsAlias());
}

bool HypertextView::CanUnhoist() const {
  return parent_ != nullptr && !parent_->IsRoot();
}

void HypertextView::DoHoist(Node* note) {
  if (note != nullptr) SetParent(note);
}

// Stops where a step no longer moves up, so that a view kind whose ExpandView
// does not change the viewed note cannot loop.
void HypertextView::DoUnhoist() {
  while (CanUnhoist()) {
    const Node* before = parent_;
    ExpandView();
    if (parent_ == before) return;
  }
}

void HypertextView::ExpandView() {
  if (!CanUnhoist()) return;
  // Moves out by one level and then goes to the selected note again, so the selection is carried
  // into the wider view.
  SetParent(parent_->Father());
  ExpandViewSelf(GetSelectedCell());
}

void HypertextView::ExpandViewSelf(Node* note) {
  GoTo(note, 0, false);
}

bool HypertextView::GetInfoFor(Node* note) {
  if (note == nullptr) return false;
  ViewMaker::OpenView(ViewFactory::kInfo, note);
  return true;
}

void HypertextView::TextWindowForNewNote(Node* note) {
  if (note != nullptr && !note->IsHidden()) ViewMaker::OpenView(ViewFactory::kText, note);
}

void HypertextView::NewlyCreatedNote(Node* note) {
  if (note != nullptr) ViewMaker::OpenView(ViewFactory::kText, note);
}

void HypertextView::AttemptToDelete() {
  if (model_ != nullptr) model_->AttemptToDelete();
}

void HypertextView::AttemptToDelete(Node* note) {
  if (model_ != nullptr) model_->AttemptToDelete(note);
}

void HypertextView::Duplicate() {
  if (model_ != nullptr) model_->Duplicate();
}

void HypertextView::Duplicate(Node* note) {
  if (model_ != nullptr) model_->Duplicate(note);
}

// Policies.

void HypertextView::SetTextPolicy(std::unique_ptr<TextPolicy> policy) {
  Replace(textPolicy_, std::move(policy));
}

MapPolicy* HypertextView::GetMapPolicy() {
  // Because the policy is made on the first call, code that reads mapPolicy_ directly, such as
  // LeaveDocument, has to allow for null.
  if (mapPolicy_ == nullptr) mapPolicy_ = CreateMapPolicy();
  return mapPolicy_.get();
}

void HypertextView::SetMapPolicy(std::unique_ptr<MapPolicy> policy) {
  Replace(mapPolicy_, std::move(policy));
}

CommandPolicy* HypertextView::GetCommands() {
  if (commandPolicy_ == nullptr) commandPolicy_ = CreateCommandPolicy();
  return commandPolicy_.get();
}

void HypertextView::SetCommandPolicy(std::unique_ptr<CommandPolicy> policy) {
  Replace(commandPolicy_, std::move(policy));
}

std::unique_ptr<CommandPolicy> HypertextView::CreateCommandPolicy() {
  return std::make_unique<CommandPolicy>(this);
}

std::unique_ptr<MapPolicy> HypertextView::CreateMapPolicy() {
  return std::make_unique<MapPolicy>(this);
}

void HypertextView::SetWindowPolicy(std::unique_ptr<Window> window) {
  Replace(window_, std::move(window));
}

bool HypertextView::MapPaneIsTarget() const {
  const ViewMapPane* pane = GetMapPane();
  return pane != nullptr && pane->IsTarget();
}

// Preferences.

void HypertextView::SetPreferences(Prefs* prefs) {
  preferences_ = prefs;
  SetPreferencesSelf();
}

bool HypertextView::InPlaceEditing(const Node*) const {
  return preferences_ != nullptr && preferences_->GetBoolean("InPlaceEditing");
}

std::string HypertextView::ViewFont() const {
  return preferences_ != nullptr ? preferences_->GetString("HTMLViewFont") : std::string();
}

int HypertextView::ViewFontSize() const {
  return preferences_ != nullptr ? preferences_->GetHTMLViewFontSize() : 0;
}

int HypertextView::CurrentFont() {
  return GetMapPolicy()->Font();
}

Prefs* HypertextView::PreferencesOf(const Hypertext* model) {
  auto* document = model != nullptr ? dynamic_cast<HypertextDoc*>(model->GetDocument()) : nullptr;
  // A model without a document of this kind falls back on the program's preferences, so the result
  // is never null.
  return document != nullptr ? &document->GetPreferences() : &Prefs::Get();
}

// Change notices.

bool HypertextView::IgnoringChanges() {
  // More than a question: it answers true for a view that is closing or not registered with its
  // model, and if the viewed note has become hidden it also starts the close. The closing_ flag,
  // tested first, keeps later notices from asking for a second close.
  if (closing_) return true;
  if (model_ == nullptr || !model_->HasView(static_cast<Changeable*>(this))) return true;
  if (parent_ != nullptr && parent_->IsHidden()) {
    CloseAfterDelivery();
    return true;
  }
  return false;
}

// Closing in the middle of a delivery would take the view out from under the
// loop that tells the views: the model runs the close once it is over. Nothing
// here may touch the view after handing the close over: it may be gone.
void HypertextView::CloseAfterDelivery() {
  closing_ = true;
  model_->AfterDelivery(this, [this] {
    // The flag is reset before DoClose, since after that call the view may no longer exist.
    closing_ = false;
    DoClose();
  });
}

bool HypertextView::IsInView(const Node* note) const {
  // A null note means a change to the hypertext at large, which concerns every view.
  if (note == nullptr) return true;
  return parent_ != nullptr && note->IsDescendedFrom(parent_);
}

bool HypertextView::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  if (note == nullptr) return true;
  if (note == parent_ && (mask & kRedrawViewed) != 0) return true;
  return IsInView(note);
}

bool HypertextView::IsLayoutNeeded(const Node* note, ChangeMask mask) {
  if (note == nullptr) return true;
  if (note == parent_ && (mask & kChangeHidden) != 0) return true;
  return (mask & kLayoutBits) != 0 && (note == parent_ || IsInView(note));
}

void HypertextView::Update(const Node* note) {
  if (note == nullptr || IsInView(note)) {
    PrepareToUpdate();
    Refresh();
  }
  // The title is set apart from the redraw, since it depends on the viewed note and not on what
  // lies inside it.
  if (note == nullptr || note == parent_ || note == Viewing()) SetWindowTitle();
}

void HypertextView::RefreshLayout(const Node* note) {
  if (note == nullptr || note == parent_) SetWindowTitle();
  DoRedraw(note);
}

void HypertextView::DoRedraw(const Node* note) {
  if (note == nullptr || note == parent_) SetWindowTitle();
}

void HypertextView::RecordState(SavedWindow& window) {
  MapPolicy* policy = GetMapPolicy();
  SPoint scroll;
  policy->GetMapScrollPosition(scroll);
  window.x = scroll.h;
  window.y = scroll.v;
  window.scale = policy->GetScale();
  window.checkbox = HasCheckbox();
  window.columns = ColumnString();
  window.split = GetSplitPosition();
  policy->ExpandedNodes(window.expanded);
  policy->CollapsedNodes(window.collapsed);
}

void HypertextView::RestoreState(const SavedWindow& window) {
  MapPolicy* policy = GetMapPolicy();
  // Scaling and expanding can move the map, so scroll recording is off until the hold below has
  // ended.
  policy->DontRecordScroll(true);
  {
    // Each step would lay the view out again; it lays out once at the end.
    std::optional<StLayoutEnabled> layout;
    // The hold is optional because a view without a model has no layout to hold. It ends with the
    // block, before scroll recording is switched on again.
    if (model_ != nullptr) layout.emplace(model_);
    // Without a saved frame, or with a scale of 0, the view keeps the scale it has.
    if (window.frame && window.scale != 0) policy->SetScale(int(window.scale));
    if (window.checkbox) UseCheckbox(true);
    if (!window.columns.empty()) Columns(window.columns);
    for (Node* note : window.collapsed) policy->ExpandNode(note, false);
    // Expanding follows collapsing, so a note found in both lists ends up expanded.
    for (Node* note : window.expanded) policy->ExpandNode(note, true);
    if (window.split != 0) SetSplitPosition(window.split);
  }
  policy->DontRecordScroll(false);
  if (!window.frame) return;
  RefreshLayout(nullptr);
  // The scroll position goes last, once the refresh has laid out the map with the restored scale
  // and expansions.
  policy->SetMapScrollPosition(SPoint(std::int32_t(window.x), std::int32_t(window.y)));
}

void HypertextView::ValidateAll() {
  if (model_ != nullptr) model_->ValidateViews();
}

void HypertextView::SetModified(bool modified) {
  TitleMark::Show(*GetMacWindow(), modified);
}

void HypertextView::UpdateMenus() {
  LCommander::SetUpdateCommandStatus(true);
}

std::string HypertextView::WindowTitle() const {
  return parent_ != nullptr ? ShownNames::Of(*parent_) : std::string();
}

void HypertextView::SetWindowTitle() {
  SetDescriptor(WindowTitle());
  // The document's view manager is told each time, so that its entry follows the title.
  if (HypertextDoc* document = GetDocument()) document->UpdateViewManager(this);
}

// Keys and type-to-select.

bool HypertextView::HandleKeyPress(const EventRecord& event) {
  switch (event.character) {
    case EventRecord::kPageUpChar:
      GetCommands()->PageUp();
      return true;
    case EventRecord::kPageDownChar:
      GetCommands()->PageDown();
      return true;
    case EventRecord::kLeftArrowChar:
      GetCommands()->GoLeft();
      return true;
    case EventRecord::kRightArrowChar:
      GetCommands()->GoRight();
      return true;
    case EventRecord::kUpArrowChar:
      GetCommands()->GoUp();
      return true;
    case EventRecord::kDownArrowChar:
      GetCommands()->GoDown();
      return true;
    case U' ':
      // With notes selected, a space opens them. With none it is typed like a backspace, and those
      // two are passed on to the window when type-to-select has no use for them.
      if (!GetSelectedCells().empty()) return ProcessCommand(cmd_OpenSelected);
      [[fallthrough]];
    case EventRecord::kBackspaceChar:
      return Typeahead(event) || LWindow::HandleKeyPress(event);
    default:
      // Other characters count as handled even if type-to-select ignored them, so they do not
      // reach the window's own key handling.
      Typeahead(event);
      return true;
  }
}

bool HypertextView::Typeahead(const EventRecord& event) {
  // A modifier key alone types nothing; keys held with Ctrl or Alt are the
  // menus' (Alt and a letter opens a menu).
  if (event.Has(EventRecord::kCommandKey) || event.Has(EventRecord::kOptionKey) || event.character == 0) {
    return false;
  }
  const bool used = typeaheader_->Typeahead(TypedCharacter(event));
  // The typed text changes with time, so each key plans the next idle call anew.
  ScheduleIdleTime();
  const std::string typed = TypeaheadString();
  // Only the last two characters count: "ab" followed by Control-E twice matches, and a third
  // Control-E matches again as long as the text is kept.
  if (EndsWithTwice(typed, kIrisKey)) {
    EasterEgg();
  } else if (EndsWithTwice(typed, kTimelineKey)) {
    EasterEgg2();
  }
  return used;
}

std::string HypertextView::TypeaheadString() const {
  return typeaheader_ != nullptr ? typeaheader_->Get() : std::string();
}

std::string HypertextView::TypeaheadShown() const {
  return typeaheader_ != nullptr ? typeaheader_->Shown() : std::string();
}

void HypertextView::ClearTypeahead() {
  if (typeaheader_ != nullptr) typeaheader_->Clear();
  ScheduleIdleTime();
}

Node* HypertextView::EasterEggNote() const {
  Node* note = GetSelectedCell();
  return note != nullptr ? note : parent_;
}

void HypertextView::EasterEgg() {
  if (Node* note = EasterEggNote()) ViewMaker::OpenView(ViewFactory::kIris, note->GetOriginal());
}

void HypertextView::EasterEgg2() {
  if (Node* note = EasterEggNote()) {
    ViewMaker::OpenView(ViewFactory::kTimeline, note->GetOriginal());
  }
}

void HypertextView::DoEnterKey() {
  if (CanEdit()) GetCommands()->Rename(MyPlace(), AllowSeparators());
}

void HypertextView::SpendTime(const EventRecord&) {
  // One idle call does one update and then plans the next, so idling stops by itself once the
  // typeaheader has nothing left to do.
  typeaheader_->Update();
  ScheduleIdleTime();
}

void HypertextView::ScheduleIdleTime() {
  const std::uint32_t ticks = typeaheader_ != nullptr ? typeaheader_->TicksUntilUpdate()
                                                      : Typeaheader::kNoUpdate;
  // An inactive window does not idle even with an update due; ActivateSelf calls this method again
  // to resume.
  if (ticks == Typeaheader::kNoUpdate || !IsActive()) return StopIdling();
  StartIdling(ticks / kTicksPerSecond);
}

// Menus and activation.

void HypertextView::ActivateSelf() {
  if (LBroadcaster* toolbar = ToolbarBroadcaster()) toolbar->AddListener(this);
  // The tips' windows leave the toolbar as the program's preference left it.
  const HypertextDoc* document = GetDocument();
  if (preferences_ != nullptr && (document == nullptr || !document->IsTips())) {
    if (preferences_->GetBoolean("ToolbarVisible")) {
      ToolbarUpdater::Show();
    } else {
      ToolbarUpdater::Hide();
    }
  }
  LWindow::ActivateSelf();
  // The document hears of the activation before the menus are added.
  if (HypertextDoc* document = GetDocument()) document->Activating(this);
  AddMenus();
  ScheduleIdleTime();
}

void HypertextView::DeactivateSelf() {
  // Undoes what ActivateSelf set up: the idling, the toolbar listening and the menus.
  StopIdling();
  if (LBroadcaster* toolbar = ToolbarBroadcaster()) toolbar->RemoveListener(this);
  RemoveMenus();
  LWindow::DeactivateSelf();
}

void HypertextView::KeyTyped() {
  if (model_ != nullptr) model_->KeyPressed();
}

// The toolbar window installs itself as the toolbar updater; its tools'
// messages reach the active view as its listener.
LBroadcaster* HypertextView::ToolbarBroadcaster() {
  // Null when no updater is installed or when the installed one does not broadcast; both callers
  // test for it.
  return dynamic_cast<LBroadcaster*>(ToolbarUpdater::Installed());
}

void HypertextView::AddMenus() {
  // The flag pairs one Install with one Remove. Activating twice adds nothing more, and
  // RemoveMenus goes by the flag, so a preference changed in between cannot leave the menu behind.
  if (!viewMenuInstalled_ && preferences_ != nullptr && preferences_->GetBoolean("AllowViews")) {
    ViewMenu::Install();
    viewMenuInstalled_ = true;
  }
  auto* model = dynamic_cast<Tovra*>(model_);
  // The model's menus need a model of the Tovra kind, a view that offers colours and the right to
  // edit, tested at each activation until they are in.
  if (!modelMenusInstalled_ && model != nullptr && HasColorMenu() && CanEdit()) {
    model->InstallMenus();
    modelMenusInstalled_ = true;
  }
}

void HypertextView::RemoveMenus() {
  if (viewMenuInstalled_) {
    ViewMenu::Remove();
    viewMenuInstalled_ = false;
  }
  if (modelMenusInstalled_) {
    if (auto* model = dynamic_cast<Tovra*>(model_)) model->RemoveMenus();
    modelMenusInstalled_ = false;
  }
}

void HypertextView::ListenTo(PaneIDT paneID) {
  // An id without a pane, or a pane that does not broadcast, is passed over.
  if (auto* broadcaster = dynamic_cast<LBroadcaster*>(GetPane(paneID))) {
    broadcaster->AddListener(this);
  }
}

// Closing.

void HypertextView::AttemptClose() {
  // The editor is closed first, and the model's pending changes are then carried out while the
  // view is still whole.
  CancelEditor();
  if (model_ != nullptr) model_->DoChanges();
  DoAttemptClose();
}

// The framework's AttemptClose may delete the view: nothing of it is touched
// after that, and the batch holds only the model.
void HypertextView::DoAttemptClose() {
  StChanges batch(static_cast<ChangeHolder*>(model_));
  // When the document closes with the window the model goes too, so the batch must forget it
  // before its destructor would use it.
  if (LeaveDocument()) batch.Forget();
  LWindow::AttemptClose();
}

void HypertextView::DoClose() {
  // With a viewed note its state is inscribed first, inside no batch, and the leaving is batched.
  // Without one there is nothing to inscribe; that is also the case of a view that has already
  // left its document, whose parent_ is null.
  if (parent_ != nullptr) {
    Inscribe();
    StChanges batch(static_cast<ChangeHolder*>(model_));
    if (LeaveDocument()) batch.Forget();
  } else {
    LeaveDocument();
  }
  LWindow::DoClose();
}

// Answers whether the document closes with this window; then the view lets go
// of the model and of its note, both gone with the document.
bool HypertextView::LeaveDocument() {
  // Leaving works once; a second call, from DoClose or elsewhere, answers false and touches
  // nothing.
  if (leftDocument_) return false;
  // Deactivating comes while model_ is still set, because RemoveMenus needs it to take the model's
  // menus out of the bar.
  Deactivate();
  Hide();
  // The scroll position is stored before RemoveView, which may close the document it belongs to.
  if (mapPolicy_ != nullptr) mapPolicy_->UpdateScrollPosition();
  HypertextDoc* document = GetDocument();
  if (document == nullptr || !document->RemoveView(this)) return false;
  // Clearing both pointers keeps the destructor from going back to a document that is gone;
  // leftDocument_ makes it skip Hide as well.
  model_ = nullptr;
  parent_ = nullptr;
  leftDocument_ = true;
  return true;
}

// Other faces.

int HypertextView::WordCount() const {
  // Counts the words of the original, so a view on an alias gives the same number as one on the
  // note itself.
  return parent_ != nullptr ? parent_->GetOriginal()->WordCount() : 0;
}

void HypertextView::UpdateScreen() {
  // Drawing comes first, and the flush then brings the buffer to the screen.
  UpdatePort();
  FlushPortBuffer();
}

void HypertextView::ProcessEvents() {
  // Qt delivers whatever events are waiting, so other commands may run inside this call; a caller
  // should look up its notes and selection afresh afterwards.
  QCoreApplication::processEvents();
}

void HypertextView::OnlyZoomVertically(const SRect& bounds) {
  if (GetMacWindow() == nullptr) return;
  // Only the width is kept from the bounds; a positive one makes CalcStandardBounds hold the
  // window's left edge and width.
  standardWidth_ = bounds.Width();
}

SRect HypertextView::CalcStandardBounds() const {
  SRect current;
  GetGlobalBounds(current);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return current;
  const QRect free = screen->availableGeometry();
  const std::int32_t width = standardWidth_ > 0 ? standardWidth_ : free.width();
  const std::int32_t left = standardWidth_ > 0 ? current.Left() : free.left();
  // On a free area of 1440 by 900 at 0, 0 with a menu bar of 24, a fixed width of 400 and a window
  // at left 120 give 120, 24, 520, 900. Without a fixed width the result is 0, 24, 1440, 900.
  return SRect(left, free.top() + GetMenuBarHeight(), left + width, free.top() + free.height());
}

void HypertextView::AnchorForToolAction(long& start, long& length) const {
  // An offset of 0 would be the start of a text, so -1 is used for a view with no anchor to offer.
  start = -1;
  length = 0;
}
