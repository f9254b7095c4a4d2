/*
 * Joins a text engine to a framework pane. Events arrive through the pane overrides, go to the
 * engine through the WText base, and most paths that can move or resize text end in CheckScroll
 * and AdjustImageToText, which carry the engine's scroll offset and text height over to the image.
 * The engine exists only after InitTextView has run, so overrides that can be called earlier test
 * IsLive first. Edits broadcast through UserChangedText, and menu state is marked stale only where
 * an item could change.
 */
#include "views/text/WTextView.h"

#include <QCursor>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPainter>
#include <QWidget>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/drawing/SFont.h"
#include "foundation/seams/SMouse.h"
#include "framework/commanders/StringLists.h"
#include "framework/menus/LMenu.h"
#include "framework/panes/LScrollerView.h"
#include "prefs/desktop/TextTraits.h"
#include "views/text/InputMethodFilter.h"
#include "views/text/TypingHold.h"

namespace {

constexpr std::uint32_t kAlwaysOn = 0x9;
constexpr std::int32_t kDefaultImageWidth = 4000;
constexpr std::int32_t kAllText = 0x7FFFFFFF;
constexpr std::int16_t kUnknownFont = 1024;

// The length is written even for an empty flavour, which then takes four zero bytes, so a reader
// can tell the flavours apart by their position.
void AppendFlavor(std::string& out, const std::string& bytes) {
  const auto length = std::uint32_t(bytes.size());
  out.append(reinterpret_cast<const char*>(&length), 4);
  out += bytes;
}

}  // namespace

// Only stores the settings. The engine and the input method filter are made later, from
// FinishCreateSelf, where a subclass's override of InitTextView can take effect.
WTextView::WTextView(const SPaneInfo& info, const SViewInfo& viewInfo, const STextViewInfo& textInfo,
                     LCommander* superCommander)
    : LView(info, viewInfo),
      LCommander(superCommander),
      textAttributes_(textInfo.textAttributes),
      textTraitsID_(textInfo.textTraitsID),
      initialTextID_(textInfo.initialTextID),
      engineFlags_(textInfo.engineFlags),
      storedImageWidth_(viewInfo.imageWidth),
      backColor_(textInfo.background) {}

WTextView::~WTextView() { TypingHold::Forget(*this); }

// ---- creation

void WTextView::FinishCreateSelf() {
  // The engine has to come first, since the flags, rectangles and style below are all set on it.
  InitTextView();
  FeatureFlag(TextFeature::kInhibitRecal, TextFeature::kClear);
  AlignWasteViewRects();
  // Set after the first layout in AlignWasteViewRects, so that applying the traits and loading
  // text do not each cause a layout of their own.
  StFeatureFlag recal(this, TextFeature::kInhibitRecal, TextFeature::kSet);
  InitTextTraits();
  InitLoadText();
  TakeDrops();
}

void WTextView::InitTextView() {
  SRect frame;
  CalcLocalFrameRect(frame);
  // Wrapped text is as wide as the frame. Otherwise the stored width counts: 600 stays 600, while
  // 0 or a negative width becomes 4000.
  const std::int32_t width = (textAttributes_ & kWordWrap) != 0 ? frame.Width()
                             : storedImageWidth_ < 1          ? kDefaultImageWidth
                                                              : storedImageWidth_;
  LView::ResizeImageTo(width, frame.Height(), false);
  const SRect image(0, 0, width, frame.Height());
  // The default flags 0xDC5 combined with 0x9 give 0xDCD: bit 0 was already set and bit 3 is
  // added.
  SetWEHandle(std::make_unique<TextEngine>(image, frame, engineFlags_ | kAlwaysOn));
  // The cast to WText matters. With several bases the WText part may lie at another address than
  // the pane, and Redraw turns the untyped pointer back into exactly a WText.
  SetInfo(TextInfo::kRefCon, static_cast<WText*>(this));
  SetInfo(TextInfo::kRedraw, reinterpret_cast<void*>(&WTextView::Redraw));
  GetWEHandle()->SetBackColor(backColor_);
  inputMethod_ = std::make_unique<InputMethodFilter>(this);
}

