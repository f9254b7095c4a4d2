// Change masks: which ways a note changed. The meaning of the bits belongs to the
// document model; these are the kinds that notes, values and foundation code raise
// or test. Each attribute also carries its own change facets.
#pragma once

#include <cstdint>

using ChangeMask = std::uint32_t;

constexpr ChangeMask kChangeDisplay = 0x1;
constexpr ChangeMask kChangeStructure = 0x2;
constexpr ChangeMask kChangeText = 0x4;
// A notice of exactly this kind is no modification of the document.
constexpr ChangeMask kChangeSelection = 0x10;
// The links that start or end at the note.
constexpr ChangeMask kChangeLinks = 0x20;
// A notice of exactly this kind is not reported as a changed note.
constexpr ChangeMask kChangeHidden = 0x40;
constexpr ChangeMask kChangeSound = 0x80;
constexpr ChangeMask kChangeAdornment = 0x200;
