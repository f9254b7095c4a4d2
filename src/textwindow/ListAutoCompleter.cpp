/*
 * Walks the candidates in list order and counts those that extend the typed text until the count
 * reaches the choice index.
 */
#include "textwindow/ListAutoCompleter.h"

#include "foundation/text/UTF8.h"
#include "foundation/text/UnicodeString.h"

namespace {

// Longer than the prefix, and starting with it but for case.
bool Completes(const std::string& candidate, const UnicodeString& prefix, std::size_t prefixBytes) {
  if (candidate.size() <= prefixBytes) return false;
  // The cut is made by bytes and may split a character, so the head must prove valid UTF-8 before
  // it is compared.
  const std::string head = candidate.substr(0, prefixBytes);
  return UTF8::IsValid(head) && UnicodeString(head, true).EqualCaseInsensitive(prefix);
}

}  // namespace

void AutoCompleter::NextChoice() {
  ++choice_;
  pending_ = true;
}

void AutoCompleter::PreviousChoice() {
  if (choice_ > 0) --choice_;
  pending_ = true;
}

std::string ListAutoCompleter::Suggest(const std::string& prefix) {
  if (prefix.empty() || !UTF8::IsValid(prefix)) return {};
  const UnicodeString folded(prefix, true);
  std::string first;
  std::int32_t match = 0;
  for (const std::string& candidate : candidates_) {
    if (!Completes(candidate, folded, prefix.size())) continue;
    if (match == Choice()) return candidate;
    if (match == 0) first = candidate;
    ++match;
  }
  // Reached when the index lies past the matches: with two matches, index 2 goes back to 0 and the
  // first match is returned.
  ResetChoice();
  return first;
}
