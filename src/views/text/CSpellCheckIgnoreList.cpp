/*
 * Feeds ignored and learned words into the spell checker under two tags, and keeps the learned
 * ones in a file. Reading the file at construction and learning a word both fill the two tags and
 * the learned list; ignoring touches the first tag alone.
 */
#include "views/text/CSpellCheckIgnoreList.h"

#include "views/text/UserDictionary.h"

CSpellCheckIgnoreList::CSpellCheckIgnoreList(std::filesystem::path file)
    : firstTag_(CSpellCheck::GetUniqueSpellDocumentTag()),
      secondTag_(CSpellCheck::GetUniqueSpellDocumentTag()),
      file_(std::move(file)) {
  Load();
}

void CSpellCheckIgnoreList::Load() {
  for (const std::string& word : UserDictionary::Read(file_)) {
    CSpellCheck::IgnoreWord(word, firstTag_);
    CSpellCheck::IgnoreWord(word, secondTag_);
    if (learnedSet_.insert(word).second) learned_.push_back(word);
  }
}

void CSpellCheckIgnoreList::IgnoreWord(const std::string& word) {
  CSpellCheck::IgnoreWord(word, firstTag_);
}

void CSpellCheckIgnoreList::LearnWord(const std::string& word) {
  CSpellCheck::IgnoreWord(word, firstTag_);
  CSpellCheck::IgnoreWord(word, secondTag_);
  // An empty or overlong word gets no further than the tags: it passes for this run but is not
  // stored.
  if (word.empty() || word.size() > UserDictionary::kLongestWord) return;
  if (!learnedSet_.insert(word).second) return;
  learned_.push_back(word);
  // Words another copy of the program added since this one read the file stay.
  std::vector<std::string> words = UserDictionary::Read(file_);
  const std::unordered_set<std::string> inFile(words.begin(), words.end());
  // Goes through the whole learned list, so a word whose earlier write failed is written along
  // with the next new one.
  for (const std::string& mine : learned_) {
    if (!inFile.contains(mine)) words.push_back(mine);
  }
  UserDictionary::Write(file_, words);
}
