// A word and how often it occurs: the entries of a profile's most common words.
// Records order by count; byName orders them by word.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

class WordRecord {
 public:
  WordRecord(std::string word, std::int32_t count) : word(std::move(word)), count(count) {}
  virtual ~WordRecord() = default;
  WordRecord(const WordRecord&) = default;
  WordRecord& operator=(const WordRecord&) = default;

  virtual bool operator<(const WordRecord& other) const { return count < other.count; }
  virtual bool operator>(const WordRecord& other) const { return count > other.count; }
  // a's word sorts before b's, by bytes.
  static bool byName(const WordRecord& a, const WordRecord& b) { return a.word < b.word; }

  std::string word;
  std::int32_t count;
};
