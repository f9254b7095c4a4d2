/*
 * Builds the Info window and keeps it in step with one note: its figures at the top, a table with
 * the attributes of one category below, and buttons that edit, delete or define attributes. Set
 * writes the figures and fills the category popup when needed; the chosen category then goes
 * through UpdateAttributeList and ShowAttributesFor to AddAttribute, which makes the rows.
 * Messages from the controls and the table arrive in ListenToMessage, and Adjust fits the buttons
 * to the selected cell. FinishCreateSelf has to run before these methods, since it finds the panes
 * they share. The preferences keep the category and the window size.
 */
#include "palettes/info/CInfoView.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "actions/edits/attributes/DeleteAttributeAction.h"
#include "actions/edits/attributes/RemoveAttributeAction.h"
#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "document/Warnings.h"
#include "foundation/core/Failure.h"
#include "foundation/time/STime.h"
#include "framework/commanders/StDontListen.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/LHintAttachment.h"
#include "framework/panes/LScrollerView.h"
#include "framework/panes/PaneResources.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "palettes/attributes/AttributeEditor.h"
#include "prefs/desktop/Clipboard.h"
#include "prefs/preferences/Prefs.h"
#include "textwindow/AttributeTable.h"
#include "textwindow/TitlePane.h"
#include "textwindow/ValueEditor.h"
#include "views/ViewOnNote.h"