void WTextView::InitTextTraits() {
  TextStyleRecord style;
  std::int16_t alignment = 0;
  if (const TextTraits* traits = TextTraits::Find(textTraitsID_)) {
    // Missing traits get a stand-by value one by one: no font name gives kUnknownFont, and a size
    // of 0 or less gives 12. The face is a sum of bits, so bold with underline is 1 + 4 = 5.
    style.font = std::int16_t(traits->style.font.empty() ? kUnknownFont : SFont(traits->style.font).Get());
    style.size = std::int16_t(traits->style.size > 0 ? traits->style.size : 12);
    style.face = std::uint8_t((traits->style.bold ? 1 : 0) | (traits->style.italic ? 2 : 0) |
                              (traits->style.underline ? 4 : 0));
    if (traits->style.color) style.color = traits->style.color->Channels();
    alignment = std::int16_t(traits->justification == TextTraits::kLeftJustification ? 0 : traits->justification);
  } else {
    // Without traits only the font is set here; size, face and colour keep the defaults of
    // TextStyleRecord, yet all four are applied below.
    style.font = kUnknownFont;
  }
  SetStyle(TextStyleMode::kFont | TextStyleMode::kFace | TextStyleMode::kSize | TextStyleMode::kColor, style);
  SetAlignment(alignment);
}

// ---- geometry

void WTextView::AlignWasteViewRects() {
  SRect frame;
  CalcLocalFrameRect(frame);
  const SDimension32 image = GetImageSize();
  SetViewRect(frame);
  SetDestRect(SRect(0, 0, image.width, image.height));
  // Wrapped lines depend on the destination width, which may just have changed, so they are broken
  // again. Unwrapped lines do not depend on it.
  if ((textAttributes_ & kWordWrap) != 0) CalText();
}

// Takes the image size from the engine's destination rectangle, the reverse of
// AlignWasteViewRects. Height is kept at 1 or more, so empty text never gives an image without
// height, and an unchanged size causes no resize or redraw.
void WTextView::AdjustImageToText() {
  SRect dest;
  GetDestRect(dest);
  const SDimension32 image = GetImageSize();
  const std::int32_t height = std::max(dest.Height(), 1);
  if (image.width != dest.Width() || image.height != height) LView::ResizeImageTo(dest.Width(), height, true);
}

// A destination corner away from (0, 0) is the distance the engine has scrolled. With its top at
// -40, the image scrolls by +40, the destination goes back to 0 and the report carries -40. The
// LView version is called by name because this class's ScrollImageBy scrolls the engine and calls
// back here.
void WTextView::CheckScroll() {
  SRect dest;
  GetDestRect(dest);
  const std::int32_t dh = dest.Left();
  const std::int32_t dv = dest.Top();
  if (dh == 0 && dv == 0) return;
  // The text moved inside the engine: the image follows, and the text is put
  // back at the image's origin.
  LView::ScrollImageBy(-dh, -dv, false);
  dest.Offset(-dh, -dv);
  SetDestRect(dest);
  // Local coordinates belong to the image, so scrolling it has changed where the frame lies in
  // them, and the view rectangle must be taken anew.
  SRect frame;
  CalcLocalFrameRect(frame);
  SetViewRect(frame);
  ScrolledImageReport(dh, dv);
}

// The distances are not used here: the visible subpanes and the pane are repainted whole, and the
// super view is told, so that it can react to the new image position.
void WTextView::ScrolledImageReport(std::int32_t dh, std::int32_t dv) {
  for (LPane* sub : GetSubPanes()) {
    if (sub->IsVisible()) sub->Refresh();
  }
  Refresh();
  if (GetSuperView() != nullptr) GetSuperView()->SubImageChanged(this);
}

// Sends a scroll through the engine instead of moving the image directly. The signs flip because
// moving the image position down by 40 means moving the text up by 40; CheckScroll then turns the
// engine's offset into the image scroll. Before the engine exists, the plain view scroll is used.
void WTextView::ScrollImageBy(std::int32_t dh, std::int32_t dv, bool refresh) {
  if (!TextEngine::IsLive(GetWEHandleOrNull())) {
    LView::ScrollImageBy(dh, dv, refresh);
    return;
  }
  // With refresh, kTest leaves the flag as it is; without it, the engine's own redrawing is held
  // back during the scroll.
  StFeatureFlag redraw(this, TextFeature::kInhibitRedraw, refresh ? TextFeature::kTest : TextFeature::kSet);
  WText::Scroll(-dh, -dv);
  CheckScroll();
}

