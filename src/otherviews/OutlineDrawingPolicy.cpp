/*
 * Paints outline rows, answers which part of a row lies under a point, and follows the mouse while
 * a triangle or check box is held down. Painting, hit testing and tracking take their areas from
 * the same rectangle methods, so moving one moves both what is seen and what is clicked. In the
 * product outline these form a chain from the left: check box, triangle, icon, link handle, badge,
 * name; the attribute columns are placed by columns_ instead. An ordinary row is filled first, its
 * parts go on top, and Draw adds the triangle last. Drawing also records the title's rectangle in
 * the LayoutInfo.
 */
#include "otherviews/OutlineDrawingPolicy.h"

#include <QApplication>
#include <QPalette>
#include <QRgba64>
#include <algorithm>
#include <cmath>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StColorPenState.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/geometry/AbstractView.h"
#include "foundation/geometry/SLine.h"
#include "foundation/seams/SMouse.h"
#include "foundation/text/UnicodeString.h"
#include "map/LayoutInfo.h"
#include "map/PartCode.h"
#include "map/drawing/PNGImage.h"
#include "model/attributes/Attribute.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"

namespace {

constexpr int kSmallestText = 8;
constexpr int kLargestCheckbox = 48;
constexpr int kTriangleStep = 16;
constexpr int kGap = 4;
constexpr int kLinkHandle = 12;
constexpr int kBadge = 16;
constexpr int kColumnCheckbox = 12;
constexpr int kTitleIndent = 6;
constexpr int kColumnInset = 4;
// GetPart answers these part numbers and DragHighlightRegionFor turns the first three back into
// drop lines, so both must agree on them.
constexpr int kUpperHalf = 5;
constexpr int kLowerHalf = 6;
constexpr int kFarRight = 7;
constexpr int kIcon = 14;
constexpr int kUpperIcon = 15;
constexpr int kLowerIcon = 16;
constexpr int kBooleanType = 4;

// The triangles every outline shares, read once and kept for the run.
struct Triangles {
  PNGImage collapsed{"arrowright.png"};
  PNGImage expanded{"arrowdown.png"};
  PNGImage pressed{"arrowtrans.png"};
};

// Allocated once and never deleted, so the images stay valid even while other static objects are
// destroyed at exit. The policy's constructor calls this to load them before the first row is
// drawn.
Triangles& SharedTriangles() {
  static Triangles* triangles = new Triangles;
  return *triangles;
}

bool Automatic(const Node* note, const char* attribute) {
  return note->GetString(attribute) == "automatic";
}

// The selection's strength on a light row, at its top and its foot; a row
// whose colour's value (0-100) is below kLightBackground takes it stronger.
constexpr double kHighlightTop = 0.85;
constexpr double kHighlightBottom = 0.65;
constexpr double kLightBackground = 70;

// QRgba64 channels run from 0 to 65535 and go to PColor unscaled; the alpha is dropped. The Active
// group keeps the colour the same when the window is not in front.
PColor DesktopHighlight() {
  const QRgba64 color = QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgba64();
  return PColor(color.red(), color.green(), color.blue());
}

double ValueOf(const PColor& color) {
  double hue, saturation, value;
  color.ToHSV(hue, saturation, value);
  return value;
}

}  // namespace

// Plain outline.

OutlineDrawingPolicy::OutlineDrawingPolicy() {
  SharedTriangles();
}

// Falls back to 8 for a null row or a smaller size, so text is still drawn where CheckboxRect,
// which reads the unraised size, already answers an empty box.
int OutlineDrawingPolicy::RowTextSize(const LayoutInfo* info) {
  return std::max(kSmallestText, info != nullptr ? info->textSize : 0);
}

