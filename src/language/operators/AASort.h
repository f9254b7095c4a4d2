// .sort, .isort and .nsort: the items of a list in ascending order, joined by
// ";". Without a key (no parentheses, or empty ones) the items themselves are
// compared; with a key expression each item is taken as a designator of a note
// (from the note being evaluated) and the key's value for that note is
// compared instead.
//   .sort   by bytes; with a key of number kind as numbers, of date kind as
//           dates;
//   .isort  ignoring case;
//   .nsort  as numbers (the leading number of each text, 0 for none).
// Each key is computed once, and the order is stable: items with equal keys
// keep their order, and items that designate no note follow all the others.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "language/operators/AADotOperator.h"

class AASort : public AADotOperator {
 public:
  explicit AASort(std::unique_ptr<AAExpression> arguments);

 protected:
  // How keys are compared.
  enum class Order { kBytes, kCaseInsensitive, kNumbers, kDates };

  std::string Apply(Node* note, Groups& groups) override;
  // The order for keys of that result kind (the kind of the items themselves
  // when there is no key: string).
  virtual Order OrderFor(int keyKind) const;

 private:
  struct Entry;

  // The entries of the items, each with its key made for the order: the item
  // itself, or with keyed set the key's value for the note the item designates.
  std::vector<Entry> Entries(const std::vector<std::string>& items, Order order, bool keyed,
                             Node* note, Groups& groups);
  static void Sort(std::vector<Entry>& entries, Order order);
};

class AASortCaseInsensitive : public AASort {
 public:
  using AASort::AASort;

 protected:
  Order OrderFor(int keyKind) const override;
};

class AASortNumeric : public AASort {
 public:
  using AASort::AASort;

 protected:
  Order OrderFor(int keyKind) const override;
};
