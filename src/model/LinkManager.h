// The document's links, as the notes ask for them: the links that touch one end.
#pragma once

#include <cstddef>

#include "model/LinkBundle.h"

class Link;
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

  // The number of links, whether one is listed (false for null), the hidden ones.
  virtual std::size_t size() const = 0;
  virtual bool Has(const Link* link) const = 0;
  virtual LinkBundle HiddenLinks() const = 0;
};