void OutlineDrawingPolicy::Draw(const LayoutInfo* info, const SRect& updateRect, LayoutMap& map,
                                bool selected, bool onDuty) {
  if (info == nullptr || !info->visible || !info->frame.Overlaps(updateRect)) return;
  DrawingPolicy::Draw(info, updateRect, map, selected, onDuty);
  // Comes after the inherited drawing because a row's background fill would cover a triangle
  // painted earlier.
  DrawExpandWidget(info, info->frame, info->expanded, false);
}

void OutlineDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& frame, bool) {
  if (info == nullptr || info->note == nullptr) return;
  StColorPenState colors;
  info->note->GetColor("Color").Foreground();
  DrawingPolicy::DrawTitle(info, frame, info->IsSelected());
}

SRect OutlineDrawingPolicy::CheckboxRect(const LayoutInfo* info, const SRect& r) const {
  const int size = info != nullptr ? info->textSize : 0;
  if (size < kSmallestText) return SRect();
  // Text size 12 gives a 12 x 12 box, size 60 one of 48 x 48. The row's height does not limit it.
  const int side = std::min(size, kLargestCheckbox);
  return SRect(r.Left(), r.Top(), r.Left() + side, r.Top() + side);
}

// The side is a whole multiple of 16, and at least 16. With text size 30 in a row 40 high, fit is
// 34 and the side 32; in a row 10 high, fit is 10, which rounds down to 0 and is raised to 16, so
// the square may reach below a low row. The size comes from the policy's GetTextSize, not from the
// row's own textSize.
SRect OutlineDrawingPolicy::WidgetRect(const LayoutInfo* info, const SRect& r) const {
  std::int32_t left = r.Left();
  if (HasCheckbox()) left += CheckboxRect(info, r).Width() + kGap;
  const int fit = std::min(GetTextSize() + 4, r.Height());
  const int side = std::max(kTriangleStep, kTriangleStep * (fit / kTriangleStep));
  return SRect(left, r.Top(), left + side, r.Top() + side);
}

SRect OutlineDrawingPolicy::IconRect(const LayoutInfo*, const SRect&) const {
  return SRect(-1, -1, -1, -1);
}

SRect OutlineDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& r) const {
  SRect title = r;
  title.SetLeft(WidgetRect(info, r).Right() + kGap);
  // Takes one pixel off the top and the bottom, so a row 20 high has a title 18 high. The product
  // outline keeps this inset and replaces the left edge.
  title.Inset(0, 1);
  return title;
}

// The tests run from the specific parts to the general ones, and whatever none of them claims
// counts as title. A note without children has no triangle, so a point there falls through to the
// halves.
int OutlineDrawingPolicy::GetPart(const LayoutInfo* info, const LayoutMap&, const SPoint& point) {
  if (info == nullptr || !info->frame.PtInRect(point)) return BackgroundPart();
  const SRect& r = info->frame;
  if (HasCheckbox() && CheckboxRect(info, r).PtInRect(point)) return PartCode::kCheckbox;
  if (info->IsContainer() && WidgetRect(info, r).PtInRect(point)) return PartCode::kExpandWidget;
  if (IconRect(info, r).PtInRect(point)) return kIcon;
  if (GetLinkWidgetRect(info, r).PtInRect(point)) return PartCode::kLinkWidget;
  const SRect title = TitleRect(info, r);
  // Five title heights from the title's left edge the far right begins: with the left edge at 79
  // and a height of 18, beyond 169. Nearer points are split at the title's vertical centre.
  if (point.h > title.Left() + 5 * title.Height()) return kFarRight;
  return point.v < title.Center().v ? kUpperHalf : kLowerHalf;
}

void OutlineDrawingPolicy::DrawExpandWidget(const LayoutInfo* info, const SRect& r, bool open,
                                            bool pressed) {
  if (info == nullptr || !info->IsContainer()) return;
  DrawWidget(open, pressed, WidgetRect(info, r), GetBackgroundColor(info->note));
}

