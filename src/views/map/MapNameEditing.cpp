/*
 * Runs one edit at a time in the window's editor: EditName checks that the note may be edited,
 * closes an earlier edit and has OpenEditor load and place the editor, and CloseEditor reads the
 * value back and posts it. The editor's current note tells whether an edit is open; closing clears
 * it, so callers that need the note afterwards read it first. Opening switches the model's layout
 * off as its last step, and closing switches it on before the pane catches up on a pass held back.
 * Most of the editor's messages close the edit and then move on to another note.
 */
#include "views/map/MapNameEditing.h"

#include <memory>

#include "actions/edits/attributes/ChangeAttributeAction.h"
#include "actions/edits/notes/NodeDeleteAction.h"
#include "actions/edits/notes/RenameAction.h"
#include "document/HypertextDoc.h"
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
#include "views/ViewMessages.h"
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

// Works on a copy, so the caller's rectangle, often a record's own, keeps its size.
SRect Inflated(SRect rect, int by) {
  rect.Inflate(by, by);
  return rect;
}

}  // namespace

MapNameEditing::MapNameEditing(MapPane& pane) : pane_(pane) {}

// The pane stops listening to the former editor before it listens to the new one, so that no
// message comes from an editor no longer held. Null leaves the pane without an editor, which
// EditName and CloseEditor accept.
void MapNameEditing::SetEditor(NameEditor* editor) {
  if (editor_ != nullptr) editor_->NotListenedBy(&pane_);
  editor_ = editor;
  if (editor_ != nullptr) editor_->ListenedBy(&pane_);
}

// An editor whose current note is hidden does not count as editing, so PostEditedName posts
// nothing for such a note.
bool MapNameEditing::EditingName() const {
  return editor_ != nullptr && editor_->Current() != nullptr && !editor_->Current()->IsHidden();
}

// Starts an edit, or moves the open one to another note or attribute. Nothing happens while the
// editor is composing or where the viewer does not allow editing this note in place.
void MapNameEditing::EditName(Node* note, int column, const std::string& attribute) {
  HypertextView* viewer = pane_.GetViewer();
  if (editor_ == nullptr || viewer == nullptr || !viewer->CanEdit() ||
      !viewer->InPlaceEditing(note) || editor_->Composing()) {
    return;
  }
  LayoutInfo* info = pane_.FindInfoFor(note);
  const Attribute* definition = note != nullptr ? note->GetAttribute(attribute) : nullptr;
  // A title 8 pixels high is refused, one of 9 is edited. A note without a record, as null is, and
  // an attribute that is missing or not editable are refused too, and an edit already open is then
  // let go without being posted.
  if (info == nullptr || info->titleRect.Height() <= kShortestTitle || definition == nullptr ||
      !definition->IsEditable()) {
    if (editor_->Current() != nullptr) EndEditing();
    return;
  }
  if (editor_->Current() == note && editor_->GetAttribute() == attribute) {
    if (editor_->IsShowing()) return;
    int indent = 0;
    editor_->At(&pane_, EditingRect(*info, column, indent), 0, "Name");
    editor_->SetFont(note->GetString("NameFont"), info->textSize);
    editor_->ShowEditing();
    editor_->ScrollSelectionIntoView();
    return;
  }
  // The former value is posted before the next edit starts. PostEditedName leaves the editor
  // without a note, so the test below then opens it for this one.
  CloseEditor(true);
  viewer->ClearTypeahead();
  if (editor_->Current() != note) OpenEditor(note, column, attribute);
}

// Over a column's cell, or over the title with the title's indent.
SRect MapNameEditing::EditingRect(const LayoutInfo& info, int column, int& indent) const {
  DrawingPolicy& drawing = *pane_.GetDrawingPolicy();
  // Column 0 stands for the title; any other number is a column cell, which has no indent. The
  // indent goes back through the reference and becomes the editor's left margin.
  if (column != 0) {
    indent = 0;
    return drawing.ColumnRect(&info, info.frame, column);
  }
  indent = drawing.TitleEditingIndent(&info, info.frame, 0);
  return drawing.TitleEditingRect(&info, info.frame, 0);
}

