// A stop list: words the word clouds leave out. Words are kept in lower case
// (ASCII letters); the configuration folder's "stoplist.txt" and a document's
// note named "stoplist" supply them, as white-space separated words.
#pragma once

#include <iosfwd>
#include <set>
#include <string>

class Hypertext;
class SFile;

class WordList {
 public:
  WordList() = default;
  virtual ~WordList() = default;
  WordList(const WordList&) = default;
  WordList& operator=(const WordList&) = default;

  virtual void clear() { words_.clear(); }
  virtual bool empty() const { return words_.empty(); }
  virtual void insert(const std::string& word) { words_.insert(word); }
  // Empties the list, then reads the file's words; a file that cannot be opened
  // leaves the list empty.
  virtual void FromFile(const SFile& file);
  // Adds the words of the document's note named "stoplist", when it has one.
  virtual void For(Hypertext* document);
  // Exactly that word.
  virtual bool Has(const std::string& word) const { return words_.contains(word); }
  // The word with its ASCII letters in lower case.
  virtual std::string Filter(const std::string& word) const;
  // Adds every white-space separated word of the stream, filtered.
  virtual void FromStream(std::istream& stream);

 private:
  std::set<std::string> words_;
};
