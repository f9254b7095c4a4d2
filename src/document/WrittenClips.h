// The clips this run of the program wrote in the clipboard form. A paste or a
// drop tells by them its own notes from a clip another program put on the
// clipboard or in a drag, which is received content. A clip is kept and
// compared whole, so that no change made to it afterwards passes as ours.
#pragma once

#include <cstddef>
#include <string>

class WrittenClips {
 public:
  // The latest clips are kept, as many as copying, dragging and pasting
  // between a few documents keeps in use at once.
  static constexpr std::size_t kKept = 4;

  static void Wrote(const std::string& clip);
  // Whether the clip is, byte for byte, one of those kept.
  static bool Holds(const std::string& clip);
};
