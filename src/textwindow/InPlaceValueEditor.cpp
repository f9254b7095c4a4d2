/*
 * Edits one attribute of a note in place, with controls that suit the attribute's type: text, a
 * checkbox, text beside a colour swatch, or text beside a browser button. FinishCreateSelf finds
 * the panes that BuildEditor made and listens to them, so it must run before Set, which loads a
 * value and lays the panes out. Their messages arrive in ListenToMessage. A typed or ticked value
 * is not stored here: Commit broadcasts it, passing the editor so that a listener can call Get. A
 * colour picked at the swatch is written to the note directly.
 */
#include "textwindow/InPlaceValueEditor.h"

#include <memory>
#include <set>

#include "foundation/changes/StChanges.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/StDC.h"
#include "foundation/seams/Dialogs.h"
#include "framework/commanders/LCommander.h"
#include "framework/commanders/StDontBroadcast.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LPushButton.h"
#include "framework/menus/MenuResource.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/panes/PaneResources.h"
#include "model/attributes/Attribute.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "platform/QuartzDC.h"
#include "prefs/desktop/Browser.h"
#include "textwindow/PInPlaceHostView.h"

namespace {

constexpr int kColor = 1;
constexpr int kBoolean = 4;
constexpr int kURL = 9;
constexpr std::int32_t kBrowserButtonWidth = 24;
constexpr std::int32_t kEndOfText = 999;

void BuildEditor(LView& editor, LCommander* commander) {
  const std::int32_t width = editor.GetFrame().Width();
  const std::int32_t height = editor.GetFrame().Height();
  SPaneInfo host{.paneID = InPlaceValueEditor::kHost, .frame = SRect(0, 0, width, height),
                 .bindings = {true, true, true, true}, .superView = &editor};
  new PInPlaceHostView(host, commander);
  SPaneInfo box{.paneID = InPlaceValueEditor::kCheckBox, .frame = SRect(2, 0, 22, height),
                .visible = false, .bindings = {}, .superView = &editor};
  new LCheckBox(box, msg_ValueCommitted, LCheckBox::kOff, "");
  // The button is 22 wide and the URL text starts at 24, which leaves a gap of 2. Like the
  // checkbox it starts hidden, and Set shows it when the type calls for it.
  SPaneInfo button{.paneID = InPlaceValueEditor::kBrowserButton,
                   .frame = SRect(0, 0, kBrowserButtonWidth - 2, height), .visible = false,
                   .bindings = {}, .superView = &editor};
  new LPushButton(button, msg_ValueViewInBrowser, "\u2197");
}

// Every note of the document from the root down, in tree order.
template <class Visit>
bool WalkNotes(Node* note, Visit& visit) {
  // A null note counts as a finished walk. A false from visit passes up through every level and
  // ends the whole walk.
  if (note == nullptr) return true;
  if (!visit(note)) return false;
  for (Node* child = note->Son(); child != nullptr; child = child->Brother())
    if (!WalkNotes(child, visit)) return false;
  return true;
}

}  // namespace

void InPlaceValueEditor::Register() {
  URegistrar::RegisterClass<InPlaceValueEditor>(class_ID);
  URegistrar::RegisterClass<PInPlaceHostView>(PInPlaceHostView::class_ID);
  MenuResource::Register(PInPlaceHostView::kValueMenu, {"Values", {}});
  ViewResource::Register(kResource, {class_ID, {.frame = SRect(0, 0, 200, 18), .bindings = {}}, {}, BuildEditor, {}});
}

InPlaceValueEditor* InPlaceValueEditor::Create(LView* parent, const SRect& rect, ResIDT resource,
                                               LCommander* commander) {
  auto* editor = dynamic_cast<InPlaceValueEditor*>(UReanimator::CreateView(resource, parent, commander));
  ThrowIfNil(editor);
  editor->PlaceInSuperImageAt(rect.Left(), rect.Top(), false);
  editor->ResizeFrameTo(rect.Width(), rect.Height(), false);
  // The width follows the table's; rows keep their height.
  editor->SetFrameBinding({true, false, true, false});
  return editor;
}

InPlaceValueEditor::InPlaceValueEditor(const SPaneInfo& info, const SViewInfo& viewInfo)
    : LView(info, viewInfo) {}

void InPlaceValueEditor::FinishCreateSelf() {
  host_ = ThrowIfNil(dynamic_cast<PInPlaceHostView*>(FindPaneByID(kHost)));
  checkBox_ = ThrowIfNil(dynamic_cast<LCheckBox*>(FindPaneByID(kCheckBox)));
  // Unlike the host and the checkbox this pane may be absent, so each use of it tests for null.
  browserButton_ = dynamic_cast<LControl*>(FindPaneByID(kBrowserButton));
  host_->SetValueMessage(msg_ValueCommitted);
  host_->SetFieldMessages({msg_ValueTyped, msg_Backspace, msg_UpAtStart, msg_DownAtEnd});
  host_->AddListener(this);
  checkBox_->AddListener(this);
  if (browserButton_ != nullptr) browserButton_->AddListener(this);
}

