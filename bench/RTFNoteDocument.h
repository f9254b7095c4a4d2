// A document of one note of an RTF benchmark's shape (RTFNoteShapes.h) whose
// text window was saved open, for timing the program's opening of the note
// where a person meets it (settle_document, tools/settle-timing.sh).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "RTFNoteShapes.h"

// The shape a document name asks for with its count ("rtf-fonts": 100,000
// runs switching between a font with a 10 KB name and another, "rtf-mixed":
// 100,000 mixed runs, "rtf-indents": 30,000 paragraphs with hanging indents,
// "rtf-plain"); none for another name.
std::optional<std::pair<RTFNoteShape, int>> RTFNoteShapeNamed(const std::string& name);

// Writes the document, its note named as the file, its text window active.
void WriteRTFNoteDocument(const std::filesystem::path& file, RTFNoteShape shape, int count);
