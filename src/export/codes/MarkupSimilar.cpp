/*
 * Turns a profile's ranking of like notes into an HTML list of links. The constructor fixes the
 * count and the four pieces of list markup; ExportValue then finds the target, asks MostSimilar
 * for its ranking and writes one item per note that ExportableNote accepts, so the list may hold
 * fewer than count_ items. The ranking is the target's, while links and markup are worked out for
 * the note passed in.
 */
#include "export/codes/MarkupSimilar.h"

#include "export/codes/ExportableNote.h"
#include "export/codes/LeadingDecimal.h"
#include "export/templates/ExportTemplate.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "model/profiles/Lynx.h"

namespace {
// The notes most like the note; none when it or its document keeps no profile
// (the ranking would refuse a document without one).
NodeVector MostSimilar(const Node* note, int count, bool exportedOnly) {
  const Lynx* profile = note->GetLynx();
  Hypertext* document = note->GetHypertext();
  if (profile == nullptr || document == nullptr) return {};
  if (document->GetLynx() == nullptr) return {};
  return profile->MostSimilarTo(note, count, exportedOnly);
}
}  // namespace

MarkupSimilar::MarkupSimilar(std::string name, std::string arguments)
    : MarkupNodeRelative(std::move(name), std::move(arguments)) {
  if (argumentList_.size() < 2) return;
  count_ = LeadingDecimal(TrimQuotes(argumentList_.at(1))).value_or(1);
  std::string* texts[] = {&listStart_, &itemStart_, &itemEnd_, &listEnd_};
  // Arguments 2 to 5 fill these in order, and the loop ends where the list does: with four
  // arguments listStart_ and itemStart_ change and both end pieces keep their defaults.
  for (int index = 0; index < 4 && index + 2 < static_cast<int>(argumentList_.size()); ++index) {
    *texts[index] = TrimQuotes(argumentList_.at(index + 2));
  }
}

bool MarkupSimilar::Eval(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  return target != nullptr && !MostSimilar(target, 1, false).empty();
}

std::string MarkupSimilar::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || context == nullptr) return {};
  const Node* target = GetNode(note, context, false);
  if (target == nullptr) return {};
  // Written before the ranking is known, so a target with no similar notes still gives the list's
  // start and end markup.
  std::string list = EvaluateArgument(listStart_, note, context);
  for (const Node* similar : MostSimilar(target, count_, true)) {
    // The ranking passes notes marked not to be exported; their pages never exist.
    if (!ExportableNote(similar)) continue;
    list += EvaluateArgument(itemStart_, note, context) + "<a href=\"" +
            context->URLFor(similar, note) + "\" >" + EntityFilter(similar->Name(), note, context) +
            "</a>" + EvaluateArgument(itemEnd_, note, context);
  }
  return list + EvaluateArgument(listEnd_, note, context);
}
