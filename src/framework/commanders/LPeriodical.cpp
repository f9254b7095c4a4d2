/*
 * Hands out calls to SpendTime from two shared queues, one for idlers and one for repeaters. The
 * start methods add or replace an entry with its interval in ticks and then call the schedule
 * observer, so that a sleeping timer can look again. A Devote pass calls the entries that are due
 * at the event's time and stamps them with it; TicksUntilDue reads the same entries to tell how
 * long nothing will be due. Pending input overrides the interval, but only idlers are marked for
 * it.
 */
#include "framework/commanders/LPeriodical.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/time/STime.h"
#include "framework/commanders/EntryPoint.h"

namespace {

// An interval that never comes round: the entry is due on input only.
constexpr std::uint32_t kOnInputOnly = UINT32_MAX;

std::function<void()>& ScheduleObserver() {
  static std::function<void()> observer;
  return observer;
}

void ScheduleChanged() {
  if (ScheduleObserver()) ScheduleObserver()();
}

// One list of periodicals. While it is being walked, removed entries are only
// cleared and are swept out when the walk ends; entries added meanwhile wait
// for the next walk.
class PeriodicalQueue {
 public:
  void Add(LPeriodical* periodical, std::uint32_t intervalTicks) {
    const Entry entry{periodical, intervalTicks, STime::Ticks(), false};
    // One periodical has at most one live entry, so starting again overwrites it in place. An
    // entry cleared during a walk no longer matches, and a restart then appends a new one.
    auto found = Find(periodical);
    if (found != entries_.end()) {
      // Input not yet answered stays due.
      *found = Entry{periodical, intervalTicks, entry.lastTicks, found->inputPending};
    } else {
      entries_.push_back(entry);
    }
  }

  void Remove(const LPeriodical* periodical) {
    auto found = Find(periodical);
    if (found == entries_.end()) return;
    if (walking_ > 0) {
      // Erasing here would shift the entries under the index loop in Devote; a cleared entry keeps
      // its slot until Sweep.
      found->periodical = nullptr;
    } else {
      entries_.erase(found);
    }
  }

  bool Has(const LPeriodical* periodical) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [periodical](const Entry& entry) { return entry.periodical == periodical; });
  }

  void Devote(const EventRecord& event) {
    ++walking_;
    // The count is fixed up front and entries are reached by index, because SpendTime may add
    // entries and make the vector reallocate.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!IsDue(entries_[i], event.when)) continue;
      // Stamped before the call, so a restart or new input during SpendTime is not overwritten
      // afterwards. The next interval runs from this pass: with interval 30 and last call at 100,
      // a pass at 140 makes the next one due at 170, not 160.
      entries_[i].lastTicks = event.when;
      LPeriodical* periodical = entries_[i].periodical;
      entries_[i].inputPending = false;
      Guarded([&] { periodical->SpendTime(event); });
    }
    // SpendTime may start a nested pass, so only the outermost one sweeps; an inner sweep would
    // move entries the outer loop still counts on.
    if (--walking_ == 0) Sweep();
  }

  std::uint32_t TicksUntilDue(std::uint32_t now) const {
    std::uint32_t first = LPeriodical::kNothingDue;
    for (const Entry& entry : entries_) {
      if (entry.periodical == nullptr) continue;
      if (entry.inputPending) return 0;
      if (entry.intervalTicks == kOnInputOnly) continue;
      // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
      // ticks. With interval 60, last call at 100 and now 130, 30 ticks remain.
      const std::uint32_t elapsed = now - entry.lastTicks;
      first = std::min(first, elapsed >= entry.intervalTicks ? 0 : entry.intervalTicks - elapsed);
    }
    return first;
  }

  void InputArrived() {
    for (Entry& entry : entries_) {
      if (entry.periodical != nullptr && entry.periodical->WakesOnInput()) entry.inputPending = true;
    }
  }

 private:
  struct Entry {
    LPeriodical* periodical;
    std::uint32_t intervalTicks;
    std::uint32_t lastTicks;
    bool inputPending;
  };

  static bool IsDue(const Entry& entry, std::uint32_t now) {
    if (entry.periodical == nullptr) return false;
    // Pending input is tested before the interval, or an entry that waits for input only would
    // never be due. An interval of 0 is due in every pass.
    if (entry.inputPending) return true;
    return entry.intervalTicks != kOnInputOnly &&
           std::uint32_t(now - entry.lastTicks) >= entry.intervalTicks;
  }

  std::vector<Entry>::iterator Find(const LPeriodical* periodical) {
    return std::find_if(entries_.begin(), entries_.end(), [periodical](const Entry& entry) {
      return entry.periodical == periodical;
    });
  }

  void Sweep() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& entry) { return entry.periodical == nullptr; }),
                   entries_.end());
  }

  std::vector<Entry> entries_;
  int walking_ = 0;
};