void InPlaceValueEditor::PlaceHost(std::int32_t left, std::int32_t right) {
  host_->PlaceInSuperImageAt(left, 0, false);
  // A frame narrower than the left margin gives width 0 instead of a negative one: a URL editor 10
  // wide would otherwise come to 10 - 24 = -14.
  host_->ResizeFrameTo(std::max(right - left, 0), GetFrame().Height(), false);
  host_->Show();
}

void InPlaceValueEditor::Set(Node* note, const Attribute* attribute) {
  note_ = note;
  attribute_ = attribute;
  // A missing attribute counts as type 0 and gets the full-width text layout; SetAutocompleter
  // then leaves the completer empty.
  type_ = attribute != nullptr ? attribute->GetType() : 0;
  host_->For(note, attribute);
  const std::string text =
      note != nullptr && attribute != nullptr ? attribute->Reformat(note->GetShortString(attribute)) : "";
  host_->SetText(text);
  const std::int32_t width = GetFrame().Width();
  const std::int32_t height = GetFrame().Height();
  completer_.clear();
  checkBox_->Hide();
  if (browserButton_ != nullptr) browserButton_->Hide();
  switch (type_) {
    case 0:
      SetAutocompleter(note, attribute);
      PlaceHost(0, width);
      break;
    case kColor:
      // Leaves room for the swatch: at height 18 the text starts at 20, clear of the 18-wide
      // square that SwatchRect begins from.
      PlaceHost(height + 2, width);
      break;
    case kBoolean: {
      // The checkbox broadcasts msg_ValueCommitted when its value changes, so without this,
      // loading a note would count as the user committing a value.
      const StDontBroadcast quiet(checkBox_);
      checkBox_->SetValue(text == "true" ? LCheckBox::kOn : LCheckBox::kOff);
      host_->Hide();
      checkBox_->Show();
      break;
    }
    case kURL:
      PlaceHost(kBrowserButtonWidth, width);
      if (browserButton_ != nullptr) browserButton_->Show();
      break;
    default:
      PlaceHost(0, width);
  }
  Refresh();
}

std::string InPlaceValueEditor::Get() const {
  // For a boolean the hidden host still holds the text from the last Set, so the answer has to
  // come from the checkbox.
  if (type_ == kBoolean) return checkBox_->GetValue() == LCheckBox::kOn ? "true" : "false";
  return host_->GetText();
}

bool InPlaceValueEditor::IsActive() const {
  // The edit field can be null, in which case the editor is not active.
  return host_->GetEditField() != nullptr && host_->GetEditField()->IsTarget();
}

// False for a boolean, whose host is hidden, so StartEditing and StopEditing then do nothing.
bool InPlaceValueEditor::HasTextPane() const { return host_->IsVisible(); }

void InPlaceValueEditor::StartEditing() {
  if (HasTextPane()) host_->SpawnInPlaceEditor();
}

void InPlaceValueEditor::StopEditing() {
  if (HasTextPane()) host_->EndEditing();
}

void InPlaceValueEditor::SetFont(const std::string& font) { host_->SetFont(font); }

void InPlaceValueEditor::SetAutocompleter(Node* note, const Attribute* attribute) {
  completer_.clear();
  if (note == nullptr || attribute == nullptr || note->GetHypertext() == nullptr) return;
  std::set<std::string> values;
  auto collect = [&](Node* each) {
    values.insert(each->GetString(attribute));
    // The set drops duplicates, so the limit is on distinct values. One value too many ends the
    // walk, and the attribute then gets no completions at all, not a partial list.
    return values.size() <= kMostCompletions;
  };
  if (!WalkNotes(note->GetHypertext()->Root(), collect)) return;
  for (const std::string& value : values) completer_.Add(value);
}

void InPlaceValueEditor::Autocomplete(std::string typed, const std::string& suggestion) {
  const std::int32_t start = host_->GetSelectionStart();
  const std::int32_t end = host_->GetSelectionEnd();
  // A selection reaching the end of the text is taken as the tail of an earlier suggestion, not as
  // typing. With "reading" in the field and 2 to 7 selected, typed becomes "re".
  if (end > start && end >= std::int32_t(typed.size())) typed = typed.substr(0, std::size_t(start));
  if (completer_.Inhibited()) {
    completer_.Inhibit(false);
    host_->SetText(typed);
  } else if (!suggestion.empty()) {
    host_->SetText(suggestion);
    // Selects the part the user did not type, so that the next key replaces it: "re" completed to
    // "reading" selects 2 to 7.
    host_->Select(std::int32_t(typed.size()), std::int32_t(suggestion.size()));
  }
}

