/*
 * Shows a value as one line of text with an optional arrow, and changes it either through the
 * inherited edit field or through a menu of values. For() sets the note and attribute that the
 * font, the arrow and the menu all depend on. A click goes to the base class for editing unless it
 * hits the arrow or Control is held; then BuildMenu, ChosenValue and the commit message follow in
 * that order.
 */
#include "textwindow/PInPlaceHostView.h"

#include <cmath>
#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/StDC.h"
#include "foundation/seams/SMenu.h"
#include "foundation/text/ArgList.h"
#include "foundation/text/SetList.h"
#include "foundation/text/UnicodeString.h"
#include "framework/panes/PaneDrawing.h"
#include "model/attributes/Attribute.h"
#include "model/notes/Node.h"
#include "platform/QuartzDC.h"
#include "prefs/desktop/ContextualMenu.h"
#include "textwindow/TextWindowMessages.h"

namespace {
constexpr int kSet = 8;
constexpr int kList = 10;
constexpr ResIDT kMenuTextTraits = 135;
constexpr double kArrowHalfAngle = 0.3403392041388939;  // 19.5 degrees
}  // namespace

PInPlaceHostView::PInPlaceHostView(const SPaneInfo& info, LCommander* commander)
    : LInPlaceHostView(info, commander, 0) {
  SetMaxChars(kMaxChars);
}

// Only stores the two pointers, which are not owned; the text shown is set separately. Either may
// be null, and the methods that use them check for it.
void PInPlaceHostView::For(Node* note, const Attribute* attribute) {
  note_ = note;
  attribute_ = attribute;
}

bool PInPlaceHostView::HasWidget() const {
  if (attribute_ == nullptr || !attribute_->IsEditable()) return false;
  const int type = attribute_->GetType();
  return type == 0 || type == 7 || type == kSet || type == kList;
}

SRect PInPlaceHostView::GetWidgetRect() const {
  const SRect frame = LocalFrame(this);
  // The width equals the frame's height, so a frame 100 wide and 20 high has its arrow square from
  // 80 to 100.
  return SRect(frame.Right() - frame.Height(), frame.Top(), frame.Right(), frame.Bottom());
}

std::int32_t PInPlaceHostView::GetSelectionStart() const {
  // Without an open field both ends read 0, the same as a caret at the start.
  return GetEditField() != nullptr ? GetEditField()->SelectionStart() : 0;
}

std::int32_t PInPlaceHostView::GetSelectionEnd() const {
  return GetEditField() != nullptr ? GetEditField()->SelectionEnd() : 0;
}

void PInPlaceHostView::Select(std::int32_t start, std::int32_t end) {
  if (GetEditField() != nullptr) GetEditField()->Select(start, end);
}

void PInPlaceHostView::SetFont(const std::string& font) {
  if (GetEditField() != nullptr) GetEditField()->SetFont(font, kTextPoints);
}

std::string PInPlaceHostView::NameFont() const {
  return note_ != nullptr ? note_->GetString("NameFont") : std::string();
}

void PInPlaceHostView::ChooseFontFor(LInPlaceEditField* field) {
  const std::string font = NameFont();
  // With no font name the field keeps the font it came with.
  if (!font.empty()) field->SetFont(font, kTextPoints);
}

std::vector<std::string> PInPlaceHostView::BuildMenu(SMenu* menu) {
  std::vector<std::string> values;
  if (menu == nullptr || note_ == nullptr || attribute_ == nullptr) return values;
  menu->Clear();
  std::vector<std::string> used;
  note_->BuildValueMenu(menu, attribute_, used);
  // The default goes in front so that the vector runs parallel to the menu without its separator:
  // values[0] is item 1, values[1] is item 3.
  values.push_back(attribute_->GetDefaultValueAsString(note_));
  values.insert(values.end(), used.begin(), used.end());
  return values;
}

