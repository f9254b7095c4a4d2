// A clock that tests drive: now and the tick counter are set by the test, and
// sleeping only advances the ticks. Time zones and locale texts are the real
// platform's. FakeClockScope puts one in place of STime's implementation and
// puts the previous one back at the end of the scope.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "foundation/core/Platform.h"
#include "foundation/time/STime.h"
#include "foundation/time/STimeImpl.h"

class FakeClock : public STimeImpl {
 public:
  FakeClock() : real_(Platform::STimeHelper()) {}

  void SetNow(const STime& now) { now_ = now.GetNew(); }
  void SetTicks(uint32_t ticks) { ticks_ = ticks; }
  void AdvanceTicks(uint32_t ticks) { ticks_ += ticks; }
  // Every tick slept through Delay so far.
  uint64_t DelayedTicks() const { return delayed_; }

  int64_t CurrentTime() override { return now_; }
  void Delay(uint32_t ticks) override {
    ticks_ += ticks;
    delayed_ += ticks;
  }
  std::string DateString(int64_t seconds) override { return real_->DateString(seconds); }
  std::string TimeString(const DateTimeRec& date) override { return real_->TimeString(date); }
  std::string LongDateString(int64_t seconds) override { return real_->LongDateString(seconds); }
  std::string ShortDateString(int64_t seconds) override { return real_->ShortDateString(seconds); }
  int32_t OffsetAtLocalTime(int64_t localSeconds) override {
    return real_->OffsetAtLocalTime(localSeconds);
  }
  int32_t OffsetAtGMT(int64_t gmtSeconds) override { return real_->OffsetAtGMT(gmtSeconds); }
  uint32_t Ticks() override { return ticks_; }

 private:
  std::unique_ptr<STimeImpl> real_;
  int64_t now_ = 0;
  uint32_t ticks_ = 0;
  uint64_t delayed_ = 0;
};

class FakeClockScope {
 public:
  // now: the local time the fake clock reads.
  explicit FakeClockScope(const STime& now) {
    auto clock = std::make_unique<FakeClock>();
    clock_ = clock.get();
    clock_->SetNow(now);
    saved_ = STime::ReplaceImpl(std::move(clock));
  }
  ~FakeClockScope() { STime::ReplaceImpl(std::move(saved_)); }
  FakeClockScope(const FakeClockScope&) = delete;
  FakeClockScope& operator=(const FakeClockScope&) = delete;

  FakeClock& Clock() { return *clock_; }

 private:
  FakeClock* clock_;
  std::unique_ptr<STimeImpl> saved_;
};
