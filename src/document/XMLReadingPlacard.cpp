/*
 * Turns the parser's byte counts into steps of a progress placard, which exists only between the
 * start and end of a large parse.
 */
#include "document/XMLReadingPlacard.h"

#include <algorithm>
#include <climits>

#include "document/ProgressPlacard.h"
#include "foundation/xml/XMLReader.h"

XMLReadingPlacard::XMLReadingPlacard() = default;

// Defined here because the header only declares ProgressPlacard, and deleting it needs the full
// type.
XMLReadingPlacard::~XMLReadingPlacard() = default;

void XMLReadingPlacard::Started(std::uint64_t size) {
  placard_.reset();
  blocksShown_ = 0;
  if (size <= kPlacardBytes) return;
  placard_ = ProgressPlacard::Make();
  placard_->SetTitle("Reading XML...");
  placard_->SetRange(0, std::int32_t(std::min<std::uint64_t>(size / XMLReader::kBlockSize, INT32_MAX)));
}

void XMLReadingPlacard::Advanced(std::uint64_t parsed) {
  if (placard_ == nullptr) return;
  const auto blocks = std::int32_t(std::min<std::uint64_t>(parsed / XMLReader::kBlockSize, INT32_MAX));
  // Bump takes the difference: from 3 blocks shown to 5 it gets 2. A lower count changes nothing.
  if (blocks > blocksShown_) placard_->Bump(blocks - blocksShown_);
  blocksShown_ = std::max(blocks, blocksShown_);
}

void XMLReadingPlacard::Ended() {
  placard_.reset();
}
