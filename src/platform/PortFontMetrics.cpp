#include "platform/PortFontMetrics.h"

#include <QHash>

namespace {

// A document names few fonts; more than this many kept means something asks
// for sizes without end, and starting afresh bounds the memory.
constexpr qsizetype kMostKept = 256;

std::uint64_t resolved = 0;

}  // namespace

PortFontMetrics::Metrics PortFontMetrics::Of(const QFont& font) {
  // A font hashes and compares by all it asks for (family, size, weight,
  // style, stretch, decorations): cheaper than spelling out its key() text,
  // which a long outline's layout did for every row.
  static QHash<QFont, Metrics> kept;
  auto found = kept.constFind(font);
  if (found != kept.constEnd()) return *found;
  if (kept.size() >= kMostKept) kept.clear();
  ++resolved;
  Metrics metrics{QFontMetrics(font), QFontMetricsF(font)};
  kept.insert(font, metrics);
  return metrics;
}

std::uint64_t PortFontMetrics::Resolved() {
  return resolved;
}