namespace {

constexpr std::int32_t kWidth = 460;
constexpr std::int32_t kHeight = 520;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kTitleHeight = 28;
constexpr std::int32_t kLabelWidth = 170;
constexpr std::int32_t kLineHeight = 18;
constexpr std::int32_t kFirstLine = kTitleHeight + 8;
constexpr std::int32_t kButtonHeight = 26;
// The notices the shown note answers besides the base's: its display,
// its place in the tree, its text and its links.
constexpr ChangeMask kDisplayChanged = 0x1;
// The masks are single bits, so one notice can carry several of them.
constexpr ChangeMask kHierarchyChanged = 0x2;
constexpr ChangeMask kTextChanged = 0x4;
constexpr ChangeMask kLinksChanged = 0x20;
constexpr FourCharCode kTextFlavor = MakeFourCharCode("TEXT");

SPaneInfo At(PaneIDT id, const SRect& frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

void Hint(LPane* pane, const std::string& text) { pane->AddAttachment(new LHintAttachment(text)); }

// One row of the figures: the pane that takes the value and the fixed label to its left.
struct Line {
  PaneIDT pane;
  const char* label;
};

// Lays the panes out from top to bottom, with top as the running edge. The figures start at 36 and
// their eight lines of 18 end at 180, the popup sits at 186 and the table begins at 214. The table
// ends at 520 - 26 - 16 = 478, which leaves 8 above the buttons at 486.
void BuildInfoWindow(LView& window, LCommander*) {
  using V = CInfoView;
  new TitlePane(At(V::kTitleStrip, SRect(0, 0, kWidth, kTitleHeight), &window, {true, true, true, false}),
                SViewInfo{});
  const Line lines[] = {{V::kCreated, "Created:"},       {V::kModified, "Modified:"},
                        {V::kCreator, "Creator:"},       {V::kTextLength, "Text length (bytes):"},
                        {V::kWords, "Words:"},           {V::kFamily, "Children:"},
                        {V::kAllWords, "With descendants:"}, {V::kLinks, "Links:"}};
  std::int32_t top = kFirstLine;
  for (const Line& line : lines) {
    // The labels share the ID 0 because nothing looks them up; the value panes need their own IDs
    // for SetStaticText.
    new LStaticText(At(0, SRect(kMargin, top, kMargin + kLabelWidth, top + kLineHeight), &window), line.label);
    new LStaticText(At(line.pane, SRect(kMargin + kLabelWidth, top, kWidth - kMargin, top + kLineHeight), &window,
                       {true, true, true, false}),
                    std::string());
    top += kLineHeight;
  }
  top += 6;
  // The popup starts without items; BuildAttributeMenu fills it once there is a document to read
  // the categories from.
  auto* popup = new LPopupButton(At(V::kCategoryPopup, SRect(kMargin, top, 220, top + 22), &window),
                                 msg_CategoryChosen, {});
  Hint(popup, "The category of attributes the table shows");
  top += 28;
  const std::int32_t bottom = kHeight - kButtonHeight - 2 * kMargin;
  // More rows than the window shows: the table scrolls, by its bar and the
  // wheel, a row at a step.
  auto* list = new LScrollerView(At(0, SRect(kMargin, top, kWidth - kMargin, bottom), &window, {true, true, true, true}),
                                 SViewInfo{}, false, true);
  SViewInfo rows;
  // One step down moves the table by exactly one row.
  rows.scrollUnit = SPoint(1, AttributeTable::kRowHeight);
  list->InstallView(new AttributeTable(
      At(V::kTable, SRect(0, 0, kWidth - 2 * kMargin, bottom - top), list, {true, true, true, true}), rows));
  const std::int32_t buttonTop = kHeight - kButtonHeight - kMargin;
  // The sides are given as left, top, right, bottom. New Attribute stays at the lower left corner,
  // while Delete and Edit follow the lower right one when the window grows.
  const SBooleanRect bottomLeft{true, false, false, true};
  auto* made = new LPushButton(At(V::kNewButton, SRect(kMargin, buttonTop, 150, kHeight - kMargin), &window,
                                  bottomLeft),
                               msg_NewAttribute, "New Attribute\u2026");
  Hint(made, "Define a new user attribute");
  const SBooleanRect bottomRight{false, false, true, true};
  auto* remove = new LPushButton(At(V::kDeleteButton, SRect(kWidth - 250, buttonTop, kWidth - 130, kHeight - kMargin),
                                    &window, bottomRight),
                                 msg_DeleteButton, V::kDelete);
  Hint(remove, "Delete the selected user attribute, or let the note use its default value");
  auto* edit = new LPushButton(At(V::kEditButton, SRect(kWidth - 122, buttonTop, kWidth - kMargin, kHeight - kMargin),
                                  &window, bottomRight),
                               msg_EditButton, "Edit\u2026");
  Hint(edit, "Edit the selected value, or the attribute itself");
}

}  // namespace

// Registers the pane classes the window is built from along with the window itself, so this has to
// run before either maker. The two names given to ViewWindows open the same window; only the one
// made by Create takes the size kept in the preferences.
void CInfoView::Register() {
  URegistrar::RegisterClass<CInfoView>(class_ID);
  TitlePane::Register();
  AttributeTable::Register();
  AttributeEditor::Register();
  SWindowInfo info;
  info.title = "Info";
  info.bounds = SRect(140, 90, 140 + kWidth, 90 + kHeight);
  info.minimumWidth = 300;
  info.minimumHeight = 360;
  // These are the popup and the buttons whose messages ListenToMessage handles. The table is not
  // among them, as FinishCreateSelf adds the view as its listener.
  WindowResource::Register(windowID, {class_ID, info, BuildInfoWindow,
                                      {kCategoryPopup, kNewButton, kDeleteButton, kEditButton}});
  ViewWindows::Register("CInfoView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return Create(document.GetHypertext(), note, &document);
  });
  ViewWindows::Register("InfoView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreateInfoView(document.GetHypertext(), note, &document);
  });
}

CInfoView* CInfoView::Create(Hypertext* document, Node* note, LCommander* commander) {
  // The window is not shown yet, because ResizeFrameBy stores the size of a visible window as the
  // user's choice and the resize below must not count as one.
  auto* view = CreateViewOnNote<CInfoView>(windowID, commander, document, note, false, "the Info window");
  const std::int32_t width = view->PreferredWindowWidth();
  const std::int32_t height = view->PreferredWindowHeight();
  // A 0 in either measure means that no size has been kept, and the window stays as it was made.
  // Otherwise the larger value wins in each direction: a kept 400 by 600 on a frame of 460 by 520
  // gives 460 by 600.
  if (width != 0 && height != 0) {
    view->ResizeWindowTo(std::max(width, view->GetFrame().Width()), std::max(height, view->GetFrame().Height()));
  }
  view->Show();
  return view;
}

