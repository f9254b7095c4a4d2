// An import template file, read once: the text a feed's channel or each of its
// items is written through, its ^name^ fields filled from the element's
// children (ImportElement). A template that cannot be read writes nothing.
#pragma once

#include <memory>
#include <ostream>

#include "document/import/ImportElement.h"

class SFile;
class XMLItem;

class ImportTemplate {
 public:
  explicit ImportTemplate(const SFile& file);

  bool IsValid() const { return root_ != nullptr; }
  // Writes the template filled from the map; nothing when invalid.
  void Import(std::ostream& out, const ImportMap& map) const;

  // The element's children by name without namespace prefix, each to its
  // text; when a name comes again the first text stays.
  static ImportMap MapOf(const XMLItem& element);

 private:
  std::unique_ptr<ImportElement> root_;
};
