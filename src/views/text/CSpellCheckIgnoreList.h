// The words the spell checker lets pass: ignored words for the running program
// (first spelling document) and learned words (both documents) that are also
// kept in the user dictionary file, so that they are learned again when the
// next list reads it.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "views/text/CSpellCheck.h"

class CSpellCheckIgnoreList {
 public:
  // Two fresh spelling documents; every word of the dictionary file is learned
  // (a missing or unreadable file teaches nothing).
  explicit CSpellCheckIgnoreList(std::filesystem::path file);

  // The spelling document a text pane checks in.
  CSpellCheck::Tag FirstTag() const { return firstTag_; }
  CSpellCheck::Tag SecondTag() const { return secondTag_; }
  const std::filesystem::path& File() const { return file_; }

  // The word is no longer flagged while the program runs.
  void IgnoreWord(const std::string& word);
  // The word is no longer flagged, now or after a restart: a new word is added
  // to the file. The word is learned even when the file cannot be written; the
  // failure is then thrown.
  void LearnWord(const std::string& word);

 private:
  void Load();

  CSpellCheck::Tag firstTag_;
  CSpellCheck::Tag secondTag_;
  std::filesystem::path file_;
  // The file's words, in their order, and the same as a set.
  std::vector<std::string> learned_;
  std::unordered_set<std::string> learnedSet_;
};
