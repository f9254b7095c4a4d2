/*
 * Fills a model with a row-by-row grid of notes under its root, then gives each note one outgoing
 * link.
 */
#include "LinkedGrid.h"

#include <string>
#include <vector>

#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"

namespace bench {

void FillLinkedGrid(Hypertext* model) {
  // One delivery for the set-up: one a change would re-sort every note after each.
  const StChanges batch(model);
  Node* root = model->Root();
  std::vector<Node*> notes;
  for (int i = 0; i < kGridNotes; ++i) {
    Node* note = model->MakeNode("note " + std::to_string(i), root, root->YoungestSon(), 0, 0);
    // Cells step by 4 across and 3 down; notes of 3 by 2 leave gaps of 1.
    note->SetDouble("Xpos", (i % kGridColumns) * 4.0);
    note->SetDouble("Ypos", (i / kGridColumns) * 3.0);
    note->SetDouble("Width", 3);
    note->SetDouble("Height", 2);
    notes.push_back(note);
  }
  // Needs all notes made first, as targets can lie ahead: 1 * 7 + 3 links note 1 to note 10,
  // wrapping at the note count.
  for (int i = 0; i < kGridNotes; ++i) {
    LinkRecord record;
    record.source = notes[i];
    record.dest = notes[(i * 7 + 3) % kGridNotes];
    model->Links()->Add(model->CreateLink(record));
  }
}

}  // namespace bench
