/*
 * Draws a map's notes one at a time from their layout records: ordinary notes, containers and
 * agents, and adornments. Draw rejects what is hidden or outside the update area, stores the duty
 * flag and corner unit that later steps read, and hands over to the routine for the kind of note.
 * An ordinary note gets its body, then title and text, then handles and widgets if selected.
 * Colours pass between steps partly through the current foreground and background, so the order of
 * setting them matters; scoped guards put them and the context's state back. DrawTitle also leaves
 * the title's size and height in the layout record.
 */
#include "map/drawing/TovraMapDrawingPolicy.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/Failure.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StColorPenState.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/text/UnicodeString.h"
#include "map/LayoutInfo.h"
#include "map/drawing/PNGImage.h"
#include "map/drawing/QuietEvaluation.h"
#include "map/drawing/SShape.h"
#include "map/drawing/Shape.h"
#include "map/drawing/ChildTable.h"
#include "model/content/Picture.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"

namespace {

// Opacity levels of the older port's blending.
const unsigned long kThreeQuarters = 0xC000;
const unsigned long kHalf = 0x8000;
const unsigned long kOpaque = 0xFFFF;
// Body text is cut to this many bytes per 7 × 7 pixels of its box before layout.
const int kPixelsPerByte = 7;

// Throws when the record or its note is missing, so callers can use the result without a test.
// DrawItem calls it for that check alone.
const Node* NoteOf(const LayoutInfo* info) {
  if (info == nullptr || info->note == nullptr) {
    throw Failure::Code(kNilPointer, "a layout record without its note");
  }
  return info->note;
}

// An agent counts even with no children, so an empty one still gets the title bar and the rounded
// outline.
bool IsCollection(const Node* note) { return note->HasChildren() || note->IsAgent(); }

// The text cut to at most `budget` bytes, never inside a character.
std::string CutToBudget(const std::string& text, std::size_t budget) {
  if (text.size() <= budget) return text;
  // text[end] is the first byte to be dropped. While it continues a character, the cut moves back
  // to that character's start: "aé" is three bytes, and a budget of 2 would split the é, so just
  // "a" is left.
  std::size_t end = budget;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

void TovraMapDrawingPolicy::Draw(const LayoutInfo* info, const SRect& updateRect, LayoutMap& map,
                                 bool selected, bool onDuty) {
  if (info == nullptr || GetDC() == nullptr || !info->visible) return;
  SRect reach = info->frame;
  // A divider is framed with a pen of at least 1, so its marks can fall just beyond its frame.
  if (IsDivider(info)) reach.Inflate(1, 1);
  if (!reach.Overlaps(updateRect)) return;
  // Titles, tables and patterns may evaluate expressions; nobody is asked
  // anything while painting.
  const QuietEvaluation quiet;
  onDuty_ = onDuty;
  const Node* note = NoteOf(info);
  // A width of 0 counts as 1, which keeps the division below valid. A frame of 128 pixels for a
  // width of 4 gives 32 pixels a unit and a quarter unit of 8. This has to be set before the
  // drawing starts, since CollectionOutline uses it as the corner radius; under 4 pixels a unit it
  // is 0 and the corners are square.
  const double width = note->GetWidth() == 0 ? 1 : note->GetWidth();
  quarterUnit_ = int(info->frame.Width() / width * 0.25);
  // The order decides the look: an adornment with children is drawn as a collection. A separator
  // draws nothing and returns before the dog ear.
  if (IsCollection(note)) {
    DrawCollection(info, updateRect, map, selected);
  } else if (note->IsAdornment()) {
    DrawAdornment(info, updateRect, map, selected);
  } else if (note->IsSeparator()) {
    return;
  } else {
    DrawItem(info, updateRect, map, selected);
  }
  if (note->HasText() && IsRectangular(note)) {
    SRect corner = info->frame;
    corner.Inset(2, 2);
    DrawDogEar(info, corner);
  }
}

void TovraMapDrawingPolicy::DrawItem(const LayoutInfo* info, const SRect& updateRect,
                                     LayoutMap& map, bool selected) {
  NoteOf(info);
  DrawNode(info, info->frame, true);
  SRect inside = info->frame;
  const int border = ScaledBorder(info);
  // The badge is placed inside the border, so the two do not overlap.
  inside.Inset(border, border);
  DrawBadge(info, BadgeRect(info, inside), false);
}

void TovraMapDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& rect, bool expanded) {
  const Node* note = NoteOf(info);
  StColorPenState colors;
  const PColor color = note->GetColor("Color");
  color.Foreground();
  PColor::Blend();
  Opaque(kThreeQuarters);
  DrawBody(info, rect);
  GetBorderColor(note).Stroke(GetDC());
  // DrawTitle reads the current foreground as the starting point for its text colour, so it must
  // be the note's colour at this point.
  color.Foreground();
  PColor::NoBlend();
  const bool selected = note->IsSelected();
  DrawTitle(info, rect, selected);
  // Inside a container a note shows its body and title, without text, handles or widgets.
  if (info->inside) return;
  DrawText(info, rect, selected);
  if (selected) {
    DrawHandles(info, rect);
    DrawWidgets(info, rect);
    DrawLock(info, rect);
  }
}

void TovraMapDrawingPolicy::DrawBody(const LayoutInfo* info, const SRect& rect) {
  const Node* note = NoteOf(info);
  {
    StDrawingState state(GetDC());
    StColorPenState colors;
    const double opacity = Opacity(info);
    // Agents are tested first, so one that has children still gets the agent's look.
    if (note->IsAgent()) {
      DrawAgentBody(info, rect);
    } else if (note->HasChildren()) {
      DrawContainerBody(info, rect);
    } else {
      // Turns an opacity from 0 to 1 into the port's 16-bit level: 0.5 becomes 32767.
      const int level = int(opacity * 65535);
      Opaque(level);
      BevelRect(info, rect, level, false, true, false);
    }
  }
  if (!info->inside) DrawPrototypeTab(info, rect);
}

void TovraMapDrawingPolicy::DrawAgentBody(const LayoutInfo* info, const SRect& rect) {
  DrawCollectionBody(info, rect, true);
}

void TovraMapDrawingPolicy::DrawContainerBody(const LayoutInfo* info, const SRect& rect) {
  DrawCollectionBody(info, rect, false);
}

// DrawCollectionBody and DrawTitle both take their outline from here, so the title bar is cut to
// the same corners as the body. The radius is the one Draw last stored.
std::unique_ptr<SShape> TovraMapDrawingPolicy::CollectionOutline(const Node* note,
                                                                 const SRect& rect,
                                                                 bool agentLook) const {
  if (agentLook) return std::make_unique<SAgentShape>(rect, quarterUnit_);
  return std::make_unique<SContainerShape>(rect, quarterUnit_);
}

// Lays down shadow, background, title bar and border in that order. The first three have a state
// of their own, so a shadow or clip ends with its layer.
void TovraMapDrawingPolicy::DrawCollectionBody(const LayoutInfo* info, const SRect& rect,
                                               bool agent) {
  const Node* note = NoteOf(info);
  DC* dc = GetDC();
  const PColor color = note->GetColor("Color");
  const PColor tint = color.Mix(note->GetColor("MapBackgroundColor"), info->inside ? 0.65 : 0.25);
  Opaque(kThreeQuarters);
  tint.Foreground();
  const std::unique_ptr<SShape> outline = CollectionOutline(note, rect, agent);
  {
    // The shadow is cast by a fill that the body then covers.
    StDrawingState state(dc);
    SetShadow(info);
    PColor::GetBackground().Fill(dc, 1);
    outline->Fill(dc);
  }
  {
    StDrawingState state(dc);
    outline->Clip(dc);
    FillBackground(info, rect, tint);
  }
  {
    StDrawingState state(dc);
    Opaque(kHalf);
    color.Fill(dc, 1);
    color.Stroke(dc, 1);
    // Clips again because the background's clip went with its state; without it the bar would
    // square off the rounded top of an agent.
    outline->Clip(dc);
    dc->Opacity(Opacity(info));
    TitleBarRect(info, rect).Fill(dc);
  }
  // The border comes last and outside the clips above, so the stroke keeps its full width.
  const int border = ScaledBorder(info);
  if (border <= 0) return;
  StDrawingState state(dc);
  GetBorderColor(note).Stroke(dc);
  dc->PenSize(border);
  dc->Dash(note->GetDouble("BorderDash"));
  dc->Opacity(Opacity(info));
  outline->Frame(dc);
}

void TovraMapDrawingPolicy::DrawPrototypeTab(const LayoutInfo* info, const SRect& rect) {
  if (info->inside) return;
  const SRect tab = PrototypeRect(info, rect);
  if (tab.IsEmpty() || !HasPrototypeTab(info)) return;
  DC* dc = GetDC();
  StDrawingState state(dc);
  StColorPenState colors;
  Opaque(kHalf);
  // Both colours are read before the label swaps them: the tab is filled with the foreground, and
  // the text on it is written in the background colour.
  const PColor foreground = PColor::GetForeground(), background = PColor::GetBackground();
  foreground.Fill(dc, 0.5);
  tab.Fill(dc);
  const Node* prototype = info->note->GetPrototype();
  if (prototype == nullptr) return;
  // The label is smaller than the current text: 13 gives 9 and 12 gives 10. A text size of 8 or
  // less gives at most 6, and the tab stays blank.
  const int size = GetTextSize() >= 13 ? GetTextSize() - 4 : GetTextSize() - 2;
  if (size <= 6) return;
  background.Foreground();
  foreground.Background();
  background.Fill(dc, 1);
  ChooseFont(info->note).Use(dc, size);
  SRect text = tab;
  text.SetRight(tab.Right() - 5);
  tab.Clip(dc);
  text.DrawLine(dc, UnicodeString(ShownNames::Of(*prototype), true), -1);
}

void TovraMapDrawingPolicy::DrawTitle(const LayoutInfo* info, const SRect& rect, bool selected) {
  const Node* note = NoteOf(info);
  DC* dc = GetDC();
  StDrawingState state(dc);
  StColorPenState colors;
  const PColor foreground = PColor::GetForeground(), background = PColor::GetBackground();
  const bool collection = IsCollection(note);
  const std::string name = ShownNames::Of(*note);
  const SRect bar = TitleBarRect(info, rect);
  SRect box = TitleDrawingRect(info, info->layoutScale, rect);

  // Successive clips narrow one another, so the bar and title stay within the note, its title bar
  // and, for a collection, the rounded outline.
  rect.Clip(dc);
  bar.Clip(dc);
  if (collection) CollectionOutline(note, rect, note->IsAgent())->Clip(dc);
  if (collection) {
    BevelBar(info, bar);
    DrawFill(info, bar);
  }
  // Tested after the bar is painted: a collection too small for a title still shows its bar.
  if (box.Height() <= 8) return;

  double size = TextSize(note);
  if (note->IsAdornment()) size = note->MapTextSize(24) * info->layoutScale / StandardScale();
  // Inside a container the size is divided by the container's interior scale: 18 at a scale of 2
  // gives 9. The test for a positive value also prevents division by zero. Under 6, no title is
  // drawn.
  const Node* container = info->inside ? note->Father() : nullptr;
  if (container != nullptr && container->GetDouble("InteriorScale") > 0) {
    size /= container->GetDouble("InteriorScale");
  }
  if (size < 6) return;
  ChooseFont(note).Use(dc, int(size));
  info->textSize = int(size);

  // A title inside a container keeps the contrast with its own body, only
  // tinted towards the container: mixed from the body's colour it would vanish.
  const PColor legible = ChooseTextColor(note, foreground);
  const PColor text = container != nullptr ? legible.Mix(container->GetColor("Color"), 0.75) : legible;
  text.Fill(dc, 1);
  text.Stroke(dc, 1);
  text.Foreground();
  background.Background();

  const UnicodeString title(name, true);
  // The title's height is measured once, in the font chosen above, and kept in the record. A
  // change of title, font or scale therefore needs a record whose offset is below 1 again.
  if (info->titleOffset < 1) info->titleOffset = box.NeededHeight(dc, title);
  const int offset = info->titleOffset;
  // With body text below it, or on an adornment, the title sits at the top in a box of just its
  // own height. Otherwise it is centred: a title 20 high in a box of 60 moves down by 20. One
  // taller than the box keeps the box as it is. An offset below 1 leaves an empty box, and the
  // method returns.
  if (offset < 1 || note->IsAdornment() || DrawingText(info, rect)) {
    box.SetBottom(box.Top() + offset);
  } else if (const int drop = (box.Height() - offset) / 2; drop > 0) {
    box.SetTop(box.Top() + drop);
  }
  if (box.IsEmpty()) return;
  const std::unique_ptr<TextBoxStyle> style =
      CreateStyleFor(info, int(size), int(note->GetLong("NameLeading")));
  box.Draw(dc, title, ChooseAlignment(note), style.get());
}

void TovraMapDrawingPolicy::DrawText(const LayoutInfo* info, const SRect& rect, bool selected) {
  // The title's rectangle is the starting point both for deciding whether there is text to draw
  // and for placing its box.
  const SRect textRect = TitleDrawingRect(info, info->layoutScale, rect);
  if (!DrawingText(info, textRect)) return;
  const Node* note = info->note;
  DC* dc = GetDC();
  StDrawingState state(dc);
  const SRect box = TextDrawingBox(info, textRect);
  box.Clip(dc);
  const int size = BodyFontSize(info);
  if (size < 2) return;
  dc->Antialias(true);
  StColorPenState colors;
  const PColor color = note->GetColor("Color");
  const PColor text = BodyTextColor(note, color);
  color.Background();
  text.Foreground();
  text.Fill(dc, 1);
  text.Stroke(dc, 1);
  SFont(note->TextFont()).Use(dc, size);
  FormatText(info, box, size);
}

void TovraMapDrawingPolicy::FormatText(const LayoutInfo* info, const SRect& box, int size) {
  DC* dc = GetDC();
  // A table takes the place of the text; the two are not drawn together.
  if (HasTable(info)) {
    const std::unique_ptr<TextBoxStyle> style = CreateStyleFor(info, size, 0);
    ChildTable table(dc, box, size, style.get());
    table.For(info->note);
    table.Draw();
    return;
  }
  // A box of 210 by 140 allows 30 × 20 = 600 bytes. Both divisions drop the remainder, so a box
  // under 7 pixels wide or high gets no text.
  const std::size_t budget =
      std::size_t(box.Width() / kPixelsPerByte) * std::size_t(box.Height() / kPixelsPerByte);
  const std::string text = CutToBudget(GetText(info), budget);
  box.Draw(dc, UnicodeString(text, true), info->note->Justification(), nullptr);
}

void TovraMapDrawingPolicy::DrawHandles(const LayoutInfo* info, const SRect& rect) {
  DC* dc = GetDC();
  StDrawingState state(dc);
  StColorPenState colors;
  PColor::Black().Fill(dc, 1);
  PColor::Black().Stroke(dc, 1);
  dc->PenSize(1);
  for (int i = 1; i <= 8; ++i) {
    SRect handle = ResizeHandleRect(info->note, rect, i);
    // On duty the handles are solid black; otherwise they are black frames with a white middle.
    if (onDuty_) {
      handle.Fill(dc);
      continue;
    }
    handle.Frame(dc);
    // Without this inset the white would cover the frame just drawn.
    handle.Inset(1, 1);
    handle.Fill(dc, PColor::White(), 1);
  }
}

// The three leaf widgets ask for their own rectangles, and an empty one means that the widget is
// not shown.
void TovraMapDrawingPolicy::DrawWidgets(const LayoutInfo* info, const SRect& rect) {
  DrawLinkWidget(info, rect);
  DrawLeafWidget(info, rect);
  DrawLeafShapeWidget(info, rect);
  DrawLeafDirectionWidget(info, rect);
}

void TovraMapDrawingPolicy::DrawLeafWidget(const LayoutInfo* info, const SRect& rect) {
  const SRect widget = GetLeafWidgetRect(info, rect);
  if (widget.IsEmpty()) return;
  StDrawingState state(GetDC());
  PColor::GetForeground().Fill(GetDC(), 1);
  widget.PaintOval(GetDC());
}

void TovraMapDrawingPolicy::DrawLeafShapeWidget(const LayoutInfo* info, const SRect& rect) {
  const SRect widget = GetLeafShapeWidgetRect(info, rect);
  if (widget.IsEmpty()) return;
  StDrawingState state(GetDC());
  PColor::GetForeground().Stroke(GetDC(), 1);
  GetDC()->PenSize(1);
  widget.FrameOval(GetDC());
}

void TovraMapDrawingPolicy::DrawLeafDirectionWidget(const LayoutInfo* info, const SRect& rect) {
  const SRect widget = GetLeafDirectionWidgetRect(info, rect);
  if (widget.IsEmpty()) return;
  StDrawingState state(GetDC());
  PColor::GetForeground().Fill(GetDC(), 1);
  // The triangle points right when the direction is set and left when it is not.
  STriangleShape(widget, info->note->GetBoolean("LeafDirection")).Fill(GetDC());
}

void TovraMapDrawingPolicy::DrawAdornment(const LayoutInfo* info, const SRect& updateRect,
                                          LayoutMap& map, bool selected) {
  StColorPenState colors;
  StDrawingState state(GetDC());
  // A record with no scale yet falls back to the standard one.
  const double scale = info->layoutScale != 0 ? info->layoutScale : StandardScale();
  DrawAdornmentBody(info, info->frame, scale);
  DrawBadge(info, BadgeRect(info, info->frame), selected);
  // The tools appear on a selected adornment that is not inside a container. Unlike an ordinary
  // note, it also has a sticky button.
  if (!selected || info->inside) return;
  DrawHandles(info, info->frame);
  DrawWidgets(info, info->frame);
  DrawLock(info, info->frame);
  DrawSticky(info, info->frame);
}

void TovraMapDrawingPolicy::DrawAdornmentBody(const LayoutInfo* info, const SRect& rect,
                                              double scale) {
  const Node* note = NoteOf(info);
  DC* dc = GetDC();
  {
    StDrawingState state(dc);
    PColor color = note->GetColor("Color"), color2 = note->GetColor("Color2");
    color.Foreground();
    const std::unique_ptr<Shape> shape = Shape::Create(note->GetString("Shape"), note, rect);
    if (shape != nullptr) {
      // With a shape, the picture goes down first and the body is painted over it at half opacity.
      // Without one, the picture comes last, over pattern and border.
      DrawPicture(info, rect, scale, shape.get());
      shape->Draw(dc, info, 0.5, &FillCache());
    } else {
      {
        StDrawingState shadow(dc);
        SetShadow(info);
        if (!IsTransparent(note, "Color")) {
          const double opacity = info->inside ? 0.25 : 0.5;
          color.SetOpacity(opacity);
          color2.SetOpacity(opacity);
          rect.PaintTransparent(dc, note->GetString("Pattern"), color, color2);
          DrawFill(info, rect);
        }
      }
      DrawAdornmentBorder(info, rect, scale);
      // A divider ends here, without picture or title.
      if (IsDivider(info)) return;
      DrawPicture(info, rect, scale, nullptr);
    }
    if (ShownNames::Of(*note).empty()) return;
    StColorPenState colors;
    // The shape decides how much of the rectangle the title may use; a null shape leaves all of
    // it.
    DrawTitle(info, shape != nullptr ? shape->AdjustTitleRect(rect) : rect, false);
  }
}

void TovraMapDrawingPolicy::DrawAdornmentBorder(const LayoutInfo* info, const SRect& rect,
                                                double scale) {
  const Node* note = NoteOf(info);
  if (IsTransparent(note, "BorderColor")) return;
  // An automatic border takes the note's colour, so a transparent body has a transparent border
  // too.
  if (IsAutomatic(note, "BorderColor") && IsTransparent(note, "Color")) return;
  DC* dc = GetDC();
  StDrawingState state(dc);
  StColorPenState colors;
  // Half the smaller side is the limit, so that opposite borders cannot cross: a rectangle 10 high
  // allows at most 5. On a divider 1 pixel high that gives 0, which is why the next step raises it
  // to 1.
  int width = std::min({ScaledBorder(info), rect.Height() / 2, rect.Width() / 2});
  const bool divider = IsDivider(info);
  if (divider && width < 1) width = 1;
  const PColor border = GetBorderColor(note);
  border.Foreground();
  Opaque(kThreeQuarters);
  PColor::Blend();
  border.Stroke(dc, 1);
  dc->Dash(note->GetDouble("BorderDash"));
  // A divider is filled with the border's colour rather than its own and needs no bevel.
  if (divider) {
    border.Fill(dc, 1);
    rect.Fill(dc);
    dc->PenSize(width);
    rect.Frame(dc);
    return;
  }
  const int bevel = BevelType(note);
  if (bevel == kNoBevel || width <= 0) return;
  SRect ring = rect;
  if (bevel == kRaisedBevel) {
    for (int i = 0; i < width && !ring.IsEmpty(); ++i) {
      // Builds the bevel from rings one pixel apart whose strength fades inwards: a width of 4
      // gives 2, 1.5, 1 and 0.5.
      ring.Bevel(dc, border, 2 - i * (2.0 / width));
      ring.Inset(1, 1);
    }
  } else {
    dc->PenSize(width);
    ring.Frame(dc);
  }
  Opaque(kOpaque);
}

void TovraMapDrawingPolicy::DrawPicture(const LayoutInfo* info, const SRect& rect, double scale,
                                        const Shape* shape) {
  const std::unique_ptr<Picture> picture = info->note->GetPicture();
  if (picture == nullptr) return;
  DC* dc = GetDC();
  StDrawingState state(dc);
  rect.Clip(dc);
  // Narrows the rectangle's clip to the outline; without a shape the picture is cut to the
  // rectangle alone.
  if (shape != nullptr) shape->Clip(dc);
  dc->Opacity(Opacity(info));
  picture->Draw(dc, rect);
}

PNGImage* TovraMapDrawingPolicy::GetLockImage(const Node* note) const {
  // Both images are created on the first call and shared from then on, so callers must not delete
  // the pointer. The sticky images below work the same way.
  static PNGImage locked("locked.png"), unlocked("unlocked.png");
  return note->IsLocked() ? &locked : &unlocked;
}

PNGImage* TovraMapDrawingPolicy::GetStickyImage(const Node* note) const {
  static PNGImage sticky("sticky.png"), unsticky("unsticky.png");
  return note->IsSticky() ? &sticky : &unsticky;
}

void TovraMapDrawingPolicy::DrawLock(const LayoutInfo* info, const SRect& rect) {
  const SRect widget = GetLockWidgetRect(info, rect);
  if (!widget.IsEmpty()) GetLockImage(info->note)->Draw(GetDC(), widget);
}

void TovraMapDrawingPolicy::DrawSticky(const LayoutInfo* info, const SRect& rect) {
  const SRect widget = GetStickyWidgetRect(info, rect);
  if (!widget.IsEmpty()) GetStickyImage(info->note)->Draw(GetDC(), widget);
}

void TovraMapDrawingPolicy::DrawBackground(LayoutMap& map, const Node* note, const SRect& rect,
                                           bool flag) {
  // Without a note nothing is painted, and what was in the rectangle stays.
  if (note == nullptr) return;
  rect.GradientFill(GetDC(), note->GetString("MapBackgroundPattern"),
                    note->GetColor("MapBackgroundColor"), note->GetColor("MapBackgroundColor2"));
}
