/*
 * Paints a note from its layout record, measures its title to fit the note around it, and works
 * out its colours from its attributes. Drawing goes through one current context, which the policy
 * either owns or borrows for a while; the outer Draw borrows one, saves its state, and hands over
 * to the renderer's DrawNode. Fitting starts from TitleRect, narrows it in TitleDrawingRect, and
 * measures the title there at the size TextSize gives. A text size of 0 switches fitting off,
 * leaving the note's own width and height.
 */
#include "map/DrawingPolicy.h"

#include <algorithm>
#include <cmath>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/QuickdrawDC.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/geometry/SLine.h"
#include "foundation/seams/SMouse.h"
#include "foundation/text/UnicodeString.h"
#include "foundation/time/STime.h"
#include "map/LayoutInfo.h"
#include "map/drawing/Fills.h"
#include "map/drawing/PNGImage.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"

namespace {

const PColor kWhite(65535, 65535, 65535);
const PColor kBlack(0, 0, 0);
// Fitting a title never makes a note wider than this many map units (plus the
// last half step).
constexpr double kWidestFit = 14;
// Bounds the height fitting, whatever the font answers.
constexpr int kMostHeightSteps = 2000;

const Node* NoteOf(const LayoutInfo* info) {
  return info != nullptr ? info->note : nullptr;
}

}  // namespace

// The order of the members matters: dc_ is declared before owned_, so it already holds the new
// context when owned_ takes it over. Swapping the two declarations would hand owned_ an unset
// pointer.
DrawingPolicy::DrawingPolicy()
    : dc_(new QuickdrawDC), owned_(dc_), fills_(std::make_unique<Fills>()) {}

// Defined here, where Fills is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
DrawingPolicy::~DrawingPolicy() = default;

// Without a context the policy goes on with an inert one of its own, so that no
// drawing operation meets a null context.
void DrawingPolicy::SetDC(DC* dc) {
  if (dc == nullptr) dc = new QuickdrawDC;
  // Resetting owned_ to the pointer it already holds would delete the context about to be used.
  // The test covers going back to the policy's own context after borrowing another through UseDC.
  if (dc != owned_.get()) owned_.reset(dc);
  dc_ = dc;
}

// Leaves owned_ untouched, so the policy's own context stays alive while it draws on the borrowed
// one.
void DrawingPolicy::UseDC(DC* dc) {
  if (dc == nullptr) return SetDC(nullptr);
  dc_ = dc;
}

bool DrawingPolicy::TrackPress(const SRect& area, const std::function<void(bool)>& show,
                               double poll) {
  const PressedMouse& mouse = mouse_;
  SPoint where;
  bool inside = true;
  show(true);
  while (mouse ? mouse(where, poll) : SMouse::IsDown(where, poll)) {
    const bool now = area.PtInRect(where);
    // Calls `show` only when the mouse crosses the edge, so a mouse moving within the area causes
    // no redrawing.
    if (now == inside) continue;
    inside = now;
    show(inside);
  }
  // Tested afresh because the last call, the one that ends the loop, may have moved `where`
  // without the loop body running. The widget is shown released whatever the answer.
  inside = area.PtInRect(where);
  show(false);
  return inside;
}

void DrawingPolicy::Draw(DC* dc, const LayoutInfo* info, const SRect& updateRect, LayoutMap& map,
                         bool selected, bool onDuty) {
  UseDC(dc);
  {
    // The block ends the saved state while `dc` is still current; only then does the policy switch
    // to a context of its own. As `dc` was merely borrowed, SetDC does not delete it.
    StDrawingState state(dc);
    Draw(info, updateRect, map, selected, onDuty);
  }
  SetDC(new QuickdrawDC);
}

void DrawingPolicy::Draw(const LayoutInfo* info, const SRect& updateRect, LayoutMap& map,
                         bool selected, bool onDuty) {
  if (info == nullptr || !info->visible) return;
  // Stored before DrawNode, which has no such parameter, so that a renderer can read it through
  // OnDuty().
  onDuty_ = onDuty;
  StDrawingState state(dc_);
  DrawNode(info, info->frame, info->expanded);
}

PColor DrawingPolicy::Tint(const PColor& a, const PColor& b) const {
  // Each sum is halved rounding down: 65535 and 0 give 32767.
  return PColor((unsigned long)(a.Red() + b.Red()) >> 1, (unsigned long)(a.Green() + b.Green()) >> 1,
                (unsigned long)(a.Blue() + b.Blue()) >> 1);
}

