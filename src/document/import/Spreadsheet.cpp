/*
 * Recognises a tab-separated table and turns its data rows into child notes. The constructor
 * brings the text to UTF-8 with uniform line breaks and parses it at once; the valid flag is set
 * only after every check has passed. For then asks ProposeNewAttributes to name and type the
 * columns, and uses those two lists to fill each note. Row and column scanning share the same rule
 * for quoted runs, so both agree on which tabs and line breaks count.
 */
#include "document/import/Spreadsheet.h"

#include <array>
#include <sstream>

#include "document/import/ImportText.h"
#include "foundation/changes/StChanges.h"
#include "foundation/text/CharClass.h"
#include "foundation/text/QuoteParser.h"
#include "foundation/time/DateTranslator.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {

// Returned by reference for fields out of range, so it has to outlive every call.
const std::string kEmpty;

// Where the quoted run opening at `open` ends: just past its closing quote,
// or at the text's end when it is never closed. A backslash escapes the byte
// after it.
struct RunEnd {
  std::size_t end;
  bool closed;
};

RunEnd EndOfQuotedRun(std::string_view text, std::size_t open) {
  for (std::size_t i = open + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      // Steps over the escaped byte, so an escaped quote does not close the run. A backslash at
      // the very end moves past the text, which ends the loop as an unclosed run.
      ++i;
    } else if (text[i] == '"') {
      return {i + 1, true};
    }
  }
  return {text.size(), false};
}

// The run from its opening quote to its end, its escapes read once, quotes kept.
std::string QuotedRun(std::string_view text, std::size_t open, RunEnd run) {
  // Leaves out the opening quote, and the closing one if there is one. With the opening quote at 2
  // and the end at 7, the inner part is the 3 bytes from 3 to 5.
  const std::string_view inner = text.substr(open + 1, run.end - open - 1 - (run.closed ? 1 : 0));
  std::istringstream in{std::string(inner)};
  return '"' + QuoteParser(in, '"').Token() + (run.closed ? "\"" : "");
}

