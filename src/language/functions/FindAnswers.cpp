#include "language/functions/FindAnswers.h"

#include <algorithm>
#include <utility>

#include "foundation/changes/DocumentEdits.h"
#include "foundation/changes/OutsideReadings.h"
#include "language/functions/AAEval.h"
#include "model/document/Hypertext.h"
#include "model/notes/HTPath.h"
#include "model/notes/Node.h"

namespace {
struct Kept {
  // The count of document edits the answers were found at.
  std::uint64_t edits = 0;
  std::vector<std::pair<FindAnswers::Question, FindAnswers::Answer>> answers;
};

// Per thread: a writer's thread evaluating exports keeps answers of its own.
Kept& Store() {
  thread_local Kept kept;
  return kept;
}
}  // namespace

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

const FindAnswers::Answer* FindAnswers::Kept(const Question& question) {
  ::Kept& kept = Store();
  if (question.document == nullptr || kept.edits != DocumentEdits::Count()) return nullptr;
  const auto found = std::find_if(kept.answers.begin(), kept.answers.end(),
                                  [&](const auto& entry) { return entry.first == question; });
  return found != kept.answers.end() ? &found->second : nullptr;
}

void FindAnswers::Keep(const Question& question, Answer answer, std::uint64_t edits,
                       std::uint64_t readings) {
  if (question.document == nullptr || OutsideReadings::Count() != readings ||
      DocumentEdits::Count() != edits) {
    return;
  }
  ::Kept& kept = Store();
  if (kept.edits != edits || kept.answers.size() >= kMostKept) {
    kept.answers.clear();
    kept.edits = edits;
  }
  kept.answers.emplace_back(question, std::move(answer));
}
