/*
 * Stores the answers of searches per thread and hands one back while its footing holds. A search
 * takes a Footing before it starts and gives it to Keep with the answer once it is over. Keep
 * compares the footing's counters with the present ones to learn whether anything was edited or
 * read outside meanwhile, and Kept compares them again each time an answer is asked for.
 */
#include "language/functions/FindAnswers.h"

#include <algorithm>
#include <utility>

#include "foundation/changes/DocumentEdits.h"
#include "foundation/changes/OutsideReadings.h"
#include "foundation/text/TreeRevision.h"
#include "language/functions/AAEval.h"
#include "model/attributes/Attribute.h"
#include "model/document/Hypertext.h"
#include "model/notes/HTPath.h"
#include "model/notes/Node.h"

namespace {
struct Entry {
  FindAnswers::Question question;
  FindAnswers::Answer answer;
  FindAnswers::Footing footing;
};

// Per thread: a writer's thread evaluating exports keeps answers of its own.
std::vector<Entry>& Store() {
  thread_local std::vector<Entry> kept;
  return kept;
}
}  // namespace

FindAnswers::Footing::Footing()
    : edits_(DocumentEdits::Count()), readings_(OutsideReadings::Count()) {}

// The delegated constructor counts the totals too, because Holds uses edits_ as its short way and
// Untouched needs both. A definition listed twice in read is counted once.
FindAnswers::Footing::Footing(const std::vector<const Attribute*>& read) : Footing() {
  valuesOnly_ = true;
  others_ = DocumentEdits::OtherCount();
  revision_ = TreeRevision::Current();
  for (const Attribute* definition : read) {
    const bool counted = std::any_of(values_.begin(), values_.end(),
                                     [&](const auto& value) { return value.first == definition; });
    if (!counted) values_.emplace_back(definition, definition->ValueEdits().Get());
  }
}

bool FindAnswers::Footing::Holds() const {
  if (edits_ == DocumentEdits::Count()) return true;
  // This test must come before the definitions are looked at: the pointers in values_ may be
  // followed only when no edit other than one of values has happened.
  if (!valuesOnly_ || others_ != DocumentEdits::OtherCount() ||
      revision_ != TreeRevision::Current()) {
    return false;
  }
  // Every definition counted still lives: one that went was an edit of more
  // than values.
  return std::all_of(values_.begin(), values_.end(), [](const auto& value) {
    return value.first->ValueEdits().Get() == value.second;
  });
}

// Stricter than Holds: even a values-only footing fails here after an edit of some definition it
// does not name, or after an outside reading.
bool FindAnswers::Footing::Untouched() const {
  return edits_ == DocumentEdits::Count() && readings_ == OutsideReadings::Count();
}

FindAnswers::Question FindAnswers::Asking(const Node* note, const std::string& condition,
                                          const std::vector<std::string>& groups) {
  Question question;
  question.document = note != nullptr ? note->GetHypertext() : nullptr;
  if (question.document != nullptr) {
    question.agent = question.document->CurrentAgent();
    question.adornment = question.document->CurrentAdornment();
  }
  question.evalDepth = AAEval::Depth();
  question.designatorDepth = HTPath::Depth();
  question.condition = condition;
  question.groups = groups;
  return question;
}

// The pointer leads into this thread's vector, so it is good only until the next Keep on the
// thread, which may erase, clear or move the entries.
const FindAnswers::Answer* FindAnswers::Kept(const Question& question) {
  if (question.document == nullptr) return nullptr;
  for (const Entry& entry : Store()) {
    if (entry.question == question && entry.footing.Holds()) return &entry.answer;
  }
  return nullptr;
}

// Answers whose footing gave way go first, and the question's earlier answer.
void FindAnswers::Keep(const Question& question, Answer answer, Footing footing) {
  if (question.document == nullptr || !footing.Untouched()) return;
  std::vector<Entry>& kept = Store();
  std::erase_if(kept, [&](const Entry& entry) {
    return !entry.footing.Holds() || entry.question == question;
  });
  // With 64 answers that still hold, the next one empties the store and is then kept alone.
  if (kept.size() >= kMostKept) kept.clear();
  kept.push_back({question, std::move(answer), std::move(footing)});
}
