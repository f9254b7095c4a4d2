// Whether the export writes a note: codes that walk notes (children, lists,
// inclusion) pass over those it would not write.
#pragma once

class Node;

// Not null, not the root, not an adornment, not an untitled separator without
// text or children, and "HTMLDontExport" false.
bool ExportableNote(const Node* note);
