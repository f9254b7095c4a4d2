/*
 * Lays out and paints one row of a note list. The rectangles form a chain from left to right: the
 * badge starts from the icon's right edge and the title from the badge's, so changing one shifts
 * those after it. DrawNode sets the colours for the row's state first, then paints background,
 * icon, badge and name, the name relying on the foreground colour chosen at the start.
 */
#include "map/drawing/NodeListDrawingPolicy.h"

#include <memory>
#include <string>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StColorPenState.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/text/UnicodeString.h"
#include "map/LayoutInfo.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"

namespace {

// Rows this narrow show neither icon nor badge.
const int kNarrowRow = 149;
const int kBadgeSize = 16;
const int kGap = 5;

PColor ListColor(const Node* note) {
  const DocumentPrefs* prefs = note->GetPreferences();
  return prefs != nullptr ? prefs->GetColor("MapBackgroundColor") : PColor::White();
}

// A name is shown on its row: each line break (of any convention) and tab is
// a space, so that a name of several lines draws none over the rows below.
std::string OnOneLine(const std::string& name) {
  std::string line;
  line.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    // The return of a pair is dropped and its line feed becomes the space, so "a\r\nb" turns into
    // "a b" with one space, not two.
    if (c == '\r' && i + 1 < name.size() && name[i + 1] == '\n') continue;
    line += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
  }
  return line;
}

}  // namespace

SRect NodeListDrawingPolicy::IconRect(const LayoutInfo* info, const SRect& rect) const {
  if (rect.Width() <= kNarrowRow) return SRect(0, 0, 0, 0);
  const std::int32_t left = rect.Left() + 4;
  return SRect(left, rect.Top(), left + rect.Height(), rect.Bottom());
}

SRect NodeListDrawingPolicy::BadgeRect(const LayoutInfo* info, const SRect& rect) const {
  const std::int32_t left = IconRect(info, rect).Right() + kGap;
  const std::int32_t top = rect.Top() + (rect.Height() - kBadgeSize) / 2;
  if (rect.Width() <= kNarrowRow || rect.Height() < kBadgeSize) {
    // The collapsed badge keeps its left edge, so the title still has a place to start. In a wide
    // row from 0 that is 12 high, the icon spans 4 to 16, the badge is empty at 21 and the title
    // begins at 26.
    return SRect(left, top, left, top);
  }
  return SRect(left, top, left + kBadgeSize, top + kBadgeSize);
}

SRect NodeListDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& rect) const {
  SRect title = rect;
  title.SetLeft(BadgeRect(info, rect).Right() + kGap);
  return title;
}

void NodeListDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& rect, bool selected) {
  DC* dc = GetDC();
  if (info == nullptr || dc == nullptr || info->note == nullptr) return;
  const Node* note = info->note;
  StDrawingState state(dc);
  StColorPenState colors;
  const PColor list = ListColor(note), outline = note->GetOutlineColor();
  // A selected row swaps the two colours: the note's outline colour fills it and the list's colour
  // becomes the foreground for the name.
  if (selected) {
    outline.Background();
    list.Foreground();
    PColor faded = outline;
    faded.SetOpacity(0.5);
    rect.GradientFill(dc, "gradient", outline, faded);
  } else {
    outline.Foreground();
    list.Background();
    rect.Fill(dc, list, 1);
  }
  SFont font = ChooseFont(note);
  font.Use(dc, GetTextSize());
  // The icon follows the note's own selection, while the badge follows the row's.
  DrawIcon(note, IconRect(info, rect), note->IsSelected());
  DrawBadge(info, BadgeRect(info, rect), selected);
  const SRect title = TitleRect(info, rect);
  // Clipping waits until the icon and badge are drawn, since both lie left of the title and would
  // be cut away.
  title.Clip(dc);
  PColor::GetForeground().Fill(dc, 1);
  const std::unique_ptr<TextBoxStyle> style = CreateStyleFor(info, GetTextSize(), 0);
  title.DrawLine(dc, UnicodeString(OnOneLine(ShownNames::Of(*note)), true), 0, style.get());
}