void MapNameEditing::OpenEditor(Node* note, int column, const std::string& attribute) {
  // Closing the last edit may have laid the map out again.
  const LayoutInfo* info = pane_.FindInfoFor(note);
  if (info == nullptr) return;
  DrawingPolicy& drawing = *pane_.GetDrawingPolicy();
  int indent = 0;
  const SRect rect = EditingRect(*info, column, indent);
  // The editor is hidden while its note, place, text and font are changed, and shown again when
  // all are set.
  editor_->HideEditing();
  editor_->Current(note);
  editor_->At(&pane_, rect, column, attribute);
  editor_->ForView(pane_.GetViewer());
  editor_->SetText(note->GetString(attribute));
  // A record whose text size is 0 has none of its own, so the drawing policy is asked for the
  // note's size.
  const int size = info->textSize != 0 ? info->textSize : drawing.TextSize(note);
  editor_->SetFont(note->GetString("NameFont"), size);
  editor_->CanGrow(pane_.GetLayoutPolicy()->EditorCanGrow());
  const PColor color = drawing.GetFontColor(note);
  editor_->SetColor(color);
  editor_->Colors(color, drawing.GetBackgroundColor(note, pane_.GetParent()));
  editor_->Centred(note->IsSeparator());
  const Prefs* prefs = pane_.Preferences();
  editor_->CheckSpellingWhileTyping(prefs != nullptr && prefs->GetBoolean("DynamicSpelling"));
  editor_->LeftMargin(indent);
  editor_->ShowEditing();
  pane_.Refresh();
  // Layout goes off last, once the editor stands in its place. From here MapPane::Layout only
  // marks that a pass is needed, until CloseEditor or EndEditing switches layout on again.
  if (Hypertext* model = pane_.GetHypertext()) model->LayoutIsEnabled(false);
}

void MapNameEditing::EditInPlace() {
  Node* selected = pane_.GetSelectedCell();
  LayoutInfo* info = pane_.FindInfoFor(selected);
  if (info == nullptr) return;
  EditName(selected, 0, "Name");
  pane_.Invalidate(Inflated(info->titleRect, kEditMargin));
  pane_.CancelEditRequest();
}

void MapNameEditing::EditAt(const SPoint& point) {
  if (!EditingName()) return;
  const LayoutInfo* info = pane_.FindInfoFor(editor_->Current());
  if (info == nullptr) return;
  // The editor counts from its own corner: a click at (130, 52) on a title whose corner is (100,
  // 40) becomes (30, 12).
  editor_->SetSelection(point - info->titleRect.TopLeft());
}

void MapNameEditing::EditorEOL() {
  HypertextView* viewer = pane_.GetViewer();
  if (editor_ == nullptr || editor_->Composing() || viewer == nullptr || !viewer->CanEdit() ||
      !viewer->InPlaceEditing(editor_->Current())) {
    return;
  }
  editor_->AtEnd();
}

void MapNameEditing::ContinueEditing(const TextSpan& span) {
  if (editor_ == nullptr || editor_->Composing()) return;
  editor_->Select(span);
}

// The editor is closed for the pass and opened again where its note now is.
void MapNameEditing::LayoutAroundEditor() {
  // The note, column, attribute and selection are read first, because closing clears the editor.
  // With no current note left, the pane's Layout runs its pass instead of coming back here. The
  // close does not check for a mistaken note: the edit goes on, and a new note may still be
  // waiting for its name.
  Node* note = editor_->Current();
  const int column = editor_->GetColumn();
  const std::string attribute = editor_->GetAttribute();
  const TextSpan span = editor_->Selection();
  CloseEditor(false);
  pane_.Layout(false);
  EditName(note, column, attribute);
  // The selection is put back only if the editor did open again; EditName may refuse, for instance
  // when the note has lost its record.
  if (editor_->Current() == note) ContinueEditing(span);
}

// The editor let go without posting anything, and the map laid out again.
void MapNameEditing::EndEditing() {
  editor_->HideEditing();
  editor_->Current(nullptr);
  editor_->Clear();
  // Layout must be on before the pane is asked, or its pass would only be put off again.
  if (Hypertext* model = pane_.GetHypertext()) model->LayoutIsEnabled(true);
  pane_.LayoutIfNeeded();
}

void MapNameEditing::CloseEditor(bool checkMistake) {
  Hypertext* model = pane_.GetHypertext();
  pane_.CancelEditRequest();
  if (editor_ == nullptr || model == nullptr) return;
  {
    // The posted change and the switching on of layout fall in one batch of changes, which ends
    // with this block, before the pane lays itself out below.
    StChanges batch(model);
    PostEditedName(checkMistake);
    model->LayoutIsEnabled(true);
  }
  // Requests held back while the editor was open.
  pane_.LayoutIfNeeded();
}

