/*
 * Builds and runs the note text window: a title strip, a sidebar of controls, a table of key
 * attributes and the text, all found again by pane number once the window is made. Going to a note
 * passes through DoGoTo, which does the work of a reading, and ShowNote, which fills the controls
 * and lets the base load the text. AdjustPanePositions shares out the window from the sidebar
 * flag, the key attribute list and the note's ShowTitle, so what changes one of these calls it
 * afterwards. The controls report through ListenToMessage, and code that refills a menu stops
 * listening meanwhile. The methods reading GetParentNode speak of the note viewed at that moment,
 * which fixes their order in ShowNote.
 */
#include "textwindow/TovraTextSpace.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/text/ArgList.h"
#include "framework/panes/LHintAttachment.h"
#include "framework/commanders/StDontListen.h"
#include "views/ViewOnNote.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LBevelButton.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/panes/PaneResources.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"
#include "prefs/desktop/Browser.h"
#include "prefs/preferences/Prefs.h"
#include "textwindow/AttributeListTable.h"
#include "textwindow/AttributeTable.h"
#include "textwindow/Editor.h"
#include "textwindow/Exploder.h"
#include "textwindow/EditorPane.h"
#include "textwindow/FileButton.h"
#include "textwindow/ScriptButton.h"
#include "textwindow/SoundButton.h"
#include "textwindow/TextSidebar.h"
#include "textwindow/TovraTitlePane.h"
#include "views/CommandPolicy.h"
#include "views/ViewCommands.h"
#include "views/TextDisplay.h"
#include "views/TextPolicy.h"
#include "views/text/QnsWTextView.h"

namespace {

// The title height is only for building the window; AdjustPanePositions later uses TitleHeight.
// The other two belong to ShowAttributesFor: a table wider than 399 gives its names a fixed 200, a
// narrower one a share of its width.
constexpr std::int32_t kTitleTop = 24;
constexpr std::int32_t kNameColumn = 200;
constexpr std::int32_t kNarrowTable = 399;
// The link button's pictures: the note links elsewhere, or it does not.
constexpr const char* kLinksIcon = "links.png";
constexpr const char* kNoLinksIcon = "nolinks.png";

// The super view goes into the pane's description, so a pane made with this is placed in its view
// by its own constructor.
SPaneInfo At(PaneIDT id, SRect frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

// A hint on a sidebar control, shown when the pointer rests on it.
void Hint(LPane* pane, const char* text) { pane->AddAttachment(new LHintAttachment(text)); }

// The sidebar's controls from the top down, each with its hint, then the
// attribute browser.
void BuildSidebar(TextSidebar* sidebar, LCommander* commander) {
  // None of these panes is kept in a variable for the window: FinishCreateSelf and the menu
  // builders look them up by number, so a changed number cuts a control off from its code. The
  // items given here are a first filling; BuildToolMenu, UpdateLinkMenu and BuildKeyAttributesMenu
  // replace theirs when a note is shown.
  Hint(new LPopupButton(At(TextSidebar::kPrototypePopup, SRect(8, 8, 192, 28), sidebar),
                        msg_PrototypeChosen, {"none", "-"}),
       "The note's prototype, whose values it inherits");
  Hint(new LPopupButton(At(TovraTextSpace::kToolPopup, SRect(8, 32, 192, 52), sidebar),
                        msg_ToolChosen, {"Hide Key Attributes", "Hide Sidebar", "Hide Title"}),
       "Show or hide the key attributes, this sidebar and the title");
  Hint(new SoundButton(At(TextSpace::kSoundButton, SRect(8, 56, 64, 80), sidebar)),
       "The note's sound: drop one here; its menu plays, records and clears it");
  Hint(new ScriptButton(At(TovraTextSpace::kScriptButton, SRect(72, 56, 128, 80), sidebar)),
       "The note's script: drop one here; its menu clears it");
  Hint(new FileButton(At(TovraTextSpace::kFileButton, SRect(136, 56, 192, 80), sidebar)),
       "The note's file: drop one here; its menu opens, chooses and clears it");
  auto* links = new LBevelButton(At(TovraTextSpace::kLinkButton, SRect(8, 84, 96, 104), sidebar),
                                 msg_LinkMenu, "Links", LBevelButton::Behavior::kPushButton,
                                 {"Make a link\u2026", "Browse links\u2026", "-"});
  links->SetDragMessage(msg_LinkDrag);
  Hint(links, "Make or follow the note's links; drag from here to link");
  Hint(new LPopupButton(At(TovraTextSpace::kKeyAttributesPopup, SRect(100, 84, 192, 104), sidebar),
                        msg_EditTable, {"none", "normal", "-"}),
       "The attributes shown above the note's text");
  new LPushButton(At(TovraTextSpace::kWebButton, SRect(8, 108, 192, 128), sidebar),
                  msg_ViewInBrowser, "(no URL to view)");
  new LBevelButton(At(TextSidebar::kAttributeToggle, SRect(8, 132, 192, 150), sidebar),
                   msg_AttributeToggle, "Attributes");
  Hint(new LPushButton(At(TovraTextSpace::kInfoButton, SRect(8, 154, 192, 174), sidebar),
                       msg_ShowInfo, "Info"),
       "The note's Info window: its counts and all its attributes");
  new LPopupButton(At(TovraTextSpace::kCategoryPopup, SRect(8, 178, 192, 198), sidebar),
                   msg_CategoryChosen, {});
  // The list is a view 162 high (364 - 202) and the table fills it exactly, bound to all four of
  // its sides so that the two change size together.
  auto* list = new LView(At(TextSidebar::kAttributeList, SRect(0, 202, 200, 364), sidebar));
  new AttributeTable(At(TovraTextSpace::kAttributeTable, SRect(0, 0, 200, 162), list, {true, true, true, true}),
                     SViewInfo{});
}

void BuildNoteWindow(LView& window, LCommander* commander) {
  const std::int32_t width = window.GetFrame().Width();
  const std::int32_t height = window.GetFrame().Height();
  new TovraTitlePane(At(TextSpace::titlePaneID, SRect(0, 0, width, kTitleTop), &window), SViewInfo{});
  // The name editor has the same frame as the title strip and starts hidden, so that the strip
  // shows until a name is edited.
  auto* editor = new Editor(At(EditorPane::kDefaultEditorID, SRect(0, 0, width, kTitleTop), &window),
                            SViewInfo{}, STextViewInfo{}, commander);
  editor->Hide();
  auto* sidebar = new TextSidebar(At(TovraTextSpace::kSidebar, SRect(0, kTitleTop, 200, height), &window),
                                  SViewInfo{});
  BuildSidebar(sidebar, commander);
  // The key table starts with no height (top and bottom are both 24). AdjustPanePositions gives it
  // one row's height for each key attribute.
  new AttributeListTable(At(TovraTextSpace::kKeyAttributeTable, SRect(200, kTitleTop, width, kTitleTop), &window),
                         SViewInfo{}, commander);
  // Beside a hidden sidebar, so that it can always come back.
  Hint(new LBevelButton(At(TovraTextSpace::kSidebarButton,
                           SRect(0, kTitleTop, TovraTextSpace::kSidebarButtonWidth, height), &window),
                        msg_ToggleSidebar, "\u00BB", LBevelButton::Behavior::kToggleButton),
       "Show the sidebar (in a window at least 450 pixels wide)");
  TextSpace::BuildTextArea(&window, SRect(200, kTitleTop, width, height), commander);
}

}  // namespace

void TovraTextSpace::Register() {
  // The pane classes are registered along with the window's own class, before the template that
  // uses them can be asked for.
  TextSpace::Register();
  TextSidebar::Register();
  TovraTitlePane::Register();
  EditorPane::Register();
  AttributeListTable::Register();
  AttributeTable::Register();
  Exploder::Register();
  URegistrar::RegisterClass<TovraTextSpace>(class_ID);
  SWindowInfo info;
  info.title = "Note";
  // The window opens 600 wide and 440 high (660 - 60 and 500 - 60). The minimum width lies below
  // what the sidebar needs, which is why the layout has to cope with a window too narrow for it.
  info.bounds = SRect(60, 60, 660, 500);
  info.minimumWidth = 250;
  WindowResource::Register(TovraTextWindow, {class_ID, info, BuildNoteWindow, {}});
  // Two names for making a view on a note: the first gives this class, the second the plain base
  // window. Both pass 0, which each maker turns into its own default template.
  ViewWindows::Register("TovraTextSpace", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreateTextSpace(document.GetHypertext(), note, &document, true, 0);
  });
  ViewWindows::Register("TextSpace", [](HypertextDoc& document, Node* note) -> ListedView* {
    return TextSpace::CreateTextSpace(document.GetHypertext(), note, &document, true, 0);
  });
}

