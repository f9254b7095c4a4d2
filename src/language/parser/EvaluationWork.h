// The work one evaluation may do. Text can ask for work that grows as a power of
// the document's size (collect inside collect inside collect) or doubles at
// each level (eval of text that evaluates itself twice), so that a rule, an
// OnAdd action, a stamp, a display expression or an agent's query would hold
// the program for minutes. Each such step takes from one count that the
// outermost scope of the evaluation starts: an eval takes kEvalWork, a collect
// or find one for each note it chooses. Once the count runs out, every step of
// that evaluation answers the empty text, ActionErrors hears once what ran out
// ("collect: too much work"), and an assignment stores that report where the
// attribute holds text (the note says so) and nothing elsewhere.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/values/AAValue.h"

class EvaluationWork {
 public:
  // How much work one evaluation may do, nested steps included.
  static constexpr long kMaxWork = 1L << 16;
  // What one eval takes: 4096 evals use the whole count.
  static constexpr long kEvalWork = kMaxWork / 4096;

  // One part of the evaluation for as long as it lives; the outermost one
  // starts the count whole.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // Takes the units from the present evaluation's count; false once it has
  // run out. The first refusal reports "<what>: too much work".
  static bool Take(long units, const std::string& what);
  // Whether the present evaluation (or, outside one, the last) ran out.
  static bool RanOut();
  // What ran out, as reported ("collect: too much work"); empty while nothing has.
  static const std::string& Report();
};

// An expression the model evaluates by itself (a display expression, an agent's
// query) as one evaluation: its value is the empty text once the work ran out,
// not what the steps cut short would make of it ("0" for a count).
class BoundedValue : public AAValue {
 public:
  explicit BoundedValue(std::unique_ptr<AAValue> tree);

  bool IsValid() const override;
  std::string Value(Node* note, std::vector<std::string>& groups) override;

 private:
  std::unique_ptr<AAValue> tree_;
};
