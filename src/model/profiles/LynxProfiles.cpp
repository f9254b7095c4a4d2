/*
 * Passes each call on to the Lynx given, and treats a null profile as one without words. Profiles
 * come from Make as owning pointers and go back through Free.
 */
#include "model/profiles/LynxProfiles.h"

#include "model/profiles/Lynx.h"
#include "model/notes/Node.h"

Lynx* LynxProfiles::Make() {
  return new Lynx;
}

void LynxProfiles::Free(Lynx* profile) {
  delete profile;
}

void LynxProfiles::Scan(Lynx* profile, const std::string& text) {
  if (profile != nullptr) profile->Scan(text);
}

void LynxProfiles::Extend(Lynx* profile, const std::string& text) {
  if (profile != nullptr) profile->Extend(text);
}

bool LynxProfiles::Has(const Lynx* profile, const std::string& word) {
  // Tests for a count above 0, not mere presence, since Subtract can leave words at 0 or below.
  return profile != nullptr && profile->Get(word) > 0;
}

NodeVector LynxProfiles::MostSimilarTo(const Node* note, int count, bool exportableOnly) {
  const Lynx* profile = note != nullptr ? note->GetLynx() : nullptr;
  return profile != nullptr ? profile->MostSimilarTo(note, count, exportableOnly) : NodeVector();
}
