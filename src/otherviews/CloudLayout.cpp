/*
 * Turns counted words into lines of sized, placed words. Prepare makes one layout for a given
 * range of sizes: it sizes and wraps the words, then Layout stacks the lines from 0 downward. Fit
 * calls Prepare with one size after another until its search ends, and HitBy looks through the
 * lines of the last call. Each Prepare replaces the lines, so a pointer from HitBy does not
 * outlive it.
 */
#include "otherviews/CloudLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the spread finite when every count is the same.
constexpr double kSpreadFloor = 0.1;

}  // namespace

int CloudLine::LineHeight() const {
  int height = 0;
  for (const CloudWord& word : words) height = std::max(height, word.size);
  return Room(height);
}

void CloudLine::SetPosition(std::int32_t top, std::int32_t bottom) {
  for (CloudWord& word : words) {
    word.y = bottom;
    word.height = bottom - top;
  }
}

const CloudWord* CloudLine::HitBy(const SPoint& point) const {
  for (const CloudWord& word : words) {
    if (word.Rect().PtInRect(point)) return &word;
  }
  return nullptr;
}

std::int32_t CloudLayout::Prepare(const std::vector<WordRecord>& words, int min, int max,
                                  std::int32_t left, std::int32_t right, const Measure& measure) {
  lines_.clear();
  if (words.empty()) return 0;
  std::int32_t cmin = words.front().count, cmax = words.front().count;
  for (const WordRecord& word : words) {
    cmin = std::min(cmin, word.count);
    cmax = std::max(cmax, word.count);
  }
  const double low = std::sqrt(double(std::max(cmin, 0)));
  // Counts from 4 to 100 with sizes 9 to 36 give 27 / (10 + 0.1 - 2), about 3.33: a count of 36
  // gets 9 + 4 * 3.33, cut to 22. Equal counts all get min.
  const double scale = (max - min) / (std::sqrt(double(std::max(cmax, 0))) + kSpreadFloor - low);
  std::int32_t x = left;
  CloudLine line;
  for (const WordRecord& record : words) {
    CloudWord word;
    word.text = record.word;
    word.size = int(min + (std::sqrt(double(std::max(record.count, 0))) - low) * scale);
    word.width = word.size >= CloudWord::kSmallestSize ? measure(word.text, word.size) : 0;
    // A first word wider than the row leaves an empty line of height 0 above it.
    if (x + word.width > right) {
      lines_.push_back(std::move(line));
      line = CloudLine();
      x = left;
    }
    word.x = x;
    x += word.width + (word.width > 0 ? min : 0);
    line.words.push_back(std::move(word));
  }
  if (!line.words.empty()) lines_.push_back(std::move(line));
  Layout();
  std::int32_t bottom = 0;
  // There was at least one word, so a last line exists; its words share one y.
  for (const CloudWord& word : lines_.back().words) bottom = std::max(bottom, word.y);
  return bottom;
}

void CloudLayout::Layout() {
  std::int32_t top = 0;
  for (CloudLine& line : lines_) {
    const std::int32_t bottom = top + line.LineHeight();
    line.SetPosition(top, bottom);
    top = bottom;
  }
}

void CloudLayout::Fit(const std::vector<WordRecord>& words, const SRect& pane,
                      const Measure& measure) {
  lines_.clear();
  if (words.empty()) return;
  const std::int32_t height = pane.Height();
  int hi = kLargestSize, lo = kSmallestMinimum, max = kFirstTry;
  // A first try at 36 with more than 9 to spare stops at once, since (72 + 1) / 2 is 36 again.
  // Each try that is too tall lowers hi by 2, which brings the loop to an end. The size is noted
  // before Prepare, so largest_ belongs to the lines left behind.
  for (;;) {
    largest_ = max;
    const std::int32_t h =
        Prepare(words, max / 4, max, pane.Left() + kMargin, pane.Right() - kMargin, measure);
    if (h + lo < height) {
      const int mid = (hi + 1) / 2;
      if (max == mid || hi <= 1) break;
      max = mid;
      lo = 1;
    } else if (h <= height && height < h + lo) {
      break;
    } else {
      hi -= 2;
      const int mid = (lo + hi) / 2;
      if (max == mid || lo >= hi) break;
      max = mid;
    }
    if (hi <= lo) break;
  }
}

const CloudWord* CloudLayout::HitBy(const SPoint& point) const {
  for (const CloudLine& line : lines_) {
    if (const CloudWord* word = line.HitBy(point)) return word;
  }
  return nullptr;
}
