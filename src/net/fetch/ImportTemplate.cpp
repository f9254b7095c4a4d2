/*
 * Loads a template file into root_, which stays null when the file is missing or cannot be opened,
 * and later lets that root write itself out with the values of a map.
 */
#include "net/fetch/ImportTemplate.h"

#include <fstream>

#include "foundation/files/SFile.h"
#include "foundation/xml/XMLItem.h"

ImportTemplate::ImportTemplate(const SFile& file) {
  if (!file.Exists()) return;
  std::ifstream in(file.UnixPath(), std::ios::binary);
  if (in) root_ = ImportElement::FromStream(in);
}

void ImportTemplate::Import(std::ostream& out, const ImportMap& map) const {
  if (root_ != nullptr) root_->Import(out, map);
}

ImportMap ImportTemplate::MapOf(const XMLItem& element) {
  ImportMap map;
  for (const XMLItem* child : element.Children()) map.emplace(child->Kind(), child->Text());
  return map;
}
