/*
 * Supplies the specs that creation dialogs fill for a new note, agent or adornment. Installing
 * registers the spec windows before the maker of specs is handed to CreationDialogs.
 */
#include "actions/CreationSpecs.h"

#include "actions/AdornmentSpec.h"
#include "actions/AgentSpec.h"
#include "actions/NodeSpec.h"
#include "actions/SpecWindows.h"
#include "model/document/Hypertext.h"

void CreationSpecs::Install() {
  SpecWindows::Register();
  CreationDialogs::Install(std::make_unique<CreationSpecs>());
}

void CreationSpecs::InstallUnlessInstalled() {
  if (CreationDialogs::Installed() == nullptr) Install();
}

std::unique_ptr<NoteCreationSpec> CreationSpecs::NoteSpec(Hypertext* document) {
  auto spec = std::make_unique<::NodeSpec>(document);
  // Without a document the prototype stays as the spec's constructor left it.
  if (document != nullptr) spec->prototype = document->GetDefaultPrototype();
  return spec;
}

std::unique_ptr<AgentCreationSpec> CreationSpecs::AgentSpec(Hypertext* document) {
  // Inside this method the plain name means the method, hence the leading ::.
  return std::make_unique<::AgentSpec>(document);
}

std::unique_ptr<AdornmentCreationSpec> CreationSpecs::AdornmentSpec() {
  return std::make_unique<::AdornmentSpec>();
}