CInfoView* CInfoView::CreateInfoView(Hypertext* document, Node* note, LCommander* commander) {
  return CreateViewOnNote<CInfoView>(windowID, commander, document, note, true, "the Info window");
}

CInfoView::CInfoView(const SWindowInfo& info, LCommander* superCommander) : HypertextView(info, superCommander) {
  SetType(kKind);
}

void CInfoView::FinishCreateSelf() {
  // The table and the word count pane are required and their absence throws here, so later code
  // uses table_ without a test. The title strip and the popup may be missing and are tested where
  // they are used.
  table_ = ThrowIfNil(Get<AttributeTable>(kTable), "the attribute table 60");
  titleStrip_ = Get<TitlePane>(kTitleStrip);
  categories_ = Get<LPopupButton>(kCategoryPopup);
  ThrowIfNil(Get<LStaticText>(kWords), "the word count 104");
  table_->AddListener(this);
  table_->SetViewer(this);
  table_->SetDoubleClickMsg(msg_TableDoubleClick);
  table_->SetClickMsg(msg_TableClick);
  table_->SetFirstIndent(10);
}

// ---- the note

void CInfoView::Set() {
  // The figures are written each time, but the table's rows are made here only when the popup
  // still has to be filled. Callers that need fresh rows or values ask for them afterwards.
  ShowNodeInfo();
  ShowAttributes();
}

void CInfoView::SetNumber(PaneIDT pane, long long number, const std::string& suffix) {
  SetStaticText(pane, std::to_string(number) + suffix);
}

void CInfoView::ShowNodeInfo() {
  Node* note = GetParentNode();
  // Without a note the panes keep what they showed before.
  if (note == nullptr) return;
  if (titleStrip_ != nullptr) {
    titleStrip_->SetColors(PColor::White(), note->GetColor(), false);
    const Prefs* prefs = GetPreferences();
    // The note gives the font by name, and the preferences turn that into the number the strip
    // takes.
    if (prefs != nullptr) titleStrip_->SetFont(prefs->GetFontNumber(note->GetString("TitleFont")));
    titleStrip_->SetText(note->GetString("Name"));
    titleStrip_->Refresh();
  }
  SetStaticText(kCreated, note->Created().LongDateString());
  SetStaticText(kModified, note->Modified().LongDateString());
  SetStaticText(kCreator, note->Creator());
  SetNumber(kTextLength, static_cast<long long>(note->TextSize()));
  SetNumber(kWords, note->WordCount());
  // A note with 3 children and 12 descendants reads "3 children, 12 descendants".
  SetStaticText(kFamily, std::to_string(note->ChildCount()) + " children, " + std::to_string(note->Descendants()) +
                             " descendants");
  SetNumber(kAllWords, note->RecursiveWordCount(), " words including descendants");
  SetStaticText(kLinks, std::to_string(note->InboundLinks().size()) + " inbound, " +
                            std::to_string(note->OutboundLinks().size()) + " outbound");
}

// ---- the table

void CInfoView::ShowAttributes() {
  if (GetParentNode() == nullptr) return;
  // While the popup is filled and set, its messages must not come back to this view as a choice by
  // the user.
  const StDontListen quiet(this);
  // A filled menu holds at least "User", so one item or none means that the categories of the
  // document are still to be read. A longer menu is left as it is.
  if (categories_ != nullptr && categories_->CountMenuItems() <= 1) BuildAttributeMenu();
  Adjust();
}

void CInfoView::BuildAttributeMenu() {
  Hypertext* model = GetHypertext();
  Props* props = ThrowIfNil(model != nullptr ? model->Attributes().get() : nullptr, "the document's attributes");
  if (categories_ == nullptr) return;
  // Read before the items are deleted, so that the same position can be chosen again in the new
  // menu.
  int choice = categories_->GetValue();
  categories_->DeleteAllMenuItems();
  if (const Attribute* system = props->GetAttribute("System")) {
    for (auto* son = static_cast<const Attribute*>(system->Son()); son != nullptr;
         son = static_cast<const Attribute*>(son->Brother())) {
      // A category is a visible child of "System" that cannot be edited itself and has attributes
      // below it.
      if (son->VisibleInEditor() && !son->IsEditable() && son->HasChildren()) categories_->AppendMenu(son->Name());
    }
  }
  categories_->AppendMenu("User");
  // Items count from 1 and 0 means no choice. An old choice beyond the end of the new menu falls
  // back to the default as well.
  if (choice == 0 || choice > categories_->CountMenuItems()) choice = DefaultAttributeChoice();
  categories_->SetValue(choice);
  // Called directly, since a message from SetValue would go unheard while ShowAttributes keeps the
  // view from listening.
  UpdateAttributeList();
}

