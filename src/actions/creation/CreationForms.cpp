/*
 * Supplies the model with forms that ask through real dialogs, so that the model needs to know
 * only the seam's interfaces. Installing registers the dialog windows first, and each factory
 * method then hands its caller a new form to own.
 */
#include "actions/creation/CreationForms.h"

#include "actions/creation/AdornmentSpec.h"
#include "actions/creation/AgentSpec.h"
#include "actions/creation/NodeSpec.h"
#include "actions/creation/FormWindows.h"
#include "model/document/Hypertext.h"

void CreationForms::Install() {
  FormWindows::Register();
  CreationDialogs::Install(std::make_unique<CreationForms>());
}

// When other dialogs are already installed, the windows are not registered either.
void CreationForms::InstallUnlessInstalled() {
  if (CreationDialogs::Installed() == nullptr) Install();
}

std::unique_ptr<NoteCreationSpec> CreationForms::NewNoteSpec(Hypertext* document) {
  auto form = std::make_unique<::NodeSpec>(document);
  // Only the prototype pointer is set; its values are not copied into the form's fields here.
  if (document != nullptr) form->prototype = document->GetDefaultPrototype();
  return form;
}

std::unique_ptr<AgentCreationSpec> CreationForms::NewAgentSpec(Hypertext* document) {
  return std::make_unique<::AgentSpec>(document);
}

std::unique_ptr<AdornmentCreationSpec> CreationForms::NewAdornmentSpec() {
  return std::make_unique<::AdornmentSpec>();
}
