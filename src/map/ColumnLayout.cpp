/*
 * Keeps the columns of an outline pane: their names, widths and positions. Column 0 is the outline
 * itself and attribute columns count from 1, so names_ and widths_ hold one entry more than
 * items_, and column i belongs to items_[i - 1]. Columns() counts items_, so adding or deleting
 * must change all three together. The text is split once, Initialize derives names and widths from
 * the items, and ColumnString writes the current state back as text.
 */
#include "map/ColumnLayout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "foundation/text/ArgList.h"

namespace {

constexpr int kEdgeSlop = 4;

// Takes 64 bits so that the clamp comes before the narrowing; a large sum cannot wrap into a small
// or negative width.
std::int32_t ClampWidth(long long width) {
  return std::int32_t(std::clamp<long long>(width, 0, ColumnLayout::kMaxWidth));
}

// The leading integer of the text, as strtol reads it (0 when none), kept
// within the widths a column can take.
std::int32_t ReadWidth(const std::string& text) {
  // "12px" reads as 12 and "-5" ends as 0; a number too long for 64 bits stops at the type's limit
  // and is then clamped.
  const long long width = std::strtoll(text.c_str(), nullptr, 10);
  return ClampWidth(width);
}

}  // namespace

ColumnLayout::ColumnLayout(const std::string& text, const SRect& paneFrame)
    : items_(ArgList(text, ';').GetList()) {
  For(paneFrame);
}

ColumnLayout::ColumnLayout(const std::string& text)
    : items_(ArgList(text, ';').GetList()) {
  Initialize();
}

void ColumnLayout::For(const SRect& paneFrame) {
  // The frame must be set first, since Initialize takes the outline's width from it. Initialize
  // starts again from the items, so widths changed by SetWidth are lost.
  Using(paneFrame);
  Initialize();
}

void ColumnLayout::Using(const SRect& paneFrame) {
  paneFrame_ = paneFrame;
}

// "Name(120)" is Name, 120 pixels wide; an item without both parentheses is a
// name alone, 100 wide.
void ColumnLayout::Initialize() {
  names_.assign(1, std::string());
  widths_.assign(1, OutlineWidth());
  for (const std::string& item : items_) {
    const std::string::size_type open = item.find('(');
    const std::string::size_type close = item.rfind(')');
    if (open == std::string::npos || close == std::string::npos) {
      names_.push_back(item);
      widths_.push_back(kNewColumnWidth);
      continue;
    }
    names_.push_back(item.substr(0, open));
    // "Name()" gives width 0, and so does an item whose last closing parenthesis stands before the
    // first opening one.
    widths_.push_back(close > open ? ReadWidth(item.substr(open + 1, close - open - 1)) : 0);
  }
}

// The position counts attribute columns from 0: at 0 the new column becomes column 1, right after
// the outline. A position out of range is moved to the nearest end.
void ColumnLayout::AddColumn(const std::string& name, int position) {
  position = std::clamp(position, 0, Columns());
  names_.insert(names_.begin() + position + 1, name);
  widths_.insert(widths_.begin() + position + 1, kNewColumnWidth);
  items_.insert(items_.begin() + position, name);
  const std::int32_t paneWidth = paneFrame_.Width();
  // Once the last column starts less than 20 pixels before the pane's right edge, or beyond it,
  // the outline gives up room. In a pane of 500 with an outline of 300 and three columns of 100,
  // the last starts at 500, so the outline becomes 500 - 300 = 200, unless its minimum is greater.
  if (GetLeft(Columns()) >= paneWidth - 20) {
    long long attributes = 0;
    for (int i = 1; i <= Columns(); ++i) attributes += widths_[std::size_t(i)];
    widths_[0] = ClampWidth(std::max<long long>(paneWidth - attributes, kMinOutlineWidth));
  }
}

void ColumnLayout::DeleteColumn(int column) {
  // Column 0 is refused: the outline cannot be deleted.
  if (column < 1 || column > Columns()) return;
  names_.erase(names_.begin() + column);
  widths_.erase(widths_.begin() + column);
  items_.erase(items_.begin() + column - 1);
}

int ColumnLayout::Columns() const {
  return int(items_.size());
}

std::int32_t ColumnLayout::xWidth() const {
  // Without attribute columns the outline fills the pane, whatever width is stored for it.
  if (Columns() == 0) return paneFrame_.Width();
  const long long total = (long long)GetLeft(Columns()) + GetWidth(Columns());
  return std::int32_t(std::min<long long>(total, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ColumnLayout::GetWidth(int column) const {
  if (Columns() == 0) return paneFrame_.Width();
  if (column < 0 || std::size_t(column) >= widths_.size()) return kNewColumnWidth;
  return widths_[std::size_t(column)];
}

// Sums in 64 bits: many columns of the greatest width pass the 32-bit range.
std::int32_t ColumnLayout::GetLeft(int column) const {
  long long left = 0;
  for (int j = 0; j < column && j < Columns(); ++j) left += GetWidth(j);
  return std::int32_t(std::min<long long>(left, std::numeric_limits<std::int32_t>::max()));
}

std::string ColumnLayout::GetAttribute(int column) const {
  if (column < 1 || column > Columns()) return {};
  return names_[std::size_t(column)];
}

void ColumnLayout::SetAttribute(int column, const std::string& name) {
  if (column < 1 || column > Columns()) return;
  names_[std::size_t(column)] = name;
}

std::string ColumnLayout::ColumnString() const {
  std::string text;
  for (int i = 1; i <= Columns(); ++i) {
    const std::string& name = names_[std::size_t(i)];
    // The outline's width is not written. An empty name becomes "_", so a column of width 100
    // without a name gives "_(100);".
    text += (name.empty() ? "_" : name) + "(" + std::to_string(widths_[std::size_t(i)]) + ");";
  }
  return text;
}

void ColumnLayout::SetWidth(int column, long width) {
  if (column < 0 || column > Columns()) return;
  const long least = column == 0 ? kMinOutlineWidth : kMinColumnWidth;
  widths_[std::size_t(column)] = ClampWidth(std::max(width, least));
}

// Gives i for the left edge of column i, one more than the last column for that column's right
// edge, and 0 for no edge. An edge at 300 is hit from 297 to 303; where edges lie close together,
// the lower column wins.
int ColumnLayout::EdgeOfColumn(const SPoint& point) const {
  const long long h = point.h;
  for (int i = 1; i <= Columns(); ++i) {
    const long long left = GetLeft(i);
    if (std::llabs(h - left) < kEdgeSlop) return i;
    if (i == Columns() && std::llabs(h - (left + GetWidth(i))) < kEdgeSlop) return i + 1;
  }
  return 0;
}

int ColumnLayout::WhichColumn(const SPoint& point) const {
  const long long h = point.h;
  for (int i = 0; i <= Columns(); ++i) {
    const long long left = GetLeft(i);
    // The right edge is excluded, so a point on a shared edge belongs to the column on its right.
    // A point outside all columns, on either side, gives Columns() + 1.
    if (left <= h && h < left + GetWidth(i)) return i;
  }
  return Columns() + 1;
}

std::int32_t ColumnLayout::OutlineWidth() const {
  // Sets aside 100 for each attribute column, whatever width its item names: a pane of 800 with
  // three columns leaves 500.
  const long long width = (long long)paneFrame_.Width() - 100LL * Columns();
  return ClampWidth(std::max<long long>(width, kMinOutlineWidth));
}
