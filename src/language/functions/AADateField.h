// One calendar field of a date: year(x), month(x), day(x), hour(x), minute(x)
// read it as a number; with a second argument, year(x, v) and its siblings set
// it and give the new date (a day past its month carries into the next ones).
// The dot forms .year, .month, .day, .hour, .minute and .weekday read the
// field of the value before the full stop; like the function forms they bind
// as values do.
//
// An unset date (never) reads 0 for year, month and day and 1 January 1904,
// 00:00 for the others; day(x, v) of never is the empty text, while the other
// fields are set on 1 January 1904 like on any date.
#pragma once

#include <memory>
#include <string>

#include "foundation/time/DateTimeRec.h"
#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionElements.h"

class AADateField : public AAUnaryOperator {
 public:
  // readsNeverAsZero: reading the field of never gives "0"; setsNeverToNothing:
  // setting it on never gives the empty text.
  AADateField(const std::string& name, std::unique_ptr<AAExpression> arguments,
              bool readsNeverAsZero, bool setsNeverToNothing);

  std::string Value(Node* note, Groups& groups) override;
  // A number when the field is read (one argument), a date when it is set.
  int ResultType(Node* note) override;

 protected:
  virtual int& Field(DateTimeRec& date) const = 0;

 private:
  bool readsNeverAsZero_;
  bool setsNeverToNothing_;
};

class AAYear : public AADateField {
 public:
  explicit AAYear(std::unique_ptr<AAExpression> arguments);

 protected:
  int& Field(DateTimeRec& date) const override;
};

class AAMonth : public AADateField {
 public:
  explicit AAMonth(std::unique_ptr<AAExpression> arguments);

 protected:
  int& Field(DateTimeRec& date) const override;
};

class AADay : public AADateField {
 public:
  explicit AADay(std::unique_ptr<AAExpression> arguments);

 protected:
  int& Field(DateTimeRec& date) const override;
};

class AAHour : public AADateField {
 public:
  explicit AAHour(std::unique_ptr<AAExpression> arguments);

 protected:
  int& Field(DateTimeRec& date) const override;
};

class AAMinute : public AADateField {
 public:
  explicit AAMinute(std::unique_ptr<AAExpression> arguments);

 protected:
  int& Field(DateTimeRec& date) const override;
};

// .weekday: Monday 1 through Sunday 7; "0" for never.
class AAWeekday : public AAUnaryOperator {
 public:
  explicit AAWeekday(std::unique_ptr<AAExpression> operand);

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
};

using YearFunction = ArgumentChainFunction<AAYear>;
using MonthFunction = ArgumentChainFunction<AAMonth>;
using DayFunction = ArgumentChainFunction<AADay>;
using HourFunction = ArgumentChainFunction<AAHour>;
using MinuteFunction = ArgumentChainFunction<AAMinute>;