HypertextView* TovraTextSpace::CreateTextSpace(Hypertext* model, Node* note, LCommander* super, bool show,
                                               ResIDT templateID) {
  // A null note fails here, before any window is made. Template 0 stands for TovraTextWindow.
  ThrowIfNil(note, "a text window needs a note");
  const ResIDT number = templateID != 0 ? templateID : TovraTextWindow;
  return CreateViewOnNote<TovraTextSpace>(number, super, model, note, show,
                                          "the template makes no note text window");
}

TovraTextSpace::TovraTextSpace(const SWindowInfo& info, LCommander* super) : TextSpace(info, super) {}

void TovraTextSpace::FinishCreateSelf() {
  // The base goes first, since what follows replaces the text policy and adds to a window it has
  // already set up. A template may lack any of these panes: the casts then give null, and the
  // methods using the members test for it.
  TextSpace::FinishCreateSelf();
  SetTextPolicy(std::make_unique<TextPolicy>(this));
  sidebar_ = dynamic_cast<TextSidebar*>(FindPaneByID(kSidebar));
  if (sidebar_ != nullptr) sidebar_->SetViewer(this);
  keyTable_ = dynamic_cast<AttributeListTable*>(FindPaneByID(kKeyAttributeTable));
  if (keyTable_ != nullptr) {
    keyTable_->SetViewer(this);
    keyTable_->SetTextTraitsID(135);
    keyTable_->AddListener(this);
  }
  sidebarButton_ = dynamic_cast<LControl*>(FindPaneByID(kSidebarButton));
  fileButton_ = dynamic_cast<FileButton*>(FindPaneByID(kFileButton));
  if (fileButton_ != nullptr) fileButton_->AddListener(this);
  // These controls send their messages to ListenToMessage. The key table and the file button are
  // listened to above, through the pointers kept for them.
  for (const PaneIDT id : {kLinkButton, kKeyAttributesPopup, titlePaneID, kToolPopup, kCategoryPopup, kInfoButton,
                           kWebButton, TextSidebar::kPrototypePopup, kSidebarButton})
    ListenTo(id);
  attributeTable_ = dynamic_cast<AttributeTable*>(FindPaneByID(kAttributeTable));
  // The two columns are only a start: ShowAttributesFor removes and remakes them each time it
  // fills the table.
  if (attributeTable_ != nullptr) {
    attributeTable_->SetViewer(this);
    attributeTable_->SetDoubleClickMsg(4000);
    attributeTable_->SetClickMsg(4003);
    attributeTable_->InsertCols(2, 0);
  }
}

