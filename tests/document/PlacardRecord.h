// What the progress placards shown while it lives were told: each placard's
// title, range and the sum of its bumps, in the order they were made.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/ProgressPlacard.h"

class PlacardRecord {
 public:
  struct Shown {
    std::string title;
    std::int32_t high = 0;
    std::int32_t bumped = 0;
  };

  PlacardRecord()
      : previous_(ProgressPlacard::Install([this] { return std::make_unique<Placard>(shown_); })) {}
  ~PlacardRecord() { ProgressPlacard::Install(std::move(previous_)); }
  PlacardRecord(const PlacardRecord&) = delete;
  PlacardRecord& operator=(const PlacardRecord&) = delete;

  // The titles of the placards that were shown, in order.
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& shown : shown_) {
      if (!shown->title.empty()) titles.push_back(shown->title);
    }
    return titles;
  }
  const std::vector<std::unique_ptr<Shown>>& All() const { return shown_; }

 private:
  class Placard : public ProgressPlacard {
   public:
    explicit Placard(std::vector<std::unique_ptr<Shown>>& shown)
        : shown_(*shown.emplace_back(std::make_unique<Shown>())) {}
    void SetTitle(const std::string& title) override { shown_.title = title; }
    void SetRange(std::int32_t, std::int32_t high) override { shown_.high = high; }
    void Bump(std::int32_t delta) override { shown_.bumped += delta; }

   private:
    Shown& shown_;
  };

  std::vector<std::unique_ptr<Shown>> shown_;
  ProgressPlacard::Maker previous_;
};
