/*
 * Fills a model's link-type table from an XML file: ReadConfiguration locates the file and parses
 * it with a short-lived reader, and Finish hands the root's children to the table.
 */
#include "model/document/TovraLinkTypeReader.h"

#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "model/document/Hypertext.h"
#include "model/links/LinkTypes.h"

TovraLinkTypeReader::TovraLinkTypeReader(Hypertext* model) : model_(model) {}

bool TovraLinkTypeReader::ReadConfiguration(Hypertext* model) {
  try {
    const SFile file = SFile::ConfigFile(kFileName);
    if (!file.Exists()) return false;
    TovraLinkTypeReader reader(model);
    return reader.Parse(file);
  } catch (const Failure&) {
    // A configuration that cannot be read leaves the table as it was.
    return false;
  }
}

bool TovraLinkTypeReader::Finish() {
  const XMLItem* root = Root();
  if (root == nullptr) return false;
  LinkTypes* types = model_ != nullptr ? model_->GetLinkTypes() : nullptr;
  // Tested before the loop, so a missing table is refused even when the root has no children.
  ThrowIfNot(types != nullptr, "the model keeps no link types");
  for (const XMLItem* child : root->Children()) types->Add(child);
  return true;
}
