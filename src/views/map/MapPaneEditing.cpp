// The map pane's in-place name editing: opening the window's name editor over
// a note's title or column cell, following its messages, and turning the edit
// into an undoable action when it closes. While a name is edited the model's
// layout is off, so the map stays still under the editor; every way out of an
// edit switches it on again.
#include <memory>

#include "actions/edits/ChangeAttributeAction.h"
#include "actions/edits/NodeDeleteAction.h"
#include "actions/edits/RenameAction.h"
#include "document/Warnings.h"
#include "foundation/changes/StChanges.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/SFont.h"
#include "foundation/geometry/ShapePath.h"
#include "foundation/text/Parser.h"
#include "foundation/text/UnicodeString.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "model/attributes/Attribute.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "views/CommandPolicy.h"
#include "views/FontPanelStyle.h"
#include "views/HypertextView.h"
#include "views/ViewMaker.h"
#include "views/map/EditRequest.h"
#include "views/map/MapPane.h"
#include "views/map/NameEditor.h"

namespace {

// The editor's frame is drawn this far outside it.
constexpr int kFrameOutset = 2;
// Editing redraws the note with room for its border.
constexpr int kEditMargin = 4;
// The viewed note's timeline band labels, separated by ";".
constexpr const char* kBandLabels = "TimelineBandLabels";
// A title this short (pixels) is not edited in place.
constexpr int kShortestTitle = 8;

SRect Inflated(SRect rect, int by) {
  rect.Inflate(by, by);
  return rect;
}

}  // namespace

void MapPane::SetEditor(NameEditor* editor) {
  if (editor_ != nullptr) editor_->NotListenedBy(this);
  editor_ = editor;
  if (editor_ != nullptr) editor_->ListenedBy(this);
}

bool MapPane::EditingName() const {
  return editor_ != nullptr && editor_->Current() != nullptr && !editor_->Current()->IsHidden();
}

void MapPane::EditName(Node* note, int column, const std::string& attribute) {
  if (editor_ == nullptr || viewer_ == nullptr || !viewer_->CanEdit() ||
      !viewer_->InPlaceEditing(note) || editor_->Composing()) {
    return;
  }
  LayoutInfo* info = FindInfoFor(note);
  const Attribute* definition = note != nullptr ? note->GetAttribute(attribute) : nullptr;
  if (info == nullptr || info->titleRect.Height() <= kShortestTitle || definition == nullptr ||
      !definition->IsEditable()) {
    if (editor_->Current() != nullptr) EndEditing();
    return;
  }
  if (editor_->Current() == note && editor_->GetAttribute() == attribute) {
    if (editor_->IsShowing()) return;
    int indent = 0;
    editor_->At(this, EditingRect(*info, column, indent), 0, "Name");
    editor_->SetFont(note->GetString("NameFont"), info->textSize);
    editor_->ShowEditing();
    editor_->ScrollSelectionIntoView();
    return;
  }
  CloseEditor(true);
  viewer_->ClearTypeahead();
  if (editor_->Current() != note) OpenEditor(note, column, attribute);
}

// Over a column's cell, or over the title with the title's indent.
SRect MapPane::EditingRect(const LayoutInfo& info, int column, int& indent) const {
  if (column != 0) {
    indent = 0;
    return drawingPolicy_->ColumnRect(&info, info.frame, column);
  }
  indent = drawingPolicy_->TitleEditingIndent(&info, info.frame, 0);
  return drawingPolicy_->TitleEditingRect(&info, info.frame, 0);
}

void MapPane::OpenEditor(Node* note, int column, const std::string& attribute) {
  // Closing the last edit may have laid the map out again.
  const LayoutInfo* info = FindInfoFor(note);
  if (info == nullptr) return;
  int indent = 0;
  const SRect rect = EditingRect(*info, column, indent);
  editor_->HideEditing();
  editor_->Current(note);
  editor_->At(this, rect, column, attribute);
  editor_->ForView(viewer_);
  editor_->SetText(note->GetString(attribute));
  const int size = info->textSize != 0 ? info->textSize : drawingPolicy_->TextSize(note);
  editor_->SetFont(note->GetString("NameFont"), size);
  editor_->CanGrow(layoutPolicy_->EditorCanGrow());
  const PColor color = drawingPolicy_->GetFontColor(note);
  editor_->SetColor(color);
  editor_->Colors(color, drawingPolicy_->GetBackgroundColor(note, GetParent()));
  editor_->Centred(note->IsSeparator());
  const Prefs* prefs = Preferences();
  editor_->CheckSpellingWhileTyping(prefs != nullptr && prefs->GetBoolean("DynamicSpelling"));
  editor_->LeftMargin(indent);
  editor_->ShowEditing();
  Refresh();
  if (Hypertext* model = GetHypertext()) model->LayoutIsEnabled(false);
}

