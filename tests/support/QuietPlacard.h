// A progress placard that shows nothing, installed for a scope: a test that
// reads a document long enough for a placard needs no windows for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "document/ProgressPlacard.h"

class QuietPlacard : public ProgressPlacard {
 public:
  void SetTitle(const std::string&) override {}
  void SetRange(std::int32_t, std::int32_t) override {}
  void Bump(std::int32_t) override {}
};

class QuietPlacards {
 public:
  QuietPlacards()
      : previous_(ProgressPlacard::Install([] { return std::make_unique<QuietPlacard>(); })) {}
  ~QuietPlacards() { ProgressPlacard::Install(std::move(previous_)); }
  QuietPlacards(const QuietPlacards&) = delete;
  QuietPlacards& operator=(const QuietPlacards&) = delete;

 private:
  ProgressPlacard::Maker previous_;
};
