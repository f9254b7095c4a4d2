/*
 * Sorts a list in three stages: the order is chosen from the kind of the key, each item gets an
 * entry holding the key in the form that order compares, and the entries are sorted and their
 * items joined again. The subclasses change just the choice of order. Key expressions are
 * evaluated while the entries are built, so the comparison itself never evaluates anything.
 */
#include "language/operators/AASort.h"

#include <algorithm>
#include <cstdint>

#include "foundation/text/ArgList.h"
#include "foundation/text/NumberText.h"
#include "foundation/time/STime.h"
#include "foundation/text/UnicodeString.h"
#include "language/parser/ResultKind.h"
#include "model/notes/HTPath.h"

// One item with its key. Of the typed keys, just the one for the chosen order is filled; the
// others keep their defaults.
struct AASort::Entry {
  std::string item;
  // The item designates no note (keyed sorts only).
  bool unresolved = false;
  std::string text;
  UnicodeString caseless;
  double number = 0;
  std::int64_t seconds = 0;
};

AASort::AASort(std::unique_ptr<AAExpression> arguments)
    : AADotOperator("sort", std::move(arguments), ResultKind::kList) {}

std::string AASort::Apply(Node* note, Groups& groups) {
  const ArgList items(Operand(note, groups), ';', false);
  // An argument with an empty token stands for no key.
  const bool keyed = !Right()->Token().empty();
  // The kind is asked once, for the note being evaluated, and holds for the keys of all items,
  // although their values come from other notes.
  const Order order = OrderFor(keyed ? Right()->ResultType(note) : ResultKind::kString);
  std::vector<Entry> entries = Entries(items.GetList(), order, keyed, note, groups);
  Sort(entries, order);
  ArgList sorted;
  for (const Entry& entry : entries) sorted.push_back(entry.item);
  return sorted.ToString(";");
}

// The choice matters for digits: by bytes "10" comes before "9", as numbers after it.
AASort::Order AASort::OrderFor(int keyKind) const {
  if (keyKind == ResultKind::kNumber || keyKind == ResultKind::kUnsigned) return Order::kNumbers;
  if (keyKind == ResultKind::kDate) return Order::kDates;
  return Order::kBytes;
}

std::vector<AASort::Entry> AASort::Entries(const std::vector<std::string>& items, Order order,
                                           bool keyed, Node* note, Groups& groups) {
  std::vector<Entry> entries(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    Entry& entry = entries[i];
    entry.item = items[i];
    entry.text = items[i];
    if (keyed) {
      Node* target = note != nullptr ? HTPath(items[i], false).Get(note) : nullptr;
      entry.unresolved = target == nullptr;
      // The key is evaluated with the designated note as its context. An unresolved item gets an
      // empty key, which the comparison does not look at.
      entry.text = target != nullptr ? Right()->Value(target, groups) : std::string();
    }
    if (order == Order::kCaseInsensitive) entry.caseless = UnicodeString(entry.text, true);
    if (order == Order::kNumbers) entry.number = NumberText::ReadDouble(entry.text);
    if (order == Order::kDates) entry.seconds = STime::For(entry.text).GetNew();
  }
  return entries;
}

void AASort::Sort(std::vector<Entry>& entries, Order order) {
  std::stable_sort(entries.begin(), entries.end(), [order](const Entry& a, const Entry& b) {
    // When just one of the two is unresolved, a goes first exactly if b is that one.
    if (a.unresolved != b.unresolved) return b.unresolved;
    // Two unresolved items must compare as equal, which keeps their order and the ordering
    // consistent.
    if (a.unresolved) return false;
    switch (order) {
      case Order::kCaseInsensitive:
        return a.caseless.LessCaseInsensitive(b.caseless);
      case Order::kNumbers:
        return a.number < b.number;
      case Order::kDates:
        return a.seconds < b.seconds;
      default:
        return a.text < b.text;
    }
  });
}

// The key's kind is ignored, so even number keys are compared as text.
AASort::Order AASortCaseInsensitive::OrderFor(int keyKind) const {
  return Order::kCaseInsensitive;
}

AASort::Order AASortNumeric::OrderFor(int keyKind) const {
  return Order::kNumbers;
}
