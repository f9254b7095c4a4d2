// A document of 100,000 notes in 100 containers of 1,000, each note with a
// Status ("open" for one in ten, else "done"), a Price (0-9), a place and a
// line of text; every tenth note links to the next; two rules over all notes,
// an agent gathering the 10,000 open ones, and 1,000 rules that each find the
// open notes of one price. The program is timed on it (tools/settle-timing.sh,
// program_settle_bench): each rule writes its text while the searches read
// only Status and Price.
#pragma once

#include <filesystem>

inline constexpr int kPricedFindRules = 1000;

// Writes the document with that many finding rules.
void WritePricedNotesDocument(const std::filesystem::path& file, int findRules = kPricedFindRules);
