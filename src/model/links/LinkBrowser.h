// The chooser that asks which link to follow when several qualify: several text
// links under one click, or a note's outbound links when the user browses them.
// Rows show each visible link's type and its destination; the choice is put to
// the user through the installed Questions.
#pragma once

#include "model/links/LinkBundle.h"

class Link;
class Node;

class LinkBrowser {
 public:
  virtual ~LinkBrowser() = default;

  // The link the user picks among the bundle's visible links; null when
  // cancelled or when none is visible.
  virtual Link* Pick(const LinkBundle& links);
  // The pick among the note's outbound links; null for no note.
  virtual Link* Pick(const Node* note);

  // Null for no links, the only link without asking (hidden or not), otherwise
  // the user's pick.
  static Link* Browse(const LinkBundle& links);
};
