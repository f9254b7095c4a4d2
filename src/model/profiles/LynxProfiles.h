// The word-profile engine the program installs (WordProfiles::Install): each
// note's profile is a Lynx, filled from its text, name and user attributes, and
// rankings of similar notes are the note's profile against the document's.
#pragma once

#include <string>

#include "model/profiles/WordProfiles.h"

class LynxProfiles : public WordProfiles {
 public:
  Lynx* Make() override;
  void Free(Lynx* profile) override;
  void Scan(Lynx* profile, const std::string& text) override;
  void Extend(Lynx* profile, const std::string& text) override;
  bool Has(const Lynx* profile, const std::string& word) override;
  // Nothing for a note without a profile.
  NodeVector MostSimilarTo(const Node* note, int count, bool exportableOnly) override;
};