void MapPane::EditInPlace() {
  Node* selected = GetSelectedCell();
  LayoutInfo* info = FindInfoFor(selected);
  if (info == nullptr) return;
  EditName(selected, 0, "Name");
  Invalidate(Inflated(info->titleRect, kEditMargin));
  CancelEditRequest();
}

void MapPane::EditAt(const SPoint& point) {
  if (!EditingName()) return;
  const LayoutInfo* info = FindInfoFor(editor_->Current());
  if (info == nullptr) return;
  editor_->SetSelection(point - info->titleRect.TopLeft());
}

void MapPane::EditorEOL() {
  if (editor_ == nullptr || editor_->Composing() || viewer_ == nullptr || !viewer_->CanEdit() ||
      !viewer_->InPlaceEditing(editor_->Current())) {
    return;
  }
  editor_->AtEnd();
}

void MapPane::ContinueEditing(const TextSpan& span) {
  if (editor_ == nullptr || editor_->Composing()) return;
  editor_->Select(span);
}

// The editor let go without posting anything, and the map laid out again.
void MapPane::EndEditing() {
  editor_->HideEditing();
  editor_->Current(nullptr);
  editor_->Clear();
  if (Hypertext* model = GetHypertext()) model->LayoutIsEnabled(true);
  LayoutIfNeeded();
}

void MapPane::CloseEditor(bool checkMistake) {
  Hypertext* model = GetHypertext();
  CancelEditRequest();
  if (editor_ == nullptr || model == nullptr) return;
  {
    StChanges batch(model);
    PostEditedName(checkMistake);
    model->LayoutIsEnabled(true);
  }
  // Requests held back while the editor was open.
  LayoutIfNeeded();
}

void MapPane::PostEditedName(bool checkMistake) {
  Hypertext* model = GetHypertext();
  Node* note = EditingName() ? editor_->Current() : nullptr;
  const std::string attribute = editor_->GetAttribute();
  const std::string edited = note != nullptr ? editor_->Get() : std::string();
  const std::string old = note != nullptr ? note->GetString(attribute) : std::string();
  const bool wasEditing = editor_->Current() != nullptr;
  editor_->HideEditing();
  editor_->Current(nullptr);
  editor_->Clear();
  if (wasEditing) LCommander::SwitchTarget(this);
  if (note != nullptr && edited != old) {
    if (attribute != "Name") {
      PostAction(std::make_unique<ChangeAttributeAction>(note, attribute, edited));
    } else if (Warnings::AskAboutDuplicateName(edited, model)) {
      PostAction(std::make_unique<RenameAction>(note, edited));
    }
  }
  if (note != nullptr) Redraw(note);
  if (checkMistake && note != nullptr && attribute == "Name") {
    DeleteMistakenNote(note, edited, old);
  }
  if (note != nullptr && note == textWindowNote_) ViewMaker::OpenView(Node::kTextView, note);
  textWindowNote_ = nullptr;
  if (note != nullptr && viewer_ != nullptr) viewer_->Renamed(note);
}

void MapPane::DeleteMistakenNote(Node* note, const std::string& newName,
                                 const std::string& oldName) {
  if (note == nullptr || !newName.empty() || !oldName.empty()) return;
  if (!note->GetText().empty() || note->IsAdornment() || note->IsSeparator() ||
      !note->GetString("DisplayExpression").empty() || note->GetPrototype() != nullptr) {
    return;
  }
  Node* elder = note->ElderBrother();
  PostAction(std::make_unique<NodeDeleteAction>(note));
  if (elder != nullptr) Select(elder, false, false);
}

void MapPane::CloseEditorAndSplit(int position) {
  Node* note = editor_ != nullptr ? editor_->Current() : nullptr;
  CloseEditor(true);
  if (note == nullptr || position <= 0 || viewer_ == nullptr) return;
  // The caret counts UTF-16 units, as the editor's text does.
  const UnicodeString name(note->GetString("Name"), true);
  if (position >= name.length()) return;
  const std::string first = Parser::Trim(name.substr(0, position).UTF8());
  const std::string rest = Parser::Trim(name.substr(position).UTF8());
  PostAction(std::make_unique<RenameAction>(note, first));
  viewer_->CreateSiblingFor(note, rest);
}

void MapPane::GrowEditor(LayoutInfo* info) {
  if (info == nullptr || editor_ == nullptr || editor_->Composing()) return;
  Node* note = info->note;
  const TextSpan span = editor_->Selection();
  const int column = editor_->GetColumn();
  const std::string attribute = editor_->GetAttribute();
  CloseEditor(true);
  layoutPolicy_->ChangedSize(*info);
  Layout(false);
  if (note == nullptr) return;
  RedrawNow(note);
  EditName(note, column, attribute);
  editor_->Select(span);
}

void MapPane::CancelEditor() {
  if (editor_ == nullptr) return;
  const bool wasEditing = editor_->Current() != nullptr;
  editor_->Cancel();
  if (wasEditing) EndEditing();
}