PColor DrawingPolicy::GetFontColor(const Node* note) const {
  return note != nullptr ? note->GetOutlineTextColor() : kBlack;
}

PColor DrawingPolicy::GetBackgroundColor(const Node* note, const Node* parent) const {
  return parent != nullptr ? parent->GetColor("MapBackgroundColor") : kWhite;
}

PColor DrawingPolicy::GetBorderColor(const Node* note) const {
  if (note == nullptr) return kBlack;
  PColor color = note->GetColor("BorderColor");
  if (note->GetString("BorderColor") == "automatic") {
    color = note->GetColor("Color");
    // An automatic border has the note's own colour, so with a plain bevel it would vanish into
    // the body. Mixing in half of the title colour keeps it visible.
    if (note->GetString("BorderBevel") == "plain") {
      color = color.Mix(ChooseTextColor(note, color), 0.5);
    }
  }
  return color;
}

// Widens a trial rectangle in half-unit steps until the wrapped title is no taller than the
// rectangle or one line, whichever is greater. At scale 32 each step adds 16 pixels. The width
// never shrinks, and it stays as it is unless the renderer overrides CanComputeSize.
double DrawingPolicy::GetWidthFor(const LayoutInfo* info, const SRect& rect, int scale) {
  const Node* note = NoteOf(info);
  if (note == nullptr) return 0;
  double width = note->GetWidth();
  if (textSize_ == 0) return width;
  SFont font = ChooseFont(note);
  SRect r = TitleDrawingRect(info, scale, rect);
  if (r.Height() < textSize_ || !CanComputeSize()) return width;
  font.Size(TextSize(note));
  const int line = font.NeededHeight(UnicodeString("i", true), r);
  const UnicodeString name(ShownNames::AtOnce(*note), true);
  for (;;) {
    const int needed = font.NeededHeight(name, r);
    // A measurement of 0 or less does not count as a fit here, so widening goes on up to the
    // limit.
    if (needed > 0 && needed <= std::max(r.Height(), line)) break;
    if (width > kWidestFit) break;
    width += 0.5;
    r.SetRight(r.Right() + std::int32_t(std::lround(scale * 0.5)));
  }
  return width;
}

double DrawingPolicy::GetHeightFor(const LayoutInfo* info, const SRect& rect, int scale) {
  const Node* note = NoteOf(info);
  if (note == nullptr) return 0;
  // Fitting can raise a note's height but never lowers it.
  return std::max(MinimumHeightFor(info, rect, scale), note->GetHeight());
}

double DrawingPolicy::MinimumHeightFor(const LayoutInfo* info, const SRect& rect, int scale) {
  const Node* note = NoteOf(info);
  if (note == nullptr) return 0;
  // Without a scale no height would ever hold the title.
  if (textSize_ == 0 || scale <= 0) return note->GetHeight();
  SRect r = TitleDrawingRect(info, scale, rect);
  long pixels = std::lround(scale * 0.5);
  SFont font = ChooseFont(note);
  font.Size(TextSize(note));
  const UnicodeString name(ShownNames::AtOnce(*note), true);
  double height = 0.5;
  for (int step = 0; step < kMostHeightSteps; ++step) {
    // Keeps 12 of the note's pixels free of title. At scale 40, half a unit is 20 pixels and
    // leaves 8; a title needing 14 fails there and fits at one unit, where 28 are left.
    r.SetBottom(std::int32_t(r.Top() + pixels - 12));
    const int needed = font.NeededHeight(name, r);
    if (needed < 0 || needed <= r.Height()) break;
    height += 0.5;
    // Worked out from the whole height rather than added step by step, so rounding errors do not
    // build up.
    pixels = std::lround(scale * height);
  }
  return height;
}

void DrawingPolicy::DragHighlightRegionFor(SRect& region, const LayoutInfo* info, int part) const {
  if (info == nullptr) return;
  region = info->frame;
  region.Inflate(1, 1);
}

SRect DrawingPolicy::GetLinkWidgetRect(const LayoutInfo* info, const SRect& r) const {
  return SRect(-1, -1, -1, -1);
}

SFont DrawingPolicy::ChooseFont(const Node* note) const {
  SFont font(note != nullptr ? note->NameFont() : 1);
  font.SetStyle(TitleFace(note));
  return font;
}

int DrawingPolicy::TextSize(const Node* note) const {
  return note != nullptr ? note->MapTextSize(textSize_) : textSize_;
}

PColor DrawingPolicy::ChooseTextColor(const Node* note, const PColor& background) const {
  return ChooseTextColor(note, background, kWhite, kBlack);
}

