#include "platform/PortFontMetrics.h"

#include <QHash>
#include <QString>

namespace {

// A document names few fonts; more than this many kept means something asks
// for sizes without end, and starting afresh bounds the memory.
constexpr qsizetype kMostKept = 256;

std::uint64_t resolved = 0;

}  // namespace

PortFontMetrics::Metrics PortFontMetrics::Of(const QFont& font) {
  static QHash<QString, Metrics> kept;
  // The key names every property the font sets: family, size, weight, style, stretch.
  const QString key = font.key();
  auto found = kept.constFind(key);
  if (found != kept.constEnd()) return *found;
  if (kept.size() >= kMostKept) kept.clear();
  ++resolved;
  Metrics metrics{QFontMetrics(font), QFontMetricsF(font)};
  kept.insert(key, metrics);
  return metrics;
}

std::uint64_t PortFontMetrics::Resolved() {
  return resolved;
}