// Picks the menu item to start with: the category kept in the preferences if the menu has it, else
// "User" when the document has user attributes, else "General". If "General" is not in the menu
// the first item stands in for it, and for "User" the last one does.
int CInfoView::DefaultAttributeChoice() const {
  const int count = categories_->CountMenuItems();
  const auto indexOf = [&](const std::string& name) {
    for (int item = 1; item <= count; ++item)
      if (categories_->GetMenuItemText(item) == name) return item;
    return 0;
  };
  if (const Prefs* prefs = GetPreferences())
    if (const int kept = indexOf(prefs->GetString("CurrentAttributeClass"))) return kept;
  const int general = indexOf("General") != 0 ? indexOf("General") : 1;
  const int user = indexOf("User") != 0 ? indexOf("User") : count;
  const Attribute* category = GetHypertext()->Attributes()->GetAttribute("User");
  return category != nullptr && category->Son() != nullptr ? user : general;
}

void CInfoView::UpdateAttributeList() {
  if (categories_ == nullptr || categories_->GetValue() == 0) return;
  const std::string category = categories_->GetMenuItemText(categories_->GetValue());
  // The category is remembered here, and DefaultAttributeChoice reads it for the next window.
  if (Prefs* prefs = GetPreferences()) prefs->currentAttributeClass = category;
  ShowAttributesFor(category);
}

void CInfoView::ShowAttributesFor(const std::string& category) {
  // The selection is read before the rows go, because it can no longer be asked for afterwards.
  const STableCell kept = table_->GetFirstSelectedCell();
  table_->RemoveAllRows();
  table_->RemoveAllCols();
  table_->InsertCols(2, 0);
  // The widths can be set only once the two columns exist; SetColumnWidths returns early without
  // them.
  SetColumnWidths();
  table_->SetFirstIndent(0);
  const Attribute* group = GetHypertext()->Attributes()->GetAttribute(category);
  const std::string current = GetPreferences() != nullptr ? GetPreferences()->GetString("CurrentAttribute") : "";
  std::uint32_t row = 0;
  std::uint32_t chosen = 0;
  if (group != nullptr && group->HasChildren()) {
    for (auto* each = static_cast<const Attribute*>(group->Son()); each != nullptr;
         each = static_cast<const Attribute*>(each->Brother())) {
      if (!each->VisibleInEditor()) continue;
      // AddAttribute returns the row it was given when it refuses an attribute. A changed number
      // therefore means a new row, and only then can the attribute be the one to select.
      const std::uint32_t added = AddAttribute(each, row, false);
      if (added != row && !current.empty() && each->Name() == current) chosen = added;
      row = added;
    }
  }
  // The attribute named in the preferences comes first, then the row selected before, then row 1.
  // If row 9 was selected and the new category has 5 rows, row 1 is taken.
  std::uint32_t select = chosen != 0 ? chosen : kept.row;
  if (select == 0 || select > table_->CountRows()) select = 1;
  if (table_->CountRows() != 0) {
    // An empty earlier selection has column 0, which max lifts to the name column.
    const std::uint32_t column = chosen != 0 ? kNameColumn : std::max<std::uint32_t>(kept.col, kNameColumn);
    table_->SelectCell({select, column});
    table_->ScrollCellIntoFrame({select, column});
  }
  table_->Refresh();
}