void WTextView::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  LView::ResizeFrameBy(dWidth, dHeight, false);
  if (!TextEngine::IsLive(GetWEHandleOrNull())) return;
  const bool wrap = (textAttributes_ & kWordWrap) != 0;
  // The image must have the new width before AlignWasteViewRects copies it into the destination
  // rectangle, or the lines would wrap at the old width.
  if (wrap) LView::ResizeImageTo(GetFrame().Width(), GetImageSize().height, false);
  std::int32_t topChar = 0;
  if ((textAttributes_ & kKeepTopLine) != 0) {
    SRect view;
    GetViewRect(view);
    std::int16_t edge = 0;
    // The character at the top is looked up while the old layout still stands; after the new wrap
    // the same point may lie on another character.
    topChar = GetOffset(view.TopLeft(), edge);
  }
  AlignWasteViewRects();
  AdjustImageToText();
  if ((textAttributes_ & kKeepTopLine) != 0) {
    SPoint point;
    std::int16_t height = 0;
    GetPoint(topChar, 0, point, height);
    SRect view;
    GetViewRect(view);
    // Brings the remembered character back to the top edge. If the view starts at 100 and the
    // character is now at 130, the text moves by -30.
    WText::Scroll(0, view.Top() - point.v);
    CheckScroll();
  } else if (wrap) {
    SelView();
    CheckScroll();
  }
  if (refresh) Refresh();
  // The margins were measured from the old frame, so they are measured again.
  if (scroller_ != nullptr) AdaptToEnclosingScroller();
}

void WTextView::MoveBy(std::int32_t dh, std::int32_t dv, bool refresh) {
  LView::MoveBy(dh, dv, refresh);
  if (TextEngine::IsLive(GetWEHandleOrNull())) AlignWasteViewRects();
}

void WTextView::AdaptToNewSurroundings() {
  LView::AdaptToNewSurroundings();
  AdaptToEnclosingScroller();
}

void WTextView::ReconcileFrameAndImage(bool refresh) {
  LView::ReconcileFrameAndImage(refresh);
  if (!TextEngine::IsLive(GetWEHandleOrNull())) return;
  SRect frame;
  CalcLocalFrameRect(frame);
  // The base may have scrolled the image to fit the frame, which shifts the frame in local
  // coordinates; the engine's view rectangle has to follow before CheckScroll compares anything.
  SetViewRect(frame);
  CheckScroll();
  if (refresh) Refresh();
}

// Finds the nearest scroller at any depth above the pane. Scroller and margins are cleared first,
// so a pane moved out of a scroller keeps no stale pointer or distance.
void WTextView::AdaptToEnclosingScroller() {
  scroller_ = nullptr;
  for (LView* view = GetSuperView(); view != nullptr; view = view->GetSuperView()) {
    if ((scroller_ = dynamic_cast<LScrollerView*>(view)) != nullptr) break;
  }
  hasScroller_ = scroller_ != nullptr;
  horizontalMargin_ = verticalMargin_ = 0;
  if (!hasScroller_ || (textAttributes_ & kInsetInScroller) == 0) return;
  SRect mine, theirs;
  CalcPortFrameRect(mine);
  scroller_->CalcPortFrameRect(theirs);
  const SBooleanRect& bound = GetFrameBinding();
  // A margin is taken only where the pane is bound on both sides and so keeps its distance as the
  // frame resizes. A left edge at 24 in a scroller starting at 20 gives 4.
  if (bound.left && bound.right) horizontalMargin_ = std::int16_t(mine.Left() - theirs.Left());
  if (bound.top && bound.bottom) verticalMargin_ = std::int16_t(mine.Top() - theirs.Top());
}

// ---- drawing

void WTextView::ApplyForeAndBackColors() const { LView::ApplyForeAndBackColors(); }

void WTextView::DrawSelf() {
  QPainter* painter = LPane::PainterBeingDrawnWith();
  if (painter == nullptr || !TextEngine::IsLive(GetWEHandleOrNull())) return;
  // The painter serves this drawing pass only, so the earlier port is put back at the end and the
  // engine does not keep a pointer to a finished painter.
  void* savedPort = GetInfo(TextInfo::kPort);
  SetInfo(TextInfo::kPort, painter);
  SRect frame;
  CalcLocalFrameRect(frame);
  SRect area = frame;
  if (horizontalMargin_ != 0 || verticalMargin_ != 0) {
    // The inset is negative and therefore widens the area: margins of 4 both ways reach 3 further
    // on each side, one short of the scroller's edge.
    area.Inset(-(horizontalMargin_ - 1), -(verticalMargin_ - 1));
  }
  EraseUpdateArea(*painter, area);
  const std::vector<SRect> region{area};
  WText::Update(&region);
  // Drawn after the text, since the erase and the text update would cover it.
  DrawDropHilite(*painter);
  SetInfo(TextInfo::kPort, savedPort);
}

