// A periodical gets time regularly through SpendTime: idlers in the
// application's idle passes, repeaters in every pass before the idlers. Either
// kind may ask for an interval in seconds; it is then called once per interval
// (counted in ticks, STime::Ticks), the first time one interval after it
// started. The application's idle timer calls DevoteTimeToRepeaters and
// DevoteTimeToIdlers; a failure in one periodical is reported and the others
// still get their time. Periodicals may start, stop or delete periodicals
// (themselves included) while they spend time.
#pragma once

#include "framework/commanders/EventRecord.h"

class LPeriodical {
 public:
  LPeriodical() = default;
  // Stops idling and repeating.
  virtual ~LPeriodical();

  LPeriodical(const LPeriodical&) = delete;
  LPeriodical& operator=(const LPeriodical&) = delete;

  virtual void SpendTime(const EventRecord& event) = 0;

  // Starting again while started restarts the interval.
  virtual void StartIdling();
  virtual void StartIdling(double intervalSeconds);
  virtual void StopIdling();
  virtual void StartRepeating();
  virtual void StartRepeating(double intervalSeconds);
  virtual void StopRepeating();

  bool IsIdling() const;
  bool IsRepeating() const;

  static void DevoteTimeToIdlers(const EventRecord& event);
  static void DevoteTimeToRepeaters(const EventRecord& event);
};
