/*
 * Keeps a list of flagged runs beside the text and shows it as marks in the text engine. A check
 * converts the whole text to UTF-16, rebuilds the runs under the ignore list's first tag and sets
 * the marks again. Typing arrives through UserChangedText, where the timing decides between
 * checking at once and leaving the check to CheckSpellingIfNeeded. Replacing, ignoring and
 * learning start from the run at the selection start, after a pending check has run, and end in
 * UserChangedText so that the marks follow.
 */
#include "views/text/CSpellCheckingWaste.h"

#include <algorithm>

#include "foundation/core/Failure.h"
#include "foundation/time/STime.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/SMacMenu.h"
#include "framework/panes/SMouseDownEvent.h"
#include "framework/text/TextEngine.h"
#include "views/HypertextView.h"
#include "views/text/CSpellCheckIgnoreList.h"
#include "views/text/TextMenu.h"

CSpellCheckingWaste::CSpellCheckingWaste(const SPaneInfo& info, const SViewInfo& viewInfo,
                                         const STextViewInfo& textInfo, LCommander* superCommander)
    : WTextView(info, viewInfo, textInfo, superCommander) {}

CSpellCheckingWaste::~CSpellCheckingWaste() = default;

void CSpellCheckingWaste::FinishCreateSelf() {
  textMenu_ = std::make_unique<TextMenu>();
  // Without the menu resource the text menu is an empty stand-in with no
  // framework menu: the pane then has no contextual menu.
  if (auto* menu = dynamic_cast<SMacMenu*>(textMenu_->GetMenu())) SetContextualMenu(menu->FrameworkMenu());
  WTextView::FinishCreateSelf();
  FeatureFlag(TextFeature::kSpellChecking, TextFeature::kSet);
}

// ---- checking

void CSpellCheckingWaste::SetCheckAsYouType(bool on) {
  if (on == checkAsYouType_) return;
  checkAsYouType_ = on;
  if (on) {
    DoSpellCheck();
  } else {
    ClearSpelling();
  }
}

void CSpellCheckingWaste::ToggleSpellCheckLive() {
  SetCheckAsYouType(!checkAsYouType_);
}

void CSpellCheckingWaste::SetIgnoreList(CSpellCheckIgnoreList* list) {
  if (list == ignoreList_) return;
  // The present runs were found under the old list's tag, so they are checked again or, with
  // checking off, dropped.
  ignoreList_ = list;
  if (checkAsYouType_) {
    DoSpellCheck();
  } else {
    ClearSpelling();
  }
}

void CSpellCheckingWaste::DoSpellCheck() {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(GetText());
  if (text.isBogus()) throw Failure::Code(kNilPointer);
  // Without a list the tag is 0, under which no word is ignored.
  runs_.Check(text, ignoreList_ ? ignoreList_->FirstTag() : 0);
  timing_.Checked();
  DrawSpellingErrors();
  Refresh();
}

void CSpellCheckingWaste::CheckSpellingIfNeeded() {
  // Returning here leaves the check pending, so a later call can run it once the composing has
  // ended.
  if (InlineSession()) return;
  if (timing_.Pending()) DoSpellCheck();
}

void CSpellCheckingWaste::ClearSpelling() {
  runs_.Clear();
  timing_.Checked();
  DrawSpellingErrors();
  Refresh();
}

void CSpellCheckingWaste::DrawSpellingErrors() {
  // A pane not yet made has nothing to mark.
  TextEngine* engine = GetWEHandleOrNull();
  if (!engine) return;
  std::vector<TextMark> marks;
  // SetMarks gets the complete list of marks, so those of other styles are carried over and just
  // the spelling marks are replaced by the present runs.
  for (const TextMark& mark : engine->GetMarks()) {
    if (mark.style != TextEngine::kSpellingMark) marks.push_back(mark);
  }
  for (const SpellingRuns::Run& run : runs_.Runs()) {
    marks.push_back({run.start, run.end, TextEngine::kSpellingMark});
  }
  engine->SetMarks(std::move(marks));
}

void CSpellCheckingWaste::UserChangedText() {
  WTextView::UserChangedText();
  if (checkAsYouType_) {
    if (timing_.Changed(GetTextLength(), STime::Ticks())) DoSpellCheck();
  } else if (!runs_.empty()) {
    // With checking off, runs can still be there from a direct DoSpellCheck. Their offsets no
    // longer fit the edited text, so they are dropped rather than shifted.
    ClearSpelling();
  }
}

// ---- the flagged word at the selection

bool CSpellCheckingWaste::GetIsMisspelled(std::int32_t offset) const {
  return runs_.RunAt(offset) != nullptr;
}

const SpellingRuns::Run* CSpellCheckingWaste::RunAroundSelection() {
  // Runs left from before the latest keys may no longer cover a word: acting
  // on one would replace, ignore or learn the wrong characters.
  if (timing_.Pending()) DoSpellCheck();
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  return runs_.RunAt(start);
}

std::string CSpellCheckingWaste::GetMisspelledWordAroundSelection() {
  const SpellingRuns::Run* run = RunAroundSelection();
  if (!run) return {};
  // Run offsets count UTF-16 units while GetText gives UTF-8, so the text is converted before the
  // word is cut out: "é" is one unit here but two bytes there.
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(GetText());
  std::string word;
  text.tempSubStringBetween(run->start, run->end).toUTF8String(word);
  return word;
}

std::vector<std::string> CSpellCheckingWaste::CopyGuessesForWordAroundSelection() {
  const std::string word = GetMisspelledWordAroundSelection();
  if (word.empty()) return {};
  return CSpellCheck::CopyGuessesForWord(word);
}