// Adds the attribute and, by recursion, everything below it that passes the same test. For a
// child, afterRow is the parent's row; otherwise it is the sibling to follow. The result is the
// attribute's own row and not that of its last descendant, so the caller can pass it on as the
// next sibling's afterRow.
std::uint32_t CInfoView::AddAttribute(const Attribute* attribute, std::uint32_t afterRow, bool asChild) {
  // An attribute that is not visible itself still gets a row when it has children, or they would
  // have no parent row.
  if (!attribute->IsValid() || attribute->IsHidden() || !(attribute->VisibleInEditor() || attribute->HasChildren()))
    return afterRow;
  const bool parent = attribute->HasChildren();
  const std::uint32_t added =
      asChild ? table_->AddLastChildRow(afterRow, parent) : table_->InsertSiblingRows(1, afterRow, parent);
  const Node* note = GetParentNode();
  table_->Set(added, attribute, note != nullptr ? note->GetShortString(attribute) : std::string());
  for (auto* son = static_cast<const Attribute*>(attribute->Son()); son != nullptr;
       son = static_cast<const Attribute*>(son->Brother())) {
    AddAttribute(son, added, true);
  }
  return added;
}

void CInfoView::ReviseAttributes() {
  const Node* note = GetParentNode();
  if (note == nullptr) return;
  // Writes the values into the existing rows instead of making them again, so the selection stays.
  // The loop counts by CountAllRows, which includes rows hidden under a closed parent.
  for (std::uint32_t row = 1; row <= table_->CountAllRows(); ++row) {
    const Attribute* attribute = GetAttribute(row);
    if (attribute != nullptr && attribute->IsValid()) table_->Set(row, attribute, note->GetShortString(attribute));
  }
  table_->Refresh();
  Adjust();
}

void CInfoView::SetColumnWidths() {
  // A resize that comes before the table is found or has its columns changes nothing.
  if (table_ == nullptr || table_->CountCols() < kValueColumn) return;
  const std::int32_t width = table_->GetFrame().Width();
  // From 400 on the name column has its fixed wide size and the value takes the rest; a table 300
  // wide is split into 150 and 150.
  const std::int32_t name = width > 399 ? kWideNameColumn : width / 2;
  table_->SetColWidth(name, kNameColumn, kNameColumn);
  table_->SetColWidth(width - name, kValueColumn, kValueColumn);
}

// ---- the selection

STableCell CInfoView::GetFirstSelectedCell() const {
  STableCell cell = table_->GetFirstSelectedCell();
  // The table counts the rows now open, while callers of this method get the index among all rows.
  // A null cell is passed on unchanged.
  if (!cell.IsNullCell()) cell.row = table_->GetWideOpenIndex(cell.row);
  return cell;
}

const Attribute* CInfoView::GetAttribute(std::uint32_t row) const {
  const std::string bytes = table_->GetRowData(row, kNameColumn);
  const Attribute* attribute = nullptr;
  // The name cell's data is the bytes of an Attribute pointer. Data of any other size gives null,
  // and memcpy reads it without asking for alignment.
  if (bytes.size() == sizeof attribute) std::memcpy(&attribute, bytes.data(), sizeof attribute);
  return attribute;
}

std::string CInfoView::SelectedAttribute() const {
  const STableCell cell = table_->GetFirstSelectedCell();
  if (cell.IsNullCell()) return {};
  const Attribute* attribute = table_->GetAttribute(cell.row);
  return attribute != nullptr ? attribute->Name() : std::string();
}

std::string CInfoView::SelectedValue() const {
  const STableCell cell = table_->GetFirstSelectedCell();
  return cell.IsNullCell() ? std::string() : table_->GetString({cell.row, kValueColumn});
}

// Looks the selected attribute up again by name through the shown note. Null stands for no
// selection, no note, an unknown name or an attribute that is no longer valid, and the edits below
// rely on that.
Attribute* CInfoView::SelectedDefinition() const {
  const std::string name = SelectedAttribute();
  const Node* note = GetParentNode();
  if (name.empty() || note == nullptr) return nullptr;
  Attribute* attribute = note->GetAttribute(name);
  return attribute != nullptr && attribute->IsValid() ? attribute : nullptr;
}

bool CInfoView::CanBeDeleted(const Attribute* attribute) const {
  return attribute != nullptr && attribute->IsUserAttribute();
}

