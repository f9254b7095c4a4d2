// The RTF of the notes whose panes and windows the RTF benchmarks open
// (RTFNote_bench) and the program is timed on (RTFNoteDocument): the shapes
// that once kept a window busy for minutes, and a plain note to measure them
// against.
#pragma once

#include <string>

// kPlain: a short note without RTF.
enum RTFNoteShape { kFontRuns, kBoldSwitches, kMixedRuns, kRaisedLowered, kHangingIndents, kHugeSpaces, kPlain };

// The note's RTF: `count` runs or paragraphs of the shape; none for kPlain.
std::string NoteOfShape(RTFNoteShape shape, int count);
