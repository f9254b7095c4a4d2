/*
 * Draws a one-line label and puts the window's Editor in its place while the user changes the
 * text. A click runs Edit, which closes a running edit, sets the editor up over the label and
 * turns editing_ on; msg_EditEnded from the editor runs CloseEditor, which takes the text back.
 * During an edit the editor holds the current text and text_ is out of date, so readers go through
 * GetText. The editor is borrowed, not owned, and must be in the window before FinishCreateSelf or
 * SetEditorPaneID looks for it.
 */
#include "textwindow/EditorPane.h"

#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StDC.h"
#include "foundation/text/UnicodeString.h"
#include "framework/commanders/StDontBroadcast.h"
#include "framework/commanders/StDontListen.h"
#include "framework/commanders/URegistrar.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/windows/LWindow.h"
#include "platform/QuartzDC.h"
#include "prefs/preferences/Prefs.h"
#include "textwindow/Editor.h"
#include "views/HypertextView.h"

namespace {

constexpr int kSmallestFittingSize = 9;

PColor HintGrey() { return PColor(0x8000, 0x8000, 0x8000); }

}  // namespace

void EditorPane::Register() {
  // Editor needs a creator of its own because its constructor also takes text settings and a
  // commander.
  URegistrar::RegisterPaneCreator(
      Editor::class_ID, [](const SPaneInfo& info, const SViewInfo& view, LCommander* commander) -> LPane* {
        return new Editor(info, view, STextViewInfo{}, commander);
      });
  URegistrar::RegisterClass<EditorPane>(class_ID);
}

EditorPane::EditorPane(const SPaneInfo& info, const SViewInfo& viewInfo)
    : LView(info, viewInfo), EPane(this) {}

EditorPane::~EditorPane() = default;

void EditorPane::FinishCreateSelf() {
  editor_ = FindEditor();
  if (editor_ != nullptr) editor_->AddListener(this);
}

Editor* EditorPane::FindEditor() const {
  LWindow* window = GetContainingWindow();
  // A pane of another class under that ID gives null, and the label then only shows its text.
  return window != nullptr ? dynamic_cast<Editor*>(window->FindPaneByID(editorPaneID_)) : nullptr;
}

void EditorPane::SetEditorPaneID(PaneIDT paneID) {
  // Leaves the old editor first; otherwise the label would go on hearing it, or be added twice
  // when the ID is unchanged.
  if (editor_ != nullptr) editor_->RemoveListener(this);
  editorPaneID_ = paneID;
  editor_ = FindEditor();
  if (editor_ != nullptr) editor_->AddListener(this);
}

// ---- the text

void EditorPane::SetText(const std::string& text) {
  text_ = text;
  // Editor::SetText also makes this the text that Escape goes back to. CloseEditor depends on the
  // test: with editing_ already off, only text_ is set.
  if (IsEditing()) {
    editor_->Hide();
    editor_->SetText(text);
    editor_->Show();
  }
}

std::string EditorPane::GetText() { return IsEditing() ? editor_->Get() : text_; }

TextSpan EditorPane::Selection() { return IsEditing() ? editor_->Selection() : TextSpan(0, 0); }

void EditorPane::Select(std::int32_t start, std::int32_t end) {
  if (editor_ != nullptr) editor_->Select(start, end);
}

void EditorPane::SetColors(const PColor& foreground, const PColor& background, bool swap) {
  foreground_ = foreground;
  background_ = background;
  swapColors_ = swap;
}

// ---- editing

void EditorPane::ClickSelf(const SMouseDownEvent&) {
  if (view_ != nullptr) view_->AboutToEdit();
  if (editor_ != nullptr) Edit();
}

void EditorPane::Edit() {
  if (editor_ == nullptr) return;
  Node* note = view_ != nullptr ? view_->Viewing() : nullptr;
  SRect rect;
  CalcLocalFrameRect(rect);
  // Keeps the editor inside the one-pixel border that DrawSelf strokes.
  if (hasFrame_) rect.Inset(1, 1);
  rect.SetBottom(rect.Bottom() - 1);

  // When this label is already being edited, this brings the typed text into text_, which fills
  // the editor again below.
  CloseEditor();
  editor_->Hide();
  editor_->Current(note);
  editor_->At(this, rect, 0, "Name");
  editor_->SetView(view_);
  // The text goes in before the font and margins, since those calls format the characters present.
  editor_->SetText(text_);
  editor_->SetFont(font_, TextSize());
  editor_->SpaceBefore(topMargin_);
  editor_->LeftMargin(leftMargin_);

  const PColor& text = swapColors_ ? background_ : foreground_;
  const RGBColor back = (swapColors_ ? foreground_ : background_).Channels();
  editor_->SetColor(text);
  editor_->SetForeAndBackColor(nullptr, &back);
  editor_->SetAlignment(std::int16_t(alignment_));
  if (view_ != nullptr) {
    const Prefs* prefs = view_->GetPreferences();
    editor_->SetCheckAsYouType(prefs != nullptr && prefs->dynamicSpelling);
  }
  // Without a note the editor is set up but stays hidden, and the label goes on drawing its own
  // text.
  if (note == nullptr) return;
  editing_ = true;
  editor_->Show();
  editor_->Enable();
  LCommander::SwitchTarget(editor_);
}