void OutlineDrawingPolicy::DrawWidget(bool open, bool pressed, const SRect& rect,
                                      const PColor& color) {
  DC* dc = GetDC();
  StDrawingState state(dc);
  // The images are blended with what lies beneath, so the old triangle must be painted out first;
  // otherwise the pressed and unpressed ones would pile up during tracking.
  rect.Fill(dc, color, 1.0);
  Triangles& triangles = SharedTriangles();
  PNGImage& image = pressed ? triangles.pressed : open ? triangles.expanded : triangles.collapsed;
  // Multiply can only darken and suits a lighter row; on a row whose colour has a value of 30 or
  // less it would hardly show, so Lighten is used there.
  dc->BlendMode(ValueOf(color) > 30 ? DC::Blending::kMultiply : DC::Blending::kLighten);
  image.Draw(dc, rect);
}

PColor OutlineDrawingPolicy::GetBackgroundColor(const Node* note) const {
  if (note == nullptr || Automatic(note, "OutlineBackgroundColor")) return PColor::White();
  return note->GetOutlineBackgroundColor();
}

// The press is taken to have begun inside, so the pressed look is shown at once. After that `show`
// is called only when the mouse crosses the edge, which avoids redrawing on every poll. Nothing in
// the note changes here; acting on the answer is left to the caller.
template <typename Show>
bool OutlineDrawingPolicy::Track(const SRect& area, Show show) {
  bool inside = true;
  show(true);
  SPoint where;
  while (SMouse::IsDown(where)) {
    const SPoint local = pane_ != nullptr ? pane_->PortToLocalPoint(where) : where;
    if (area.PtInRect(local) != inside) {
      inside = !inside;
      show(inside);
    }
  }
  // The last point read decides, since the mouse may have crossed the edge after the last test in
  // the loop. The unpressed look is put back whatever the answer.
  const SPoint local = pane_ != nullptr ? pane_->PortToLocalPoint(where) : where;
  inside = area.PtInRect(local);
  show(false);
  return inside;
}

bool OutlineDrawingPolicy::TrackWidget(const LayoutInfo* info) {
  if (info == nullptr) return false;
  return Track(WidgetRect(info, info->frame), [this, info](bool pressed) {
    DrawExpandWidget(info, info->frame, info->expanded, pressed);
  });
}

bool OutlineDrawingPolicy::TrackCheckbox(const LayoutInfo* info) {
  if (info == nullptr) return false;
  // Saves the drawing state around the whole track, not just around one redraw.
  StDrawingState state(GetDC());
  return Track(CheckboxRect(info, info->frame),
               [this, info](bool pressed) { DrawCheckbox(info, info->frame, pressed); });
}

bool OutlineDrawingPolicy::TrackColumnCheckbox(const LayoutInfo* info, int column) {
  if (info == nullptr) return false;
  return Track(ColumnCheckboxRect(info, info->frame, column), [this, info, column](bool pressed) {
    DrawColumnCheckbox(info, info->frame, column, pressed);
  });
}

// Product outline.

TovraOutlineDrawingPolicy::TovraOutlineDrawingPolicy()
    : columns_(std::make_unique<ColumnLayout>("")) {}

TovraOutlineDrawingPolicy::~TovraOutlineDrawingPolicy() = default;

void TovraOutlineDrawingPolicy::UseColumnLayout(ColumnLayout* columns) {
  // The copy frees the caller to change or delete its layout. columns_ is set here and in the
  // constructor and is never null, so the other methods use it without a test.
  columns_ = columns != nullptr ? std::make_unique<ColumnLayout>(*columns)
                                : std::make_unique<ColumnLayout>("");
}

// As wide as the triangle but as high as the text, at most 48: beside a 16-pixel triangle at text
// size 12, the icon is 16 wide and 12 high.
SRect TovraOutlineDrawingPolicy::IconRect(const LayoutInfo* info, const SRect& r) const {
  SRect icon = WidgetRect(info, r);
  icon.Offset(icon.Width() + 2, 0);
  icon.SetBottom(icon.Top() + std::min(RowTextSize(info), kLargestCheckbox));
  return icon;
}

