// The text forms that format() and the dot-operators .format and .precision
// write: numbers in fixed-point notation, colours as "#rrggbb", dates in an
// export format, and lists joined by a separator or wrapped item by item.
#pragma once

#include <string>

class Node;
class STime;

class ValueFormat {
 public:
  // Decimals and field widths beyond these are cut to them: a text that asks for
  // more would only make the program build a text of gigabytes.
  static constexpr int kMaxDecimals = 1000;
  static constexpr int kMaxWidth = 1 << 16;

  // The number with that many digits after the point, rounded to nearest (six
  // for a negative count), right-aligned in a field of width characters padded
  // with spaces in front; a field too short (or not above 0) does not cut.
  static std::string Fixed(double number, int decimals, int width = 0);
  // The text read as a number (0 when it is none), written as Fixed writes it.
  static std::string Number(const std::string& text, int decimals, int width = 0);
  // The colour the text names for the note, as "#rrggbb".
  static std::string Color(const Node* note, const std::string& text);
  // The date in an export format; the text for never when it is never.
  static std::string Date(const STime& date, const std::string& format);
  // The items of the list (";" between them, empty items dropped) joined by the
  // separator as written.
  static std::string Joined(const std::string& list, const std::string& separator);
  // start, then prefix + item + suffix for every item, then end; in the four
  // texts "\n" and "\t" become a line feed and a tab.
  static std::string Wrapped(const std::string& list, const std::string& start,
                             const std::string& prefix, const std::string& suffix,
                             const std::string& end);
};
