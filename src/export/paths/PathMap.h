// One reading path for every link name a document uses, by name in byte
// order; it owns its paths.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "export/paths/Path.h"

class Hypertext;

class PathMap : public std::map<std::string, std::unique_ptr<Path>> {
 public:
  PathMap() = default;
  virtual ~PathMap() { Erase(); }

  // Deletes every path.
  virtual void Erase() { clear(); }
  // Adds a path for every link name of the document not held yet. Failure
  // 'nilP' without a document.
  virtual void FromHypertext(Hypertext* document);
};