// Sets the buttons for the selected cell and has to run after each change of selection or rows.
// With no selection both are off. A user attribute can be deleted from either column; any other
// attribute offers the button only in the value column, where it returns the note to the default.
void CInfoView::Adjust() {
  const STableCell cell = table_->GetFirstSelectedCell();
  if (cell.IsNullCell()) {
    EnablePane(kDeleteButton, false);
    EnablePane(kEditButton, false);
    return;
  }
  SetTitle(kDeleteButton, cell.col == kNameColumn ? kDelete : kUseDefault);
  const Attribute* attribute = SelectedDefinition();
  const bool editable = attribute != nullptr && attribute->IsEditable();
  if (CanBeDeleted(attribute)) {
    EnablePane(kDeleteButton, true);
    EnablePane(kEditButton, editable);
  } else if (cell.col == kNameColumn) {
    EnablePane(kDeleteButton, false);
    // The null test is already part of editable, so the attribute is looked at only when there is
    // one.
    EnablePane(kEditButton, editable && !attribute->IsPreferenceAttribute());
  } else if (attribute != nullptr) {
    EnablePane(kDeleteButton, true);
    EnablePane(kEditButton, editable);
  } else {
    EnablePane(kDeleteButton, false);
    EnablePane(kEditButton, false);
  }
}

// ---- the edits

void CInfoView::EditSelected() {
  const STableCell cell = table_->GetFirstSelectedCell();
  // The column decides what is edited: the name column stands for the attribute's definition, the
  // value column for this note's value.
  if (cell.col == kNameColumn) EditSelectedAttribute();
  if (cell.col == kValueColumn) EditSelectedValue();
}

void CInfoView::EditSelectedAttribute() {
  Attribute* attribute = SelectedDefinition();
  // The same conditions as for the Edit button in Adjust, tested again because a double click
  // comes here without regard to the button.
  if (attribute == nullptr || !attribute->IsEditable() || attribute->IsPreferenceAttribute()) return;
  const bool defaultOnly = !CanBeDeleted(attribute);
  // Only the default of a built-in attribute changes here, and every note
  // that has no value of its own shows it.
  if (defaultOnly && !Warnings::AskToSetDefault(GetHypertext())) return;
  AttributeEditor(GetHypertext(), attribute, defaultOnly).Edit(this);
}

void CInfoView::EditSelectedValue() {
  // The edit goes to this window's document, to be undone there.
  LCommander::SwitchTarget(this);
  ValueEditor::Edit(GetParentNode(), SelectedAttribute());
  ReviseAttributes();
}

void CInfoView::CreateNewAttribute() {
  // A null attribute asks the editor for a new one. The current category is then listed again, so
  // a new attribute that belongs to it appears.
  AttributeEditor(GetHypertext(), nullptr, false).Edit(this);
  UpdateAttributeList();
}

void CInfoView::DoDeleteButton() {
  const STableCell cell = table_->GetFirstSelectedCell();
  // One button has two meanings: in the name column it deletes the attribute itself, in the value
  // column it only takes this note's own value away.
  if (cell.col == kNameColumn) return DeleteAttribute();
  Node* note = GetParentNode();
  if (SelectedDefinition() == nullptr || note == nullptr) return;
  GetHypertext()->PostAction(std::make_unique<RemoveAttributeAction>(note, SelectedAttribute()));
  // The rows stay, but the value now shown is the one the note has after the removal.
  ReviseAttributes();
}

void CInfoView::DeleteAttribute() {
  Node* note = GetParentNode();
  // Tested again here so that an attribute the user did not define is never handed to the delete
  // action.
  if (note == nullptr || !CanBeDeleted(SelectedDefinition())) return;
  GetHypertext()->PostAction(std::make_unique<DeleteAttributeAction>(note, SelectedAttribute()));
}

// ---- messages and commands

void CInfoView::ListenToMessage(MessageT message, void* ioParam) {
  // The Edit button and a double click in the table share one path. Messages this window does not
  // know go on to the base class.
  switch (message) {
    case msg_CategoryChosen: return UpdateAttributeList();
    case msg_TableDoubleClick:
    case msg_EditButton: return EditSelected();
    case msg_NewAttribute: return CreateNewAttribute();
    case msg_DeleteButton: return DoDeleteButton();
    case msg_TableClick: return Adjust();
    default: return HypertextView::ListenToMessage(message, ioParam);
  }
}