SRect TovraOutlineDrawingPolicy::GetLinkWidgetRect(const LayoutInfo* info, const SRect& r) const {
  const std::int32_t left = IconRect(info, r).Right();
  return SRect(left, r.Top(), left + kLinkHandle, r.Top() + std::min(r.Height(), kLinkHandle));
}

// With check boxes on, text size 12 and a row 20 high starting at 0, the chain runs: check box 0
// to 12, triangle 16 to 32, icon 34 to 50, link handle 50 to 62, badge 63 to 79. The title then
// starts at 79 and its text at 85.
SRect TovraOutlineDrawingPolicy::BadgeRect(const LayoutInfo* info, const SRect& r) const {
  const std::int32_t left = GetLinkWidgetRect(info, r).Right() + 1;
  return SRect(left, r.Top(), left + kBadge, r.Top() + std::min(r.Height(), kBadge));
}

SRect TovraOutlineDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& r) const {
  SRect title = OutlineDrawingPolicy::TitleRect(info, r);
  title.SetLeft(BadgeRect(info, r).Right());
  // The width of column 0, the name's column, is used as an x position and not added to the row's
  // left edge. A width of 300 ends the title at 300; a row that ends sooner keeps its own right
  // edge.
  if (columns_->Columns() > 0) title.SetRight(std::min(title.Right(), columns_->GetWidth(0)));
  return title;
}

// Only the top and bottom come from the title; left and width come from the column layout. A
// column at 300 that is 80 wide gives a cell from 304 to 376, and its check box spans 334 to 346.
SRect TovraOutlineDrawingPolicy::ColumnRect(const LayoutInfo* info, const SRect& r,
                                            int column) const {
  const SRect title = TitleRect(info, r);
  const std::int32_t left = columns_->GetLeft(column);
  SRect cell(left, title.Top(), left + columns_->GetWidth(column), title.Bottom());
  cell.Inset(kColumnInset, 0);
  return cell;
}

SRect TovraOutlineDrawingPolicy::ColumnCheckboxRect(const LayoutInfo* info, const SRect& r,
                                                    int column) const {
  const SPoint centre = ColumnRect(info, r, column).Center();
  const int half = kColumnCheckbox / 2;
  return SRect(centre.h - half, centre.v - half, centre.h + half, centre.v + half);
}

int TovraOutlineDrawingPolicy::ColumnHitBy(const LayoutInfo* info, const SPoint& point) const {
  if (info == nullptr) return 0;
  // Attribute columns count from 1 because 0 is the name, hence the inclusive limit. The 4-pixel
  // margins at a cell's sides belong to no column and give 0.
  for (int column = 1; column <= columns_->Columns(); ++column) {
    if (ColumnRect(info, info->frame, column).PtInRect(point)) return column;
  }
  return 0;
}

std::string TovraOutlineDrawingPolicy::GetColumn(int column) const {
  return columns_->GetAttribute(column);
}

// A note that lacks the attribute answers false, so DrawTitle treats that cell as text.
bool TovraOutlineDrawingPolicy::IsBoolean(const LayoutInfo* info, int column) const {
  if (info == nullptr || info->note == nullptr) return false;
  const Attribute* attribute = info->note->GetAttribute(GetColumn(column));
  return attribute != nullptr && attribute->GetType() == kBooleanType;
}

int TovraOutlineDrawingPolicy::TextSize(const Node* note) const {
  return note != nullptr ? note->OutlineTextSize(GetTextSize()) : GetTextSize();
}

void TovraOutlineDrawingPolicy::FontSizeFactor(Node* note, int percent) {
  if (note != nullptr) note->SetLong("OutlineTextSize", percent);
}

