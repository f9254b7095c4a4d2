/*
 * Asks a question only while its preference is on, and reports whether the edit may go ahead.
 * Without a document's preferences, the edit goes ahead unasked.
 */
#include "document/Warnings.h"

#include "document/HypertextDoc.h"
#include "model/document/Hypertext.h"
#include "prefs/preferences/Prefs.h"

namespace {

Prefs* PreferencesOf(Hypertext* model) {
  auto* document = model != nullptr ? dynamic_cast<HypertextDoc*>(model->GetDocument()) : nullptr;
  return document != nullptr ? &document->GetPreferences() : nullptr;
}

}  // namespace

bool Warnings::Do(const std::function<Questions::Confirmation()>& question, bool& ask) {
  if (!ask) return true;
  const Questions::Confirmation answer = question();
  // The reference leads into the document's preferences, so a ticked box also silences later
  // questions, even when this answer was no.
  if (answer.dontAskAgain) ask = false;
  return answer.confirmed;
}

bool Warnings::AskToSetDefault(Hypertext* model) {
  Prefs* prefs = PreferencesOf(model);
  if (prefs == nullptr) return true;
  return Do([] { return Questions::Current().AskToSetDefault(); }, prefs->warnEditingDefault);
}

bool Warnings::AskAboutDuplicateName(const std::string& name, Hypertext* model) {
  Prefs* prefs = PreferencesOf(model);
  // The preferences are tested first: having them proves the model isn't null before it is
  // searched.
  if (prefs == nullptr || model->FindNodeNamed(name) == nullptr) return true;
  return Do([&] { return Questions::Current().AskAboutDuplicateName(name); },
            prefs->warnDuplicateName);
}
