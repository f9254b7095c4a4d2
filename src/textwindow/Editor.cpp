/*
 * Runs a small text pane as an in-place editor that a host places, fills and listens to. A typed
 * character goes through HandleKeyPress and the engine's key filter to DoKey, which either
 * broadcasts what the key means or lets the engine act on it. Changes to the text go out as
 * msg_Edited, and CheckScroll leads to Scrolled, which enlarges the frame. The growing_ flag is
 * set while the editor is placed or filled, so that setting it up isn't taken for text that needs
 * more room. SetText belongs before SetFont, SetColor and the margins, because those format the
 * text already present.
 */
#include "textwindow/Editor.h"

#include "foundation/drawing/SFont.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/StDontBroadcast.h"
#include "framework/panes/LView.h"

namespace {

// Keeps the editor from growing while the host sets it up.
class StNoGrowth {
 public:
  // Restores the earlier value rather than plain false, so a guard inside another guard's scope
  // leaves growth off until the outer one ends.
  explicit StNoGrowth(bool& growing) : growing_(growing), saved_(growing) { growing_ = true; }
  ~StNoGrowth() { growing_ = saved_; }
  StNoGrowth(const StNoGrowth&) = delete;
  StNoGrowth& operator=(const StNoGrowth&) = delete;

 private:
  bool& growing_;
  bool saved_;
};

// Control characters left to the inherited key handling. Enter and Escape are absent, so
// HandleKeyPress sends them straight to WText::Key.
bool IsControlKeyTheEngineGets(char32_t c) {
  switch (c) {
    case EventRecord::kReturnChar:
    case EventRecord::kTabChar:
    case EventRecord::kBackspaceChar:
    case EventRecord::kLeftArrowChar:
    case EventRecord::kRightArrowChar:
    case EventRecord::kUpArrowChar:
    case EventRecord::kDownArrowChar:
    case EventRecord::kHomeChar:
    case EventRecord::kEndChar:
    case EventRecord::kPageUpChar:
    case EventRecord::kPageDownChar:
    case EventRecord::kFunctionKeyChar:
      return true;
    default:
      return false;
  }
}

}  // namespace

Editor::Editor(const SPaneInfo& info, const SViewInfo& viewInfo, const STextViewInfo& textInfo,
               LCommander* superCommander)
    : CSpellCheckingWaste(info, viewInfo, textInfo, superCommander) {}

Editor::~Editor() = default;

void Editor::FinishCreateSelf() {
  CSpellCheckingWaste::FinishCreateSelf();
  SetInfo(TextInfo::kFlux, reinterpret_cast<void*>(&FluxProc));
  SetInfo(TextInfo::kPrepare, reinterpret_cast<void*>(&MyPrepareView));
  SetInfo(TextInfo::kRestore, reinterpret_cast<void*>(&MyRestoreView));
  // The engine takes a plain function pointer, hence a static member; it finds its editor through
  // the engine's kRefCon.
  SetInfo(TextInfo::kKeyFilter, reinterpret_cast<void*>(&Editor::MyTextFilter));
}

// ---- placing and filling

void Editor::At(LView* view, const SRect& rect, int column, const std::string& attribute) {
  StNoGrowth noGrowth(growing_);
  column_ = column;
  attribute_ = attribute;
  bounds_ = rect;
  ResizeFrameTo(rect.Width(), rect.Height(), false);
  // Only the corner is converted, from the view's coordinates to the port's and then to the super
  // view's. With a null view it counts as port coordinates already. bounds_ keeps the rectangle as
  // given.
  SPoint topLeft = rect.TopLeft();
  if (view != nullptr) view->LocalToPortPoint(topLeft);
  if (GetSuperView() != nullptr) GetSuperView()->PortToLocalPoint(topLeft);
  PlaceInSuperImageAt(topLeft.h, topLeft.v, true);
}

void Editor::Clear() {
  {
    StFeatureFlag noRedraw(this, TextFeature::kInhibitRedraw, TextFeature::kSet);
    Put(0, GetTextLength(), std::string(), TextFlavor::kUTF8, 0, {});
  }
  // SetText runs through here too, so a host that wants the OnAdd action has to ask for it after
  // filling the editor.
  needsOnAddAction_ = false;
}

void Editor::SetText(const std::string& text) {
  StNoGrowth noGrowth(growing_);
  startingText_ = text;
  Clear();
  Put(0, GetTextLength(), text, TextFlavor::kUTF8, 0, {});
  // Undo never goes back before the text the edit began with.
  ClearUndo();
  if (CheckingSpelling()) DoSpellCheck();
}