LPopupButton* TovraTextSpace::Popup(PaneIDT paneID) const {
  // The search is not const, hence the cast. The result is null when the pane is missing or is no
  // pop-up, and callers check for that, except DefaultAttributeChoice, whose caller has checked
  // already.
  return dynamic_cast<LPopupButton*>(const_cast<TovraTextSpace*>(this)->FindPaneByID(paneID));
}

// ---- going to a note

void TovraTextSpace::DoGoTo(Node* note, long position) {
  // Hiding is tested before the alias is followed, so a hidden alias shows nothing even when its
  // original is visible.
  if (note != nullptr && note->IsHidden()) note = nullptr;
  if (note != nullptr) note = note->GetOriginal();
  // An edit of the name is closed while the old note is still the viewed one, before ShowNote
  // moves on.
  if (GetTitlePane() != nullptr && GetTitlePane()->IsEditing()) GetTitlePane()->CloseEditor();
  if (note != nullptr) {
    // The network update and the rule come before ShowNote, so the window shows what they leave in
    // the note. The reading is counted on the original: a count of 4 becomes 5, whichever alias
    // was opened.
    note->UpdateFromNetwork(false);
    RunRule(note);
    note->SetLong("ReadCount", note->GetLong("ReadCount") + 1);
  }
  ShowNote(note, position);
  // This comes last because ViewInBrowser takes the address from the viewed note, not from an
  // argument.
  if (note != nullptr && note->GetBoolean("ViewInBrowser")) ViewInBrowser();
}

void TovraTextSpace::Reload(long position) {
  Node* note = GetParentNode();
  // Applies the same hidden and alias tests as DoGoTo but skips the network update, the rule, the
  // count and the browser.
  ShowNote(note != nullptr && !note->IsHidden() ? note->GetOriginal() : nullptr, position);
}

void TovraTextSpace::ShowNote(Node* note, long position) {
  // What runs before the base's DoGoTo is handed the note; what runs after it reads the viewed
  // note through GetParentNode. Moving a call across that line would make it work on the wrong
  // note.
  UpdateLinkMenu(note);
  LayoutTable(note);
  BuildKeyAttributesMenu(note);
  if (sidebar_ != nullptr) {
    sidebar_->ForNode(note);
    // The sidebar is toggled only when the note's wish differs from what is shown. Without a note
    // SidebarFor answers no, so a visible sidebar is hidden.
    if (SidebarFor(note) != SidebarVisible()) ToggleSidebar();
  }
  TextSpace::DoGoTo(note, position);
  // Typing needs all three: a note, one that is not read-only, and a window that may edit. It is
  // set anew for each note, since the one before may have answered otherwise.
  if (TextDisplay* display = GetTextPane())
    display->BeEditable(note != nullptr && !ReadOnly(note) && CanEdit());
  EnableWebButton();
  EnableFileButton();
  // Filling the attribute list does nothing under a hidden sidebar, so this waits until the
  // sidebar has been shown or hidden above.
  if (sidebar_ != nullptr) BuildAttributeMenu();
  BuildToolMenu();
}

void TovraTextSpace::RunRule(Node* note) {
  if (note != nullptr) note->RunRule();
}

bool TovraTextSpace::ReadOnly(const Node* note) const {
  // No note counts as read-only.
  return note == nullptr || note->GetBoolean("ReadOnly");
}

// ---- title

bool TovraTextSpace::ShowTitle() const {
  // The viewed note decides, through its own attribute; the base's answer holds only while there
  // is no note. The two title colours work the same way.
  const Node* note = GetParentNode();
  return note != nullptr ? note->GetBoolean("ShowTitle") : TextSpace::ShowTitle();
}

PColor TovraTextSpace::TitleForegroundColor() const {
  const Node* note = GetParentNode();
  return note != nullptr ? note->GetColor("TitleForegroundColor") : TextSpace::TitleForegroundColor();
}

PColor TovraTextSpace::TitleBackgroundColor() const {
  const Node* note = GetParentNode();
  return note != nullptr ? note->GetColor("TitleBackgroundColor") : TextSpace::TitleBackgroundColor();
}

void TovraTextSpace::Renamed(Node* note) {
  // Only the very note viewed counts, compared by pointer; a rename of another note leaves the
  // strip alone.
  if (note == GetParentNode() && note != nullptr && GetTitlePane() != nullptr)
    GetTitlePane()->SetText(note->GetString("Name"));
}

void TovraTextSpace::ToggleTitle() {
  // The state is read before the note is changed, because ShowTitle reads that same attribute. The
  // strip is filled before it appears, and the layout comes after the change so that it sees the
  // new value.
  const bool shown = ShowTitle();
  if (!shown) SetTitlePane();
  if (Node* note = GetParentNode()) note->SetBoolean("ShowTitle", !shown);
  AdjustPanePositions();
  BuildToolMenu();
}

// ---- layout

std::int32_t TovraTextSpace::SidebarWidth() const {
  // The width the layout must leave at the left: 0 for a hidden sidebar as well as for a window
  // without one.
  return sidebar_ != nullptr && sidebarVisible_ ? kSidebarWidth : 0;
}

bool TovraTextSpace::ShowsSidebarButton() const {
  return sidebarButton_ != nullptr && sidebar_ != nullptr && !sidebarVisible_;
}

