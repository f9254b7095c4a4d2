// The metrics of the fonts the ports draw with, kept per font: Qt resolves a
// font anew for each fresh QFont, which laying out a long outline does for
// every row.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <cstdint>

class PortFontMetrics {
 public:
  struct Metrics {
    QFontMetrics whole;
    QFontMetricsF fine;
  };

  // The metrics of the font, resolved once for all it sets.
  static Metrics Of(const QFont& font);
  // How many fonts were resolved since the program started.
  static std::uint64_t Resolved();
};