void Editor::SetFont(const std::string& name, int size) {
  StNoGrowth noGrowth(growing_);
  TextStyleRecord style;
  style.font = std::int16_t(SFont(name).Get());
  style.size = std::int16_t(size);
  std::int32_t start = 0, end = 0;
  // The style goes on the selection, so the whole text is selected for the change and the user's
  // range is put back afterwards.
  GetTextSelection(start, end);
  WText::SetTextSelection(0, GetTextLength());
  SetStyle(TextStyleMode::kFont | TextStyleMode::kSize, style);
  WText::SetTextSelection(start, end);
}

void Editor::SetColor(const PColor& color) {
  TextStyleRecord style;
  style.color = color.Channels();
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  WText::SetTextSelection(0, GetTextLength());
  SetStyle(TextStyleMode::kColor, style);
  WText::SetTextSelection(start, end);
  SetCaretColor(color.Channels());
}

void Editor::SetWholeRuler(std::int16_t mode, const TextRuler& ruler) {
  SetRuler(0, GetTextLength(), mode, ruler);
}

void Editor::SpaceBefore(int points) {
  TextRuler ruler;
  ruler.spaceBefore = TextFixedFromInt(points);
  SetWholeRuler(TextStyleMode::kSpaceBefore, ruler);
}

void Editor::LeftMargin(int points) {
  TextRuler ruler;
  ruler.leftIndent = TextFixedFromInt(points);
  // The mode names both indents but only leftIndent is filled in, so the first indent goes in with
  // TextRuler's initial value.
  SetWholeRuler(TextStyleMode::kLeftIndent | TextStyleMode::kFirstIndent, ruler);
}

std::string Editor::Get() { return GetText(); }

void Editor::Cancel() {
  Hide();
  current_ = nullptr;
}

// The argument is startingText_ itself; SetText merely assigns it to itself, and Clear doesn't
// touch that string.
void Editor::Revert() { SetText(startingText_); }

// ---- selection

TextSpan Editor::Selection() {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  return TextSpan(start, std::uint32_t(end - start));
}

void Editor::Select(const TextSpan& span) {
  Select(span.Start(), std::int32_t(span.End()));
}

void Editor::Select(std::int32_t start, std::int32_t end) {
  // With 10 characters, -1 becomes 10 and -3 becomes 8. A negative start is not translated.
  if (end < 0) end += GetTextLength() + 1;
  SetTextSelection(start, end);
}

void Editor::SetSelection(SPoint point) {
  std::int16_t edge = 0;
  const std::int32_t offset = GetOffset(point, edge);
  SetTextSelection(offset, offset);
}

void Editor::AtEnd() {
  const std::int32_t length = GetTextLength();
  SetTextSelection(length, length);
}

void Editor::DeleteSelectedText() {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  if (start != end) Delete();
}

// ---- keys

bool Editor::HandleKeyPress(const EventRecord& event) {
  // The text pane hands Enter, Escape and the other control keys up the
  // chain; here they end or steer the edit, so the filter must see them.
  const char32_t c = event.character;
  // WText::Key runs the key filter, and returning true ends the event here. With the Command key
  // down the event takes the inherited way.
  if (!event.Has(EventRecord::kCommandKey) && c < 32 && !IsControlKeyTheEngineGets(c)) {
    WText::Key(c, event.modifiers);
    return true;
  }
  return CSpellCheckingWaste::HandleKeyPress(event);
}

bool Editor::MyTextFilter(const std::u16string& keyText, std::uint16_t modifiers, TextEngine* engine) {
  if (keyText.empty()) return false;
  // A void pointer has to be read back as the type it was stored as, here WText; the dynamic cast
  // then finds the Editor, which has several bases.
  auto* editor = dynamic_cast<Editor*>(static_cast<WText*>(engine->GetInfo(TextInfo::kRefCon)));
  return editor != nullptr && editor->DoKey(keyText[0], modifiers);
}

