/*
 * Evaluates the conditions a template can test: negation, text comparison, pattern search and the
 * age of a date. The argument is parsed when the code is built, and Eval then works out the
 * argument values anew for the given note and context. Comparisons with fewer than two arguments
 * are false. The registration also covers the outline tests.
 */
#include "export/codes/MarkupPredicate.h"

#include <boost/regex.hpp>

#include "export/codes/LeadingDecimal.h"
#include "export/codes/MarkupOutlineTest.h"
#include "export/templates/CodeTable.h"
#include "foundation/time/DateTranslator.h"
#include "foundation/time/STime.h"
#include "language/parser/ActionErrors.h"

MarkupPredicate::MarkupPredicate(std::string name, std::string arguments)
    : MarkupExportElement(std::move(name), std::move(arguments)) {
  ParseArgument();
}

std::string MarkupPredicate::ExportValue(const Node* note, const ExportTemplate* context) const {
  // The word is written with a space on both sides, unlike the bare "true" of MarkupExists.
  return Eval(note, context) ? " true " : " false ";
}

bool MarkupNot::Eval(const Node* note, const ExportTemplate* context) const {
  // Only the first nested code is negated; with none there is nothing that could hold, so the
  // answer is true.
  return children_.empty() || !children_.front()->Eval(note, context);
}

bool MarkupEqual::Eval(const Node* note, const ExportTemplate* context) const {
  if (ArgumentCount() < 2) return false;
  // Quotes come off both sides, so a quoted value equals the same value without quotes.
  return TrimQuotes(ArgumentValue(0, note, context)) == TrimQuotes(ArgumentValue(1, note, context));
}

bool MarkupContains::Eval(const Node* note, const ExportTemplate* context) const {
  if (ArgumentCount() < 2) return false;
  const std::string text = ArgumentValue(0, note, context);
  // A regex_error is itself a runtime_error, so its handler has to come first; otherwise a bad
  // pattern would be reported as a failed search.
  try {
    return boost::regex_search(text, pattern_.Required(ArgumentValue(1, note, context), true));
  } catch (const boost::regex_error& failure) {
    // A bad pattern matches nothing and says so; it never ends an export.
    ActionErrors::Report(failure.what());
  } catch (const std::runtime_error& failure) {
    ActionErrors::Report(CompiledPattern::SearchFailure(failure).what());
  }
  return false;
}

bool MarkupBeginsWith::Eval(const Node* note, const ExportTemplate* context) const {
  if (ArgumentCount() < 2) return false;
  // An empty second argument matches any text, here and in MarkupEndsWith. Quotes are not trimmed
  // as they are in MarkupEqual.
  return ArgumentValue(0, note, context).starts_with(ArgumentValue(1, note, context));
}

bool MarkupEndsWith::Eval(const Node* note, const ExportTemplate* context) const {
  if (ArgumentCount() < 2) return false;
  return ArgumentValue(0, note, context).ends_with(ArgumentValue(1, note, context));
}

bool MarkupDays::Eval(const Node* note, const ExportTemplate* context) const {
  if (ArgumentCount() < 2) return false;
  const STime now;
  const STime date = DateTranslator::For(TrimQuotes(ArgumentValue(0, note, context)));
  // An argument without a leading number counts as 0 days.
  const int days = LeadingDecimal(ArgumentValue(1, note, context)).value_or(0);
  // The comparison is strict: with 7, a date six days back passes and one seven days back does
  // not.
  return days > now.DaysSince(date);
}

void RegisterPredicateCodes(CodeTable& table) {
  table.Register<MarkupNot>("not");
  table.Register<MarkupExists>("exists");
  table.Register<MarkupEqual>("equal");
  table.Register<MarkupContains>("contains");
  table.Register<MarkupBeginsWith>("beginswith");
  table.Register<MarkupEndsWith>("endswith");
  table.Register<MarkupIsInside>("isinside");
  table.Register<MarkupIsDescendedFrom>("isdescendedfrom");
  table.Register<MarkupDays>("days");
}
