// The document's links, as the notes ask for them: the links that touch one end.
#pragma once

#include "model/LinkBundle.h"

class Linked;

class LinkManager {
 public:
  virtual ~LinkManager() = default;

  // Links that start or end at `end`; with `everyLink`, every link of the
  // document is searched rather than the end's own lists.
  virtual LinkBundle ListLinks(const Linked* end, bool everyLink) const = 0;
  // Links that start at `end`.
  virtual LinkBundle ListLinksFrom(const Linked* end, bool everyLink) const = 0;
  // Links that end at `end`.
  virtual LinkBundle ListLinksTo(const Linked* end, bool everyLink) const = 0;
};
