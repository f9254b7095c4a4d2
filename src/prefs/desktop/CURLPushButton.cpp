/*
 * Draws a text button that stands for an address, tracks clicks on it and lets its address be
 * dragged out as text. A plain click highlights the button while the pointer is inside and
 * broadcasts the value message on release; a click with Shift starts a drag instead, where
 * dragging is on. ShowHilited keeps the state that DrawSelf reads, and the button itself opens
 * nothing: whoever receives the message does.
 */
#include "prefs/desktop/CURLPushButton.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

#include "foundation/drawing/DC.h"
#include "foundation/seams/SMenu.h"
#include "foundation/seams/SMouse.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/commanders/URegistrar.h"
#include "platform/MimeFlavors.h"
#include "platform/QuartzDC.h"
#include "prefs/desktop/StQDAntiAliasing.h"
#include "prefs/desktop/TextTraits.h"

namespace {

// Each channel halfway to white, as an inactive button shows its colours.
PColor Faded(const PColor& color) {
  // A channel of 0 becomes 32767 and one of 65535 stays as it is. The UL makes the sum wider than
  // 16 bits, so it cannot wrap.
  return PColor((color.Red() + 65535UL) / 2, (color.Green() + 65535UL) / 2,
                (color.Blue() + 65535UL) / 2);
}

// The standard cursors by number; the program's own cursors show as the link
// pointer.
Qt::CursorShape CursorFor(ResIDT cursorID) {
  switch (cursorID) {
    case 0:
      return Qt::ArrowCursor;
    case 1:
      return Qt::IBeamCursor;
    case 2:
    case 3:
      return Qt::CrossCursor;
    case 4:
      return Qt::WaitCursor;
    default:
      return Qt::PointingHandCursor;
  }
}

FRect AsFRect(const SRect& rect) {
  return FRect{double(rect.Left()), double(rect.Top()), double(rect.Width()),
               double(rect.Height())};
}

}  // namespace

CURLPushButton::CURLPushButton(const SPaneInfo& info)
    : CURLPushButton(info, msg_Nothing, Fields()) {}

CURLPushButton::CURLPushButton(const SPaneInfo& info, MessageT valueMessage, Fields fields)
    : LControl(info, nullptr, valueMessage, 0, 0, 0), fields_(std::move(fields)) {
  // The setters pass their text through MenuText as well, so the fields hold one form however they
  // were set.
  fields_.title = SMenu::MenuText(fields_.title);
  fields_.url = SMenu::MenuText(fields_.url);
}

void CURLPushButton::RegisterClass() {
  URegistrar::RegisterClass<CURLPushButton>(class_ID);
}

std::string CURLPushButton::GetDescriptor() const {
  return fields_.title;
}

void CURLPushButton::SetDescriptor(const std::string& title) {
  fields_.title = SMenu::MenuText(title);
  Refresh();
}

std::string CURLPushButton::GetURL() const {
  // A button without an address of its own uses its title as the address.
  return fields_.url.empty() ? fields_.title : fields_.url;
}

void CURLPushButton::SetURL(const std::string& url) {
  fields_.url = SMenu::MenuText(url);
}

std::string CURLPushButton::DragText() const {
  const std::string url = GetURL();
  // Enclosing angle brackets are dropped, so "<abc>" is dragged as "abc"; a bare "<>" has only two
  // characters and stays whole.
  if (url.size() > 2 && url.front() == '<' && url.back() == '>') {
    return url.substr(1, url.size() - 2);
  }
  return url;
}

void CURLPushButton::SimulateHotSpotClick(std::int16_t) {
  if (IsEnabled()) BroadcastValueMessage();
}

// A highlighted button shows in one of three ways, tried in this order: its highlight text traits,
// its highlight colour, or inversion of what was drawn.
void CURLPushButton::DrawSelf() {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  const StQDAntiAliasing antiAliasing(true);
  const SRect frame = LocalFrame(this);
  const TextTraits* hiliteTraits =
      hilited_ ? TextTraits::Find(fields_.hiliteTextTraitsID) : nullptr;
  const bool inHiliteColor = hilited_ && hiliteTraits == nullptr && fields_.useHiliteColor;
  const TextTraits* traits =
      hiliteTraits != nullptr ? hiliteTraits : TextTraits::Find(fields_.textTraitsID);
  // Default traits stand in when the number finds none, so the title is still drawn.
  const TextTraits look = traits != nullptr ? *traits : TextTraits();

  TextBoxStyle style = look.style;
  PColor color = inHiliteColor ? PColor(fields_.hiliteColor) : style.color.value_or(PColor());
  style.color = IsActive() ? color : Faded(color);
  if (hiliteTraits != nullptr || inHiliteColor) frame.Erase(dc.get());

  FRect box = AsFRect(frame);
  dc->DrawTextBox(fields_.title, box, look.BoxJustification(), false, &style);
  if (hilited_ && hiliteTraits == nullptr && !inHiliteColor) {
    // Inverted: every pixel of the button turned to its opposite colour.
    dc->Save();
    // The difference with white is one minus each channel, so 0.2 becomes 0.8. Save and Restore
    // keep the blend mode from reaching later drawing.
    dc->BlendMode(DC::Blending::kDifference);
    dc->SetRGBFillColor(1, 1, 1, 1);
    dc->FillRect(AsFRect(frame));
    dc->Restore();
  }
}

void CURLPushButton::ClickSelf(const SMouseDownEvent& event) {
  if (event.record.Has(EventRecord::kShiftKey) && doDragAndDrop_) {
    auto data = std::make_unique<QMimeData>();
    MimeFlavors::Add(*data, "TEXT", DragText());
    DragData(std::move(data));
    return;
  }
  // Letting go outside the button cancels the click.
  if (TrackInside()) BroadcastValueMessage();
}

void CURLPushButton::AdjustMouseSelf(SPoint, const EventRecord& event) {
  const bool dragging = event.Has(EventRecord::kShiftKey) && doDragAndDrop_;
  GetWidget()->setCursor(dragging ? Qt::ArrowCursor : CursorFor(fields_.cursorID));
}

void CURLPushButton::DragData(std::unique_ptr<QMimeData> data) {
  auto* drag = new QDrag(GetWidget());
  // The drag takes ownership of the data, hence the release, and Qt deletes the drag object itself
  // after exec.
  drag->setMimeData(data.release());
  drag->exec(Qt::CopyAction);
}

bool CURLPushButton::TrackInside() {
  // The mouse is read in this pane's local coordinates while it is clicked.
  const SRect frame = LocalFrame(this);
  // IsDown fills this in, and the position left by its last call decides the result.
  SPoint where;
  ShowHilited(true);
  while (SMouse::IsDown(where)) ShowHilited(frame.PtInRect(where));
  ShowHilited(false);
  return frame.PtInRect(where);
}

void CURLPushButton::ShowHilited(bool hilited) {
  // Tracking calls this on every pass, so an unchanged state must not redraw.
  if (hilited == hilited_) return;
  hilited_ = hilited;
  Refresh();
  // TrackInside stays in its loop while the button is held, so the change is pushed out here at
  // once.
  UpdatePort();
}