void TovraTextSpace::AdjustSidebarButton() {
  if (sidebarButton_ == nullptr) return;
  // Setting the value could send the button's message, which would toggle the sidebar again from
  // inside the layout; the window therefore does not listen until this method ends.
  const StDontListen quiet(this);
  sidebarButton_->SetValue(SidebarVisible() ? 1 : 0);
  if (TooNarrowForSidebar()) {
    sidebarButton_->Disable();
  } else {
    sidebarButton_->Enable();
  }
}

bool TovraTextSpace::TooNarrowForSidebar() const {
  return GetFrame().Width() < kNarrowestWithSidebar;
}

bool TovraTextSpace::SidebarVisible() const { return sidebar_ != nullptr && sidebarVisible_; }

bool TovraTextSpace::SidebarFor(const Node* note) const {
  return note != nullptr && note->GetBoolean("TextSidebar");
}

void TovraTextSpace::AdjustPanePositions() {
  // Until the text area is found there is nothing to lay out. This lets calls for bounds and size
  // arrive while the window is still being made.
  if (GetTextArea() == nullptr) return;
  SRect frame;
  CalcLocalFrameRect(frame);
  std::int32_t title = 0;
  if (GetTitlePane() != nullptr && ShowTitle()) {
    title = TitleHeight();
    GetTitlePane()->View()->PlaceInSuperImageAt(frame.Left(), frame.Top(), false);
    GetTitlePane()->View()->ResizeFrameTo(frame.Width(), title, false);
    GetTitlePane()->View()->Show();
  } else if (GetTitlePane() != nullptr) {
    GetTitlePane()->View()->Hide();
  }
  // Without a sidebar pane the flag is cleared, so later tests of it cannot reserve room for one.
  if (sidebar_ == nullptr) sidebarVisible_ = false;
  if (SidebarWidth() != 0) {
    sidebar_->PlaceInSuperImageAt(frame.Left(), frame.Top() + title, false);
    sidebar_->ResizeFrameTo(kSidebarWidth, frame.Height() - title, false);
    sidebar_->Show();
  } else if (sidebar_ != nullptr) {
    sidebar_->Hide();
  }
  // Beside a hidden sidebar the button takes no strip of its own: it sits at
  // the title strip's left end, or without a title over the text's corner.
  if (ShowsSidebarButton()) {
    sidebarButton_->PlaceInSuperImageAt(frame.Left(), frame.Top(), false);
    sidebarButton_->ResizeFrameTo(kSidebarButtonWidth, title != 0 ? title : kSidebarButtonWidth, false);
    sidebarButton_->Show();
    // The button overlaps the title strip or the text, so it has to be raised to lie above them.
    sidebarButton_->GetWidget()->raise();
  } else if (sidebarButton_ != nullptr) {
    sidebarButton_->Hide();
  }
  AdjustSidebarButton();
  const std::int32_t left = frame.Left() + SidebarWidth();
  const std::int32_t width = frame.Right() - left;
  std::int32_t table = 0;
  if (keyTable_ != nullptr) {
    // The height follows the number of key attributes. When the table is switched off or has no
    // rows it is hidden and its height set back to 0, so the text moves up against the title.
    table = keyTable_->CellHeight() * std::int32_t(keyAttributes_.size());
    if (keyAttributesShown_ && table != 0) {
      keyTable_->PlaceInSuperImageAt(left, frame.Top() + title, false);
      keyTable_->ResizeFrameTo(width, table, false);
      keyTable_->SetTableWidths();
      keyTable_->Show();
    } else {
      keyTable_->Hide();
      table = 0;
    }
  }
  // The text takes what is left. In a frame of 600 by 440 with a title of 24, a sidebar of 200 and
  // three rows of 20, it starts at 200, 84 and measures 400 by 356.
  GetTextArea()->PlaceInSuperImageAt(left, frame.Top() + title + table, false);
  GetTextArea()->ResizeFrameTo(width, frame.Height() - title - table, false);
  Refresh();
}

void TovraTextSpace::DoSetBounds(const SRect& globalBounds) {
  // The base sets the bounds first, since the panes are placed from the frame that results.
  TextSpace::DoSetBounds(globalBounds);
  AdjustPanePositions();
  OnlyZoomVertically(globalBounds);
}

void TovraTextSpace::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  TextSpace::ResizeFrameBy(dWidth, dHeight, refresh);
  // A window made too narrow loses its sidebar before the panes are placed. ToggleSidebar also
  // writes this into the viewed note, so widening the window again does not by itself bring the
  // sidebar back.
  if (TooNarrowForSidebar() && SidebarVisible()) ToggleSidebar();
  AdjustPanePositions();
}

void TovraTextSpace::ToggleSidebar() {
  if (sidebar_ == nullptr) return;
  if (sidebarVisible_) {
    sidebarVisible_ = false;
  } else {
    sidebarVisible_ = true;
    // Showing the sidebar in a narrow window first widens it, keeping the left edge. If the width
    // still falls short the flag goes back to false.
    if (TooNarrowForSidebar()) {
      SRect bounds;
      GetGlobalBounds(bounds);
      bounds.SetRight(bounds.Left() + kNarrowestWithSidebar);
      TextSpace::DoSetBounds(bounds);
    }
    if (TooNarrowForSidebar()) sidebarVisible_ = false;
  }
  // The note stores the outcome, not the wish: a sidebar that found no room is recorded as hidden.
  if (Node* note = GetParentNode()) note->SetBoolean("TextSidebar", sidebarVisible_);
  AdjustPanePositions();
  BuildToolMenu();
}

void TovraTextSpace::ToggleKeyAttributes() {
  // This choice belongs to the window and is written into no note, unlike those for the title and
  // the sidebar.
  keyAttributesShown_ = !keyAttributesShown_;
  AdjustPanePositions();
  BuildToolMenu();
}

