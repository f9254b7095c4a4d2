/*
 * Reads the run table of a 'styl' resource and moves each run's start from a byte offset in the
 * file to a UTF-16 offset in the imported text. Runs checks the table and the order of the runs
 * first, since UnitCounter walks the bytes once, forwards only. Damage anywhere gives no runs at
 * all rather than some of them.
 */
#include "document/import/TextStyleResource.h"

#include <algorithm>

#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/text/UTF8.h"
#include "model/content/MacStyleHandle.h"
#include "model/records/ByteOrder.h"
#include "model/records/ResourceFork.h"

namespace {

constexpr FourCharCode kStyleResource = MakeFourCharCode("styl");
constexpr std::size_t kCountSize = 2;

// The UTF-16 units the importer's text holds before the byte at `offset`.
class UnitCounter {
 public:
  // Keeps a view, so the bytes must outlive the counter. Validity is settled once for the whole
  // text, as it decides how each byte is counted.
  explicit UnitCounter(std::string_view bytes) : bytes_(bytes), utf8_(UTF8::IsValid(bytes)) {}

  // Offsets must come in rising order.
  long UnitsBefore(std::size_t offset) {
    offset = std::min(offset, bytes_.size());
    for (; at_ < offset; ++at_) units_ += UnitsOf(at_);
    return units_;
  }

 private:
  // Counts a character at its first byte. For the UTF-8 bytes C3 A9 0D 0A 78 the units are 1, 0,
  // 1, 0, 1, so a run at byte 4 starts at unit 2. Four-byte characters (lead byte F0 and up) take
  // a surrogate pair, hence 2; in Latin-1 each byte is one unit.
  long UnitsOf(std::size_t at) const {
    const auto byte = static_cast<unsigned char>(bytes_[at]);
    // A CRLF is one line break.
    if (byte == '\n' && at > 0 && bytes_[at - 1] == '\r') return 0;
    if (!utf8_) return 1;
    if ((byte & 0xC0) == 0x80) return 0;
    return byte >= 0xF0 ? 2 : 1;
  }

  std::string_view bytes_;
  bool utf8_;
  std::size_t at_ = 0;
  long units_ = 0;
};

}  // namespace

std::vector<StyleElement> TextStyleResource::RunsOf(const SFile& file, std::string_view bytes) {
  const ResourceFork fork = ResourceFork::Of(file.GetSpecifier());
  const Bytes* resource = fork.First(kStyleResource);
  // The resource pointer comes from the fork, which stays alive here until Runs has copied what it
  // needs.
  return resource != nullptr ? Runs(*resource, bytes) : std::vector<StyleElement>();
}

std::vector<StyleElement> TextStyleResource::Runs(const Bytes& resource, std::string_view bytes) {
  std::vector<StyleElement> runs;
  try {
    const BigEndianReader in(resource, "The text's style resource");
    const std::int16_t count = in.I16(0);
    if (count <= 0) return {};
    // The whole table is checked against the count before any element is read.
    in.Need(kCountSize, std::size_t(count) * MacStyleHandle::kElementSize);
    for (std::size_t i = 0; i < std::size_t(count); ++i)
      runs.push_back(MacStyleHandle::ReadElement(in, kCountSize + i * MacStyleHandle::kElementSize));
  } catch (const Failure&) {
    return {};
  }
  // Runs that do not rise are no style the text can have.
  for (std::size_t i = 1; i < runs.size(); ++i) {
    if (runs[i].Start() < runs[i - 1].Start()) return {};
  }
  UnitCounter counter(bytes);
  // Negative starts count as 0, and starts past the end stop at the text's full length. Equal
  // starts are allowed and get the same unit.
  for (StyleElement& run : runs) run.SetStart(counter.UnitsBefore(std::size_t(std::max(0, run.Start()))));
  return runs;
}
