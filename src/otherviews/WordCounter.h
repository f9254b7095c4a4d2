// Counts the words of a whole document from idle time, a slice at a time, so
// that a large document never holds the program up: each note's own word
// profile is added once, as a word counting the notes that hold it, as the
// document's profile counts them. Notes deleted meanwhile are passed over.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

#include "framework/commanders/LPeriodical.h"
#include "model/profiles/Lynx.h"

class Hypertext;
class Node;

class WordCounter : public LPeriodical {
 public:
  // The longest slice of counting one idle pass spends.
  static constexpr std::chrono::milliseconds kSlice{8};

  // Starts counting the document's notes; `done` is called once all are counted.
  WordCounter(Hypertext* document, std::function<void()> done);

  // Counts notes until the time is spent; answers whether all are counted.
  bool Step(std::chrono::nanoseconds budget);
  bool Done() const { return next_ >= notes_.size(); }
  // The notes counted so far.
  const Lynx& Profile() const { return profile_; }

  void SpendTime(const EventRecord& event) override;

 private:
  Hypertext* document_;
  std::vector<Node*> notes_;
  std::size_t next_ = 0;
  Lynx profile_;
  std::function<void()> done_;
};