void TovraTextSpace::ToolButton(long item) {
  // The numbers are places in the menu BuildToolMenu makes, counted from 1, so the two must keep
  // the same order. Other numbers do nothing.
  if (item == 1) ToggleKeyAttributes();
  else if (item == 2 && !TooNarrowForSidebar()) ToggleSidebar();
  else if (item == 3) ToggleTitle();
}

void TovraTextSpace::BuildToolMenu() {
  LPopupButton* popup = Popup(kToolPopup);
  if (popup == nullptr) return;
  // Refilling and setting the current item must not come back as a choice from the menu, so the
  // window does not listen here.
  const StDontListen quiet(this);
  popup->DeleteAllMenuItems();
  popup->AppendMenu(keyAttributesShown_ ? "Hide Key Attributes" : "Show Key Attributes");
  popup->AppendMenu(SidebarVisible() ? "Hide Sidebar" : "Show Sidebar");
  popup->AppendMenu(ShowTitle() ? "Hide Title" : "Show Title");
  popup->SetCurrentMenuItem(1);
}

// ---- key attributes

void TovraTextSpace::LayoutTable(Node* note) {
  if (keyTable_ == nullptr) return;
  const std::size_t before = keyAttributes_.size();
  // While a value is being edited in the table the old list stays, so that its rows do not change
  // under the edit. Otherwise the attribute's text is split at the semicolons: "Width;Color" gives
  // two rows.
  if (!keyTable_->HasActivePane()) keyAttributes_ = ArgList(KeyAttributesFor(note), ';').GetList();
  // Only the number of rows affects the other panes; the same number with other names needs no new
  // layout.
  if (keyAttributes_.size() != before) AdjustPanePositions();
  keyTable_->LayoutTable(note, keyAttributes_);
}

void TovraTextSpace::EditTable() {
  // Going to the text first is meant to end an edit in the table, because LayoutTable keeps the
  // old list while one is active. The note is then changed before the table is read from it again.
  if (keyTable_ != nullptr && keyTable_->HasActivePane()) SelectTextPane();
  UpdateKeyAttributesMenu();
  LayoutTable(GetParentNode());
  Refresh();
}

void TovraTextSpace::KeyAttributesChanged() { BuildKeyAttributesMenu(GetParentNode()); }

void TovraTextSpace::BuildKeyAttributesMenu(Node* note) {
  LPopupButton* popup = Popup(kKeyAttributesPopup);
  if (popup == nullptr) return;
  if (note == nullptr) {
    popup->Disable();
    return;
  }
  const StDontListen quiet(this);
  popup->DeleteAllMenuItems();
  // These three items come first, so the attributes start at item 4; UpdateKeyAttributesMenu
  // relies on it.
  for (const char* item : {"none", "normal", "-"}) popup->AppendMenu(item);
  // Walks the groups under the root and their children. A child with children of its own is not
  // listed but gives its visible leaves; one without is listed itself. Nothing deeper is reached,
  // and a leaf that has children is left out.
  const Attribute* root = GetHypertext()->Attributes()->Root();
  for (const Attribute* group = static_cast<const Attribute*>(root->Son()); group != nullptr;
       group = static_cast<const Attribute*>(group->Brother())) {
    for (const Attribute* each = static_cast<const Attribute*>(group->Son()); each != nullptr;
         each = static_cast<const Attribute*>(each->Brother())) {
      if (each->HasChildren()) {
        for (const Attribute* leaf = static_cast<const Attribute*>(each->Son()); leaf != nullptr;
             leaf = static_cast<const Attribute*>(leaf->Brother()))
          if (leaf->VisibleInEditor() && !leaf->HasChildren()) popup->AppendMenu(leaf->Name());
      } else if (each->VisibleInEditor()) {
        popup->AppendMenu(each->Name());
      }
    }
  }
  popup->Enable();
}

void TovraTextSpace::UpdateKeyAttributesMenu() {
  LPopupButton* popup = Popup(kKeyAttributesPopup);
  Node* note = GetParentNode();
  if (popup == nullptr || note == nullptr) return;
  const int item = popup->GetValue();
  // Item 1 stores an empty list in the note, which is not the same as item 2, which removes the
  // note's value altogether. Item 3 is the separator and changes nothing.
  if (item == 1) {
    note->Set("KeyAttributes", std::string());
  } else if (item == 2) {
    note->Remove("KeyAttributes");
  } else if (item > 3) {
    const std::string name = popup->GetMenuItemText(item);
    // Choosing a name switches it: with "Width;Color" stored, Color leaves "Width", and choosing
    // Color again puts it back at the end.
    ArgList names(note->GetString("KeyAttributes"), ';');
    if (names.Has(name)) names.Remove(name);
    else names.push_back(name);
    note->Set("KeyAttributes", names.ToString(";"));
  }
  BuildKeyAttributesMenu(note);
}

void TovraTextSpace::UpdateLinkMenu(Node* note) {
  auto* button = dynamic_cast<LBevelButton*>(FindPaneByID(kLinkButton));
  if (button == nullptr) return;
  const StDontListen quiet(this);
  button->DeleteAllMenuItems();
  for (const char* item : {"Make a link\u2026", "Browse links\u2026", "-"}) button->AppendMenu(item);
  if (note == nullptr || GetHypertext() == nullptr) return;
  // The picture goes by the whole list of links, the menu by MenuLinks alone. A note whose listed
  // links all lead to hidden notes therefore shows the picture for links but gets no items for
  // them.
  const bool links = !GetHypertext()->Links()->ListLinksFrom(note, false).empty();
  button->SetIconFile(SFile::ResourceFile(links ? kLinksIcon : kNoLinksIcon).UnixPath());
  for (const Link* link : MenuLinks(note)) button->AppendMenu(" -->" + link->DestNode()->Name());
}

