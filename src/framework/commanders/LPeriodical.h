// A periodical gets time regularly through SpendTime: idlers in the
// application's idle passes, repeaters in every pass before the idlers. Either
// kind may ask for an interval in seconds; it is then called once per interval
// (counted in ticks, STime::Ticks), the first time one interval after it
// started. The application's idle timer calls DevoteTimeToRepeaters and
// DevoteTimeToIdlers; a failure in one periodical is reported and the others
// still get their time. Periodicals may start, stop or delete periodicals
// (themselves included) while they spend time.
//
// Nothing polls: the application's idle timer sleeps until the first
// periodical is due (TicksUntilDue) and learns of every start through the
// schedule observer. A periodical that wakes on input also gets time in the
// pass after the user's input (a key, a modifier key, a click), whatever its
// interval; one that idles on input only (StartIdlingOnInput) gets no other.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>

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
  // Idles with time only in the pass after input.
  void StartIdlingOnInput();

  bool IsIdling() const;
  bool IsRepeating() const;
  void SetWakesOnInput(bool wakes) { wakesOnInput_ = wakes; }
  bool WakesOnInput() const { return wakesOnInput_; }

  // Intervals are counted in ticks of STime::Ticks.
  static constexpr double kTicksPerSecond = 60;
  // No periodical is due, ever: the idle timer may sleep.
  static constexpr std::uint32_t kNothingDue = UINT32_MAX;
  // Ticks from now until the first idler or repeater is due; 0 when one is
  // due already, kNothingDue when none waits.
  static std::uint32_t TicksUntilDue(std::uint32_t now);
  // The user gave input: every idler that wakes on input is due.
  static void InputArrived();
  // Called whenever a periodical starts or input arrives; none by default.
  static void SetScheduleObserver(std::function<void()> observer);

  static void DevoteTimeToIdlers(const EventRecord& event);
  static void DevoteTimeToRepeaters(const EventRecord& event);

 private:
  bool wakesOnInput_ = false;
};
