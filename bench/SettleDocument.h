// The document of the settling benchmarks: the linked document of the
// document benchmarks (containers of twenty notes made from three prototypes,
// a line of text and a link each) with agents gathering from a hundred to ten
// thousand aliases and a smart adornment, its map saved open (and a word cloud
// of it, when asked), written once per size to a file in a private temporary
// folder.
#pragma once

#include <filesystem>

// Writes the document of that many notes to the file.
void WriteSettleDocument(const std::filesystem::path& file, int notes, bool cloud = false);
// The file of the document of that many notes; made at the first call.
std::filesystem::path SettleDocumentFile(int notes);