// The length of the currency sign at `at` ($, and the pound and euro signs in
// UTF-8); 0 when none starts there.
std::size_t CurrencySign(std::string_view text, std::size_t at) {
  for (const std::string_view sign : {std::string_view("$"), std::string_view("\xC2\xA3"),
                                      std::string_view("\xE2\x82\xAC")}) {
    // substr shortens itself near the end of the text, so a sign cut off there simply fails to
    // match.
    if (text.substr(at, sign.size()) == sign) return sign.size();
  }
  return 0;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// Rows.

SpreadsheetLine::SpreadsheetLine(std::string_view line) {
  std::string field;
  for (std::size_t i = 0; i < line.size();) {
    const char c = line[i];
    if (c == '\t') {
      fields_.push_back(std::move(field));
      // A moved-from string has no promised content, so it is cleared before the next field
      // starts.
      field.clear();
      ++i;
    } else if (c == '"') {
      const RunEnd run = EndOfQuotedRun(line, i);
      // The run is added to the field rather than replacing it, so text before and after the
      // quotes stays in the same field.
      field += QuotedRun(line, i, run);
      i = run.end;
    } else {
      field += c;
      ++i;
    }
  }
  // The last field has no tab after it and is added here; this also gives an empty row its one
  // field.
  fields_.push_back(std::move(field));
}

const std::string& SpreadsheetLine::at(std::size_t index) const {
  return index < fields_.size() ? fields_[index] : kEmpty;
}

// The table.

Spreadsheet::Spreadsheet(const std::string& text)
    : text_(ImportText::WithLineBreaks(ImportText::AsUTF8(text), '\n')) {
  Parse();
}

void Spreadsheet::Parse() {
  std::size_t start = 0;
  while (start < text_.size()) {
    const std::string_view row = ReadLine(start);
    // A blank line ends the table, and whatever follows it is not looked at.
    if (row.empty()) break;
    SpreadsheetLine line(row);
    // A row longer than the header rejects the text at once, leaving the valid flag false although
    // rows were already stored.
    if (!rows_.empty() && line.size() > columns_) return;
    if (rows_.empty()) columns_ = line.size();
    rows_.push_back(std::move(line));
  }
  if (columns_ < 2 || rows_.size() < 2) return;
  for (const SpreadsheetLine& row : rows_) {
    // One missing field is allowed, as when a last empty cell lost its tab: under a header of 4, a
    // row of 3 passes and a row of 2 does not. Adding 1 on the left avoids subtracting from an
    // unsigned size.
    if (row.size() + 1 < columns_) return;
  }
  valid_ = true;
}

std::string_view Spreadsheet::ReadLine(std::size_t& start) const {
  const std::string_view text(text_);
  std::size_t i = start;
  while (i < text.size() && text[i] != '\n') {
    // Jumps over a whole quoted run, so a line break inside it does not end the row.
    i = text[i] == '"' ? EndOfQuotedRun(text, i).end : i + 1;
  }
  const std::string_view row = text.substr(start, i - start);
  // After a last row without a line break, start is one past the text's size; callers must compare
  // with "<" before reading again.
  start = i + 1;
  return row;
}

std::size_t Spreadsheet::rows() const {
  return valid_ ? rows_.size() : 0;
}

std::size_t Spreadsheet::cols() const {
  return valid_ ? columns_ : 0;
}

const std::string& Spreadsheet::at(std::size_t row, std::size_t col) const {
  return row < rows_.size() ? rows_[row].at(col) : kEmpty;
}

std::int32_t Spreadsheet::AttributeType(std::size_t col) const {
  return col < columns_ ? GuessType(col) : kString;
}

// Starts at row 1 because row 0 is the header. A row one field short gives the empty text for its
// last cell, which all three type tests accept.
template <typename Test>
bool Spreadsheet::EveryCell(std::size_t col, Test test) const {
  for (std::size_t row = 1; row < rows_.size(); ++row) {
    if (!test(rows_[row].at(col))) return false;
  }
  return true;
}

// The order matters, because "0" and "1" pass as both boolean and number. Cells 0, 1, 0 make a
// boolean column, while 0, 1, 2 make a number column. A column of empty cells passes the first
// test and becomes boolean.
std::int32_t Spreadsheet::GuessType(std::size_t col) const {
  if (EveryCell(col, [](const std::string& cell) { return CouldBeBoolean(cell); })) return kBoolean;
  if (EveryCell(col, [](const std::string& cell) { return CouldBeNumeric(cell); })) return kNumber;
  if (EveryCell(col, [](const std::string& cell) { return CouldBeDate(cell); })) return kDate;
  return kString;
}

// Making notes.

void Spreadsheet::ProposeNewAttributes(Node* note) {
  names_.assign(columns_, "");
  types_.assign(columns_, kString);
  // The lists are sized before this return, so they match the columns even when nothing is
  // proposed. The check for zero columns also guards the access to the first name and the header
  // row.
  if (columns_ == 0 || note == nullptr || note->GetHypertext() == nullptr) return;
  names_[0] = "Name";
  Props& props = *note->GetHypertext()->Attributes();
  const Props::Batch declarations(props);
  for (std::size_t col = 1; col < columns_; ++col) {
    const std::string& header = rows_[0].at(col);
    // A column without a header keeps its empty name, which is how For knows to skip it.
    if (header.empty()) continue;
    names_[col] = MakeAttributeName(header);
    types_[col] = GuessType(col);
    if (!note->HasAttribute(names_[col])) {
      props.CreateBasicAttribute(names_[col], "User", true, types_[col]);
    }
  }
}

void Spreadsheet::For(Node* note) {
  if (!valid_ || note == nullptr || note->GetHypertext() == nullptr) return;
  Hypertext* model = note->GetHypertext();
  StChanges batch(note);
  ProposeNewAttributes(note);
  const std::string keys = KeyAttributes();
  Node* after = nullptr;
  double x = 0;
  for (std::size_t row = 1; row < rows_.size(); ++row) {
    Node* made = model->MakeNode(rows_[row].at(0), note, after, x, 0);
    // Each note starts where the last one ended plus the gap: widths of 3 put the notes at 0, 3.5
    // and 7.
    x += made->GetWidth() + kSpacing;
    for (std::size_t col = 1; col < columns_; ++col) {
      if (names_[col].empty()) continue;
      // Attributes the document keeps for itself are not the table's to set.
      const Attribute* attribute = made->GetAttribute(names_[col]);
      if (attribute == nullptr || !attribute->IsValid() || !attribute->IsEditable()) continue;
      made->Set(names_[col], Prepared(col, rows_[row].at(col)));
    }
    made->Set("KeyAttributes", keys);
    after = made;
  }
}

std::string Spreadsheet::KeyAttributes() const {
  std::string keys;
  for (const std::string& name : names_) {
    // Skipped columns have no name to list. The other names are joined in column order, starting
    // with "Name".
    if (name.empty() || name == "Text") continue;
    if (!keys.empty()) keys += ';';
    keys += name;
  }
  return keys;
}

std::string Spreadsheet::Prepared(std::size_t col, const std::string& cell) const {
  if (types_[col] == kNumber) return PrepareNumeric(cell);
  if (types_[col] == kBoolean) return PrepareBoolean(cell);
  return cell;
}

// Cells.

std::string Spreadsheet::MakeAttributeName(const std::string& text) {
  std::string name = text;
  for (char& c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Works byte by byte, so one UTF-8 character can give several underscores: a space and a euro
    // sign become four.
    if (!letter && !IsDigit(c)) c = '_';
  }
  return name;
}

bool Spreadsheet::CouldBeNumeric(std::string_view text) {
  bool stop = false;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t sign = CurrencySign(text, i); sign > 0) {
      i += sign;
      continue;
    }
    const char c = text[i];
    if (c == '.') {
      if (stop) return false;
      stop = true;
    } else if (!(IsDigit(c) || CharClass::IsAsciiWhiteSpace(c) || c == ',' ||
                 (c == '-' && i == 0))) {
      return false;
    }
    ++i;
  }
  return true;
}

std::string Spreadsheet::PrepareNumeric(std::string_view text) {
  std::string number;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t sign = CurrencySign(text, i); sign > 0) {
      i += sign;
      continue;
    }
    // "$1,234.50" becomes "1234.50": the sign is stepped over above, and the comma is dropped
    // here.
    if (text[i] != ',' && !CharClass::IsAsciiWhiteSpace(text[i])) number += text[i];
    ++i;
  }
  return number.empty() ? "0" : number;
}

bool Spreadsheet::CouldBeBoolean(std::string_view text) {
  static constexpr std::array<std::string_view, 9> kForms = {
      "TRUE", "true", "FALSE", "false", "0", "1", "yes", "no", ""};
  // The comparison is exact, so "Yes" is not a boolean form.
  for (const std::string_view form : kForms) {
    if (text == form) return true;
  }
  return false;
}

std::string Spreadsheet::PrepareBoolean(std::string_view text) {
  return text == "TRUE" || text == "true" || text == "1" || text == "yes" ? "1" : "";
}

bool Spreadsheet::CouldBeDate(const std::string& text) {
  // Empty cells pass, so gaps do not keep a column of dates from being typed as dates.
  return text.empty() || DateTranslator(text).Translate();
}