void WTextView::EraseUpdateArea(QPainter& painter, const SRect& area) {
  // The channels already run from 0 to 0xFFFF, which is the range fromRgba64 takes, so no scaling
  // is needed.
  painter.fillRect(QRect(area.Left(), area.Top(), area.Width(), area.Height()),
                   QColor::fromRgba64(backColor_.red, backColor_.green, backColor_.blue, 0xFFFF));
}

void WTextView::SetForeAndBackColor(const RGBColor* fore, const RGBColor* back) {
  if (fore != nullptr) foreColor_ = *fore;
  if (back != nullptr) backColor_ = *back;
  GetWEHandle()->SetBackColor(backColor_);
  Refresh();
}

void WTextView::Redraw(TextEngine* engine) {
  auto* text = static_cast<WText*>(engine->GetInfo(TextInfo::kRefCon));
  // The stored pointer is a WText, so the cast checks that it really belongs to a pane; for other
  // users of the engine nothing happens.
  if (auto* pane = dynamic_cast<WTextView*>(text)) pane->Refresh();
}

// ---- clicks and the mouse

void WTextView::ClickSelf(const SMouseDownEvent& event) {
  if (!Selectable()) return;
  const SPoint where = event.whereLocal;
  if (IsTarget()) {
    if (DragFromSelection(event)) {
      // The drag is over; the selection stays as it was.
    } else if (IsContextualMenuClick(event)) {
      DoContextualMenu(event);
    } else {
      WText::Click(where, event.record.modifiers, event.record.desktopWhen);
      TrackSelection();
    }
    AdjustImageToText();
    CheckScroll();
    return;
  }
  // A press on the selection of a pane that is not the target drags it too.
  DragFromSelection(event);
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  if (!CursorInView(start) && (start == end || !CursorInView(end))) return;
  // With outline highlighting, a press on the existing selection only makes the pane the target.
  // Placing a caret there would lose the selection the user still sees outlined.
  if (FeatureFlag(TextFeature::kOutlineHilite, TextFeature::kTest) != 0 && IsInSelection(where)) {
    SwitchTarget(this);
    return;
  }
  {
    // Automatic scrolling is cleared while the caret is placed, so the text does not move under
    // the mouse during the click.
    StFeatureFlag autoScroll(this, TextFeature::kAutoScroll, TextFeature::kClear);
    std::int16_t edge = 0;
    const std::int32_t offset = GetOffset(where, edge);
    SetTextSelection(offset, offset);
  }
  SwitchTarget(this);
}

// The range the click selected is read once and stays selected throughout. If a double click took
// 10 to 15, the mouse at 22 gives 10 to 22, at 12 it stays 10 to 15, and at 4 it gives 15 back to
// 4, with the fixed end first.
void WTextView::TrackSelection() {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  SPoint where;
  while (SMouse::IsDown(where)) {
    // Converted on every pass, because SetTextSelection may have scrolled the image since the last
    // one.
    PortToLocalPoint(where);
    std::int16_t edge = 0;
    const std::int32_t offset = GetOffset(where, edge);
    if (offset < start) {
      SetTextSelection(end, offset);
    } else {
      SetTextSelection(start, std::max(end, offset));
    }
  }
}

// Answers whether the caret's top point lies within the scroller, in port coordinates since the
// two panes have different local ones. Only an enclosing scroller further up than the direct super
// view is checked; otherwise the answer is true.
bool WTextView::CursorInView(std::int32_t offset) {
  if (scroller_ == nullptr || GetSuperView() == scroller_) return true;
  SPoint point;
  std::int16_t height = 0;
  GetPoint(offset, 0, point, height);
  LocalToPortPoint(point);
  SRect frame;
  scroller_->CalcPortFrameRect(frame);
  return frame.Contains(SRect(point.h, point.v, point.h + 1, point.v + 1));
}

