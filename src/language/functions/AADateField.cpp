/*
 * Reads or replaces one calendar field of a date through a shared routine, AADateField::Value. It
 * breaks the date into a DateTimeRec, and the subclass's Field returns a reference to the member
 * to work on, so one hook serves both reading and setting. Two flags passed by each subclass
 * decide what an unset date gives. AAWeekday stands apart, because it only reads.
 */
#include "language/functions/AADateField.h"

#include "foundation/text/NumberText.h"
#include "language/functions/ArgumentChain.h"
#include "language/functions/DateArguments.h"
#include "language/parser/ResultKind.h"

AADateField::AADateField(const std::string& name, std::unique_ptr<AAExpression> arguments,
                         bool readsNeverAsZero, bool setsNeverToNothing)
    : AAUnaryOperator(name, std::move(arguments)),
      readsNeverAsZero_(readsNeverAsZero),
      setsNeverToNothing_(setsNeverToNothing) {}

std::string AADateField::Value(Node* note, Groups& groups) {
  const STime date = DateArguments::DateOf(GetArgument(), note, groups);
  DateTimeRec fields = date.GetDateTimeRec();
  AAExpression* value = ArgumentChain::At(GetArgument(), 1);
  if (value == nullptr) {
    // Tested before the field is read, because the record of an unset date holds 1 January 1904
    // and the year would come out as 1904.
    if (readsNeverAsZero_ && date.IsNever()) return "0";
    return NumberText::Write(std::int64_t(Field(fields)));
  }
  if (setsNeverToNothing_ && date.IsNever()) return {};
  // Text that yields no number leaves the field alone, and the date is rebuilt from unchanged
  // fields.
  if (const auto number = DateArguments::FieldNumber(value->Value(note, groups))) {
    Field(fields) = *number;
  }
  return STime(fields).AsString();
}

int AADateField::ResultType(Node* note) {
  return SingleArgument() ? ResultKind::kNumber : ResultKind::kDate;
}

AAYear::AAYear(std::unique_ptr<AAExpression> arguments)
    : AADateField("year", std::move(arguments), true, false) {}

int& AAYear::Field(DateTimeRec& date) const {
  return date.year;
}

AAMonth::AAMonth(std::unique_ptr<AAExpression> arguments)
    : AADateField("month", std::move(arguments), true, false) {}

int& AAMonth::Field(DateTimeRec& date) const {
  return date.month;
}

AADay::AADay(std::unique_ptr<AAExpression> arguments)
    : AADateField("day", std::move(arguments), true, true) {}

int& AADay::Field(DateTimeRec& date) const {
  return date.day;
}

// Reading needs no flag to give 0 here: an unset date's record stands at 00:00.
AAHour::AAHour(std::unique_ptr<AAExpression> arguments)
    : AADateField("hour", std::move(arguments), false, false) {}

int& AAHour::Field(DateTimeRec& date) const {
  return date.hour;
}

AAMinute::AAMinute(std::unique_ptr<AAExpression> arguments)
    : AADateField("minute", std::move(arguments), false, false) {}

int& AAMinute::Field(DateTimeRec& date) const {
  return date.minute;
}

AAWeekday::AAWeekday(std::unique_ptr<AAExpression> operand)
    : AAUnaryOperator("weekday", std::move(operand)) {}

std::string AAWeekday::Value(Node* note, Groups& groups) {
  const STime date = DateArguments::DateOf(GetArgument(), note, groups);
  if (date.IsNever()) return "0";
  const int sundayFirst = date.DayOfWeek();
  // DayOfWeek counts from Sunday as 1, so Sunday becomes 7, Monday goes from 2 to 1 and Saturday
  // from 7 to 6.
  return NumberText::Write(std::int64_t(sundayFirst == 1 ? 7 : sundayFirst - 1));
}

int AAWeekday::ResultType(Node* note) {
  return ResultKind::kNumber;
}