PColor DrawingPolicy::ChooseTextColor(const Node* note, const PColor& background,
                                      const PColor& light, const PColor& dark) const {
  const std::string named = note != nullptr ? note->GetString("NameColor") : std::string();
  if (!named.empty() && named != "automatic") return note->TranslateColor(named);
  PColor behind = background;
  // A transparent note shows the view's background, so its title reads against that.
  if (named == "automatic" && note->GetString("Color") == "transparent") {
    behind = PColor::GetBackground();
  }
  // The sum runs from 0 to 2.9, with blue counting slightly less. Pure yellow scores 2 and gets
  // the dark colour; pure red scores 1 and gets the light one, as does a middle grey at about
  // 1.45.
  const double brightness =
      0.9 * behind.Blue() / 65535.0 + behind.Red() / 65535.0 + behind.Green() / 65535.0;
  return brightness > 1.5 ? dark : light;
}

bool DrawingPolicy::IsDivider(const LayoutInfo* info) const {
  const Node* note = NoteOf(info);
  return note != nullptr && note->IsAdornment() &&
         (note->GetDouble("Height") <= 0 || note->GetDouble("Width") <= 0);
}

int DrawingPolicy::TitleFace(const Node* note) const {
  if (note == nullptr) return 0;
  return (note->GetBoolean("NameBold") ? 1 : 0) | (note->IsAlias() ? 2 : 0);
}

SRect DrawingPolicy::TitleDrawingRect(const LayoutInfo* info, double scale, const SRect& r) const {
  SRect title = TitleRect(info, r);
  const int border = ScaledBorder(NoteOf(info), scale);
  // Both fitting methods measure in this rectangle, so changing the margins changes the fitted
  // sizes. A border of 5 gives insets of 6 across and 2 down.
  title.Inset(border / 2 + 4, border / 2);
  return title;
}

void DrawingPolicy::DrawTitle(const LayoutInfo* info, const SRect& rect, bool selected) {
  const Node* note = NoteOf(info);
  if (note == nullptr) return;
  StDrawingState state(dc_);
  const PColor foreground = PColor::GetForeground(), background = PColor::GetBackground();
  SRect r = TitleRect(info, rect);
  r.Fill(dc_, selected ? foreground : background, 1.0);
  const PColor text = selected ? background : foreground;
  if (selected) background.Stroke(dc_);
  text.Fill(dc_, 1.0);
  // At 12 pixels or less the bar is filled but carries no text. Above that the font is 4 pixels
  // smaller than the bar, and at least 9.
  if (r.Height() <= 12) return;
  r.SetLeft(r.Left() + 2);
  ChooseFont(note).Use(dc_, std::max(r.Height() - 4, 9));
  r.DrawLine(dc_, ShownNames::Of(*note), 0);
}

PColor DrawingPolicy::Yellowed(const Node* note) const {
  if (note == nullptr) return kWhite;
  const Node* original = note->GetOriginal();
  const STime modified = (original != nullptr ? original : note)->Modified();
  double days = STime(STime::CurrentTime()).DaysSince(modified);
  // Written as a negation so that a modification time in the future, or a result that is not a
  // number, counts as new.
  if (!(days > 0)) days = 0;
  if (days < 1) {
    const auto v = (unsigned long)(65535 - 8191 * (1 - days));
    return PColor(v, v, 65535);
  }
  // Blue falls by 8192 for each tenfold increase in age: 65535 at one day, 57343 at ten, 49151 at
  // a hundred. It stops falling at 10,000 days.
  const double age = std::min(std::log10(days), 4.0);
  const double blue = std::clamp(65535 - 8192 * age, 0.0, 65535.0);
  return PColor(65535, 65535, (unsigned long)blue);
}

void DrawingPolicy::DrawDogEar(const LayoutInfo* info, const SRect& rect) {
  const Node* note = NoteOf(info);
  if (note == nullptr) return;
  int a = int(info->layoutScale / 5);
  // No ear below a layout scale of 15; a scale of 60 gives 12 pixels, and from 120 up it stays at
  // 24.
  if (a < 3) return;
  a = std::min(a, 24);
  StDrawingState state(dc_);
  const PColor color = note->GetColor("Color");
  const PColor edge = ChooseTextColor(note, color, kWhite, kBlack);
  const SRect corner(rect.Right() - a, rect.Bottom() - a, rect.Right(), rect.Bottom());
  SRect paper = corner;
  paper.Inset(1, 1);
  paper.Fill(dc_, Yellowed(note), 1.0);
  SLine(corner.Left(), corner.Bottom(), corner.Left(), corner.Top()).Draw(dc_, edge, 1);
  SLine(corner.Left(), corner.Top(), corner.Right(), corner.Top()).Draw(dc_, edge, 1);
  SLine(corner.Right(), corner.Top(), corner.Left(), corner.Bottom()).Draw(dc_, color, 1);
}

