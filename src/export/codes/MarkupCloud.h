// Word clouds: the most frequent words of a note, of a note and every note
// below it, or of the whole document, in alphabetical order, each set in one
// of five size classes whose markup the note's "HTMLCloud1Start" ...
// "HTMLCloud5End" give. Stop words (the configuration's "stoplist.txt" and the
// document's "stoplist" note) are left out.
#pragma once

#include <ostream>
#include <vector>

#include "export/templates/MarkupNodeRelative.h"
#include "model/profiles/WordList.h"
#include "model/profiles/WordRecord.h"

class Hypertext;
class Lynx;

class MarkupCloud : public MarkupNodeRelative {
 public:
  using MarkupNodeRelative::MarkupNodeRelative;

  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  // Writes the word, opening its class's markup (and closing the previous
  // one's) when the class changes.
  virtual void ExportWord(std::ostream& out, const std::string& word, const std::string& start,
                          const std::string& end, int sizeClass) const;
  // The number of words asked for; 100 by default.
  virtual int GetMaxWords() const;
  // The at most maxWords most frequent words outside the stop list, by word.
  virtual std::vector<WordRecord> CommonWords(const Node* note, const ExportTemplate* context,
                                              int maxWords) const;
  // Adds the configuration's stop words and, only with those, the document's.
  virtual void InitializeStopList(Hypertext* document) const;

 protected:
  // The words of the profile after the stop list is filled for the note's document.
  std::vector<WordRecord> WordsOf(const Lynx* profile, const Node* note, int maxWords) const;

 private:
  static constexpr int kClasses = 5;
  mutable std::string pendingEnd_;
  mutable int previousClass_ = -1;
  mutable WordList stopList_;
};

// The words of the designated note and of every note below it.
class MarkupCloudSection : public MarkupCloud {
 public:
  using MarkupCloud::MarkupCloud;
  std::vector<WordRecord> CommonWords(const Node* note, const ExportTemplate* context,
                                      int maxWords) const override;
};

// The words of the whole document; the first argument is the number of words.
class MarkupCloudDocument : public MarkupCloud {
 public:
  using MarkupCloud::MarkupCloud;
  int GetMaxWords() const override;
  std::vector<WordRecord> CommonWords(const Node* note, const ExportTemplate* context,
                                      int maxWords) const override;
};