void InPlaceValueEditor::Typed() {
  // Backspace sets this flag. The next typed message clears it and offers nothing; otherwise the
  // tail just deleted would come straight back.
  if (completer_.Inhibited()) {
    completer_.Inhibit(false);
    return;
  }
  const std::string text = host_->GetText();
  const std::string suggestion = completer_.Suggest(text);
  if (!suggestion.empty()) Autocomplete(text, suggestion);
}

void InPlaceValueEditor::Arrow(bool down) {
  if (down) completer_.NextChoice();
  else completer_.PreviousChoice();
  // Read before Autocomplete replaces the text. What precedes the selection is the prefix to
  // complete, so with "reading" and "ading" selected, the next or previous choice is sought for
  // "re". At 0 the whole text serves as the prefix.
  const std::int32_t start = host_->GetSelectionStart();
  std::string text = host_->GetText();
  if (start > 0) text = text.substr(0, std::size_t(start));
  Autocomplete(text, completer_.Suggest(text));
  host_->Select(start, kEndOfText);
}

void InPlaceValueEditor::Commit() {
  // The batch stays open during the broadcast, so changes that listeners make in response fall
  // within it.
  const StChanges batch(note_);
  BroadcastMessage(msg_ValueCommitted, this);
}

void InPlaceValueEditor::ListenToMessage(MessageT message, void*) {
  switch (message) {
    // The host and the checkbox both send this message, so text and booleans are committed the
    // same way.
    case msg_ValueCommitted: Commit(); break;
    case msg_ValueTyped:
      Typed();
      break;
    case msg_Backspace: completer_.Inhibit(); break;
    case msg_DownAtEnd:
      Arrow(true);
      break;
    case msg_UpAtStart:
      Arrow(false);
      break;
    case msg_ValueViewInBrowser:
      ViewInBrowser();
      break;
    default: break;
  }
}

void InPlaceValueEditor::ViewInBrowser() {
  // The browser opens web and mail addresses; it asks before anything else.
  Browser::Launch(host_->GetText());
}

bool InPlaceValueEditor::IsColor() const { return type_ == kColor && note_ != nullptr; }

SRect InPlaceValueEditor::SwatchRect() const {
  const std::int32_t height = GetFrame().Height();
  SRect swatch(0, 0, height, height);
  swatch.Inset(1, 2);
  return swatch;
}

PColor InPlaceValueEditor::GetColor() const {
  RGBColor channels;
  const std::string text = host_->GetText();
  // Text that parses as a colour wins; other text is looked up as a colour of the note's document,
  // and without a document the answer is black. The text comes from the host, so it may not have
  // been committed yet.
  if (PColor::FromString(text, channels)) return PColor(channels);
  Hypertext* document = note_ != nullptr ? note_->GetHypertext() : nullptr;
  return document != nullptr ? document->TranslateColor(text) : PColor::Black();
}

void InPlaceValueEditor::DrawSelf() {
  if (IsColor()) DrawSwatch();
}

void InPlaceValueEditor::DrawSwatch() {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  // Declared after dc so that it is destroyed first, while the context still exists.
  StDrawingState state(dc.get());
  SRect swatch = SwatchRect();
  dc->SetRGBStrokeColor(0, 0, 0, 1);
  swatch.Frame(dc.get());
  // Moves inside the outline, so that the fill does not paint over the black frame.
  swatch.Inset(1, 1);
  swatch.Fill(dc.get(), GetColor(), 1.0);
}

void InPlaceValueEditor::ClickSelf(const SMouseDownEvent& event) {
  if (note_ == nullptr || attribute_ == nullptr || !attribute_->IsEditable()) return;
  if (IsColor() && SwatchRect().PtInRect(event.whereLocal)) {
    const PColor start = GetColor();
    const auto chosen = Dialogs::Current().PickColor("Color:", {start.Red(), start.Green(), start.Blue()});
    const RGBColor channels = chosen ? RGBColor{chosen->red, chosen->green, chosen->blue} : start.Channels();
    note_->Set(attribute_, PColor::ToString(channels));
    // Loads the value back from the note, so that the text and the swatch show what was just
    // stored.
    Set(note_, attribute_);
  }
}

// Covers the two panes through which a value is entered; the browser button keeps its state here
// and in Disable.
void InPlaceValueEditor::Enable() {
  host_->Enable();
  checkBox_->Enable();
}

void InPlaceValueEditor::Disable() {
  host_->Disable();
  checkBox_->Disable();
}
