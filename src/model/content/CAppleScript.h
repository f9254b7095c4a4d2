// A note's AppleScript: the compiled script's bytes and the mode it was made with,
// kept so that they round-trip. There is no AppleScript interpreter here, so a
// script is never run: Execute reports that it cannot be.
#pragma once

#include <utility>

#include "foundation/core/Failure.h"
#include "model/content/Bytes.h"

// What Execute reports.
constexpr FourCharCode kScriptsCannotRun = MakeFourCharCode("scpt");

class CAppleScript {
 public:
  // The mode notes make their scripts with.
  static constexpr short kNoteMode = 16;

  CAppleScript(Bytes data, short mode) : data_(std::move(data)), mode_(mode) {}

  // Always a Failure 'scpt': scripts cannot run on this system.
  void Execute();
  const Bytes& GetScript() const { return data_; }
  short Mode() const { return mode_; }

 private:
  Bytes data_;
  short mode_;
};
