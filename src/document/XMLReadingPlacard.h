// The placard "Reading XML..." of a large XML file while it is parsed, a step
// for each block the parser reports: every reader of XML files (documents,
// OPML, FreeMind) shows its parse through one.
#pragma once

#include <cstdint>
#include <memory>

class ProgressPlacard;

class XMLReadingPlacard {
 public:
  // Files larger than this show the placard.
  static constexpr std::uint64_t kPlacardBytes = 65536;

  XMLReadingPlacard();
  ~XMLReadingPlacard();
  XMLReadingPlacard(const XMLReadingPlacard&) = delete;
  XMLReadingPlacard& operator=(const XMLReadingPlacard&) = delete;

  // What the parse of `size` bytes reports, in order.
  void Started(std::uint64_t size);
  void Advanced(std::uint64_t parsed);
  void Ended();

 private:
  std::unique_ptr<ProgressPlacard> placard_;
  std::int32_t blocksShown_ = 0;
};