int TovraOutlineDrawingPolicy::GetPart(const LayoutInfo* info, const LayoutMap& map,
                                       const SPoint& point) {
  if (info == nullptr || !info->frame.PtInRect(point)) return BackgroundPart();
  const SRect& r = info->frame;
  const SRect icon = IconRect(info, r);
  if (icon.PtInRect(point)) return point.v < icon.Center().v ? kUpperIcon : kLowerIcon;
  if (BadgeRect(info, r).PtInRect(point)) return PartCode::kBadge;
  // Must precede the inherited tests, which would take a point over the columns for part of the
  // title. A column's margin also answers kColumnCell, though ColumnHitBy gives 0 there.
  if (point.h >= TitleRect(info, r).Right()) return PartCode::kColumnCell;
  return OutlineDrawingPolicy::GetPart(info, map, point);
}

void TovraOutlineDrawingPolicy::DragHighlightRegionFor(SRect& region, const LayoutInfo* info,
                                                       int part) const {
  if (info == nullptr) return;
  const SRect& f = info->frame;
  if (part == kUpperHalf) {
    region = SRect(f.Left(), f.Top(), f.Right(), f.Top() + 1);
  } else if (part == kLowerHalf) {
    region = SRect(f.Left(), f.Bottom() - 1, f.Right(), f.Bottom());
  } else if (part == kFarRight) {
    // Starts 5 pixels past the link handle, so this line is visibly shorter than the one for a
    // drop after the note.
    const std::int32_t left = GetLinkWidgetRect(info, f).Right() + 5;
    region = SRect(left, f.Bottom() - 1, f.Right(), f.Bottom());
  } else {
    region = f;
    region.Inflate(1, 1);
  }
}

void TovraOutlineDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& r, bool) {
  if (info == nullptr || info->note == nullptr) return;
  const Node* note = info->note;
  const bool selected = info->IsSelected();
  DC* dc = GetDC();
  StDrawingState state(dc);
  StColorPenState colors;
  // Separators leave before the note's background is set, and DrawSeparator relies on that when it
  // reads the current background colour.
  if (note->IsSeparator()) return DrawSeparator(info, r, selected);
  const PColor background = GetBackgroundColor(note);
  const PColor color = note->GetColor("Color");
  background.Background();
  // HighlightRect reads this foreground colour for the frame it draws when the pane is off duty.
  color.Foreground();
  color.Fill(dc, 1.0);
  color.Stroke(dc, 1.0);
  // Covers the whole row, so everything below must be drawn after it.
  r.Fill(dc, background, 1.0);
  DrawIcon(note, IconRect(info, r), selected);
  DrawBadge(info, BadgeRect(info, r), selected);
  DrawWidget(info, r);
  DrawCheckbox(info, r, false);
  DrawTitle(info, r, selected);
}

// The handle and the swatch share one rectangle, so selecting a note replaces its swatch. The note
// is not tested for null here; DrawNode has done so.
void TovraOutlineDrawingPolicy::DrawWidget(const LayoutInfo* info, const SRect& r) {
  const Node* note = info->note;
  if (info->IsSelected()) return DrawLinkWidget(info, r);
  if (!note->GetBoolean("OutlineColorSwatch")) return;
  // Bevel type 1 is drawn as 2; the others pass unchanged.
  const int bevel = BevelType(note) == 1 ? 2 : BevelType(note);
  BevelRect(info, GetLinkWidgetRect(info, r), GetBorderColor(note), note->GetColor("Color"),
            note->GetColor("Color2"), note->GetString("Pattern"), 1, bevel, 65535, false);
}

