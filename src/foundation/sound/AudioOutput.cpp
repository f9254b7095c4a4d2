#include "foundation/sound/AudioOutput.h"

namespace {

std::unique_ptr<AudioOutput>& Current() {
  static std::unique_ptr<AudioOutput> output;
  return output;
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Install(std::unique_ptr<AudioOutput> output) {
  std::unique_ptr<AudioOutput> previous = std::move(Current());
  Current() = std::move(output);
  return previous;
}

AudioOutput* AudioOutput::Installed() {
  return Current().get();
}
