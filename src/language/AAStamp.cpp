/*
 * Looks a stamp up by its text in the note's own document and applies it to that note; without a
 * note or a document nothing happens.
 */
#include "language/AAStamp.h"

#include "model/Hypertext.h"
#include "model/Node.h"
#include "model/Stamp.h"

AAStamp::AAStamp(const std::string& text) : text_(text) {}

void AAStamp::Apply(Node* note, Groups& groups) {
  if (note == nullptr) return;
  const Hypertext* document = note->GetHypertext();
  if (document != nullptr) document->GetStamp(text_).DoApply(note);
}
