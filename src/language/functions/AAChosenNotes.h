// The base of the functions over a set of notes that a designator argument
// chooses (collect, find, sum, avg, every, any and their _if forms): it chooses
// the notes, takes the work they cost, and gives each its value expression's
// text. What a function makes of the chosen notes is its own.
//
// Each chosen note takes a unit of the evaluation's work (EvaluationWork): once
// it runs out, the function answers the empty text and the report names it.
//
// The designator is read as an assignment target is: a leading "$" and a facet
// after the last ")" are dropped; name(path) chooses by name from the first note
// the path names; find(...) is taken whole and chooses the notes it finds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "language/parser/AAExpression.h"
#include "language/parser/EvaluationWork.h"
#include "model/notes/NodeVector.h"

class AAChosenNotes : public AAExpression {
 public:
  // The value expression is compiled at once; the name is the function's, as
  // the report of its work running out says it.
  AAChosenNotes(const std::string& designator, const std::string& expression,
                const std::string& name);

  // Whether the chosen note takes part; every note here.
  virtual bool Included(Node* note, Groups& groups);
  // Whether telling if a note takes part reads nothing but its values of
  // stored-only definitions, added to `read` (AAExpression::
  // ReadsStoredValuesOnly) for the notes of the context note's document; here
  // it reads nothing.
  virtual bool InclusionReadsStoredValuesOnly(Node* context, std::vector<const Attribute*>& read);
  // The same for the value expression; false without one.
  bool ValueReadsStoredValuesOnly(Node* context, std::vector<const Attribute*>& read);

  // The notes the designator text chooses from the context note.
  static NodeVector ChooseNotes(Node* context, const std::string& designator);
  // The truth of a condition text compiled (on first use) into `compiled` and
  // evaluated for the note; false while it compiles to nothing.
  static bool Holds(std::unique_ptr<AAExpression>& compiled, const std::string& condition,
                    Node* note, Groups& groups);

 protected:
  // Calls `each` for the notes the designator chooses from the context note,
  // until it answers false; false when the evaluation's work ran out.
  template <typename Each>
  bool ForEachChosen(Node* context, Each each) {
    const EvaluationWork::Scope work;
    if (EvaluationWork::RanOut()) return false;
    const NodeVector chosen = ChooseNotes(context, designator_);
    if (!EvaluationWork::Take(static_cast<long>(chosen.GetCount()), Token(), context)) {
      return false;
    }
    for (Node* note : chosen) {
      if (!each(note)) break;
      if (EvaluationWork::RanOut()) return false;
    }
    return !EvaluationWork::RanOut();
  }
  // The value expression's text for the note; empty without one.
  std::string ValueFor(Node* note, Groups& groups);

 private:
  std::string designator_;
  std::unique_ptr<AAExpression> expression_;
};
