/*
 * Gathers a row of text for each child that counts, works out column widths, then draws the cells
 * in them. For has to run before Draw and keeps a strict order: the column count needs the rows,
 * and the number of visible rows needs the heading. Draw walks the same visible rows that were
 * measured.
 */
#include "map/drawing/ChildTable.h"

#include <algorithm>
#include <numeric>

#include "foundation/core/Failure.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StDC.h"
#include "foundation/geometry/SLine.h"
#include "foundation/text/Parser.h"
#include "foundation/text/UnicodeString.h"
#include "map/drawing/QuietEvaluation.h"
#include "model/notes/Node.h"

namespace {

// Yields one cell more than there are bars: "a||b" gives three with an empty middle one, and an
// empty row gives one empty cell.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type bar = row.find('|', start);
    cells.push_back(row.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return cells;
    start = bar + 1;
  }
}

// The size of the font in which cells are measured.
const int kMeasuringSize = 10;

}  // namespace

ChildTable::ChildTable(DC* dc, const SRect& bounds, int rowHeight, const TextBoxStyle* style)
    : bounds_(bounds), rowHeight_(rowHeight), dc_(dc), style_(style) {}

void ChildTable::For(const Node* note) {
  if (note == nullptr) return;
  rows_.clear();
  const QuietEvaluation quiet;
  const Node* original = note->GetOriginal();
  for (const Node* child = original->Son(); child != nullptr; child = child->Brother()) {
    if (child->IsAdornment() || child->IsSeparator()) continue;
    // A row whose expression fails stays empty; the rest of the table is drawn.
    std::string row;
    try {
      row = note->EvaluateActionFor("TableExpression", child);
    } catch (const Failure&) {
      row.clear();
    }
    Add(row);
  }
  heading_ = Parser::TrimQuotes(note->GetString("TableHeading"));
  // Without rows there are no columns, so no cell of the heading is drawn either.
  widths_.assign(std::size_t(std::max(Cols(heading_), 0)), 0);

  StDrawingState state(dc_);
  if (dc_ != nullptr) SFont(0).Use(dc_, kMeasuringSize);
  Measure(heading_);
  // A wide cell in a row that does not fit leaves the columns as they are.
  for (int i = 0; i < VisibleRows(); ++i) Measure(rows_[std::size_t(i)]);
  AddGaps();
}

// Shares the spare width among the columns after the first. Widths 100, 60 and 40 in bounds of 300
// with row height 12 leave 100, so the gap is min(60, 50) = 50. It is at least 10, even when the
// table then outgrows its bounds.
void ChildTable::AddGaps() {
  const int n = int(widths_.size());
  const int used = std::accumulate(widths_.begin(), widths_.end(), 0);
  const int spare = n >= 2 ? (bounds_.Width() - used) / (n - 1) : 0;
  const int gap = std::max(std::min(5 * rowHeight_, spare), 10);
  for (int i = 1; i < n; ++i) widths_[std::size_t(i)] += gap;
}

int ChildTable::Cols(const std::string& text) const {
  if (rows_.empty()) return 0;
  const int first = int(Cells(rows_.front()).size());
  return std::max(first, int(Cells(text).size()));
}

void ChildTable::Measure(const std::string& text) {
  std::vector<std::string> cells = Cells(text);
  const int n = int(widths_.size());
  // A row with fewer cells than columns is padded with empty ones, which keeps the index below in
  // range.
  if (int(cells.size()) <= n) cells.resize(std::size_t(n) + 1);
  // With several columns, none measures more than this: 294 for bounds 400 wide and row height 12.
  const int widest = int(0.75 * bounds_.Width() - rowHeight_ / 2);
  for (int i = 0; i < n; ++i) {
    const std::string& cell = cells[std::size_t(i)];
    int width = (cell.empty() ? 0 : SRect().Measure(dc_, UnicodeString(cell, true))) + rowHeight_ / 2;
    if (n > 1) width = std::min(width, widest);
    widths_[std::size_t(i)] = std::max(widths_[std::size_t(i)], width);
  }
}

// The heading takes the room of one row; it never hides a row there is room for.
int ChildTable::VisibleRows() const {
  // Guards the division below.
  if (rowHeight_ == 0) return 0;
  const int fit = bounds_.Height() / rowHeight_ - (heading_.empty() ? 0 : 1);
  return std::max(std::min(int(rows_.size()), fit), 0);
}

// With row height 12 and a heading, row 2 starts 24 + 16 = 40 pixels down. The bottom stays that
// of the whole table; a row starting at or below it gets an empty rectangle.
SRect ChildTable::RowBounds(int i) const {
  SRect row = bounds_;
  row.SetTop(bounds_.Top() + i * rowHeight_ + (heading_.empty() ? 0 : rowHeight_ + 4));
  return row.Top() < bounds_.Bottom() ? row : SRect();
}

void ChildTable::Draw() {
  if (dc_ == nullptr) return;
  StDrawingState state(dc_);
  bounds_.Clip(dc_);
  DrawHeading();
  for (int i = 0; i < VisibleRows(); ++i) DrawRow(i);
}

void ChildTable::DrawHeading() {
  if (heading_.empty()) return;
  DrawCells(Cells(heading_), bounds_);
  // Halfway through the four pixels RowBounds leaves below the heading.
  const std::int32_t y = bounds_.Top() + rowHeight_ + 2;
  SLine::Draw(dc_, bounds_.Left(), y, bounds_.Right(), y);
}

void ChildTable::DrawRow(int i) { DrawCells(Cells(rows_[std::size_t(i)]), RowBounds(i)); }

void ChildTable::DrawCells(const std::vector<std::string>& cells, const SRect& rect) {
  // Cells beyond the measured columns are dropped.
  const std::size_t count = std::min(cells.size(), widths_.size());
  std::int32_t x = rect.Left();
  for (std::size_t i = 0; i < count; ++i) {
    const SRect box(x, rect.Top(), x + widths_[i], rect.Bottom());
    x += widths_[i] + rowHeight_ / 2;
    // Saved per cell: clips intersect, so without this the first cell's clip would hide the later
    // columns.
    StDrawingState state(dc_);
    box.Clip(dc_);
    box.DrawLine(dc_, UnicodeString(cells[i], true), i == 0 ? 0 : -1, style_);
  }
}
