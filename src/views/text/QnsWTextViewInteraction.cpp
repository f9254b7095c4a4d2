// How the note text pane answers the user directly: its key filter, clicks
// (editing, the grabber hand, movies, links, resize handles, plain words), the
// cursor, its idle work and its drawing.
#include <QCursor>
#include <QPainter>
#include <QWidget>

#include "foundation/seams/SMouse.h"
#include "framework/panes/PaneDrawing.h"
#include "foundation/text/UnicodeString.h"
#include "framework/panes/SMouseDownEvent.h"
#include "model/links/Link.h"
#include "model/links/LinkBrowser.h"
#include "platform/QuartzDC.h"
#include "prefs/preferences/Prefs.h"
#include "views/HypertextView.h"
#include "views/TextPolicy.h"
#include "views/text/LinkPainter.h"
#include "views/text/MacTextDisplay.h"
#include "views/text/MovieObjects.h"
#include "views/text/QnsWTextView.h"
#include "views/text/TextLinkHighlighter.h"
#include "views/text/TextPaneLinks.h"

namespace {

using Modifiers = std::uint16_t;
constexpr Modifiers kCommand = EventRecord::kCommandKey;
constexpr Modifiers kOption = EventRecord::kOptionKey;

// The control characters the engine handles itself.
bool PassesControl(char16_t c) {
  switch (c) {
    case EventRecord::kReturnChar:
    case EventRecord::kLeftArrowChar:
    case EventRecord::kRightArrowChar:
    case EventRecord::kUpArrowChar:
    case EventRecord::kDownArrowChar:
    case EventRecord::kPageUpChar:
    case EventRecord::kPageDownChar:
    case EventRecord::kHomeChar:
    case EventRecord::kEndChar:
    case EventRecord::kEscapeChar:
    case EventRecord::kTabChar:
    case EventRecord::kBackspaceChar:
      return true;
    default:
      return false;
  }
}

// A value not listed here, the arrow included, gives the arrow.
Qt::CursorShape ShapeFor(int cursor) {
  switch (cursor) {
    case QnsWTextView::kOpenHandCursor: return Qt::OpenHandCursor;
    case QnsWTextView::kGrabbingHandCursor: return Qt::ClosedHandCursor;
    case QnsWTextView::kLinkCursor: return Qt::PointingHandCursor;
    case QnsWTextView::kCrossCursor: return Qt::CrossCursor;
    case QnsWTextView::kTextCursor: return Qt::IBeamCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

// Shift and Control are not looked at, so Option-Shift still drags the image. This test and the
// two below exclude one another: a given set of modifiers satisfies one of them at most.
bool QnsWTextView::GrabbyHandKeys(std::uint16_t modifiers) {
  return (modifiers & kOption) != 0 && (modifiers & kCommand) == 0;
}

bool QnsWTextView::CmdOptionKeys(std::uint16_t modifiers) {
  return (modifiers & kOption) != 0 && (modifiers & kCommand) != 0;
}

bool QnsWTextView::CmdKeyOnly(std::uint16_t modifiers) {
  return (modifiers & kCommand) != 0 && (modifiers & kOption) == 0;
}

// ---- keys

bool QnsWTextView::QnsWTextFilter(const std::u16string& keyText, std::uint16_t modifiers,
                                  TextEngine* engine) {
  // The answer is true when the key ends here and false when it goes on to the engine; an empty
  // key text is passed on.
  if (keyText.empty()) return false;
  // The engine holds its pane as a WText. The cast from there down is checked at run time, so an
  // engine whose pane is of another kind gives null and keeps its key.
  auto* pane = dynamic_cast<QnsWTextView*>(static_cast<WText*>(engine->GetInfo(TextInfo::kRefCon)));
  if (pane == nullptr) return false;
  const char16_t c = keyText[0];
  // Shift is masked out before the comparison, so Option-Tab and Shift-Option-Tab both switch
  // panes, while Command or Control held as well makes the test fail.
  if (c == EventRecord::kTabChar && (modifiers & ~EventRecord::kShiftKey) == kOption) {
    pane->DoSwitchPanes();
    return true;
  }
  // Enter is caught before the control characters are sorted because PassesControl does not list
  // it: below, it would only be swallowed.
  if (c == EventRecord::kEnterChar) {
    pane->DoEnterKey();
    return true;
  }
  // A typed character only sets a flag here; SpendTime turns it into one command update, however
  // many keys came in between.
  if (c > 31) {
    pane->typed_ = true;
    pane->UpdateFontWindow();
    pane->CheckScroll();
    return false;
  }
  // Unlike typed text, a control character refreshes the commands at once. Plain Backspace then
  // answers false and reaches the engine; Control-Backspace answers true and stops here.
  SetUpdateCommandStatus(true);
  // With the Control key a control character is a command key, whatever key
  // shares its code.
  return (modifiers & EventRecord::kControlKey) != 0 || !PassesControl(c);
}

bool QnsWTextView::HandleKeyPress(const EventRecord& event) {
  // The text pane hands control characters it does not type up the chain;
  // the filter has the first word on those.
  const char32_t c = event.character;
  // Return and Tab are left out because the pane types them, so they take the ordinary path below.
  const bool control = c < 32 && c != EventRecord::kReturnChar && c != EventRecord::kTabChar;
  if (control && (event.modifiers & kCommand) == 0 &&
      FeatureFlag(TextFeature::kReadOnly, TextFeature::kTest) == 0) {
    // Only values below 32 get here, so narrowing to 16 bits loses nothing.
    const std::u16string text(1, char16_t(c));
    if (QnsWTextFilter(text, event.modifiers, GetWEHandle())) return true;
  }
  return CSpellCheckingWaste::HandleKeyPress(event);
}

// ---- clicks

void QnsWTextView::ClickSelf(const SMouseDownEvent& event) {
  const Modifiers modifiers = event.record.modifiers;
  // The order of the tests decides who gets the click: Option drags the image even over a link or
  // movie, and Command goes to the base class before links are looked at.
  if (GrabbyHandKeys(modifiers)) {
    GrabbyHand(event.whereLocal);
    return;
  }
  if (CmdKeyOnly(modifiers)) {
    CSpellCheckingWaste::ClickSelf(event);
    return;
  }
  // A movie under the click plays or pauses: in editable text after the
  // ordinary click, in read-only text instead of it.
  const std::int32_t movie = framesShown_ ? -1 : MovieAt(event.whereLocal);
  // The movie's offset was found before the base class handles the click, since that click may
  // move the selection. With the frames shown, editable text skips this branch and its links can
  // be chosen.
  if (!framesShown_ && editable_) {
    CSpellCheckingWaste::ClickSelf(event);
    if (movie >= 0) movies_->Click(GetWEHandle()->GetObjectData(movie));
    return;
  }
  if (movie >= 0) {
    movies_->Click(GetWEHandle()->GetObjectData(movie));
    return;
  }
  // The base class has not seen this click, so the pane has to make itself the target.
  if (!IsTarget()) SwitchTarget(this);
  ChooseLink(event.whereLocal);
}

void QnsWTextView::DoClick(const SMouseDownEvent& event) {
  CSpellCheckingWaste::DoClick(event);
}

void QnsWTextView::ChooseLink(SPoint point) {
  // Handles are tried first, and only in editable text with its frames shown; then graphic links,
  // then text links, and last the plain word under the point.
  if (CanEdit() && framesShown_) {
    const LinkHit hit = links_->ResizeHandleAt(point);
    if (!hit.IsEmpty()) {
      ClickOnResizeHandle(hit, point);
      return;
    }
  }
  const LinkBundle graphic = links_->GraphicLinksAt(point, links_->GetLinks());
  if (!graphic.empty()) {
    ClickOnGraphicLink(graphic);
    return;
  }
  const std::int32_t offset = TextOffset(point);
  if (Link* link = links_->FindTextLinkAt(offset)) {
    ClickOnTextLink(link, offset);
    return;
  }
  ClickOnAWord(offset);
}

void QnsWTextView::ClickOnTextLink(Link* link, std::int32_t offset) {
  if (!TrackLink(link)) return;
  // Listeners get the address of this copy, which lives only until the broadcast returns. They
  // receive the offset, not the link, whereas a graphic link is sent as the link itself.
  std::int32_t at = offset;
  BroadcastMessage(msg_FollowTextLink, &at);
  Recolor();
}

void QnsWTextView::ClickOnGraphicLink(const LinkBundle& links) {
  // The first link stands for the whole bundle while the mouse is tracked; Browse then picks among
  // them all, and a null choice sends no message.
  if (links.empty() || !TrackLink(links[0])) return;
  Link* chosen = LinkBrowser::Browse(links);
  if (chosen != nullptr) BroadcastMessage(msg_FollowLink, chosen);
  Recolor();
}

void QnsWTextView::Recolor() {
  // Colours are hidden and shown again only where the pane stays open after a link is followed and
  // always colours its links.
  const Prefs* prefs = viewer_ != nullptr ? viewer_->GetPreferences() : nullptr;
  if (prefs == nullptr || !prefs->keepWindowsOpen || !AlwaysShowsLinks()) return;
  painter_->HideColoredTextLinks();
  painter_->ShowColoredTextLinks();
}

void QnsWTextView::ClickOnAWord(std::int32_t offset) {
  std::string word;
  FindWordAt(offset, word, false);
  // The message waits for the button to come up, so the word is followed on release.
  while (SMouse::IsDown()) {
  }
  BroadcastMessage(msg_FollowWord, &word);
}

void QnsWTextView::ClickOnResizeHandle(const LinkHit& hit, SPoint point) {
  TextLinkHighlighter(display_.get()).TrackResizeHandle(hit.link, hit.handle, point);
}

bool QnsWTextView::TrackLink(Link* link) {
  // Focus comes before tracking because the highlighter draws in this pane.
  FocusDraw();
  return TextLinkHighlighter(display_.get()).TrackLink(link);
}

void QnsWTextView::GrabbyHand(SPoint start) {
  SetCursor(kGrabbingHandCursor);
  // The mouse is followed in port coordinates, which do not move as the
  // image scrolls under it.
  SPoint last = start;
  LocalToPortPoint(last);
  SPoint where;
  while (SMouse::IsDown(where)) {
    // The step is the old position less the new: moving from h 100 to h 90 asks for a scroll of
    // 10. Updating last afterwards makes each pass count only the newest movement.
    ScrollPinnedImageBy(last.h - where.h, last.v - where.v, true);
    last = where;
  }
}

bool QnsWTextView::UrlAt(SPoint point) {
  std::string word;
  FindWordAt(TextOffset(point), word, true);
  // A word counts as an address only if it holds a scheme separator, so "mailto:" alone does not.
  return word.find("://") != std::string::npos;
}

bool QnsWTextView::IsResizeHandle(SPoint point) {
  return !links_->ResizeHandleAt(point).IsEmpty();
}

std::int32_t QnsWTextView::MovieAt(SPoint where) {
  if (movies_ == nullptr || GetWEHandleOrNull() == nullptr) return -1;
  // The offset nearest the point lies after an object clicked on its right half.
  const std::int32_t offset = TextOffset(where);
  // If an object at offset 5 is clicked on its right half, TextOffset gives 6, and the second try
  // finds the object at 5.
  for (const std::int32_t at : {offset, offset - 1}) {
    // The frame test rejects a point that is merely nearest to the movie, such as one in the blank
    // space beside it.
    if (at >= 0 && GetWEHandle()->GetObjectType(at) == TextObjectType::kMovie &&
        GetWEHandle()->GetObjectFrame(at).PtInRect(where))
      return at;
  }
  return -1;
}

// ---- the cursor

void QnsWTextView::AdjustMouseSelf(SPoint portPoint, const EventRecord& event) {
  SPoint point = portPoint;
  PortToLocalPoint(point);
  // The order follows ClickSelf, so the cursor foretells the click. Holding Command in editable
  // text passes over the text cursor and lets handles, links and addresses show theirs.
  if (GrabbyHandKeys(event.modifiers)) {
    SetCursor(kOpenHandCursor);
  } else if (editable_ && !framesShown_ && (event.modifiers & kCommand) == 0) {
    SetCursor(kTextCursor);
  } else if (IsResizeHandle(point)) {
    SetCursor(kCrossCursor);
  } else if (links_->LinkHitBy(point) || UrlAt(point)) {
    SetCursor(kLinkCursor);
  } else {
    SetCursor(kArrowCursor);
  }
}

void QnsWTextView::SetCursor(int cursor) {
  cursor_ = cursor;
  if (QWidget* widget = GetWidget()) widget->setCursor(ShapeFor(cursor));
}

// ---- focus and idle work

void QnsWTextView::DontBeTarget() {
  StopIdling();
  CSpellCheckingWaste::DontBeTarget();
}

void QnsWTextView::ActivateSelf() {
  // The colours go on after the base class has activated; DeactivateSelf mirrors this and takes
  // them off before the base class runs.
  CSpellCheckingWaste::ActivateSelf();
  if (AlwaysShowsLinks()) painter_->ShowColoredTextLinks();
}

void QnsWTextView::DeactivateSelf() {
  if (AlwaysShowsLinks()) painter_->HideColoredTextLinks();
  CSpellCheckingWaste::DeactivateSelf();
}

void QnsWTextView::SpendTime(const EventRecord& event) {
  CSpellCheckingWaste::SpendTime(event);
  // The base class gets its time in any case, but the flags wait until the pane is the target
  // again.
  if (!IsTarget()) return;
  if (CheckingSpelling()) CheckSpellingIfNeeded();
  if (typed_) {
    typed_ = false;
    SetUpdateCommandStatus(true);
  }
  // Edited sets this flag, so a burst of edits costs one word count per idle pass.
  if (edited_) {
    edited_ = false;
    if (viewer_ != nullptr) viewer_->UpdateWordCount();
  }
  // The frames follow the keys: they appear at the first idle pass with Command and Option down
  // and go at the first one without.
  ShowFrames(CmdOptionKeys(event.modifiers));
}

void QnsWTextView::ShowFrames(bool shown) {
  // SpendTime calls this on each pass as target, so an unchanged state must cost nothing.
  if (shown == framesShown_) return;
  framesShown_ = shown;
  if (shown) {
    FeatureFlag(TextFeature::kInhibitRedraw, TextFeature::kSet);
    FocusDraw();
    TextLinkHighlighter(display_.get()).HighlightLinks(links_->GetLinks());
    Refresh();
    return;
  }
  FeatureFlag(TextFeature::kInhibitRedraw, TextFeature::kClear);
  // Highlighting coloured the links for the frames; the colours stay only where the pane always
  // shows them.
  if (!AlwaysShowsLinks()) painter_->HideColoredTextLinks();
  Refresh();
}

// ---- drawing

void QnsWTextView::DrawSelf() {
  QPainter* painter = PainterBeingDrawnWith();
  // Without a note the pane is a flat grey field and the engine draws nothing.
  if (Viewing() == nullptr) {
    if (painter != nullptr) {
      SRect frame;
      CalcLocalFrameRect(frame);
      painter->fillRect(QRect(frame.Left(), frame.Top(), frame.Width(), frame.Height()),
                        QColor::fromRgba64(0xC000, 0xC000, 0xC000, 0xFFFF));
    }
    return;
  }
  // The marks are kept up to date where the spelling, the search or the text
  // changes: drawing only shows them, and never asks to be drawn again.
  CSpellCheckingWaste::DrawSelf();
  if (painter == nullptr || !(framesShown_ || CmdOptionKeys(EventRecord::Null().modifiers))) return;
  // The highlighter holds a bare pointer to this context, so the context is declared first and
  // destroyed last.
  std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  TextLinkHighlighter highlighter(display_.get(), dc.get());
  highlighter.RevealLinkFrames(links_->GetLinks());
}
