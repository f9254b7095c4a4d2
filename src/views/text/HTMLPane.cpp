/*
 * Fills a read-only text pane from code and lets the mouse either drag the view or select. Set
 * replaces the text and resets style, ruler and tabs; Append adds styled pieces at the end, and
 * Cleanup settles caret, image and scroll position after them. Both writers lift the read-only
 * flag while they work. The Alt test picks between the base class's mouse handling and the hand,
 * for clicks as for the cursor.
 */
#include "views/text/HTMLPane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <QWidget>

#include "foundation/drawing/PColor.h"
#include "foundation/seams/SMouse.h"
#include "framework/panes/SMouseDownEvent.h"
#include "framework/text/TextTags.h"
#include "prefs/preferences/Prefs.h"
#include "views/HypertextView.h"

namespace {
constexpr double kPointsPerInch = 72;
constexpr double kDefaultInterval = 1;
constexpr double kSmallestInterval = 0.1;

// "1;;2" gives three items, the middle one empty; a closing ";" adds none, and an empty list gives
// none.
std::vector<std::string> Items(const std::string& list) {
  std::vector<std::string> items;
  std::istringstream in(list);
  for (std::string item; std::getline(in, item, ';');) items.push_back(item);
  return items;
}

TextFixed Fixed(double points) {
  // Fixed point with 16 fraction bits, rounded to the nearest: 72 points become 72 * 65536 =
  // 4718592.
  return TextFixed(std::lround(points * 65536.0));
}
}  // namespace

HTMLPane::HTMLPane(const SPaneInfo& info, const SViewInfo& viewInfo, const STextViewInfo& textInfo,
                   LCommander* commander)
    : WTextView(info, viewInfo, textInfo, commander) {}

void HTMLPane::FinishCreateSelf() {
  WTextView::FinishCreateSelf();
  // What the pane shows is rewritten as a whole: nothing to undo.
  FeatureFlag(TextFeature::kUndo, TextFeature::kClear);
  FeatureFlag(TextFeature::kReadOnly, TextFeature::kSet);
}

std::int16_t HTMLPane::ViewerFont() const {
  const Prefs* prefs = viewer_ != nullptr ? viewer_->GetPreferences() : nullptr;
  return prefs != nullptr ? std::int16_t(prefs->GetFontNumber(viewer_->ViewFont())) : 0;
}

void HTMLPane::Set(const std::string& text) {
  StFeatureFlag writable(this, TextFeature::kReadOnly, TextFeature::kClear);
  // The old text is selected so that the style applies to all of it and, for an empty text, Delete
  // removes it.
  SetTextSelection(0, GetTextLength());
  TextStyleRecord style;
  style.font = ViewerFont();
  style.size = kSetSize;
  style.color = PColor::Black().Channels();
  SetStyle(TextStyleMode::kFont | TextStyleMode::kFace | TextStyleMode::kSize | TextStyleMode::kColor,
           style);
  if (text.empty()) {
    WText::Delete();
  } else {
    Put(0, GetTextLength(), text, TextFlavor::kUTF8, 0, {});
  }
  // Ruler and tab stops are set for the range from 0 to the text length, so they come after the
  // new text is in.
  DefaultRuler(kIndent, kIndent, 0, 0);
  SetTabStops({});
  Cleanup();
}

void HTMLPane::Append(const std::string& text, const PColor& color) {
  if (text.empty()) return;
  StFeatureFlag writable(this, TextFeature::kReadOnly, TextFeature::kClear);
  const std::int32_t start = GetTextLength();
  Put(start, start, text, TextFlavor::kUTF8, 0, {});
  // The style goes to the selection, so the new piece alone is selected and earlier pieces keep
  // their colours. The caret then goes to the end.
  SetTextSelection(start, GetTextLength());
  TextStyleRecord style;
  style.font = ViewerFont();
  style.size = viewer_ != nullptr ? std::int16_t(viewer_->ViewFontSize()) : kAppendSize;
  style.color = color.Channels();
  SetStyle(TextStyleMode::kFont | TextStyleMode::kSize | TextStyleMode::kColor, style);
  SetTextSelection(GetTextLength(), GetTextLength());
}