// Never destroyed: a periodical that is itself a static may end after them.
PeriodicalQueue& Idlers() {
  static auto* queue = new PeriodicalQueue;
  return *queue;
}

PeriodicalQueue& Repeaters() {
  static auto* queue = new PeriodicalQueue;
  return *queue;
}

std::uint32_t IntervalTicks(double seconds) {
  // Written as a negation so that NaN also gives 0. Half a second becomes 30 ticks, and 0.001
  // seconds rounds to 0, which means every pass. The cap keeps a long interval from turning into
  // kOnInputOnly.
  if (!(seconds > 0)) return 0;
  return std::uint32_t(std::min(std::lround(seconds * LPeriodical::kTicksPerSecond), long(kOnInputOnly - 1)));
}

}  // namespace

LPeriodical::~LPeriodical() {
  // The queues hold plain pointers, so both must forget this object; Remove does nothing when it
  // is not listed.
  Idlers().Remove(this);
  Repeaters().Remove(this);
}

void LPeriodical::StartIdling() {
  Idlers().Add(this, 0);
  ScheduleChanged();
}

void LPeriodical::StartIdling(double intervalSeconds) {
  Idlers().Add(this, IntervalTicks(intervalSeconds));
  ScheduleChanged();
}

void LPeriodical::StartIdlingOnInput() {
  // Without this flag InputArrived would skip the entry and it would never be due. The flag
  // outlasts StopIdling, so a later StartIdling with an interval still wakes on input.
  SetWakesOnInput(true);
  Idlers().Add(this, kOnInputOnly);
  ScheduleChanged();
}

void LPeriodical::StopIdling() {
  // The observer is not called: a removal can only put off the next due time, so a sleeping timer
  // at worst wakes early.
  Idlers().Remove(this);
}

void LPeriodical::StartRepeating() {
  Repeaters().Add(this, 0);
  ScheduleChanged();
}

void LPeriodical::StartRepeating(double intervalSeconds) {
  Repeaters().Add(this, IntervalTicks(intervalSeconds));
  ScheduleChanged();
}

void LPeriodical::StopRepeating() {
  Repeaters().Remove(this);
}

bool LPeriodical::IsIdling() const {
  return Idlers().Has(this);
}

bool LPeriodical::IsRepeating() const {
  return Repeaters().Has(this);
}

std::uint32_t LPeriodical::TicksUntilDue(std::uint32_t now) {
  // kNothingDue is the largest value, so the minimum gives it only when neither queue has anything
  // waiting.
  return std::min(Idlers().TicksUntilDue(now), Repeaters().TicksUntilDue(now));
}

void LPeriodical::InputArrived() {
  Idlers().InputArrived();
  ScheduleChanged();
}

void LPeriodical::SetScheduleObserver(std::function<void()> observer) {
  ScheduleObserver() = std::move(observer);
}

void LPeriodical::DevoteTimeToIdlers(const EventRecord& event) {
  Idlers().Devote(event);
}

void LPeriodical::DevoteTimeToRepeaters(const EventRecord& event) {
  Repeaters().Devote(event);
}
