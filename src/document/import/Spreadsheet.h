// A table recognised in pasted or dropped text: tab-separated rows, the first
// a header. A double-quoted run is taken whole (quotes kept), so a tab or a
// line break inside it neither separates columns nor ends the row. Every data
// row becomes a child note of the receiving note: the first column names it,
// the others fill attributes named after the header, each column typed by
// what its cells hold (number, date, boolean or text).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Node;

// One row of the table, split at tabs outside quoted runs; nothing is trimmed.
// A row ending in a tab has a last, empty field; an empty row has one.
class SpreadsheetLine {
 public:
  explicit SpreadsheetLine(std::string_view line);

  std::size_t size() const { return fields_.size(); }
  // The field, or the empty text out of range.
  const std::string& at(std::size_t index) const;

 private:
  std::vector<std::string> fields_;
};

class Spreadsheet {
 public:
  // Attribute type codes of the columns.
  static constexpr std::int32_t kString = 0;
  static constexpr std::int32_t kNumber = 2;
  static constexpr std::int32_t kBoolean = 4;
  static constexpr std::int32_t kDate = 5;
  static constexpr double kSpacing = 0.5;

  // Reads the text at once. Lines of any convention read alike.
  explicit Spreadsheet(const std::string& text);
  virtual ~Spreadsheet() = default;

  // Whether the text is a table: a header of two columns or more, a data row,
  // and every row as long as the header or one field shorter; a blank line
  // ends it.
  virtual bool IsValid() const { return valid_; }
  // Rows including the header, and the header's fields; 0 when not a table.
  virtual std::size_t rows() const;
  virtual std::size_t cols() const;
  // The field, or the empty text out of range.
  virtual const std::string& at(std::size_t row, std::size_t col) const;
  // The guessed type of the column; kString out of range.
  virtual std::int32_t AttributeType(std::size_t col) const;

  // Makes a child note of `note` for every data row, side by side, after
  // creating the attributes the document lacks; nothing when not a table.
  virtual void For(Node* note);
  // Types the columns and creates the attributes the document lacks, in the
  // category "User".
  virtual void ProposeNewAttributes(Node* note);

  // Every byte that is not an ASCII letter or digit becomes an underscore.
  static std::string MakeAttributeName(const std::string& text);
  // Digits, white space, commas, currency signs ($, pound, euro), one full
  // stop and a leading minus; the empty text passes.
  static bool CouldBeNumeric(std::string_view text);
  // The number's text without separators, currency signs and white space;
  // "0" when nothing remains.
  static std::string PrepareNumeric(std::string_view text);
  static bool CouldBeBoolean(std::string_view text);
  // "1" for the true forms, else the empty text.
  static std::string PrepareBoolean(std::string_view text);
  static bool CouldBeDate(const std::string& text);

 private:
  void Parse();
  // The row starting at `start`, whose end (its line break or the text's end)
  // it moves `start` past.
  std::string_view ReadLine(std::size_t& start) const;
  // Whether the test holds for every data cell of the column.
  template <typename Test>
  bool EveryCell(std::size_t col, Test test) const;
  std::int32_t GuessType(std::size_t col) const;
  std::string KeyAttributes() const;
  std::string Prepared(std::size_t col, const std::string& cell) const;

  std::string text_;
  bool valid_ = false;
  // Per column: the attribute name (empty for a skipped column) and type.
  std::vector<std::string> names_;
  std::vector<std::int32_t> types_;
  std::vector<SpreadsheetLine> rows_;
  std::size_t columns_ = 0;
};