bool WTextView::IsInSelection(SPoint point) {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  if (start == end) return false;
  for (const SRect& rect : GetHiliteRgn(start, end)) {
    if (rect.Contains(SRect(point.h, point.v, point.h + 1, point.v + 1))) return true;
  }
  return false;
}

void WTextView::AdjustMouseSelf(SPoint portPoint, const EventRecord&) {
  SPoint local = portPoint;
  PortToLocalPoint(local);
  if (!WText::AdjustCursor(local)) GetWidget()->setCursor(Qt::IBeamCursor);
}

bool WTextView::IsContextualMenuClick(const SMouseDownEvent& event) {
  return contextualMenu_ != nullptr && event.record.Has(EventRecord::kControlKey);
}

void WTextView::DoContextualMenu(const SMouseDownEvent& event) {
  if (contextualMenu_ == nullptr) return;
  // Runs until the menu closes and gives null when nothing was chosen, which skips the loop. Items
  // are counted from 1.
  QAction* chosen = contextualMenu_->GetQMenu()->exec(QCursor::pos());
  for (int item = 1; chosen != nullptr && item <= contextualMenu_->CountItems(); ++item) {
    if (contextualMenu_->GetItemAction(item) == chosen) DoContextualItem(contextualMenu_, item);
  }
}

// ---- keys

WTextView::KeyClass WTextView::Classify(const EventRecord& event) const {
  const char32_t c = event.character;
  // Relies on the four arrow codes being consecutive, from left to down.
  const bool cursor = c >= EventRecord::kLeftArrowChar && c <= EventRecord::kDownArrowChar;
  // Control with Home or End goes to the text's start or end.
  const bool lineEdge = c == EventRecord::kHomeChar || c == EventRecord::kEndChar;
  // Tested before all the character tests, so a letter pressed with the command key goes up the
  // command chain instead of into the text.
  if (event.Has(EventRecord::kCommandKey)) return cursor || lineEdge ? KeyClass::kCursor : KeyClass::kPassUp;
  if (c == EventRecord::kBackspaceChar) return KeyClass::kDelete;
  if (cursor) return KeyClass::kCursor;
  if (c == EventRecord::kHomeChar || c == EventRecord::kEndChar || c == EventRecord::kPageUpChar ||
      c == EventRecord::kPageDownChar || c == EventRecord::kDeleteChar || c == EventRecord::kFunctionKeyChar) {
    return KeyClass::kExtra;
  }
  // Both are control characters and must be picked out before the next test, which passes
  // everything below 32 up.
  if (c == EventRecord::kReturnChar || c == EventRecord::kTabChar) return KeyClass::kTyped;
  if (c < 32) return KeyClass::kPassUp;
  return KeyClass::kTyped;
}

// The start offset of the style run serves as its identity. Comparing it before and after a cursor
// key shows whether the caret entered another run, where the style items of the menus may differ.
std::int32_t WTextView::RunAtSelection() {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  std::int32_t runStart = 0, runEnd = 0;
  GetRunRange(OffsetToRun(start), runStart, runEnd);
  return runStart;
}

bool WTextView::HasSelection() {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  return start != end;
}

bool WTextView::HandleKeyPress(const EventRecord& event) {
  if (ReadOnly()) return LCommander::HandleKeyPress(event);
  const bool wasEmpty = !HasSelection();
  bool handled = true;
  const KeyClass kind = Classify(event);
  // Lives until the method returns, so Held can still be asked after the key has gone through the
  // engine.
  const TypingHold::Key key(*this, kind == KeyClass::kTyped);
  const bool deletes = kind == KeyClass::kDelete ||
                       (kind == KeyClass::kExtra && event.character == EventRecord::kDeleteChar);
  if (kind == KeyClass::kTyped) {
    // Asked before the key is inserted: only the first key of a typing run changes what Undo
    // offers, so later keys leave the menus alone.
    if (!IsTyping()) SetUpdateCommandStatus(true);
    WText::Key(event.character, event.modifiers);
    UserChangedText();
  } else if (deletes) {
    WText::Key(event.character, event.modifiers);
    UserChangedText();
    // Likewise marks the menus once per run of deletions. Any key that does not delete ends the
    // run, as does input from an input method.
    if (!deletionRun_) {
      deletionRun_ = true;
      SetUpdateCommandStatus(true);
    }
  } else if (kind == KeyClass::kCursor) {
    const std::int32_t before = RunAtSelection();
    WText::Key(event.character, event.modifiers);
    if (RunAtSelection() != before) SetUpdateCommandStatus(true);
  } else if (kind == KeyClass::kExtra) {
    WText::Key(event.character, event.modifiers);
  } else {
    handled = LCommander::HandleKeyPress(event);
  }
  // Equal values mean a change, since one is "was empty" and the other "is not empty". A caret
  // that became a range gives true and true, and the menus are updated for Cut and Copy.
  if (wasEmpty == HasSelection()) SetUpdateCommandStatus(true);
  if (!deletes) deletionRun_ = false;
  if (!key.Held()) FollowText();
  return handled;
}