bool CInfoView::ObeyCommand(CommandT command, void* ioParam) {
  if (command != cmd_Copy) return HypertextView::ObeyCommand(command, ioParam);
  Copy();
  return true;
}

void CInfoView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                                  std::string& name) {
  if (command == cmd_Copy) {
    // Copy is offered even without a selection; the command then leaves the clipboard as it is.
    enabled = true;
    return;
  }
  HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
}

void CInfoView::Copy() {
  const STableCell cell = table_->GetFirstSelectedCell();
  // Returns before the clipboard is cleared, so copying nothing does not lose its contents.
  if (cell.IsNullCell()) return;
  Clipboard clipboard;
  clipboard.Clear();
  clipboard.Add(kTextFlavor, table_->GetString(cell));
}

void CInfoView::MouseWheel(long delta) { table_->MouseWheel(delta); }

// ---- size

void CInfoView::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  // The base class resizes first, because the column widths are worked out from the table's new
  // frame.
  HypertextView::ResizeFrameBy(dWidth, dHeight, refresh);
  SetColumnWidths();
  // Only the user resizes a shown window: the size it was made at is the template's.
  if (IsVisible()) SetPreferredWindowSize(GetFrame().Width(), GetFrame().Height());
}

void CInfoView::SetPreferredWindowSize(std::int32_t width, std::int32_t height) {
  Prefs* prefs = GetPreferences();
  // Without preferences the size is not kept, and the two getters below answer 0, which Create
  // takes as no size.
  if (prefs == nullptr) return;
  prefs->infoWindowWidth = width;
  prefs->infoWindowHeight = height;
}

std::int32_t CInfoView::PreferredWindowHeight() const {
  return GetPreferences() != nullptr ? GetPreferences()->infoWindowHeight : 0;
}

std::int32_t CInfoView::PreferredWindowWidth() const {
  return GetPreferences() != nullptr ? GetPreferences()->infoWindowWidth : 0;
}

// ---- the model's notices

void CInfoView::DoGoTo(Node* note, long) {
  // Going to the note already shown does nothing; a changed note is brought up to date through
  // Update instead.
  if (note == nullptr || note == GetParentNode()) return;
  SetParent(note);
  Set();
  // When the menu is already filled, Set leaves the old note's values in the rows, so they are
  // replaced here.
  ReviseAttributes();
  SetWindowTitle();
}

bool CInfoView::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  if (note == nullptr) return true;
  const Node* shown = GetParentNode();
  if (shown == nullptr) return false;
  // A change in the father's tree can move the shown note, so it counts although the notice is
  // about another note.
  if (note == shown->Father() && (mask & kHierarchyChanged) != 0 && shown->Father() != nullptr) return true;
  if (note != shown) return false;
  // Together the four bits are 0x27. A mask of 0x10 on the shown note matches none of them and is
  // left to the base class.
  if ((mask & (kDisplayChanged | kHierarchyChanged | kTextChanged | kLinksChanged)) != 0) return true;
  return HypertextView::IsUpdateNeeded(note, mask);
}

void CInfoView::Update(const Node* note) {
  ShowNodeInfo();
  // The rows again: an attribute may have been made or deleted meanwhile.
  UpdateAttributeList();
  // Comes after the rows are made again, since the buttons depend on the cell selected there.
  Adjust();
  // A notice about another note, such as the father, leaves the title alone.
  if (note == nullptr || note == GetParentNode()) SetWindowTitle();
}

bool CInfoView::IsInView(const Node* note) const { return note == nullptr || note == GetParentNode(); }

void CInfoView::DoRedraw(const Node*) {
  Set();
  // Set makes no rows once the menu is filled, so they are asked for separately.
  UpdateAttributeList();
  Adjust();
}

std::string CInfoView::WindowTitle() const {
  const Node* note = GetParentNode();
  // Without a note the title is the fixed part alone.
  return std::string(kTitle) + (note != nullptr ? note->DisplayName() : std::string());
}
