/*
 * Answers whether a word is in a note's profile, giving the empty text instead of kFalse when the
 * question cannot be put: no note, a hidden note or alias, no operand, engine or profile.
 */
#include "language/functions/AAWord.h"

#include "language/parser/ResultKind.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/profiles/WordProfiles.h"

AAWord::AAWord(std::unique_ptr<AAExpression> word) : AAUnaryOperator("word", std::move(word)) {}

std::string AAWord::Value(Node* note, Groups& groups) {
  AAExpression* word = GetArgument();
  WordProfiles* engine = WordProfiles::Installed();
  if (note == nullptr || note->IsHidden() || note->IsAlias() || word == nullptr ||
      engine == nullptr) {
    return {};
  }
  // A query cannot wait for profiles still being built.
  if (Hypertext* document = note->GetHypertext()) document->CompleteProfiles();
  // Fetched only after the document has completed its profiles, so that a pending one is not
  // missed.
  const Lynx* profile = note->GetLynx();
  if (profile == nullptr) return {};
  return engine->Has(profile, word->Value(note, groups)) ? kTrue : kFalse;
}

int AAWord::ResultType(Node* note) {
  return ResultKind::kTruth;
}
