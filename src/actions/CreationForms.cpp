/*
 * Supplies the forms with which notes, agents and adornments are created. Installing registers the
 * form windows first, then hands over the object that makes the forms.
 */
#include "actions/CreationForms.h"

#include "actions/AdornmentForm.h"
#include "actions/AgentForm.h"
#include "actions/NoteForm.h"
#include "actions/FormWindows.h"
#include "model/document/Hypertext.h"

void CreationForms::Install() {
  FormWindows::Register();
  CreationDialogs::Install(std::make_unique<CreationForms>());
}

void CreationForms::InstallUnlessInstalled() {
  if (CreationDialogs::Installed() == nullptr) Install();
}

std::unique_ptr<NoteCreationSpec> CreationForms::NoteSpec(Hypertext* document) {
  auto form = std::make_unique<::NoteForm>(document);
  // A new note's form starts from the document's default prototype.
  if (document != nullptr) form->prototype = document->GetDefaultPrototype();
  return form;
}

std::unique_ptr<AgentCreationSpec> CreationForms::AgentForm(Hypertext* document) {
  // The leading :: is needed, as the method hides the class of the same name.
  return std::make_unique<::AgentForm>(document);
}

std::unique_ptr<AdornmentCreationSpec> CreationForms::AdornmentForm() {
  return std::make_unique<::AdornmentForm>();
}
