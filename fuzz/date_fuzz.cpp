// Feeds arbitrary bytes to the date reader and to the operations that read text
// of their own (intervals, times of day, export formats). Nothing may crash,
// overflow or read past the end, and every time must read back from its ISO 8601
// form unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzSetUp.h"
#include "foundation/changes/AttributeSource.h"
#include "foundation/time/DateTranslator.h"
#include "foundation/time/STime.h"

namespace {
// A note whose every attribute holds the fuzzed text itself.
class EchoNote : public AttributeSource {
 public:
  explicit EchoNote(std::string text) : text_(std::move(text)) {}
  std::string GetString(const std::string&) const override { return text_; }

 private:
  std::string text_;
};

void CheckRoundTrip(const STime& time) {
  if (!(STime::For(time.ISO8601DateString()) == time)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUpOnce();
  const std::string text(reinterpret_cast<const char*>(data), size);

  DateTranslator translator(text);
  translator.IsValid();
  const STime read = translator.GetTime();
  CheckRoundTrip(read);
  STime::IsDate(text);

  EchoNote note(text);
  CheckRoundTrip(DateTranslator(text, &note).GetTime());

  const STime moved = read.Add(text).SetTime(text);
  CheckRoundTrip(moved);
  moved.AsExportString(text);
  moved.RFC822DateString();
  moved.AsShortString();

  if (size >= sizeof(double)) {
    double seconds;
    std::memcpy(&seconds, data, sizeof seconds);
    CheckRoundTrip(STime::FromUnixEpoch(seconds));
  }
  return 0;
}
