// The predicate codes a condition tests: ^not(...)^ and the comparisons of two
// values (equal, contains, beginswith, endswith) and of a date with a number of
// days. Written as text they give " true " or " false ", blanks included, so
// that they read as words in a page.
#pragma once

#include "export/templates/MarkupExportElement.h"
#include "export/templates/MarkupWithArgumentList.h"
#include "language/functions/CompiledPattern.h"

// A code whose whole argument text is one condition, parsed when made.
class MarkupPredicate : public MarkupExportElement {
 public:
  MarkupPredicate(std::string name, std::string arguments);
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

class MarkupNot : public MarkupPredicate {
 public:
  using MarkupPredicate::MarkupPredicate;
  // The negation of the condition's first element.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
};

// Both values, one pair of quotes removed from each, are the same bytes.
class MarkupEqual : public MarkupWithArgumentList {
 public:
  using MarkupWithArgumentList::MarkupWithArgumentList;
  bool Eval(const Node* note, const ExportTemplate* context) const override;
};

// The first value holds a match of the regular expression the second gives,
// case-sensitively. A pattern that is no expression matches nothing and is
// reported to the action errors' listener.
class MarkupContains : public MarkupWithArgumentList {
 public:
  using MarkupWithArgumentList::MarkupWithArgumentList;
  bool Eval(const Node* note, const ExportTemplate* context) const override;

 private:
  // The last pattern compiled: a page tests every note with the same one.
  mutable CompiledPattern pattern_;
};

class MarkupBeginsWith : public MarkupWithArgumentList {
 public:
  using MarkupWithArgumentList::MarkupWithArgumentList;
  bool Eval(const Node* note, const ExportTemplate* context) const override;
};

class MarkupEndsWith : public MarkupWithArgumentList {
 public:
  using MarkupWithArgumentList::MarkupWithArgumentList;
  bool Eval(const Node* note, const ExportTemplate* context) const override;
};

// ^days(date,n)^: the date lies less than n days in the past, or in the future.
// A date that does not read counts as now.
class MarkupDays : public MarkupWithArgumentList {
 public:
  using MarkupWithArgumentList::MarkupWithArgumentList;
  bool Eval(const Node* note, const ExportTemplate* context) const override;
};
