// Shows a progress placard for as long as it lives (the scope of a long
// operation: saving, loading, importing), and moves its bar:
//
//   StPlacard placard("Saving...");
//   placard.SetRange(0, 6);
//   for (each of the six steps) { ...; placard.Bump(1); }
//
// The placard goes when the scope ends, also on a failure. Bump draws at most
// once every 16 ticks; SetValue and SetRange always draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/drawing/PColor.h"

class CPlacard;
class Port;

class StPlacard {
 public:
  // Makes the placard (window 1000) hidden, or shows it with the title.
  // Failure 'nilP' when window 1000 makes no placard.
  StPlacard();
  explicit StPlacard(const std::string& title);
  explicit StPlacard(const char* title);
  ~StPlacard();

  StPlacard(const StPlacard&) = delete;
  StPlacard& operator=(const StPlacard&) = delete;

  void SetRange(std::int32_t min, std::int32_t max);
  void SetValue(std::int32_t value);
  // Shows the placard with the title from the start (value 0).
  void SetTitle(const std::string& title);
  void ChangeTitle(const std::string& title);
  void Subtitle(const std::string& text);
  void Bump(std::int32_t delta);
  void SetIndeterminate(bool on);
  void Start();
  void Stop();
  // One step of the indeterminate bar's pattern.
  void Tick();
  void Update();

  CPlacard* GetPlacard() const { return placard_.get(); }

  // Bump draws only after this many ticks since the last drawing.
  static constexpr std::uint32_t kBumpInterval = 16;

 private:
  std::unique_ptr<CPlacard> placard_;
  Port* port_;
  PColor foreground_;
  PColor background_;
};
