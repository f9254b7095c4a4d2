// The map benchmarks' document: notes on a grid at the standard scale, each
// the source of a link to a note some way off.
#pragma once

class Hypertext;

namespace bench {

constexpr int kGridNotes = 2000;
constexpr int kGridColumns = 50;

// Adds the grid's notes and links under the model's root.
void FillLinkedGrid(Hypertext* model);

}  // namespace bench