// Leaves out web links, hidden links and those whose destination is missing or hidden.
// UpdateLinkMenu and FollowMenuLink both use this list, so a place in the menu and an index here
// mean the same link.
LinkBundle TovraTextSpace::MenuLinks(const Node* note) const {
  LinkBundle shown;
  if (note == nullptr || GetHypertext() == nullptr) return shown;
  for (Link* link : GetHypertext()->Links()->ListLinksFrom(note, false)) {
    const Node* dest = link->DestNode();
    if (!link->IsWebLink() && !link->IsHidden() && dest != nullptr && !dest->IsHidden()) shown.push_back(link);
  }
  return shown;
}

void TovraTextSpace::TrackLinkTool() {
  LPane* button = FindPaneByID(kLinkButton);
  Node* note = NodeForToolAction();
  if (button == nullptr || note == nullptr) return;
  long start = -1, length = 0;
  AnchorForToolAction(start, length);
  // Selected text becomes the start of the link. Without any, the drag begins at the middle of the
  // link button, with -1 and 0 in place of a text range.
  if (length > 0) return TrackLinkTool(note, start, length);
  SRect frame;
  button->CalcPortFrameRect(frame);
  // For a button frame of 8, 84, 96, 104 the middle is 52, 94. It is then turned into global
  // coordinates, which DoTrackLinkTool expects.
  SPoint from((frame.Left() + frame.Right()) / 2, (frame.Top() + frame.Bottom()) / 2);
  button->PortToGlobalPoint(from);
  DoTrackLinkTool(note, -1, 0, SRect(-1, -1, -1, -1), from);
}

void TovraTextSpace::DoLinkMenu(long item) {
  // Items 1 and 2 are commands and 3 is the separator, so item 4 is the first link, index 0. A
  // message without a parameter arrives as 0 and does nothing.
  if (item == 1) StartNewLink();
  else if (item == 2 && GetCommands() != nullptr) GetCommands()->BrowseLinks();
  else if (item >= 4) FollowMenuLink(std::size_t(item - 4));
}

// The links are listed afresh: the menu shows them as they stand, since every
// change of the note's links rebuilds it.
void TovraTextSpace::FollowMenuLink(std::size_t index) {
  const LinkBundle links = MenuLinks(GetParentNode());
  // An index past the end is ignored, which covers a list that has become shorter than the menu.
  if (index < links.size()) GoTo(links[index]->DestNode(), 0, true);
}

const Attribute* TovraTextSpace::SelectedAttribute() const {
  if (attributeTable_ == nullptr) return nullptr;
  return attributeTable_->GetAttribute(attributeTable_->GetFirstSelectedCell().row);
}

void TovraTextSpace::DoSwitchPanes() {
  QnsWTextView* text = TextSpace::GetQnsWTextView();
  // Focus moves to the text from anywhere else, and from the text to the first cell of the key
  // table.
  if (text != nullptr && !text->IsTarget()) SelectTextPane();
  else if (keyTable_ != nullptr) keyTable_->SelectFirstCell();
}

int TovraTextSpace::WordCount() const {
  QnsWTextView* text = const_cast<TovraTextSpace*>(this)->GetQnsWTextView();
  if (text == nullptr) return 0;
  const std::string all = text->GetText();
  int words = 0;
  bool inWord = false;
  // A word is counted at its first character, where a blank or the start came before, so "two
  // words" gives 2 despite the double space. The character is unsigned because std::isspace is
  // undefined for negative values.
  for (const unsigned char c : all) {
    const bool blank = std::isspace(c) != 0;
    if (!blank && !inWord) ++words;
    inWord = !blank;
  }
  return words;
}

// ---- the web button

void TovraTextSpace::EnableWebButton() {
  auto* button = dynamic_cast<LControl*>(FindPaneByID(kWebButton));
  const Node* note = GetParentNode();
  if (button == nullptr || note == nullptr) return;
  const std::string url = note->GetString("URL");
  if (url.empty()) {
    button->Disable();
    button->SetDescriptor("(no URL to view)");
    return;
  }
  button->Enable();
  // A button 100 wide or less keeps the label it has. The sidebar's is 184 wide (192 - 8) and
  // shows the address.
  if (button->GetFrame().Width() > 100) button->SetDescriptor(url);
}

void TovraTextSpace::EnableFileButton() {
  const Node* note = GetParentNode();
  if (fileButton_ == nullptr || note == nullptr) return;
  const std::string path = note->GetString("File");
  // A path counts only while its file exists; a stored path to a missing file leaves the button
  // without one.
  const bool exists = !path.empty() && SFile::At(path).Exists();
  if (exists) fileButton_->Set(path);
  fileButton_->HasFile(exists);
}

void TovraTextSpace::ChoosePrototype() {
  Node* note = GetParentNode();
  if (note == nullptr || sidebar_ == nullptr) return;
  Node* prototype = sidebar_->ChosenPrototype();
  // Choosing the prototype the note already has stops here, with no writing back and no reload.
  if (prototype == note->GetPrototype()) return;
  // The text is written back before the reload below, which would otherwise replace what was
  // typed. The base's DoGoTo is called directly so that the change counts as no reading and runs
  // no rule.
  if (!JustInscribed()) Inscribe();
  note->SetPrototype(prototype, true);
  TextSpace::DoGoTo(note, 0);
}