void MapPane::FrameEditor(DC* dc) {
  if (dc == nullptr || editor_ == nullptr || editor_->Composing() || !EditingName()) return;
  SRect rect = editor_->FrameSize();
  rect.Offset(editor_->Bounds().TopLeft());
  rect.Inflate(kFrameOutset, kFrameOutset);
  dc->Save();
  PColor::Gray(3).Stroke(dc);
  GetBackgroundColor().Fill(dc);
  rect.Fill(dc);
  dc->BeginPath();
  ShapePath::RoundedRect(rect, 5, 5).AddTo(*dc);
  dc->StrokePath();
  dc->Restore();
}

void MapPane::UnframeEditor() {
  if (editor_ == nullptr || editor_->Composing() || !EditingName()) return;
  if (const LayoutInfo* info = FindInfoFor(editor_->Current())) {
    Invalidate(Inflated(info->frame, kEditMargin));
  }
}

void MapPane::ReframeEditor() {
  if (editor_ == nullptr || editor_->Composing() || !EditingName()) return;
  const LayoutInfo* info = FindInfoFor(editor_->Current());
  if (info == nullptr) return;
  SRect rect = editor_->FrameSize();
  rect.Offset(info->titleRect.TopLeft());
  Invalidate(Inflated(rect, kFrameOutset));
}

void MapPane::TextWindowForNewNote(Node* note) {
  if (editor_ != nullptr) textWindowNote_ = note;
}

void MapPane::UpdateTitleRect(Node* note) {
  LayoutInfo* info = FindInfoFor(note);
  if (info == nullptr || !info->titleRect.IsEmpty()) return;
  SRect title = drawingPolicy_->TitleRect(info, info->frame);
  title.SetLeft(title.Left() + 6);
  info->titleRect = title;
}

void MapPane::EditBandLabel(int band) {
  Node* parent = GetParent();
  if (parent == nullptr) return;
  std::vector<std::string> labels;
  std::string text = parent->GetString(kBandLabels);
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(';', start);
    labels.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (band < 0 || std::size_t(band) >= labels.size()) return;
  std::string joined;
  for (std::size_t i = 0; i < labels.size(); ++i) joined += (i == 0 ? "" : ";") + labels[i];
  PostAction(std::make_unique<ChangeAttributeAction>(parent, kBandLabels, joined));
  ViewHasChanged();
  Layout(false);
  Refresh();
}

// When a note is then selected, its name is edited.
void MapPane::EditSelection() {
  if (Node* selected = GetSelectedCell()) EditName(selected, 0, "Name");
}

void MapPane::ListenToMessage(MessageT message, void* parameter) {
  Node* note = editor_ != nullptr ? editor_->Current() : nullptr;
  CommandPolicy* commands = viewer_ != nullptr ? viewer_->GetCommands() : nullptr;
  switch (message) {
    case msg_ViewDestroyed:
      if (parameter == viewer_) viewer_ = nullptr;
      return;
    case msg_EditEnded:
      CloseEditor(true);
      return;
    case msg_ShiftReturn:
      CloseEditor(true);
      if (note != nullptr && viewer_ != nullptr) viewer_->CreateSiblingFor(note);
      EditSelection();
      return;
    case msg_Tab:
    case msg_DownAtEnd:
      CloseEditor(true);
      if (note != nullptr && commands != nullptr) commands->GoNext();
      EditSelection();
      return;
    case msg_ShiftTab:
    case msg_UpAtStart:
      CloseEditor(true);
      if (note != nullptr && commands != nullptr) commands->GoPrevious();
      EditSelection();
      return;
    case msg_Enter:
      CloseEditor(true);
      if (note != nullptr && commands != nullptr) commands->Rename(note, viewer_->AllowSeparators());
      return;
    case msg_Grew:
      GrowEditor(FindInfoFor(note));
      return;
    case msg_ControlReturn:
      if (parameter != nullptr) CloseEditorAndSplit(*static_cast<std::int32_t*>(parameter));
      return;
    default:
      return;
  }
}

// The font panel follows the selected notes while their name font is one.
void MapPane::UpdateFontWindow() {
  FontPanelStyle* panel = FontPanelStyle::Installed();
  if (panel == nullptr || viewer_ == nullptr || !viewer_->IsActive()) return;
  if (editor_ != nullptr && editor_->Composing()) return;
  const NodeVector selected = GetSelectedCells();
  if (selected.empty()) return;
  const int font = selected[0]->NameFont();
  for (const Node* note : selected) {
    if (note->NameFont() != font) return;
  }
  TextStyle style;
  style.font = font;
  const Node* last = selected[int(selected.size()) - 1];
  style.size = int(MapTextSize() * last->GetDouble("MapTextSize") / 100);
  panel->Set(style);
}