void MapNameEditing::PostEditedName(bool checkMistake) {
  Hypertext* model = pane_.GetHypertext();
  // All that the edit holds is read here, before the editor is cleared. A note is taken only while
  // EditingName holds; without one the editor is still emptied, but nothing is posted.
  Node* note = EditingName() ? editor_->Current() : nullptr;
  const std::string attribute = editor_->GetAttribute();
  const std::string edited = note != nullptr ? editor_->Get() : std::string();
  const std::string old = note != nullptr ? note->GetString(attribute) : std::string();
  const bool wasEditing = editor_->Current() != nullptr;
  editor_->HideEditing();
  editor_->Current(nullptr);
  editor_->Clear();
  // The keys go back to the pane, but only when an edit was open, so that a close with nothing to
  // end does not take them from another target.
  if (wasEditing) LCommander::SwitchTarget(&pane_);
  // An unchanged value posts nothing and leaves no step to undo. Only names are checked for
  // duplicates: when "Draft" becomes "Plan" and the question is answered with no, the note stays
  // "Draft".
  if (note != nullptr && edited != old) {
    if (attribute != "Name") {
      pane_.PostAction(std::make_unique<ChangeAttributeAction>(note, attribute, edited));
    } else if (Warnings::AskAboutDuplicateName(edited, model)) {
      pane_.PostAction(std::make_unique<RenameAction>(note, edited));
    }
  }
  if (note != nullptr) pane_.Redraw(note);
  if (checkMistake && note != nullptr && attribute == "Name") {
    DeleteMistakenNote(note, edited, old);
  }
  if (note != nullptr && note == textWindowNote_) ViewMaker::OpenView(Node::kTextView, note);
  // The wish is forgotten by whichever edit closes first, even one of another note, so a text
  // window does not open at some later rename.
  textWindowNote_ = nullptr;
  HypertextView* viewer = pane_.GetViewer();
  if (note != nullptr && viewer != nullptr) viewer->Renamed(note);
}

void MapNameEditing::DeleteMistakenNote(Node* note, const std::string& newName,
                                        const std::string& oldName) {
  // Both names must be empty. A note just made and left unnamed goes; one renamed from "Plan" to
  // nothing stays, as does one with text, a display expression or a prototype, or one that is an
  // adornment or separator.
  if (note == nullptr || !newName.empty() || !oldName.empty()) return;
  // Pictures count as text; a hidden note answers no text but keeps what it has.
  if (note->HasText() || !note->GetText().empty() || note->IsAdornment() || note->IsSeparator() ||
      !note->GetString("DisplayExpression").empty() || note->GetPrototype() != nullptr) {
    return;
  }
  // The elder brother is looked up while the note still has its place among its siblings, and is
  // selected once the note is gone.
  Node* elder = note->ElderBrother();
  // An undoable removal: Undo brings the note back, a second Undo unmakes it.
  pane_.PostAction(std::make_unique<NodeDeleteAction>(note));
  if (elder != nullptr) pane_.Select(elder, false, false);
}

void MapNameEditing::CloseEditorAndSplit(int position) {
  HypertextView* viewer = pane_.GetViewer();
  Node* note = editor_ != nullptr ? editor_->Current() : nullptr;
  // Closing posts the edit first, so the name read below is the stored one rather than the
  // editor's text.
  CloseEditor(true);
  if (note == nullptr || position <= 0 || viewer == nullptr) return;
  // The caret counts UTF-16 units, as the editor's text does.
  const UnicodeString name(note->GetString("Name"), true);
  // A caret at either end splits nothing. In "Hello World", 11 units long, position 5 gives
  // "Hello" and a sibling "World", its leading space trimmed; position 11 leaves the name whole.
  if (position >= name.length()) return;
  const std::string first = Parser::Trim(name.substr(0, position).UTF8());
  const std::string rest = Parser::Trim(name.substr(position).UTF8());
  pane_.PostAction(std::make_unique<RenameAction>(note, first));
  viewer->CreateSiblingFor(note, rest);
}

void MapNameEditing::GrowEditor(LayoutInfo* info) {
  if (info == nullptr || editor_ == nullptr || editor_->Composing()) return;
  Node* note = info->note;
  const TextSpan span = editor_->Selection();
  const int column = editor_->GetColumn();
  const std::string attribute = editor_->GetAttribute();
  CloseEditor(true);
  pane_.GetLayoutPolicy()->ChangedSize(*info);
  pane_.Layout(false);
  if (note == nullptr) return;
  pane_.RedrawNow(note);
  EditName(note, column, attribute);
  ContinueEditing(span);
}