void DrawingPolicy::DrawTextIndicator(const Node* note, const SRect& rect) {
  // The ring marks a note without text.
  if (note == nullptr || note->HasText()) return;
  StDrawingState state(dc_);
  SRect oval = rect;
  oval.Inset(3, 3);
  oval.Offset(-2, -1);
  dc_->PenSize(1);
  PColor(32768, 32768, 32768).Stroke(dc_, 1.0);
  oval.FrameOval(dc_);
}

void DrawingPolicy::DrawLinkWidget(const LayoutInfo* info, const SRect& rect) {
  const SRect r = GetLinkWidgetRect(info, rect);
  if (r.IsEmpty()) return;
  // Kept for the life of the program, like the badges.
  static PNGImage* arrowLink = new PNGImage("arrowlink.png");
  arrowLink->Draw(dc_, r);
}

void DrawingPolicy::DrawIcon(const Node* note, const SRect& rect, bool flag) {
  if (note == nullptr || rect.IsEmpty()) return;
  StDrawingState state(dc_);
  SRect r = rect;
  if (note->GetBoolean("IsPrototype")) {
    StDrawingState disc(dc_);
    note->GetColor("MapPrototypeColor").Fill(dc_, 1.0);
    r.PaintOval(dc_);
  }
  int v = std::max((r.Height() - 14) / 2, 0);
  // Margins beyond 4 pixels grow at half the rate, so the icon gets taller in a tall row: a height
  // of 30 gives 8, reduced to 6.
  if (v > 4) v = (v - 4) / 2 + 4;
  r.Inset(2, v);
  std::size_t count = note->TextSize();
  if (count == 0) count = std::size_t(std::max(note->CountPictures(), 0));
  r.Inset(2, 0);
  // A note with neither text nor pictures gets a shorter sheet.
  if (count == 0) r.Inset(0, r.Height() / 4);
  if (r.IsEmpty()) return;
  dc_->Antialias(false);
  const PColor outline = note->GetOutlineColor();
  r.Fill(dc_, Yellowed(note), 1.0);
  dc_->PenSize(1);
  outline.Stroke(dc_, 1.0);
  r.Frame(dc_);
  auto rule = [&](std::int32_t y) { SLine(r.Left(), y, r.Right() - 1, y).Draw(dc_, outline, 1); };
  const Node* original = note->GetOriginal();
  // An alias is drawn as an agent or a plain note according to its original. Agents have their
  // heavy rules at the bottom, other notes at the top.
  if ((original != nullptr ? original : note)->IsAgent()) {
    if (note->GetLong("AgentPriority") >= 0) rule(r.Bottom() - 1);
    rule(r.Bottom() - 2);
    r.SetBottom(r.Bottom() - 2);
  } else {
    rule(r.Top());
    rule(r.Top() + 1);
    r.SetTop(r.Top() + 2);
  }
  r.Inset(2, 1);
  // One line of writing for each power of eight in the count: 1000 gives 125, 15 and 1, hence
  // three lines, while anything under 8 gives none. The sheet's height also limits them.
  std::size_t lines = count >> 3;
  for (std::int32_t y = r.Top() + 1; y <= r.Bottom() && lines != 0; y += 2, lines >>= 3) rule(y);
}

void DrawingPolicy::DrawBadge(const LayoutInfo* info, const SRect& rect, bool flag) {
  const Node* note = NoteOf(info);
  if (note == nullptr || rect.IsEmpty()) return;
  const std::string name = note->GetString("Badge");
  if (name.empty()) return;
  PNGBadge::Get(name)->Draw(dc_, rect);
}

std::unique_ptr<TextBoxStyle> DrawingPolicy::CreateStyleFor(const LayoutInfo* info, int size,
                                                            int leading) const {
  const Node* note = NoteOf(info);
  auto style = std::make_unique<TextBoxStyle>();
  style->color = PColor::GetForeground();
  style->size = size;
  if (note != nullptr) {
    style->bold = note->GetBoolean("NameBold");
    style->italic = note->IsAlias();
    style->strikeThrough = note->GetBoolean("NameStrike");
    style->font = SFont(note->NameFont()).Name();
  }
  // A negative leading keeps the default of the style.
  if (leading >= 0) style->leading = leading;
  return style;
}
