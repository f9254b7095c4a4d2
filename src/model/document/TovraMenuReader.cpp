/*
 * Rebuilds a model's colour menu and stamps from an XML description. ReadConfiguration picks the
 * file and ReadFile parses it; Finish then sends each menu to the builder for its kind. Colours
 * also go to the installed shared menus, if there are any.
 */
#include "model/document/TovraMenuReader.h"

#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "model/document/MenuConfigurable.h"
#include "model/document/SharedColorMenus.h"

void TovraMenuReader::ReadConfiguration(MenuConfigurable* model) {
  try {
    // ConfigFile runs before ReadFile is entered, so its exceptions need the try block here.
    ReadFile(model, SFile::ConfigFile(kFileName));
  } catch (const std::exception&) {
  }
}

void TovraMenuReader::ReadFile(MenuConfigurable* model, const SFile& file) {
  try {
    if (!file.Exists()) return;
    TovraMenuReader reader(model);
    reader.Parse(file);
  } catch (const std::exception&) {
  }
}

bool TovraMenuReader::Finish() {
  const XMLItem* root = Root();
  if (root == nullptr) return false;
  for (const XMLItem* menu : root->Children()) {
    const std::string& kind = menu->Get("kind");
    if (kind == "color") BuildColorMenu(menu);
    if (kind == "stamps") ReadStamps(menu);
  }
  return true;
}

void TovraMenuReader::BuildColorMenu(const XMLItem* menu) {
  ThrowIfNot(model_ != nullptr, "colour menus need a model");
  SharedColorMenus* shared = SharedColorMenus::Installed();
  // Clearing comes first, so with two "color" menus in a file the later one replaces the earlier.
  model_->ClearColorMenu();
  if (shared != nullptr) {
    shared->ClearColorMenu();
    shared->ClearStyleColors();
    shared->ClearBorderColors();
  }
  ThrowIfNot(menu != nullptr, "colour menus need their description");
  for (const XMLItem* item : menu->Children()) {
    const bool separator = item->Is("separator");
    if (!separator && !item->Is("item")) continue;
    const std::string& name = item->Get("name");
    // A plain separator adds "-" to both colour menus but an empty name to the style and border
    // lists.
    model_->AddMenuColor(separator ? "-" : name);
    if (shared != nullptr) {
      shared->AddMenuColor(separator ? "-" : name);
      shared->AddStyleColor(name);
      shared->AddBorderColor(name);
    }
  }
  if (shared != nullptr) shared->UpdateBorderMenu();
}

void TovraMenuReader::ReadStamps(const XMLItem* menu) {
  ThrowIfNot(model_ != nullptr, "stamps need a model");
  model_->ClearStamps();
  ThrowIfNot(menu != nullptr, "stamps need their description");
  for (const XMLItem* item : menu->Children()) {
    if (item->Is("item")) model_->AddStamp(item);
  }
}