void TovraOutlineDrawingPolicy::DrawTitle(const LayoutInfo* info, const SRect& r, bool selected) {
  const Node* note = info->note;
  DC* dc = GetDC();
  StDrawingState state(dc);
  const PColor background = GetBackgroundColor(note);
  SRect t = TitleRect(info, r);
  // A row 10 high leaves a title of 8, too low for text: only the highlight is drawn, and
  // titleRect is still recorded.
  if (t.Height() <= 8) {
    if (selected) HighlightRect(t, background, OnDuty());
    info->titleRect = t;
    return;
  }
  const int size = RowTextSize(info);
  ChooseFont(note).Use(dc, size);
  const PColor text = note->GetOutlineTextColor();
  text.Fill(dc, 1.0);
  SRect name = t;
  // TitleEditingIndent answers the same 6, so change the two together.
  name.SetLeft(name.Left() + kTitleIndent);
  info->titleRect = name;
  // Goes under the text, so it must be drawn before it.
  if (selected) HighlightRect(name, background, OnDuty());
  std::unique_ptr<TextBoxStyle> style = CreateStyleFor(info, size, 0);
  style->color = text;
  {
    // The inner scope ends the name's clip before the columns, which lie outside it, are drawn.
    StDrawingState clip(dc);
    name.Clip(dc);
    name.Draw(dc, UnicodeString(ShownNames::Of(*note), true), 0, style.get());
  }
  for (int column = 1; column <= columns_->Columns(); ++column) {
    const SRect cell = ColumnRect(info, r, column);
    if (selected) HighlightRect(cell, background, OnDuty());
    const std::string attribute = GetColumn(column);
    if (IsBoolean(info, column)) {
      DoDrawCheckbox(ColumnCheckboxRect(info, r, column), note->GetBoolean(attribute), false,
                     background);
      continue;
    }
    StDrawingState clip(dc);
    cell.Clip(dc);
    cell.DrawLine(dc, UnicodeString(note->GetShortString(attribute), true), 0, style.get());
  }
}

// A gradient of the note's own colour from a fifth of its strength to a
// fifteenth hardly shows on a white row; the desktop's selection colour,
// strong enough to stand out while the name stays readable on it, shows which
// row is selected.
void TovraOutlineDrawingPolicy::HighlightRect(const SRect& rect, const PColor& background,
                                              bool onDuty) {
  DC* dc = GetDC();
  StDrawingState state(dc);
  if (!onDuty) {
    dc->PenSize(1);
    PColor::GetForeground().Stroke(dc, 1.0);
    rect.Frame(dc);
    return;
  }
  // A white row has value 100 and fades from 0.85 to 0.65; a row of value 40 gets the stronger 1.0
  // to 0.85.
  const bool light = ValueOf(background) >= kLightBackground;
  const PColor highlight = DesktopHighlight();
  PColor from = highlight, to = highlight;
  from.SetOpacity(light ? kHighlightTop : 1.0);
  to.SetOpacity(light ? kHighlightBottom : kHighlightTop);
  // The gradient is given two points and no rectangle, so only this clip keeps it within the row.
  rect.Clip(dc);
  const SPoint top = rect.MidTop(), bottom = rect.MidBottom();
  dc->DrawLinearGradient(from, to, FPoint{double(top.h), double(top.v)},
                         FPoint{double(bottom.h), double(bottom.v)});
}

void TovraOutlineDrawingPolicy::DrawSeparator(const LayoutInfo* info, const SRect& r,
                                              bool selected) {
  const Node* note = info->note;
  DC* dc = GetDC();
  StDrawingState state(dc);
  const PColor color = note->GetColor("Color");
  color.Foreground();
  color.Fill(dc, 1.0);
  color.Stroke(dc, 1.0);
  SRect s = r;
  s.SetLeft(s.Left() + WidgetRect(info, r).Width());
  if (selected) {
    StDrawingState invert(dc);
    // The difference with white inverts whatever is already there; the inner state ends the
    // blending before the rule is drawn.
    dc->BlendMode(DC::Blending::kDifference);
    s.Fill(dc, PColor::White(), 1.0);
  }
  const std::int32_t middle = s.Top() + s.Height() / 2;
  SLine(s.Left(), middle, s.Right(), middle).Draw(dc, color, 1);
  // Unlike GetBackgroundColor, an automatic background here means the colour currently set, not
  // white.
  PColor background = PColor::GetBackground();
  if (!Automatic(note, "OutlineBackgroundColor")) background = note->GetOutlineBackgroundColor();
  if (note->IsUntitled()) return;
  SRect b = s;
  // A quarter off each side leaves the middle half: a rule 200 wide gets a box 100 wide. The fill,
  // one pixel inside the frame, hides the rule behind the name.
  b.Inset(s.Width() / 4, 1);
  dc->PenSize(1);
  b.Frame(dc);
  b.Inset(1, 1);
  b.Fill(dc, background, 1.0);
  StDrawingState clip(dc);
  b.Clip(dc);
  DrawCenteredTitle(info, b, selected);
}