void CSpellCheckingWaste::ReplaceWordAroundSelection(const std::string& word) {
  const SpellingRuns::Run* run = RunAroundSelection();
  if (!run) return;
  // Copied out before the edit, because a changed text leads to a new check or a clear, after
  // which the run may be gone.
  const std::int32_t start = run->start;
  const std::int32_t end = run->end;
  {
    // Both flags last to the end of this block: the word goes in even when the pane is read-only,
    // and drawing is allowed again by the time Refresh runs.
    StFeatureFlag noRedraw(this, TextFeature::kInhibitRedraw, TextFeature::kSet);
    StFeatureFlag writable(this, TextFeature::kReadOnly, TextFeature::kClear);
    SetTextSelection(start, end);
    Put(start, end, word, TextFlavor::kUTF8, 0, {});
  }
  Refresh();
  UserChangedText();
}

void CSpellCheckingWaste::DoIgnoreSpelling() {
  const std::string word = ignoreList_ ? GetMisspelledWordAroundSelection() : std::string();
  if (word.empty()) return;
  ignoreList_->IgnoreWord(word);
  // The text is the same, but the flagged words are not: this brings a new check, at once or
  // pending, or with checking off takes the marks away.
  UserChangedText();
}

void CSpellCheckingWaste::DoLearnSpelling() {
  const std::string word = ignoreList_ ? GetMisspelledWordAroundSelection() : std::string();
  if (word.empty()) return;
  ignoreList_->LearnWord(word);
  UserChangedText();
}

// ---- selection, clicks and the contextual menu

TextSpan CSpellCheckingWaste::GetSelectionSpan() {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  return TextSpan(start, std::uint32_t(std::max(end - start, 0)));
}

void CSpellCheckingWaste::SetSelectionSpan(const TextSpan& span) {
  SetTextSelection(span.Start(), std::int32_t(span.End()));
}

std::int32_t CSpellCheckingWaste::TextOffset(SPoint point) {
  std::int16_t edge = 0;
  const std::int32_t offset = GetOffset(point, edge);
  // The engine answers the nearest boundary, which over a picture's right half
  // is past it; the picture is still what lies under the point.
  TextEngine* engine = GetWEHandleOrNull();
  // With a picture at offset 4, a point over its right half gives 5; the object at 4 has a frame
  // that holds the point, so the answer is 4. Offset 0 has no character before it to ask about.
  if (offset > 0 && engine != nullptr && engine->GetObjectType(offset - 1) != 0 &&
      engine->GetObjectFrame(offset - 1).PtInRect(point))
    return offset - 1;
  return offset;
}

void CSpellCheckingWaste::ContextualMenuInsertionPoint(const SMouseDownEvent& event) {
  const std::int32_t offset = TextOffset(event.whereLocal);
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  // Both ends count as inside: with 3 to 7 selected, a click at offset 7 keeps the selection, and
  // one at 8 puts the caret there.
  if (offset < start || offset > end) SetTextSelection(offset, offset);
}

bool CSpellCheckingWaste::Do(CommandT command, void* parameter) {
  // The pane has the first chance at the command; the view gets it when the pane does not take it.
  if (ObeyCommand(command, parameter)) return true;
  return view_ != nullptr && view_->ObeyCommand(command, parameter);
}

void CSpellCheckingWaste::DoContextualMenu(const SMouseDownEvent& event) {
  if (!textMenu_) return;
  // Checked before Prepare, so that the menu is set up from runs that match the present text.
  if (checkAsYouType_) DoSpellCheck();
  textMenu_->Prepare(*this);
  WTextView::DoContextualMenu(event);
}

void CSpellCheckingWaste::DoContextualItem(LMenu* menu, int item) {
  if (textMenu_ && menu) textMenu_->Do(menu->GetMenuID(), item, *this);
}

void CSpellCheckingWaste::ClickSelf(const SMouseDownEvent& event) {
  if ((GetTextAttributes() & kSelectable) == 0) return;
  // A pane that is already the target acts on the click at once, as a contextual click or a plain
  // one. Otherwise the click has to make it the target first, and a contextual click gets no menu.
  if (IsTarget()) {
    FocusDraw();
    if (IsContextualMenuClick(event)) {
      ContextualMenuInsertionPoint(event);
      DoContextualMenu(event);
    } else {
      SetInsertionPoint(event);
    }
    return;
  }
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  // The click is dropped unless an end of the selection is in view. For a caret both ends are the
  // same, so the second test is left out.
  if (!CursorInView(start) && (start == end || !CursorInView(end))) return;
  // With outline highlighting on, a click in the selection just makes the pane the target, so the
  // selection is not lost to a new caret.
  if (FeatureFlag(TextFeature::kOutlineHilite, TextFeature::kTest) != 0 && IsInSelection(event.whereLocal)) {
    SwitchTarget(this);
    return;
  }
  SwitchTarget(this);
  FocusDraw();
  SetInsertionPoint(event);
}

void CSpellCheckingWaste::SetInsertionPoint(const SMouseDownEvent& event) {
  DoClick(event);
  // The click can move the selection, so the image is fitted and the scroll checked after it.
  AdjustImageToText();
  CheckScroll();
}

void CSpellCheckingWaste::DoClick(const SMouseDownEvent& event) {
  // A press on the selection that moves drags the selection instead.
  if (DragFromSelection(event)) return;
  WText::Click(event.whereLocal, event.record.modifiers, event.record.desktopWhen);
  UpdateFontWindow();
}
