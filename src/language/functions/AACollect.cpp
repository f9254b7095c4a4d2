/*
 * Gathers values from chosen notes into a list, or finds notes by a condition, and reuses earlier
 * answers where it can. Value and CountItems both go through Gather, which consults the kept
 * answers only when the designator covers all notes, and otherwise walks the notes with the
 * methods of AAChosenNotes. AAFind keeps notes where AACollect keeps a list. An answer is stored
 * with the groups it left, the work it took and a footing that says what it rests on. The function
 * classes turn parsed arguments into these expressions.
 */
#include "language/functions/AACollect.h"

#include <utility>

#include "foundation/text/ArgList.h"
#include "language/functions/FindAnswers.h"
#include "language/parser/AAStringValue.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/AttributeToken.h"
#include "language/parser/ResultKind.h"

namespace {
// Whether the designator chooses every note of the context note's document,
// whichever note that is.
bool ChoosesAll(const std::string& designator) {
  const AttributeToken token(designator);
  // A path rules the designator out, because the note it leads to can differ with the note that
  // asks.
  return token.Name() == "all" && token.Path().empty();
}

// The largest list kept: a longer one would hold much memory for the answers' time.
constexpr std::size_t kLongestKept = std::size_t{1} << 22;
}  // namespace

// The newline parts name from expression and also makes the key non-empty, so an empty gathered_
// can only mean that the list may not be kept.
AACollect::AACollect(const std::string& designator, const std::string& expression,
                     const std::string& name)
    : AAChosenNotes(designator, expression, name),
      gathered_(ChoosesAll(designator) ? name + "\n" + expression : std::string()) {}

std::string AACollect::Value(Node* note, Groups& groups) {
  ListText list;
  const ListText* gathered = Gather(note, groups, list);
  if (gathered == nullptr) return {};
  // The address tells whose list it is. The local one can give up its text; a kept one belongs to
  // FindAnswers and must stay whole for later questions.
  return gathered == &list ? list.TakeText() : gathered->Text();
}

bool AACollect::CountItems(Node* note, Groups& groups, std::size_t& count) {
  ListText list;
  const ListText* gathered = Gather(note, groups, list);
  // When the work ran out the count is zero, not the number of items in the partial list.
  count = gathered != nullptr ? gathered->Count() : 0;
  return true;
}

// As find() keeps the notes it found (AAFind::FindNotes): the list kept for the
// same question serves where its work fits in what is left.
const ListText* AACollect::Gather(Node* note, Groups& groups, ListText& list) {
  const EvaluationWork::Scope work;
  if (gathered_.empty()) return GatherEach(note, groups, list) ? &list : nullptr;
  // Formed before any note is evaluated, while groups still hold what the caller passed in.
  FindAnswers::Question question = FindAnswers::Asking(note, ConditionText(), groups);
  // Sets this list apart from the notes that AAFind::FindNotes keeps for the same condition, whose
  // question leaves this field alone.
  question.gathered = gathered_;
  // Work is charged only when a kept answer exists. One whose work does not fit is passed over,
  // and the list is gathered anew.
  if (const FindAnswers::Answer* kept = FindAnswers::Kept(question);
      kept != nullptr && EvaluationWork::TakeIfFits(kept->work, note)) {
    // Reuse must leave groups as the real evaluation left them, since the caller goes on with
    // them.
    groups = kept->groups;
    return &kept->list;
  }
  FindAnswers::Footing footing = ListFooting(note);
  // Read after the footing is worked out, so the difference below covers the gathering alone: from
  // 40 to 65 is kept as 25.
  const long taken = EvaluationWork::Taken();
  // A partial list is neither answered nor kept.
  if (!GatherEach(note, groups, list)) return nullptr;
  // The limit is 4194304: a list of just that size is kept, while a longer one is still answered
  // but gathered again next time.
  if (list.Size() <= kLongestKept) {
    FindAnswers::Keep(question, {{}, groups, EvaluationWork::Taken() - taken, list},
                      std::move(footing));
  }
  return &list;
}

FindAnswers::Footing AACollect::ListFooting(Node* note) {
  std::vector<const Attribute*> read;
  // Both the condition and the value must rest on stored values, and both add their attributes to
  // the same vector. If either fails, the footing names no attributes.
  if (InclusionReadsStoredValuesOnly(note, read) && ValueReadsStoredValuesOnly(note, read)) {
    return FindAnswers::Footing(read);
  }
  return {};
}

bool AACollect::GatherEach(Node* note, Groups& groups, ListText& list) {
  // The callback answers true each time, so only work running out ends the walk early. The value
  // expression is not evaluated for a note that Included turns down.
  return ForEachChosen(note, [&](Node* chosen) {
    if (Included(chosen, groups)) list.Add(ValueFor(chosen, groups));
    return true;
  });
}