void WTextView::FollowText() {
  if (IsTarget()) {
    // The scroll is taken over first, so the image is fitted with the destination at the origin.
    // The second check picks up any offset left by the fitting and returns at once when there is
    // none.
    CheckScroll();
    AdjustImageToText();
    CheckScroll();
  }
  UpdateInputMethod();
}

// ---- input methods

void WTextView::TakeInputMethodEvent(QInputMethodEvent& event) {
  if (!Selectable() || !TextEngine::IsLive(GetWEHandleOrNull()) || ReadOnly()) {
    event.ignore();
    return;
  }
  event.accept();
  if (!IsTyping()) SetUpdateCommandStatus(true);
  if (WText::InputMethod(event)) UserChangedText();
  deletionRun_ = false;
  CheckScroll();
  AdjustImageToText();
  CheckScroll();
  UpdateInputMethod();
}

QVariant WTextView::AnswerInputMethodQuery(Qt::InputMethodQuery query) {
  if (!TextEngine::IsLive(GetWEHandleOrNull())) return {};
  // Answered by the pane, because the engine does not know the pane's selectable attribute.
  if (query == Qt::ImEnabled) return Selectable() && !ReadOnly();
  const QVariant answer = WText::InputMethodQuery(query);
  if (query != Qt::ImCursorRectangle) return answer;
  // The widget covers the pane's frame.
  const QRect local = answer.toRect();
  // Goes from image to port to widget coordinates. With the image scrolled by 200 and the frame's
  // top at port 30, a caret at local 250 is at port 80 and at 50 in the widget.
  SPoint port(local.left(), local.top());
  LocalToPortPoint(port);
  SRect frame;
  CalcPortFrameRect(frame);
  return QRect(port.h - frame.Left(), port.v - frame.Top(), local.width(), local.height());
}

