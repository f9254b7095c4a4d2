// The functions that gather a list from the notes a designator argument chooses
// (AAChosenNotes): collect(designator, expression) lists the expression's value
// for each chosen note; collect_if(designator, condition, expression) only for
// the notes whose condition holds; find(condition) is collect_if(all,
// condition, $Path) as a value. Each value is split at ";" and its non-empty
// items joined into one list, duplicates kept.
//
// Over all notes the list does not depend on the note it is asked from, and is
// kept with the answers of find() (FindAnswers) while nothing it read changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/ListText.h"
#include "language/functions/AAChosenNotes.h"
#include "language/functions/FindAnswers.h"
#include "language/functions/UnaryFunction.h"

class AACollect : public AAChosenNotes {
 public:
  AACollect(const std::string& designator, const std::string& expression,
            const std::string& name = "collect");

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
  // The items counted as they are gathered; none when the work runs out.
  bool CountItems(Node* note, Groups& groups, std::size_t& count) override;

 protected:
  // Gathers the value of each included note into the list and answers it, or
  // answers the list kept for the same question (valid until the next
  // evaluation); null when the work ran out, leaving the list partial.
  const ListText* Gather(Node* note, Groups& groups, ListText& list);
  // The condition a note must meet; none here.
  virtual const std::string& ConditionText() const;

 private:
  // Gathers the value of each included note into the list.
  bool GatherEach(Node* note, Groups& groups, ListText& list);
  // What the list gathered from the note rests on.
  FindAnswers::Footing ListFooting(Node* note);

  // The name and the expression, where the designator chooses all notes (the
  // list may be kept); empty otherwise.
  std::string gathered_;
};

// collect_if and find: the second argument is the condition.
class AACollectIf : public AACollect {
 public:
  AACollectIf(const std::string& designator, const std::string& condition,
              const std::string& expression, const std::string& name = "collect_if");

  bool Included(Node* note, Groups& groups) override;
  bool InclusionReadsStoredValuesOnly(Node* context, std::vector<const Attribute*>& read) override;

 protected:
  const std::string& ConditionText() const override { return conditionText_; }

 private:
  std::unique_ptr<AAExpression> condition_;
  std::string conditionText_;
};

// find(condition): as a value, the paths of the notes whose condition holds;
// where notes are chosen (sum, avg, collect, every, count, an assignment's
// target), the notes themselves.
class AAFind : public AACollectIf {
 public:
  explicit AAFind(const std::string& condition);

  // The same search with nothing changed since answers as it did before
  // (FindAnswers).
  bool FindNotes(Node* note, Groups& groups, NodeVector& found) override;
  std::string Value(Node* note, Groups& groups) override;
};

// The parse classes: the argument list, at least two items for collect and
// three for collect_if, else the invalid value "<name>: syntax error".
class CollectFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};

class CollectIfFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};

// find(condition): the whole parenthesised text is the condition, commas and all.
class FindFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};