int AACollect::ResultType(Node* note) {
  return ResultKind::kList;
}

const std::string& AACollect::ConditionText() const {
  // Static because a reference is returned; a plain local would be gone by then.
  static const std::string kNone;
  return kNone;
}

AACollectIf::AACollectIf(const std::string& designator, const std::string& condition,
                         const std::string& expression, const std::string& name)
    : AACollect(designator, expression, name), conditionText_(condition) {}

bool AACollectIf::Included(Node* note, Groups& groups) {
  return Holds(condition_, conditionText_, note, groups);
}

bool AACollectIf::InclusionReadsStoredValuesOnly(Node* context,
                                                 std::vector<const Attribute*>& read) {
  // Gather and FindNotes ask this before the first note is tested, so the condition may not be
  // compiled yet. Included then uses the same tree.
  if (!condition_) condition_ = AgentActionExpressionParser::Parse(conditionText_, false);
  return condition_ && condition_->ReadsStoredValuesOnly(context, read);
}

std::unique_ptr<ExpressionElement> CollectFunction::Clone() const {
  return std::make_unique<CollectFunction>();
}

std::unique_ptr<AAExpression> CollectFunction::Parse(AgentActionExpressionParser& parser) {
  GetArguments(parser);
  const ArgList& arguments = ArgumentList();
  // Checked before the items are read; items after the second are ignored.
  if (arguments.size() < 2) return std::make_unique<AAInvalid>("collect: syntax error");
  return std::make_unique<AACollect>(arguments.at(0), arguments.at(1));
}

std::unique_ptr<ExpressionElement> CollectIfFunction::Clone() const {
  return std::make_unique<CollectIfFunction>();
}

std::unique_ptr<AAExpression> CollectIfFunction::Parse(AgentActionExpressionParser& parser) {
  GetArguments(parser);
  const ArgList& arguments = ArgumentList();
  if (arguments.size() < 3) return std::make_unique<AAInvalid>("collect_if: syntax error");
  // The condition is the second item and the expression the third.
  return std::make_unique<AACollectIf>(arguments.at(0), arguments.at(1), arguments.at(2));
}

std::unique_ptr<ExpressionElement> FindFunction::Clone() const {
  return std::make_unique<FindFunction>();
}

std::unique_ptr<AAExpression> FindFunction::Parse(AgentActionExpressionParser& parser) {
  // Without an opening parenthesis the condition is the empty text.
  const std::string condition = parser.NextCharIs('(') ? parser.ReadGroup() : std::string();
  return std::make_unique<AAFind>(condition);
}

// The fixed designator all makes gathered_ non-empty, so the inherited CountItems can use a kept
// list of paths, while Value goes through FindNotes.
AAFind::AAFind(const std::string& condition) : AACollectIf("all", condition, "$Path", "find") {}

// Work that runs out finds nothing, as the value is then empty. An answer kept
// from the same search with nothing it rests on changed since serves again:
// the notes found, whose paths are read afresh.
bool AAFind::FindNotes(Node* note, Groups& groups, NodeVector& found) {
  const EvaluationWork::Scope work;
  const FindAnswers::Question question = FindAnswers::Asking(note, ConditionText(), groups);
  if (const FindAnswers::Answer* kept = FindAnswers::Kept(question);
      kept != nullptr && EvaluationWork::TakeIfFits(kept->work, note)) {
    // Notes are added to whatever found already holds.
    for (Node* each : kept->found) found.Add(each);
    groups = kept->groups;
    return true;
  }
  std::vector<const Attribute*> read;
  FindAnswers::Footing footing = InclusionReadsStoredValuesOnly(note, read)
                                     ? FindAnswers::Footing(read)
                                     : FindAnswers::Footing();
  const long taken = EvaluationWork::Taken();
  // Notes wait here until the walk is complete, so found receives all of them or none.
  NodeVector chosen;
  const bool whole = ForEachChosen(note, [&](Node* candidate) {
    if (Included(candidate, groups)) chosen.Add(candidate);
    return true;
  });
  // Leaves found as the caller passed it and keeps no answer, yet still returns true.
  if (!whole) return true;
  for (Node* each : chosen) found.Add(each);
  FindAnswers::Keep(question, {chosen, groups, EvaluationWork::Taken() - taken, {}},
                    std::move(footing));
  return true;
}

// The paths of the notes found, as collect_if lists them.
std::string AAFind::Value(Node* note, Groups& groups) {
  NodeVector found;
  // The result needs no test, as FindNotes returns true on each path; nothing found gives an empty
  // list.
  FindNotes(note, groups, found);
  ListText list;
  for (Node* each : found) list.Add(ValueFor(each, groups));
  return list.TakeText();
}