void EditorPane::CloseEditor() {
  if (editor_ == nullptr) return;
  // Losing the keyboard and emptying the editor are this end of the edit,
  // not news for the editor's listeners.
  StDontBroadcast quiet(editor_);
  editor_->Hide();
  if (editor_->IsTarget()) LCommander::SwitchTarget(editor_->GetSuperCommander());
  editor_->DoDeactivate();
  editor_->Current(nullptr);
  if (editing_) {
    // Turned off before SetText, which would otherwise refill the editor and show it again. The
    // text must also be fetched before Clear empties it.
    editing_ = false;
    SetText(editor_->Get());
  }
  editor_->Clear();
  Refresh();
}

void EditorPane::ListenToMessage(MessageT message, void*) {
  switch (message) {
    case msg_EditEnded: {
      StDontListen quiet(this);
      CloseEditor();
      return;
    }
    case msg_ReturnAfterEdit:
      return;
    case msg_Return:
    case msg_Backspace:
    case msg_DownAtEnd:
    case msg_UpAtStart:
      // Passed on even with editing_ off: Editor sends msg_EditEnded before msg_Return, so the
      // edit is already closed by then. The label itself replaces the editor's argument.
      BroadcastMessage(message, this);
      return;
    default:
      if (editing_) BroadcastMessage(message, this);
  }
}

// ---- fonts

int EditorPane::TextSize() const { return textSize_ != 0 ? textSize_ : GetFrame().Height() * 3 / 4; }

SFont EditorPane::ChooseFont() const { return SFont(font_); }

// Besides returning the font it selects it into the context, and DrawSelf calls it for that effect
// alone.
SFont EditorPane::ChooseFont(DC* dc) const {
  SFont font = ChooseFont();
  font.Use(dc, TextSize());
  return font;
}

void EditorPane::AdjustFontSizeToFit() {
  const SRect frame = GetFrame();
  const SRect wrap(0, 0, frame.Width() - leftMargin_, frame.Height());
  const UnicodeString text(text_, true);
  SFont font = ChooseFont();
  int size = TextSize();
  // With no size set, a frame 24 high starts at 18 and measures down to 10; 9 is taken unmeasured.
  // The result is stored in textSize_, so a later call starts from the reduced size and can't
  // raise it again.
  for (; size > kSmallestFittingSize; --size) {
    font.Use(size);
    if (font.NeededHeight(text, wrap) <= frame.Height()) break;
  }
  textSize_ = size;
}

TextBoxStyle EditorPane::CreateStyle(int size, const PColor& color) const {
  // The family is the one ChooseFont selected into the context (or its
  // substitute when the desktop lacks it).
  TextBoxStyle style;
  style.size = size;
  style.color = color;
  return style;
}

// ---- drawing

void EditorPane::DrawBackground(DC* dc, const SRect& rect) { rect.Fill(dc, background_, 1.0); }

void EditorPane::DrawSelf() {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  SRect area = LocalFrame(this);
  if (hasFrame_) {
    StDrawingState state(dc.get());
    PColor::Black().Stroke(dc.get());
    dc->PenSize(1);
    // A line one pixel wide is centred on its path, so the half-pixel inset lands it on whole
    // pixels: a width of 100 is stroked from 0.5 to 99.5.
    dc->StrokeRect(FRect{area.Left() + 0.5, area.Top() + 0.5, area.Width() - 1.0, area.Height() - 1.0});
    area.Inset(1, 1);
  }
  // During an edit the border is still drawn, but the inside is left to the editor lying over it.
  if (editing_) return;
  StDrawingState state(dc.get());
  foreground_.Fill(dc.get());
  foreground_.Stroke(dc.get());
  area.Clip(dc.get());
  ChooseFont(dc.get());
  DrawBackground(dc.get(), area);
  SRect textArea = area;
  textArea.SetLeft(area.Left() + leftMargin_);
  textArea.SetTop(area.Top() + topMargin_);
  const bool showHint = text_.empty();
  const TextBoxStyle style = CreateStyle(TextSize(), showHint ? HintGrey() : foreground_);
  textArea.DrawLine(dc.get(), UnicodeString(showHint ? hint_ : text_, true), alignment_, &style);
}