void MapNameEditing::CancelEditor() {
  if (editor_ == nullptr) return;
  // Read before Cancel, which may change the editor's state. Without an open edit, layout is left
  // as it is.
  const bool wasEditing = editor_->Current() != nullptr;
  editor_->Cancel();
  if (wasEditing) EndEditing();
}

void MapNameEditing::FrameEditor(DC* dc) {
  if (dc == nullptr || editor_ == nullptr || editor_->Composing() || !EditingName()) return;
  // The frame size counts from the editor's own corner, so it is moved to where the editor stands.
  // The outset of 2 on each side makes an editor of 100 by 20 a frame of 104 by 24.
  SRect rect = editor_->FrameSize();
  rect.Offset(editor_->Bounds().TopLeft());
  rect.Inflate(kFrameOutset, kFrameOutset);
  dc->Save();
  PColor::Gray(3).Stroke(dc);
  pane_.GetBackgroundColor().Fill(dc);
  rect.Fill(dc);
  dc->BeginPath();
  ShapePath::RoundedRect(rect, 5, 5).AddTo(*dc);
  dc->StrokePath();
  dc->Restore();
}

void MapNameEditing::TextWindowForNewNote(Node* note) {
  if (editor_ != nullptr) textWindowNote_ = note;
}

void MapNameEditing::UpdateTitleRect(Node* note) {
  LayoutInfo* info = pane_.FindInfoFor(note);
  // A title rectangle that layout has already set is kept; only an empty one is filled in, with
  // its left edge moved 6 pixels in.
  if (info == nullptr || !info->titleRect.IsEmpty()) return;
  SRect title = pane_.GetDrawingPolicy()->TitleRect(info, info->frame);
  title.SetLeft(title.Left() + 6);
  info->titleRect = title;
}

void MapNameEditing::EditBandLabel(int band) {
  Node* parent = pane_.GetParent();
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
  pane_.PostAction(std::make_unique<ChangeAttributeAction>(parent, kBandLabels, joined));
  pane_.ViewHasChanged();
  pane_.Layout(false);
  pane_.Refresh();
}

// When a note is then selected, its name is edited.
void MapNameEditing::EditSelection() {
  if (Node* selected = pane_.GetSelectedCell()) EditName(selected, 0, "Name");
}

void MapNameEditing::ListenToMessage(MessageT message, void* parameter) {
  HypertextView* viewer = pane_.GetViewer();
  // The note is taken before the switch, since CloseEditor empties the editor and the cases still
  // need to know where to go on from.
  Node* note = editor_ != nullptr ? editor_->Current() : nullptr;
  CommandPolicy* commands = viewer != nullptr ? viewer->GetCommands() : nullptr;
  switch (message) {
    case msg_EditEnded:
      CloseEditor(true);
      return;
    case msg_ShiftReturn:
      CloseEditor(true);
      if (note != nullptr && viewer != nullptr) viewer->CreateSiblingFor(note);
      EditSelection();
      return;
    case msg_Tab:
    case msg_DownAtEnd:
      CloseEditor(true);
      // The move starts after the close, so the edited value is posted before the selection
      // changes. EditSelection then opens whatever note is selected, which is the same one again
      // if there was nowhere to go.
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
      if (note != nullptr && commands != nullptr) commands->Rename(note, viewer->AllowSeparators());
      return;
    case msg_Grew:
      GrowEditor(pane_.FindInfoFor(note));
      return;
    case msg_ControlReturn:
      if (parameter != nullptr) CloseEditorAndSplit(*static_cast<std::int32_t*>(parameter));
      return;
    default:
      return;
  }
}

// The font panel follows the selected notes while their name font is one.
void MapNameEditing::UpdateFontWindow() {
  HypertextView* viewer = pane_.GetViewer();
  FontPanelStyle* panel = FontPanelStyle::Installed();
  if (panel == nullptr || viewer == nullptr || !viewer->IsActive()) return;
  if (editor_ != nullptr && editor_->Composing()) return;
  const NodeVector selected = pane_.GetSelectedCells();
  if (selected.empty()) return;
  const int font = selected[0]->NameFont();
  for (const Node* note : selected) {
    // Notes with different name fonts leave the panel as it was.
    if (note->NameFont() != font) return;
  }
  TextStyle style;
  style.font = font;
  // The size comes from the last selected note, as a percentage of the map's text size and cut to
  // a whole number: 12 at 150 gives 18.
  const Node* last = selected[int(selected.size()) - 1];
  style.size = int(pane_.MapTextSize() * last->GetDouble("MapTextSize") / 100);
  panel->Set(style);
}
