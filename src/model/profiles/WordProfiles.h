// What a note needs of the word-profile engine (Lynx): a profile of its own,
// made empty, filled from the note's text, name and user attributes, and freed
// with the note; what the language asks of profiles: a word's presence and the
// notes most like a note. The engine installs itself for the life of the program; without
// it notes keep no profile. Model tests install a fake.
#pragma once

#include <memory>
#include <string>

#include "model/notes/NodeVector.h"

class Lynx;
class Node;

class WordProfiles {
 public:
  virtual ~WordProfiles() = default;

  // A new empty profile, freed with Free.
  virtual Lynx* Make() = 0;
  virtual void Free(Lynx* profile) = 0;
  // Counts the words of the text into the profile, in place of what it held.
  virtual void Scan(Lynx* profile, const std::string& text) = 0;
  // Adds the words of a further text.
  virtual void Extend(Lynx* profile, const std::string& text) = 0;
  // Whether the profile holds the word, as the engine normalises words.
  virtual bool Has(const Lynx* profile, const std::string& word) = 0;
  // At most `count` notes whose profiles are most like the note's, most alike
  // first; with `exportableOnly`, only notes that may be exported.
  virtual NodeVector MostSimilarTo(const Node* note, int count, bool exportableOnly) = 0;

  // Installs the word-profile engine used from now on (null: none); returns the one it replaces.
  static std::unique_ptr<WordProfiles> Install(std::unique_ptr<WordProfiles> engine);
  // The installed word-profile engine; null when there is none.
  static WordProfiles* Installed();
};

// Frees a profile through the engine that made it.
class LynxDeleter {
 public:
  LynxDeleter() = default;
  explicit LynxDeleter(WordProfiles* engine) : engine_(engine) {}
  void operator()(Lynx* profile) const;
  // The engine that made the profile.
  WordProfiles* Engine() const { return engine_; }

 private:
  WordProfiles* engine_ = nullptr;
};

using LynxPointer = std::unique_ptr<Lynx, LynxDeleter>;

// A new empty profile from the installed engine; null without one.
LynxPointer MakeLynx();