void TovraOutlineDrawingPolicy::DrawCenteredTitle(const LayoutInfo* info, const SRect& b, bool) {
  if (b.Height() <= 8) return;
  const Node* note = info->note;
  // Shrinks the text to fit and stores the result in the row: size 16 in a box 14 high becomes 12.
  info->textSize = std::min(RowTextSize(info), b.Height() - 2);
  SRect text = b;
  text.Inset(3, 0);
  std::unique_ptr<TextBoxStyle> style = CreateStyleFor(info, info->textSize, 0);
  style->color = note->GetOutlineTextColor();
  ChooseFont(note).Use(GetDC(), info->textSize);
  text.DrawLine(GetDC(), UnicodeString(ShownNames::Of(*note), true), 1, style.get());
  info->titleRect = b;
}

void TovraOutlineDrawingPolicy::DrawCheckbox(const LayoutInfo* info, const SRect& r,
                                             bool pressed) {
  if (!checkboxes_ || info == nullptr || info->note == nullptr || info->IsSeparator()) return;
  const SRect box = CheckboxRect(info, r);
  if (box.IsEmpty()) return;
  DoDrawCheckbox(box, info->note->GetBoolean("Checked"), pressed,
                 GetBackgroundColor(info->note));
}

// Does not ask whether the column is boolean; DrawTitle tests that itself before it draws a box.
void TovraOutlineDrawingPolicy::DrawColumnCheckbox(const LayoutInfo* info, const SRect& r,
                                                   int column, bool pressed) {
  if (info == nullptr || info->note == nullptr || info->IsSeparator()) return;
  DoDrawCheckbox(ColumnCheckboxRect(info, r, column), info->note->GetBoolean(GetColumn(column)),
                 pressed, GetBackgroundColor(info->note));
}

// The box is 2 pixels smaller on each side than the area that is clicked, so 12 x 12 shows as 8 x
// 8. Filling it first removes the earlier tick, which lets tracking call this repeatedly.
void TovraOutlineDrawingPolicy::DoDrawCheckbox(const SRect& rect, bool ticked, bool pressed,
                                               const PColor& background) {
  DC* dc = GetDC();
  StDrawingState state(dc);
  SRect box = rect;
  box.Inset(2, 2);
  const bool light = background.Brightness() >= 40;
  const PColor frame = PColor::Gray(light ? 4 : 1);
  box.Fill(dc, pressed ? PColor::Gray(5) : background, 1.0);
  dc->PenSize(1);
  {
    StDrawingState blend(dc);
    dc->BlendMode(light ? DC::Blending::kMultiply : DC::Blending::kLighten);
    frame.Stroke(dc, 1.0);
    box.Frame(dc);
  }
  if (!ticked) return;
  const PColor mark = pressed ? PColor::Gray(3) : frame;
  // Here a ticked box is filled with grey and no text mark is drawn.
  if (dc->IsQuickdraw()) return box.Fill(dc, PColor::Gray(3), 1.0);
  TextBoxStyle style;
  style.font = "Lucida Grande";
  // The mark is a little larger than its area and raised 2 pixels: a 12-pixel square takes size
  // 14.
  style.size = rect.Height() + 2;
  style.color = mark;
  SRect area = rect;
  area.Offset(0, -2);
  area.DrawLine(dc, UnicodeString("\xE2\x9C\x93", true), 1, &style);
}
