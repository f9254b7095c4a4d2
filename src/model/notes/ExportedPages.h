// Which notes an HTML export writes a page for, and where a link to a note
// leads: an export walks into a note's children only while each container
// above them exports its children, so an agent's aliases (agents export no
// children) have no pages of their own and lead to their originals' pages.
#pragma once

class Node;

class ExportedPages {
 public:
  // The note can be exported, and so can the children of every container
  // above it below the root.
  static bool HasPage(const Node* note);
  // The note whose page a link to the note leads to: the note itself when it
  // has a page, else, for an alias, its original when that one has; null
  // when neither has.
  static const Node* PageFor(const Node* note);
};