void TovraTextSpace::ViewInBrowser() {
  const Node* note = GetParentNode();
  // Web and mail addresses open; the browser asks before any other kind.
  if (note != nullptr) Browser::Launch(note->GetString("URL"));
}

// ---- the attribute browser

void TovraTextSpace::BuildAttributeMenu() {
  LPopupButton* popup = Popup(kCategoryPopup);
  if (attributeTable_ == nullptr || popup == nullptr) return;
  Hypertext* model = GetHypertext();
  ThrowIfNil(model != nullptr ? model->Attributes().get() : nullptr, "the document's attributes");
  const StDontListen quiet(this);
  // The choice is kept by its number over the refilling, so the user stays in the same category
  // when going to another note.
  const int kept = popup->GetValue();
  popup->DeleteAllMenuItems();
  const Props& props = *model->Attributes();
  if (const Attribute* system = props.GetAttribute("System")) {
    for (const Attribute* son = static_cast<const Attribute*>(system->Son()); son != nullptr;
         son = static_cast<const Attribute*>(son->Brother())) {
      // A category is a visible child of "System" that has children and is not itself editable.
      // "User" is added after them, whether or not it holds anything.
      if (son->VisibleInEditor() && !son->IsEditable() && son->HasChildren()) popup->AppendMenu(son->Name());
    }
  }
  popup->AppendMenu("User");
  // 0 means nothing was chosen yet, and a number past the end no longer fits the new menu; both
  // take the default.
  const int choice = kept == 0 || kept > popup->CountMenuItems() ? DefaultAttributeChoice() : kept;
  popup->SetValue(choice);
  // The list is filled by a direct call, since the window is not listening for the menu's message
  // here.
  UpdateAttributeList();
}

int TovraTextSpace::DefaultAttributeChoice() const {
  const LPopupButton* popup = Popup(kCategoryPopup);
  const int count = popup->CountMenuItems();
  // Gives the item's number counted from 1, or 0 for a name that is not in the menu, which the
  // tests below take as not found.
  const auto indexOf = [&](const std::string& name) {
    for (int item = 1; item <= count; ++item)
      if (popup->GetMenuItemText(item) == name) return item;
    return 0;
  };
  const Prefs* prefs = GetPreferences();
  if (prefs != nullptr)
    if (const int chosen = indexOf(prefs->GetString("CurrentAttributeClass"))) return chosen;
  const int general = indexOf("General") != 0 ? indexOf("General") : 1;
  const int user = indexOf("User") != 0 ? indexOf("User") : count;
  const Attribute* category = GetHypertext()->Attributes()->GetAttribute("User");
  return category != nullptr && category->Son() != nullptr ? user : general;
}

void TovraTextSpace::UpdateAttributeList() {
  // Under a hidden sidebar the table is left as it is, which spares the work of filling it.
  if (sidebar_ == nullptr || !SidebarVisible() || attributeTable_ == nullptr) return;
  if (const LPopupButton* popup = Popup(kCategoryPopup))
    ShowAttributesFor(popup->GetMenuItemText(popup->GetValue()));
  sidebar_->Refresh();
}

void TovraTextSpace::ShowAttributesFor(const std::string& category) {
  // The caller has made sure that the table exists. Rows and columns are both cleared, so the
  // widths are set on fresh columns.
  AttributeTable& table = *attributeTable_;
  table.RemoveAllRows();
  table.RemoveAllCols();
  table.InsertCols(2, 0);
  const std::int32_t width = table.GetFrame().Width();
  // Up to 399 wide the names take six tenths: 200 splits into 120 and 80. From 400 on they take
  // 200 and the values the rest.
  const std::int32_t name = width <= kNarrowTable ? std::int32_t(std::lround(0.6 * width)) : kNameColumn;
  table.SetColWidth(name, 1, 1);
  table.SetColWidth(std::max(width - name, 0), 2, 2);
  table.SetFirstIndent(0);
  const Attribute* group = GetHypertext()->Attributes()->GetAttribute(category);
  const std::string current = GetPreferences() != nullptr ? GetPreferences()->GetString("CurrentAttribute") : "";
  std::uint32_t row = 0;
  std::uint32_t shown = 1;
  if (group != nullptr && group->HasChildren()) {
    for (const Attribute* each = static_cast<const Attribute*>(group->Son()); each != nullptr;
         each = static_cast<const Attribute*>(each->Brother())) {
      if (!each->VisibleInEditor()) continue;
      const std::uint32_t added = AddAttribute(each, row);
      // AddAttribute hands back the row it was given when it adds nothing, so only a row really
      // added can become the one to scroll to. Without the preferred attribute, row 1 is brought
      // into view.
      if (added != row && each->Name() == current) shown = added;
      row = added;
    }
  }
  table.ScrollCellIntoFrame({table.GetExposedIndex(shown), 1});
  table.Refresh();
}

std::uint32_t TovraTextSpace::AddAttribute(const Attribute* attribute, std::uint32_t row) {
  // Refuses attributes that are not valid, are hidden, or are neither visible nor have children.
  // The unchanged row tells the caller that nothing was added and is where the next one goes.
  if (!attribute->IsValid() || attribute->IsHidden() || !(attribute->VisibleInEditor() || attribute->HasChildren()))
    return row;
  // The new row goes in after the given one and is told whether the attribute has children.
  // Without a viewed note its value is empty.
  const std::uint32_t added = attributeTable_->InsertSiblingRows(1, row, attribute->HasChildren());
  const Node* note = GetParentNode();
  attributeTable_->Set(added, attribute, note != nullptr ? note->GetShortString(attribute) : std::string());
  return added;
}

// ---- changes, messages, commands

