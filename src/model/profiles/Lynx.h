// A word profile: how often each word occurs in a text. Each note keeps one of
// its own (of its text, name and user attribute values) and the program's model
// keeps the document profile, in which each word counts the notes that hold it.
// From these the notes most similar to a note are ranked (a tf-idf sum weighed by
// the notes' lengths and prototypes), and the most common words of a profile
// picked for word clouds.
//
// Text is normalised before counting (Filter): ASCII letters in lower case,
// export codes ("^title^", "^value(Name)") dropped, digits, white space and other
// ASCII punctuation made blanks, apostrophes kept inside words, and bytes outside
// ASCII kept, so that UTF-8 letters stay part of their words. Words shorter than
// two bytes are not counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "model/notes/NodeVector.h"
#include "model/profiles/WordRecord.h"

class Hypertext;
class Node;
class WordList;

class Lynx {
 public:
  // Looked up by a word's view too, so counting a text copies only new words.
  using Counts = std::map<std::string, std::int32_t, std::less<>>;

  // Below this a candidate's score drops it from a ranking.
  static constexpr double kLeastScore = 0.0001;

  Lynx() = default;
  virtual ~Lynx() = default;
  Lynx(const Lynx&) = default;
  Lynx& operator=(const Lynx&) = default;

  // The words of the text alone.
  virtual void Scan(const std::string& text);
  // Adds 1 for each word of the text.
  virtual void Extend(const std::string& text);
  // The number of distinct words.
  virtual std::size_t size() const { return counts_.size(); }
  // The count of the word normalised as it would be inside a text (blanks
  // around it dropped); 0 when absent.
  virtual std::int32_t Get(const std::string& word) const;
  // The similarity of a candidate's profile to this one, the profile of the note
  // being compared: over this profile's words that the candidate holds, the
  // word's share of the candidate's words times the log of how rare it is among
  // the document's notes. The document's profile is prepared when it has none;
  // a document that keeps none is refused ('nilP'). 0 for a null candidate.
  virtual double Similarity(const Lynx* other, Hypertext* document) const;
  virtual void clear() { counts_.clear(); }
  // Adds 1 for every word of the other profile (the document profile's rule).
  // Merge, Add and Subtract do nothing for a null profile.
  virtual void Merge(const Lynx* other);
  // Undoes a Merge of the other profile: a word no note holds any more goes.
  virtual void Unmerge(const Lynx* other);
  virtual void Add(const Lynx* other);
  // Words stay, even at 0 or below.
  virtual void Subtract(const Lynx* other);
  // The at most n notes of the note's document most similar to it (this being its
  // profile), best first: not the note itself, the root, aliases or notes
  // without a profile, and with exportableOnly only notes that are exported.
  virtual NodeVector MostSimilarTo(const Node* note, int n, bool exportableOnly) const;
  // The n words of highest count (fewer when there are fewer), by word.
  virtual std::vector<WordRecord> CommonWords(int n) const;
  // The same without the stop list's words.
  virtual std::vector<WordRecord> CommonWords(int n, const WordList& stopList) const;
  // The text normalised for counting.
  virtual std::string Filter(const std::string& text) const;
  // Weighs two notes by their lengths: 1/(2√2) for equal lengths, less as they differ.
  virtual double TextLengthFactor(const Node* a, const Node* b) const;
  // 2 for notes of the same prototype, 1.25 for prototypes of the same family,
  // 1 for two notes without one, 0.75 otherwise.
  virtual double PrototypeFactor(const Node* a, const Node* b) const;
  // The note is exported itself and none of its ancestors below the root keeps
  // its children from export.
  virtual bool IsExportable(const Node* note) const;
  // Drops an export code whose "^" was just read, the text's next character
  // being at `at`; where the text goes on after it.
  virtual std::size_t SkipMarkup(const std::string& text, std::size_t at) const;

  // The counts, by word.
  const Counts& Words() const { return counts_; }
  // The count of a word exactly as stored; 0 when absent.
  std::int32_t CountOf(const std::string& word) const;

 private:
  // Adds to a count without passing the 32-bit range.
  static void AddTo(std::int32_t& count, std::int64_t amount);
  std::vector<WordRecord> MostCommon(std::vector<WordRecord> records, int n) const;

  Counts counts_;
  std::size_t minimumLength_ = 2;
};
