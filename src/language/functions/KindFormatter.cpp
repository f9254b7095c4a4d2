/*
 * Picks the formatting method by the value's kind: both number kinds share one, as do sets and
 * lists. Any other kind gives nullopt, which a caller can tell from an empty text.
 */
#include "language/functions/KindFormatter.h"

#include "language/parser/ResultKind.h"

std::optional<std::string> KindFormatter::FormatByKind(int kind, Node* note,
                                                       std::vector<std::string>& groups) {
  switch (kind) {
    case ResultKind::kColor:
      return FormatColor(note, groups);
    case ResultKind::kNumber:
    case ResultKind::kUnsigned:
      return FormatNumber(note, groups);
    case ResultKind::kDate:
      return FormatDate(note, groups);
    case ResultKind::kSet:
    case ResultKind::kList:
      return FormatSet(note, groups);
    default:
      return std::nullopt;
  }
}
