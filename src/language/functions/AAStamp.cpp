/*
 * Looks the stored name up in the note's document at each Apply; without a note or document,
 * nothing happens.
 */
#include "language/functions/AAStamp.h"

#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/document/Stamp.h"

AAStamp::AAStamp(const std::string& text) : text_(text) {}

void AAStamp::Apply(Node* note, Groups& groups) {
  if (note == nullptr) return;
  const Hypertext* document = note->GetHypertext();
  if (document != nullptr) document->GetStamp(text_).DoApply(note);
}
