// Puts the process in another time zone (TZ for the C library, the default zone
// for ICU, which caches its own) and puts the previous one back at the end of the
// scope.
#pragma once

#include <unicode/timezone.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zoneId) : savedZone_(icu::TimeZone::createDefault()) {
    if (const char* tz = std::getenv("TZ")) savedTZ_ = tz;
    setenv("TZ", zoneId, 1);
    tzset();
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(zoneId));
  }
  ~ScopedTimeZone() {
    if (savedTZ_) {
      setenv("TZ", savedTZ_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    icu::TimeZone::adoptDefault(savedZone_.release());
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::unique_ptr<icu::TimeZone> savedZone_;
  std::optional<std::string> savedTZ_;
};
