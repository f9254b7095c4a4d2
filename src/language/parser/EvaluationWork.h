// The work one evaluation may do. Text can ask for work that grows as a power of
// the document's size (collect inside collect inside collect) or doubles at
// each level (eval of text that evaluates itself twice), so that a rule, an
// OnAdd action, a stamp, a display expression or an agent's query would hold
// the program for minutes. Each such step takes from one count that the
// outermost scope of the evaluation starts: an eval takes kEvalWork, a collect,
// find, sum or every one for each note it chooses. The count grows with the
// document: kWorkPerNote passes over every note, and kFloorWork more.
//
// The bound is in work alone, never in time: an evaluation gives the same
// answer on a fast machine and a busy one. What keeps the program answering
// is the idle work that runs evaluations (rules, agents), which looks at the
// clock only between them.
//
// Once the count runs out, every step of that evaluation answers the empty
// text and an assignment stores the report ("find: too much work") where the
// attribute holds text (the note says so) and nothing elsewhere. ActionErrors
// hears the report once: from what ran the evaluation (an action, an
// expression, with the note) or else when the evaluation ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/values/AAValue.h"

class Node;

class EvaluationWork {
 public:
  // The work any evaluation may do, however small its document.
  static constexpr long kFloorWork = 1L << 16;
  // The passes over every note of its document an evaluation may make besides.
  static constexpr long kWorkPerNote = 32;
  // What one eval takes: 4096 evals use the floor, and a pass that evaluates
  // text for every note stays within the passes an evaluation may make.
  static constexpr long kEvalWork = kFloorWork / 4096;

  // One part of the evaluation for as long as it lives; the outermost one
  // starts the count whole, and at its end reports a run-out nobody told.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // The work an evaluation may do in a document of that many notes.
  static long LimitFor(std::size_t notes);

  // Takes the units from the present evaluation's count, bounded by the size
  // of the context note's document; false once it has run out. The first refusal makes the report "<what>:
  // too much work".
  static bool Take(long units, const std::string& what, const Node* context);
  // The units the present evaluation has taken so far.
  static long Taken();
  // Takes the units when they fit in what the present evaluation has left by
  // count alone; otherwise takes nothing, and nothing runs out.
  static bool TakeIfFits(long units, const Node* context);
  // Whether the present evaluation (or, outside one, the last) ran out.
  static bool RanOut();
  // Whether the innermost scope living is the one that started the count:
  // what runs there is what ran out, not something it was called from.
  static bool Outermost();
  // What ran out, as reported ("collect: too much work"); empty while nothing has.
  static const std::string& Report();
  // The report for the one that tells it: empty when nothing ran out or it
  // was taken already.
  static std::string TakeReport();
};

// The notes whose evaluation of one compiled text ran out of work where the
// text started it: the text is not evaluated for them again, for any other
// note it is.
class StoppedNotes {
 public:
  bool Has(const Node* note) const;
  void Add(const Node* note);

 private:
  std::set<std::pair<std::uint64_t, std::string>> notes_;
};

// An expression the model evaluates by itself (a display expression, an agent's
// query) as one evaluation: its value is the empty text once the work ran out,
// not what the steps cut short would make of it ("0" for a count), and for
// that note it stays so without being evaluated again. Whoever evaluates it
// may ask what stopped it (an agent says so in its text).
class BoundedValue : public AAValue {
 public:
  explicit BoundedValue(std::unique_ptr<AAValue> tree);

  bool IsValid() const override;
  std::string Value(Node* note, std::vector<std::string>& groups) override;
  // The notes a search finds, within the same bound: none once it ran out.
  bool FindNotes(Node* note, std::vector<std::string>& groups, NodeVector& found) override;
  const std::string& Stopped() const override { return stoppedBy_; }

 private:
  std::unique_ptr<AAValue> tree_;
  StoppedNotes stopped_;
  std::string stoppedBy_;
};
