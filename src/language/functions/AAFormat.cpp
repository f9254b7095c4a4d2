/*
 * Writes a value in the form that suits its kind. Value takes the kind from the first argument's
 * result type or, failing that, from WhatKind's look at the text, and passes it to FormatByKind;
 * no result from there becomes the empty text. The Format methods evaluate the first argument
 * themselves, so a text value is evaluated twice in one call.
 */
#include "language/functions/AAFormat.h"

#include "foundation/drawing/PColor.h"
#include "language/functions/ArgumentChain.h"
#include "language/parser/ResultKind.h"
#include "language/functions/ValueFormat.h"

namespace {
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Letters other than one lower-case "e" make a date; a "-" inside the text (not
// after an "e") or a second "." make plain text; anything else is a number.
int KindOfCharacters(const std::string& text) {
  bool hadE = false;
  bool hadPoint = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsAsciiLetter(c)) {
      // An upper-case "E" or a second "e" also ends here: "1e5" stays a number, "1E5" is a date.
      if (c != 'e' || hadE) return ResultKind::kDate;
      hadE = true;
    } else if (c == '-') {
      // A leading sign or an exponent's sign passes, as in "-5" and "1e-5". The first deciding
      // character wins: "3-May" is plain text at its "-", before the "M" is seen.
      if (i > 0 && text[i - 1] != 'e') return ResultKind::kNone;
    } else if (c == '.') {
      if (hadPoint) return ResultKind::kNone;
      hadPoint = true;
    }
  }
  return ResultKind::kNumber;
}
}  // namespace

AAFormat::AAFormat(std::unique_ptr<AAExpression> arguments)
    : AAUnaryOperator("format", std::move(arguments)) {}

std::string AAFormat::Value(Node* note, Groups& groups) {
  AAExpression* value = GetArgument();
  if (value == nullptr) return {};
  int kind = value->ResultType(note);
  if (kind == ResultKind::kString || kind == ResultKind::kNone) {
    kind = WhatKind(note, value->Value(note, groups));
  }
  return FormatByKind(kind, note, groups).value_or(std::string());
}

int AAFormat::WhatKind(Node* note, const std::string& text) {
  // The order matters: a ";" makes a list even when the items alone would read as colours or
  // numbers.
  if (text.find(';') != std::string::npos) return ResultKind::kList;
  RGBColor color;
  if (PColor::FromString(text, color)) return ResultKind::kColor;
  return KindOfCharacters(text);
}

std::string AAFormat::FormatSet(Node* note, Groups& groups) {
  AAExpression* separator = Argument(1);
  if (separator == nullptr) return {};
  const std::string list = GetArgument()->Value(note, groups);
  // With three or four arguments the extra ones are not evaluated and the second still joins the
  // items. From five on, positions 2 to 4 exist, which is why they are used below without a null
  // check.
  if (ArgumentChain::Count(GetArgument()) < 5)
    return ValueFormat::Joined(list, separator->Value(note, groups));
  const std::string start = separator->Value(note, groups);
  const std::string prefix = Argument(2)->Value(note, groups);
  const std::string suffix = Argument(3)->Value(note, groups);
  return ValueFormat::Wrapped(list, start, prefix, suffix, Argument(4)->Value(note, groups));
}

std::string AAFormat::FormatNumber(Node* note, Groups& groups) {
  const std::string number = GetArgument()->Value(note, groups);
  AAExpression* decimals = Argument(1);
  AAExpression* width = Argument(2);
  // A missing argument counts as 0 decimals or width 0.
  return ValueFormat::Number(number, decimals != nullptr ? decimals->GetNum(note, groups) : 0,
                             width != nullptr ? width->GetNum(note, groups) : 0);
}

std::string AAFormat::FormatDate(Node* note, Groups& groups) {
  AAExpression* format = Argument(1);
  if (format == nullptr) return {};
  const STime date = GetArgument()->GetDate(note, groups);
  return ValueFormat::Date(date, format->Value(note, groups));
}

std::string AAFormat::FormatColor(Node* note, Groups& groups) {
  return ValueFormat::Color(note, GetArgument()->Value(note, groups));
}

AAExpression* AAFormat::Argument(int index) {
  return ArgumentChain::At(GetArgument(), index);
}