bool TovraTextSpace::IsLayoutNeeded(const Node* note, ChangeMask mask) {
  // A change that names no note calls for a layout. With no viewed note, or with either note
  // hidden, there is nothing to lay out, so the hidden bit counts only for a note that is visible
  // again.
  if (note == nullptr) return true;
  const Node* viewed = GetParentNode();
  if (viewed == nullptr || note->IsHidden() || viewed->IsHidden()) return false;
  // NoteTextChange also records the change, so it is asked only after the tests above. The
  // originals are compared so that an alias and its original count as the same note.
  return NoteTextChange(note, mask) ||
         (note->GetOriginal() == viewed->GetOriginal() && (mask & kChangeHidden) != 0);
}

bool TovraTextSpace::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  // One of these bits on the viewed note itself is enough; the other cases are left to the base.
  if (note != nullptr && note == GetParentNode() && (mask & (0x100 | 0x04 | 0x01)) != 0) return true;
  // A destination deleted or brought back changes the link menu.
  if (note != nullptr && (mask & kChangeHidden) != 0 && LinksTo(note)) return true;
  return TextSpace::IsUpdateNeeded(note, mask);
}

bool TovraTextSpace::LinksTo(const Node* note) const {
  const Node* viewed = GetParentNode();
  if (viewed == nullptr || GetHypertext() == nullptr) return false;
  const LinkBundle links = GetHypertext()->Links()->ListLinksFrom(viewed, true);
  // Destinations are compared by pointer: a link to an alias does not count as one to its
  // original.
  return std::any_of(links.begin(), links.end(), [note](const Link* link) { return link->DestNode() == note; });
}

void TovraTextSpace::Update(const Node* note) {
  // The base updates first; then the parts that depend on links and attributes are rebuilt from
  // the viewed note. The title is set only while it shows, as ToggleTitle fills it before showing
  // it.
  TextSpace::Update(note);
  UpdateLinkMenu(GetParentNode());
  if (QnsWTextView* text = TextSpace::GetQnsWTextView()) text->UpdateLinks();
  LayoutTable(GetParentNode());
  UpdateAttributeList();
  EnableWebButton();
  if (GetTitlePane() != nullptr && ShowTitle()) SetTitlePane();
}

void TovraTextSpace::DeactivateSelf() {
  // The text view hears of it first, then its text is written into the note, and only then does
  // the base deactivate the window. Another window coming forward thus finds in the note what was
  // typed here.
  if (QnsWTextView* text = TextSpace::GetQnsWTextView()) text->Deactivating();
  Inscribe();
  TextSpace::DeactivateSelf();
}

void TovraTextSpace::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case msg_ToolChosen:
      if (ioParam != nullptr) ToolButton(*static_cast<std::int32_t*>(ioParam));
      break;
    // The button does nothing in a narrow window, while the command in ObeyCommand goes straight
    // to ToggleSidebar, which may widen it.
    case msg_ToggleSidebar: if (!TooNarrowForSidebar()) ToggleSidebar(); break;
    case msg_CategoryChosen: UpdateAttributeList(); break;
    case msg_EditTable: EditTable(); break;
    case msg_LinkMenu: DoLinkMenu(ioParam != nullptr ? *static_cast<std::int32_t*>(ioParam) : 0); break;
    case msg_LinkDrag: TrackLinkTool(); break;
    case msg_ViewInBrowser: ViewInBrowser(); break;
    case msg_ShowInfo:
      GetInfoFor(GetParentNode());
      break;
    case msg_PrototypeChosen:
      ChoosePrototype();
      break;
    case msg_FileDropped:
      if (Node* note = GetParentNode(); note != nullptr && ioParam != nullptr) {
        // The path is stored before the change is announced, so whoever reads the note in answer
        // finds the new file.
        note->Set("File", static_cast<SFile*>(ioParam)->UnixPath());
        note->Changed(1);
        EnableFileButton();
      }
      break;
    case cmd_NewNoteHere: MakeNote(); break;
    case msg_ReturnAfterEdit:
      // The rename comes before focus returns to the text, and focus returns even when no name was
      // passed.
      if (ioParam != nullptr) DoRename(*static_cast<std::string*>(ioParam));
      SelectTextPane();
      break;
    default: TextSpace::ListenToMessage(message, ioParam);
  }
}

bool TovraTextSpace::ObeyCommand(CommandT command, void* ioParam) {
  if (command == cmd_NewNoteHere) {
    MakeNote();
    return true;
  }
  // Commands this window does not handle go on to the base, whose answer is returned.
  if (command != cmd_ToggleSidebar) return TextSpace::ObeyCommand(command, ioParam);
  ToggleSidebar();
  return true;
}

// Without a selection the view's own command makes the new note.
void TovraTextSpace::MakeNote() {
  if (GetTextSelection().Length() > 0) return NoteTool(false);
  // The base is named on purpose: this class's own ObeyCommand would call MakeNote again without
  // end.
  TextSpace::ObeyCommand(cmd_NewNoteHere, nullptr);
}

void TovraTextSpace::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                                       std::string& name) {
  if (command != cmd_ToggleSidebar) {
    TextSpace::FindCommandStatus(command, enabled, usesMark, mark, name);
    return;
  }
  // Without a sidebar pane only the enabled flag is set and the name stays as it came. In a narrow
  // window the command is disabled and its name says why; otherwise the name tells what the
  // command will do next.
  if (sidebar_ == nullptr) {
    enabled = false;
  } else if (TooNarrowForSidebar()) {
    enabled = false;
    name = "Too narrow for sidebar";
  } else {
    enabled = true;
    name = SidebarVisible() ? "Hide Sidebar" : "Show Sidebar";
  }
}