void HTMLPane::Cleanup() {
  SetTextSelection(0, 0);
  AdjustImageToText();
  // A scroll by nothing, made for its pinning: a position beyond the end of a shorter text is
  // brought back into range.
  ScrollPinnedImageBy(0, 0, false);
  Refresh();
}

void HTMLPane::DefaultRuler(int left, int right, int after, int first) {
  TextRuler ruler;
  ruler.leftIndent = Fixed(left);
  ruler.rightIndent = Fixed(right);
  ruler.spaceAfter = Fixed(after);
  ruler.firstIndent = Fixed(first);
  ruler.spaceBefore = 0;
  SetRuler(0, GetTextLength(),
           TextStyleMode::kLeftIndent | TextStyleMode::kRightIndent | TextStyleMode::kFirstIndent |
               TextStyleMode::kSpaceBefore | TextStyleMode::kSpaceAfter,
           ruler);
}

std::vector<double> HTMLPane::TabStops(const std::string& stops) {
  const std::vector<std::string> items = Items(stops);
  // The list "0.5;x;0" has three items but still gives eight stops: 36, then 72 as "x" keeps the
  // half inch, then 79, 86, 93 and so on to 114 with the smallest interval, the last one read,
  // repeated.
  const int count = std::min(kMaxTabStops, std::max(kMinTabStops, int(items.size())));
  std::vector<double> positions;
  double interval = kDefaultInterval;
  double position = 0;
  for (int i = 0; i < count; ++i) {
    if (std::size_t(i) < items.size()) {
      char* end = nullptr;
      const double inches = std::strtod(items[std::size_t(i)].c_str(), &end);
      // strtod leaves end at the start of the item when it finds no number; infinity and NaN are
      // turned down too, and the interval stays as it was.
      if (end != items[std::size_t(i)].c_str() && std::isfinite(inches))
        interval = inches > 0 ? inches : kSmallestInterval;
    }
    // Cut to whole points at every stop, so the lost fractions add up: 0.1 inch is 7.2 points, yet
    // the stops lie 7 apart.
    position = std::trunc(position + kPointsPerInch * interval);
    positions.push_back(position);
  }
  return positions;
}

void HTMLPane::SetTabStops(const std::string& stops) {
  std::vector<TextFixed> table;
  for (const double stop : TabStops(stops)) table.push_back(Fixed(stop));
  // The table's size is passed in bytes, four for a stop: eight stops make 32.
  WText::SetOneAttribute(0, GetTextLength(), TextTag::kTabs, table.data(), std::int32_t(4 * table.size()));
}

void HTMLPane::ClickSelf(const SMouseDownEvent& event) {
  if (SelectMode(event.record)) {
    WTextView::ClickSelf(event);
  } else {
    GrabbyHand(event);
  }
}

void HTMLPane::AdjustMouseSelf(SPoint portPoint, const EventRecord& event) {
  if (SelectMode(event)) {
    WTextView::AdjustMouseSelf(portPoint, event);
  } else {
    GetWidget()->setCursor(Qt::OpenHandCursor);
  }
}

// Dragging down shows the text further up: the text follows the hand.
void HTMLPane::GrabbyHand(const SMouseDownEvent& event) {
  GetWidget()->setCursor(Qt::ClosedHandCursor);
  SwitchTarget(this);
  SPoint previous = event.wherePort;
  SPoint now;
  while (SMouse::IsDown(now)) {
    if (now == previous) continue;
    // The difference is previous minus now: a hand moving down from 100 to 110 scrolls by -10.
    // Moving previous along afterwards makes the next step count from here, not from the press.
    ScrollPinnedImageBy(previous.h - now.h, previous.v - now.v, true);
    previous = now;
  }
}
