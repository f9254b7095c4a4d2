/*
 * Maps a document name to a note shape and run count, and writes a one-note document of that shape
 * through WriteNoteWindowDocument.
 */
#include "RTFNoteDocument.h"

#include <map>

#include "NoteWindowDocument.h"
#include "model/content/Content.h"
#include "model/notes/Node.h"

std::optional<std::pair<RTFNoteShape, int>> RTFNoteShapeNamed(const std::string& name) {
  static const std::map<std::string, std::pair<RTFNoteShape, int>> kNamed = {
      {"rtf-fonts", {kFontRuns, 100'000}},
      {"rtf-mixed", {kMixedRuns, 100'000}},
      {"rtf-indents", {kHangingIndents, 30'000}},
      {"rtf-plain", {kPlain, 0}},
  };
  const auto found = kNamed.find(name);
  if (found == kNamed.end()) return std::nullopt;
  return found->second;
}

void WriteRTFNoteDocument(const std::filesystem::path& file, RTFNoteShape shape, int count) {
  WriteNoteWindowDocument(file, [&](Node& note) {
    note.SetText("placeholder");
    // A plain note keeps only its placeholder text, since NoteOfShape has no RTF for it.
    if (shape != kPlain) note.GetContent().SetRTF(NoteOfShape(shape, count));
  });
}
