// A document of one note whose text window was saved open and active, for
// timing the program where a person meets the note (settle_document,
// tools/settle-timing.sh, tools/typing-timing.sh).
#pragma once

#include <filesystem>
#include <functional>

class Node;

// Writes the document; its note, named as the file, gets its text from `fill`.
void WriteNoteWindowDocument(const std::filesystem::path& file, const std::function<void(Node&)>& fill);