bool Editor::DoKey(char32_t key, std::uint16_t modifiers) {
  // During inline input the keys belong to the input session, so even Return and Escape go on to
  // the engine.
  if (InlineSession()) return false;
  const bool shift = (modifiers & EventRecord::kShiftKey) != 0;
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  switch (key) {
    case EventRecord::kEnterChar:
      BroadcastMessage(msg_Enter);
      return true;
    case EventRecord::kTabChar:
      BroadcastMessage(shift ? msg_ShiftTab : msg_Tab);
      return true;
    case EventRecord::kReturnChar:
      if (shift) {
        BroadcastMessage(msg_ShiftReturn);
      } else if ((modifiers & EventRecord::kControlKey) != 0) {
        // The argument points to a local variable, so a listener may use it only during the
        // broadcast.
        BroadcastMessage(msg_ControlReturn, &start);
      } else {
        // The order matters: on msg_EditEnded the label stores the text and closes the editor, so
        // the edit is complete when msg_Return arrives.
        BroadcastMessage(msg_EditEnded);
        BroadcastMessage(msg_Return);
      }
      return true;
    case EventRecord::kEscapeChar:
      // Reverting comes first because msg_EditEnded makes the label read the text; the other way
      // round it would keep what the user gave up.
      Revert();
      BroadcastMessage(msg_EditEnded);
      return true;
    case EventRecord::kBackspaceChar:
      if (GetTextLength() == 0) {
        BroadcastMessage(msg_EditEnded);
        return true;
      }
      // Listeners hear of the key before the character is gone, since the engine deletes it only
      // after this returns false.
      BroadcastMessage(msg_Backspace);
      return false;
    case EventRecord::kUpArrowChar:
      if (start != 0 || end != 0) return false;
      BroadcastMessage(msg_UpAtStart);
      return true;
    case EventRecord::kDownArrowChar:
      // The start can't lie beyond the end, so this one test means a bare caret at the end of the
      // text.
      if (start != GetTextLength()) return false;
      BroadcastMessage(msg_DownAtEnd);
      return true;
    default:
      break;
  }
  // Codes 33 to 126 are the printable ASCII characters without the space. The check runs before
  // the engine inserts the new one.
  if (key >= 33 && key <= 126) CheckSpellingIfNeeded();
  // Of the characters below 32 that get this far, only the left and right arrows pass; the others
  // are swallowed without a message.
  const bool passes = key >= 32 || key == EventRecord::kLeftArrowChar || key == EventRecord::kRightArrowChar;
  return !passes;
}

// ---- edits and growth

void Editor::UserChangedText() {
  StDontBroadcast quiet(this);
  CSpellCheckingWaste::UserChangedText();
}

void Editor::Edited(std::int32_t, std::int32_t) {
  if (InlineSession()) return;
  BroadcastMessage(msg_Edited);
}

void Editor::CheckScroll() {
  CSpellCheckingWaste::CheckScroll();
  Scrolled();
}

void Editor::Scrolled() {
  // growing_ also stops recursion: if the resize below leads back here, the call returns at once.
  if (!canGrow_ || growing_ || InlineSession() || !TextEngine::IsLive(GetWEHandleOrNull())) return;
  StNoGrowth noGrowth(growing_);
  SPoint first, last;
  std::int16_t firstHeight = 0, lastHeight = 0;
  GetPoint(0, 0, first, firstHeight);
  GetPoint(GetTextLength(), 0, last, lastHeight);
  const std::int32_t textHeight = last.v + lastHeight - first.v;
  SRect frame = GetFrame();
  // Growth waits until the text is one and a half times as high as the frame. With a frame of 20,
  // a text of 29 gives 58 against 60 and stays; one of 30 adds the last line's height.
  if (textHeight * 2 < frame.Height() * 3) return;
  frame.SetBottom(frame.Bottom() + lastHeight);
  Reframe(frame);
  BroadcastMessage(msg_Grew);
}

void Editor::Reframe(const SRect& rect) {
  // Only the size is used; the position stays. A rectangle too small in either direction is
  // ignored altogether, not raised to a minimum.
  if (rect.Width() > 49 && rect.Height() > 9) ResizeFrameTo(rect.Width(), rect.Height(), true);
}

// ---- showing and the keyboard

void Editor::Show() {
  CSpellCheckingWaste::Show();
  DoActivate();
}

// Losing the keyboard ends the edit. HideEditing and the label's CloseEditor, which take the
// keyboard away themselves, mute this message with StDontBroadcast.
void Editor::DontBeTarget() {
  CSpellCheckingWaste::DontBeTarget();
  BroadcastMessage(msg_EditEnded);
}

void Editor::ShowEditing() {
  Show();
  Enable();
  LCommander::SwitchTarget(this);
}

// Losing the keyboard here is the host's own doing, not news for it.
void Editor::HideEditing() {
  StDontBroadcast quiet(this);
  Hide();
  // This leads to DontBeTarget, whose msg_EditEnded the guard above holds back.
  if (IsTarget()) LCommander::SwitchTarget(GetSuperCommander());
  DoDeactivate();
}

void Editor::Colors(const PColor& foreground, const PColor& background) {
  const RGBColor fore = foreground.Channels();
  const RGBColor back = background.Channels();
  SetForeAndBackColor(&fore, &back);
}

SRect Editor::FrameSize() const {
  return SRect(0, 0, GetFrame().Width(), GetFrame().Height());
}
