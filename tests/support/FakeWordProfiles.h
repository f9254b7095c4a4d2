// A word-profile engine for model tests: each profile is the list of texts it
// was filled from (Scan starts it again), and the engine counts the profiles it
// has made and freed. ScopedInstall<FakeWordProfiles> installs one for its
// scope; the notes that hold its profiles must go first.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/profiles/WordProfiles.h"

class FakeWordProfiles : public WordProfiles {
 public:
  // What a profile was filled from, in order.
  struct Profile {
    std::vector<std::string> texts;
  };

  int made = 0;
  int freed = 0;
  // Every Scan, each the start of a note's re-indexing.
  int scans = 0;

  // The profile behind the engine's handle.
  static const Profile& Of(const Lynx* profile) {
    return *reinterpret_cast<const Profile*>(profile);
  }

  Lynx* Make() override {
    ++made;
    return reinterpret_cast<Lynx*>(new Profile);
  }
  void Free(Lynx* profile) override {
    ++freed;
    delete reinterpret_cast<Profile*>(profile);
  }
  void Scan(Lynx* profile, const std::string& text) override {
    ++scans;
    Mutable(profile).texts = {text};
  }
  void Extend(Lynx* profile, const std::string& text) override {
    Mutable(profile).texts.push_back(text);
  }

  // The notes most like each note, most alike first.
  std::map<const Node*, std::vector<Node*>> similar;

  // A word is held when one of the texts is that word.
  bool Has(const Lynx* profile, const std::string& word) override {
    const std::vector<std::string>& texts = Of(profile).texts;
    return std::find(texts.begin(), texts.end(), word) != texts.end();
  }
  NodeVector MostSimilarTo(const Node* note, int count, bool exportableOnly) override {
    NodeVector found;
    auto entry = similar.find(note);
    if (entry == similar.end()) return found;
    for (Node* alike : entry->second) {
      if (static_cast<int>(found.size()) < count) found.push_back(alike);
    }
    return found;
  }

 private:
  static Profile& Mutable(Lynx* profile) { return *reinterpret_cast<Profile*>(profile); }
};
