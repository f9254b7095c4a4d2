/*
 * Asks the installed engine whether a note's profile has the word that the argument evaluates to.
 */
#include "language/AAWord.h"

#include "language/ResultKind.h"
#include "model/Node.h"
#include "model/WordProfiles.h"

AAWord::AAWord(std::unique_ptr<AAExpression> word) : AAUnaryOperator("word", std::move(word)) {}

std::string AAWord::Value(Node* note, Groups& groups) {
  AAExpression* word = GetArgument();
  WordProfiles* engine = WordProfiles::Installed();
  // These cases answer the empty text and not kFalse, so a caller can tell "cannot be asked" from
  // "not there". The argument is evaluated only after all the checks pass.
  if (note == nullptr || note->IsHidden() || note->IsAlias() || word == nullptr ||
      engine == nullptr) {
    return {};
  }
  const Lynx* profile = note->GetLynx();
  if (profile == nullptr) return {};
  return engine->Has(profile, word->Value(note, groups)) ? kTrue : kFalse;
}

int AAWord::ResultType(Node* note) {
  return ResultKind::kTruth;
}