void WTextView::UpdateInputMethod() {
  if (GetWidget()->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

// ---- idle, activation

void WTextView::SpendTime(const EventRecord&) {
  // Input (a key, a click) wakes the pane at once; otherwise only the caret's
  // next blink does.
  std::uint32_t sleep = TextEngine::kCaretTicks;
  BlinkCaret(sleep);
  // Restarts the timer with the new wait, but leaves a pane alone that has stopped idling.
  if (IsIdling()) StartIdling(sleep / kTicksPerSecond);
}

void WTextView::BlinkCaret(std::uint32_t& sleep) {
  if (!Selectable() || !TextEngine::IsLive(GetWEHandleOrNull()) || !WText::IsActive()) return;
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  // A range shows no caret, and one scrolled out of the enclosing scroller need not blink.
  if (start != end || !CursorInView(start)) return;
  WText::Idle(sleep);
}

void WTextView::BeTarget() {
  DoActivate();
  SetWakesOnInput(true);
  StartIdling(TextEngine::kCaretTicks / kTicksPerSecond);
  if ((textAttributes_ & kActivateScroller) != 0 && scroller_ != nullptr) scroller_->Activate();
  GetWidget()->setFocus(Qt::OtherFocusReason);
  // The pane may have become editable or read-only since it last had the focus.
  if (GetWidget()->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void WTextView::DontBeTarget() {
  // The composed text is committed while the pane is still active, so no unfinished composition
  // stays behind when the focus goes.
  if (TextEngine::IsLive(GetWEHandleOrNull())) CommitInlineSession();
  DoDeactivate();
  StopIdling();
  if ((textAttributes_ & kActivateScroller) != 0 && scroller_ != nullptr) scroller_->Deactivate();
}

// ---- commands

bool WTextView::EngineCommand(std::int16_t (WText::*operation)()) {
  if (ReadOnly()) return false;
  const std::int16_t result = (this->*operation)();
  if (result != TextError::kNoError && result != TextError::kCannotUndo) throw Failure::OSError(result, "text engine");
  UserChangedText();
  SetUpdateCommandStatus(true);
  return true;
}

bool WTextView::ObeyCommand(CommandT command, void* param) {
  switch (command) {
    case cmd_Undo: EngineCommand(&WText::Undo); break;
    case cmd_Redo: EngineCommand(&WText::Redo); break;
    case cmd_Cut: EngineCommand(&WText::Cut); break;
    case cmd_Paste: EngineCommand(&WText::Paste); break;
    case cmd_PasteUnformatted: EngineCommand(&WText::PasteUnformatted); break;
    case cmd_Copy:
      if (Selectable()) {
        if (const std::int16_t result = Copy(); result != TextError::kNoError) throw Failure::OSError(result, "text engine");
      }
      // Returns early because copying changes neither text nor layout, so the image needs no
      // fitting.
      return true;
    case cmd_Clear: EngineCommand(&WText::Delete); break;
    case cmd_SelectAllEnabled:
      if (!IsEnabled()) return LCommander::ObeyCommand(command, param);
      [[fallthrough]];
    case cmd_SelectAll:
      if (Selectable()) SelectAll();
      break;
    default: return LCommander::ObeyCommand(command, param);
  }
  AdjustImageToText();
  CheckScroll();
  return true;
}

void WTextView::RegisterTexts() {
  // Entry (kind + 1) for each TextUndoKind, from kNone to kObjectChange.
  static const char* const kActions[] = {"",      "",      " Typing", " Cut",  " Paste",
                                         " Clear", " Drag", " Style",  " Ruler", " Typing",
                                         " Typing", " Case Change", " Change"};
  std::vector<std::string> undo{"Can't Undo"}, redo{"Can't Redo"};
  // Starts at 1 since kind 0 already has the "Can't" text, which keeps each text at the position
  // of its kind: kind 3 lands at position 3 as "Undo Cut".
  for (std::size_t kind = 1; kind < std::size(kActions); ++kind) {
    undo.push_back(std::string("Undo") + kActions[kind]);
    redo.push_back(std::string("Redo") + kActions[kind]);
  }
  StringLists::Register(kUndoStrings, std::move(undo));
  StringLists::Register(kRedoStrings, std::move(redo));
}

void WTextView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                                  std::string& name) {
  switch (command) {
    case cmd_Undo:
    case cmd_Redo: {
      enabled = false;
      if (ReadOnly()) return;
      const bool undo = command == cmd_Undo;
      const std::int16_t kind = GetIndUndoInfo(undo ? 1 : -1);
      // The name is set even when the item ends up disabled, so kind 0 shows "Can't Undo" or
      // "Can't Redo".
      name = StringLists::Get(undo ? kUndoStrings : kRedoStrings, kind + 1);
      enabled = kind >= (undo ? 1 : 2);
      return;
    }
    case cmd_Cut:
    case cmd_Clear: enabled = !ReadOnly() && HasSelection(); return;
    case cmd_Copy: enabled = Selectable() && HasSelection(); return;
    case cmd_Paste:
    case cmd_PasteUnformatted: enabled = !ReadOnly() && CanPaste(); return;
    case cmd_SelectAll: enabled = true; return;
    default: LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
  }
}

void WTextView::SelectAll() {
  // Automatic scrolling is cleared so that selecting everything does not carry the view to the end
  // of the text.
  StFeatureFlag autoScroll(this, TextFeature::kAutoScroll, TextFeature::kClear);
  SetTextSelection(0, kAllText);
}

void WTextView::SetTextSelection(std::int32_t start, std::int32_t end) {
  // The mouse and command paths select through this override, so the attribute is enforced here
  // for them as well.
  if (!Selectable()) return;
  WText::SetTextSelection(start, end);
  CheckScroll();
  SetUpdateCommandStatus(true);
}

void WTextView::UserChangedText() {
  BroadcastMessage(msg_StyledTextChanged, this);
}

// The image is fitted before the broadcast, so listeners that measure the pane find the new
// layout.
void WTextView::AESetStyle(std::int16_t mode, const TextStyleRecord& style, bool) {
  SetStyle(mode, style);
  AdjustImageToText();
  CheckScroll();
  UserChangedText();
  SetUpdateCommandStatus(true);
}

void WTextView::AESetRuler(std::int16_t mode, const TextRuler& ruler, bool) {
  SetRuler(mode, ruler);
  AdjustImageToText();
  CheckScroll();
  UserChangedText();
  SetUpdateCommandStatus(true);
}

// ---- what the pane hands out

std::string WTextView::GetSelection() {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  std::string text;
  StreamRange(start, end, TextFlavor::kText, text);
  return text;
}

std::string WTextView::CopyIntoNativeH(std::int32_t start, std::int32_t end) {
  std::string out;
  // The order is part of the format, as no flavour code is written. Text "Hi" starts the result
  // with a length of 2 and its two bytes, followed directly by the length of the styles.
  for (FourCharCode flavor : {TextFlavor::kText, TextFlavor::kStyles, TextFlavor::kSoup, TextFlavor::kParagraphs,
                              TextFlavor::kRulers}) {
    std::string bytes;
    if (const std::int16_t result = StreamRange(start, end, flavor, bytes); result != TextError::kNoError) {
      throw Failure::OSError(result, "text engine");
    }
    AppendFlavor(out, bytes);
  }
  if (out.empty()) throw Failure::Code(kAssertionFailed, "nothing copied");
  return out;
}

// ---- panels and places

void WTextView::CountPanels(std::int32_t& horizontal, std::int32_t& vertical) {
  SRect frame;
  CalcLocalFrameRect(frame);
  // Starts the engine's print session with pages the size of the frame. ScrollToPanel and
  // PrintPanelSelf work on these pages, so panels have to be counted before they are used.
  if (const std::int16_t result = NewWastePrintSession(SRect(0, 0, frame.Width(), frame.Height())); result != 0) {
    throw Failure::OSError(result, "text engine");
  }
  horizontal = 1;
  vertical = CountPrintPages();
}

// Moves nothing; it only tells whether the panel exists.
bool WTextView::ScrollToPanel(std::int32_t horizontal, std::int32_t vertical) {
  return horizontal == 1 && vertical >= 1 && vertical <= CountPrintPages();
}

void WTextView::PrintPanelSelf(std::int32_t vertical, QPainter& painter) {
  SRect frame;
  CalcLocalFrameRect(frame);
  // Panels count from 1 and the engine's pages from 0.
  if (const std::int16_t result = PrintOnePage(vertical - 1, painter, SRect(0, 0, frame.Width(), frame.Height()));
      result != TextError::kNoError) {
    throw Failure::OSError(result, "text engine");
  }
}

// Builds 36 bytes: two rectangles as eight 32-bit values in machine order, each top, left, bottom,
// right, then the scroll position as two 16-bit values with the high byte first. A position of 300
// is 0x012C and is stored as 01 2C.
std::string WTextView::SavePlace() {
  std::string place;
  SRect view, dest;
  GetViewRect(view);
  GetDestRect(dest);
  for (const SRect& rect : {view, dest}) {
    for (std::int32_t value : {rect.Top(), rect.Left(), rect.Bottom(), rect.Right()}) {
      place.append(reinterpret_cast<const char*>(&value), 4);
    }
  }
  const SPoint position = GetScrollPosition();
  for (std::int32_t value : {position.h, position.v}) {
    place.push_back(char((value >> 8) & 0xFF));
    place.push_back(char(value & 0xFF));
  }
  return place;
}

void WTextView::RestorePlace(const std::string& place) {
  // A shorter string cannot hold all the values, so the pane stays as it is; bytes past the 36th
  // are ignored.
  if (place.size() < 36) return;
  DisposeWastePrintSession();
  std::int32_t v[8];
  std::memcpy(v, place.data(), 32);
  // The indexes swap in pairs because SRect takes left before top, while the bytes hold top first.
  SetViewRect(SRect(v[1], v[0], v[3], v[2]));
  SetDestRect(SRect(v[5], v[4], v[7], v[6]));
  const auto at = [&](std::size_t i) {
    // Going through an unsigned byte keeps the low byte from spreading its sign into the high one;
    // the final cast restores negative positions, so FF D8 reads as -40.
    return std::int16_t((std::uint8_t(place[i]) << 8) | std::uint8_t(place[i + 1]));
  };
  LView::ScrollImageTo(at(32), at(34), false);
}
