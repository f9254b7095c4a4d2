#include "framework/commanders/LPeriodical.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/time/STime.h"
#include "framework/commanders/EntryPoint.h"

namespace {

// One list of periodicals. While it is being walked, removed entries are only
// cleared and are swept out when the walk ends; entries added meanwhile wait
// for the next walk.
class PeriodicalQueue {
 public:
  void Add(LPeriodical* periodical, std::uint32_t intervalTicks) {
    const Entry entry{periodical, intervalTicks, STime::Ticks()};
    auto found = Find(periodical);
    if (found != entries_.end()) {
      *found = entry;
    } else {
      entries_.push_back(entry);
    }
  }

  void Remove(const LPeriodical* periodical) {
    auto found = Find(periodical);
    if (found == entries_.end()) return;
    if (walking_ > 0) {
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
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!IsDue(entries_[i], event.when)) continue;
      entries_[i].lastTicks = event.when;
      LPeriodical* periodical = entries_[i].periodical;
      Guarded([&] { periodical->SpendTime(event); });
    }
    if (--walking_ == 0) Sweep();
  }

 private:
  struct Entry {
    LPeriodical* periodical;
    std::uint32_t intervalTicks;
    std::uint32_t lastTicks;
  };

  static bool IsDue(const Entry& entry, std::uint32_t now) {
    return entry.periodical != nullptr &&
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

PeriodicalQueue& Idlers() {
  static PeriodicalQueue queue;
  return queue;
}

PeriodicalQueue& Repeaters() {
  static PeriodicalQueue queue;
  return queue;
}

std::uint32_t IntervalTicks(double seconds) {
  if (!(seconds > 0)) return 0;
  return std::uint32_t(std::min(std::lround(seconds * 60), long(UINT32_MAX)));
}

}  // namespace

LPeriodical::~LPeriodical() {
  Idlers().Remove(this);
  Repeaters().Remove(this);
}

void LPeriodical::StartIdling() {
  Idlers().Add(this, 0);
}

void LPeriodical::StartIdling(double intervalSeconds) {
  Idlers().Add(this, IntervalTicks(intervalSeconds));
}

void LPeriodical::StopIdling() {
  Idlers().Remove(this);
}

void LPeriodical::StartRepeating() {
  Repeaters().Add(this, 0);
}

void LPeriodical::StartRepeating(double intervalSeconds) {
  Repeaters().Add(this, IntervalTicks(intervalSeconds));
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

void LPeriodical::DevoteTimeToIdlers(const EventRecord& event) {
  Idlers().Devote(event);
}

void LPeriodical::DevoteTimeToRepeaters(const EventRecord& event) {
  Repeaters().Devote(event);
}