void PInPlaceHostView::ChosenValue(const std::string& value) {
  const int type = attribute_ != nullptr ? attribute_->GetType() : 0;
  if (type == kSet) {
    // Works on the current text, so picking a value twice undoes the first pick: choosing "b" with
    // "a;b" showing takes it out.
    SetList items(GetText(), ';');
    items.Toggle(value, ';');
    SetText(items.ToString(";"));
  } else if (type == kList) {
    ArgList items(GetText(), ';');
    if (items.Has(value)) items.Remove(value);
    else items.push_back(value);
    SetText(items.ToString(";"));
  } else {
    SetText(value);
  }
}

void PInPlaceHostView::ClickSelf(const SMouseDownEvent& event) {
  const bool control = (event.record.modifiers & EventRecord::kControlKey) != 0;
  // A Control-click opens the menu from anywhere in the host, even where no arrow is shown.
  if (!((HasWidget() && GetWidgetRect().PtInRect(event.whereLocal)) || control)) {
    LInPlaceHostView::ClickSelf(event);
    return;
  }
  std::unique_ptr<SMenu> menu = SMenu::Create(kValueMenu);
  const std::vector<std::string> values = BuildMenu(menu.get());
  ContextualMenu popUp(menu.get());
  const int item = popUp.Track(event.wherePort, kMenuTextTraits, true);
  // Item 1 is "normal" (the default), item 2 a separator, then the values.
  const std::size_t index = item == 1 ? 0 : std::size_t(item - 2);
  // Item 3 gives index 1, the first value in use. Item 2 would give index 0 too and so is turned
  // down by itself, and an item below 1 means nothing was chosen. The size check also covers the
  // empty list that BuildMenu answers when the note or attribute is missing.
  if (item < 1 || item == 2 || index >= values.size()) return;
  ChosenValue(values[index]);
  // The text is already replaced here; the field is closed before listeners are told, so they find
  // the host no longer editing.
  EndEditing();
  BroadcastMessage(msg_ValueCommitted, this);
}

void PInPlaceHostView::DrawSelf() {
  // An open field lies over the host and draws the text itself.
  if (IsEditing()) return;
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  SRect area = LocalFrame(this);
  // The text area ends where the arrow square begins, and the clip keeps a long value from running
  // under the arrow.
  if (HasWidget()) area.SetRight(GetWidgetRect().Left());
  area.Inset(1, 0);
  area.Clip(dc.get());
  const std::string font = NameFont();
  dc->SetFont(font.empty() ? std::string("Lucida Grande") : font, kTextPoints);
  dc->SetRGBFillColor(0, 0, 0, 1);
  area.DrawLine(dc.get(), UnicodeString(GetText(), true), 0);
  if (HasWidget()) DrawWidget(GetWidgetRect());
}

void PInPlaceHostView::DrawWidget(const SRect& rect) {
  SRect square = rect;
  square.Inset(4, 4);
  // Width and length are made odd. A 20 by 20 square shrinks to 12 by 12, then both become 13: the
  // tip sits 6.5 from the left, and the upper corners lie 13 * tan(19.5 degrees), about 4.6, to
  // either side of it.
  if (square.Width() % 2 == 0) square.SetRight(square.Right() + 1);
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  StDrawingState state(dc.get());
  const PColor grey = PColor::Gray(12);
  dc->SetRGBFillColor(grey.Red() / 65535.0, grey.Green() / 65535.0, grey.Blue() / 65535.0, 1);
  int length = square.Height();
  if (length % 2 == 0) ++length;
  const double tipX = square.Left() + square.Width() / 2.0;
  const double tipY = square.Bottom() - 1;
  const double half = length * std::tan(kArrowHalfAngle);
  dc->BeginPath();
  // The path starts at the lower tip and goes round the two upper corners, so the arrow points
  // down.
  dc->MoveToPoint(tipX, tipY);
  dc->AddLineToPoint(tipX - half, tipY - length);
  dc->AddLineToPoint(tipX + half, tipY - length);
  dc->ClosePath();
  dc->FillPath();
}
