/*
 * Walks the document's links and makes a path for each distinct name, leaving paths already held
 * untouched, so a second call adds just the new names.
 */
#include "export/paths/PathMap.h"

#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"

void PathMap::FromHypertext(Hypertext* document) {
  ThrowIfNil(document, "no document for its paths");
  if (document->Links() == nullptr) return;
  for (const Link* link : document->Links()->All()) {
    const std::string name = link->Name();
    if (count(name) == 0) emplace(name, std::make_unique<Path>(name));
  }
}
