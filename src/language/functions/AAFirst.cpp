/*
 * Decides whether a note is among a target's first, last or most similar notes. Value turns the
 * arguments into a target and a count and hands both to the virtual Test, which the derived
 * classes replace. First and last share one sibling walk that differs only in its starting child
 * and its step.
 */
#include "language/functions/AAFirst.h"

#include "model/notes/Node.h"
#include "model/profiles/WordProfiles.h"

namespace {
bool SameOriginal(const Node* a, const Node* b) {
  return a->GetOriginal() == b->GetOriginal();
}

// Whether the note is among the first `count` shown children met walking from
// `child` with `step`.
template <typename Step>
bool AmongChildren(const Node* note, Node* child, int count, Step step) {
  for (; child != nullptr && count > 0; child = step(child)) {
    // Skipped before the count drops: with count 2 and the children hidden, A, B, the walk still
    // reaches B.
    if (child->IsHidden()) continue;
    if (SameOriginal(child, note)) return true;
    --count;
  }
  return false;
}
}  // namespace

AAFirst::AAFirst(std::unique_ptr<AAExpression> arguments)
    : AAUnaryWithTarget("first", std::move(arguments)) {}

std::string AAFirst::Value(Node* note, Groups& groups) {
  AAExpression* designator = GetArgument();
  if (note == nullptr || note->IsHidden() || designator == nullptr) return {};
  AAExpression* count = designator->GetNextArgument();
  count_ = count != nullptr ? count->GetNum(note, groups) : 1;
  Node* target = TargetNode(designator->Value(note, groups), note);
  // A target that is not found gives the empty text, while a failed test gives kFalse.
  if (target == nullptr || target->IsHidden()) return {};
  return Test(note, target, count_) ? kTrue : kFalse;
}

bool AAFirst::Test(Node* note, Node* target, int count) {
  return AmongChildren(note, target->Son(), count, [](Node* child) { return child->Brother(); });
}

bool AALast::Test(Node* note, Node* target, int count) {
  return AmongChildren(note, target->YoungestSon(), count,
                       [](Node* child) { return child->ElderBrother(); });
}

bool AASimilar::Test(Node* note, Node* target, int count) {
  WordProfiles* engine = WordProfiles::Installed();
  if (engine == nullptr || target->GetLynx() == nullptr || count <= 0) return false;
  return engine->MostSimilarTo(target, count, false).Has(note);
}
