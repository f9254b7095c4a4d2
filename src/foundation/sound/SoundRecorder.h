// Records a sound from the user: the platform shows its recording dialog and
// answers the recording as the bytes of a WAV file. The platform installs the
// system's recorder at start-up and tests install a fake; with none installed
// nothing can be recorded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/geometry/SPoint.h"

class SoundRecorder {
 public:
  virtual ~SoundRecorder() = default;

  // Shows the recording dialog with its top-left corner at `where` (global)
  // and records in good quality into at most `capacity` bytes. Nothing when
  // the user cancels, no sound input is there, or the recording fails.
  virtual std::optional<std::vector<std::uint8_t>> Record(SPoint where, std::size_t capacity) = 0;

  // Installs the recorder used from now on (null: none); returns the one it replaces.
  static std::unique_ptr<SoundRecorder> Install(std::unique_ptr<SoundRecorder> recorder);
  // The installed recorder; null when there is none.
  static SoundRecorder* Installed();
};
