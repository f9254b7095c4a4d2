// A date value, shared by count. A date made from a relative text ("today", a
// weekday, "tomorrow +2 days") keeps that text and works it out into a time on its
// first use; from then on the value stays fixed for its whole life. That first
// use may come on several threads at once (a save builds its text on several):
// the working out happens once, and the others wait for it.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/STime.h"
#include "model/values/Value.h"

class DateValue : public Counted<Value> {
 public:
  // A resolved date.
  explicit DateValue(const STime& time);
  // A date kept as relative text, resolved on first use.
  explicit DateValue(std::string relativeText);

  // What a date text holds between double quotes (after the first, before the
  // last; the rest of the text when there is only one) or between an opening "("
  // at its start and a ")" at its end; nothing for any other text.
  static std::optional<std::string_view> RelativeText(std::string_view text);
  // The time that a date text reads as; never for a text that is no date.
  static STime TimeFor(std::string_view text);

  // A relative date's text between double quotes ("\"today\""), without working
  // it out; otherwise the locale's short form.
  std::string AsString() const override;
  // "never" or ISO 8601 with the date's own offset.
  std::string AsXML() const override;
  std::string AsShortString() const override;
  std::string AsExportString(const std::string& format, Hypertext* document) const override;
  STime AsTime() const override;
  std::int64_t AsDate() const override;
  // The low 32 bits of the seconds.
  std::int32_t AsLong() const override;
  double AsDouble() const override;
  // By time; never sorts after every date, and so does every other kind.
  int compare(const Value* other) const override;
  using Value::compare;
  // The same local calendar day.
  bool equal(const Value* other) const override;
  using Value::equal;

  // Works a relative text out into the time, once.
  virtual void Resolve() const;

 protected:
  ~DateValue() override = default;

 private:
  mutable std::once_flag resolving_;
  mutable STime time_;
  std::string relative_;
};
