/*
 * Resolves the first argument to a note by one of two routes. A designator with a fixed meaning
 * goes through a path that FixedTarget parses once and keeps; the others go to GetNodeNamed with
 * the note and template at hand. Eval asks GetNode leniently, so a fixed path that finds nothing
 * still counts as a target, through the note itself.
 */
#include "export/templates/MarkupNodeRelative.h"

#include "model/notes/HTPath.h"

namespace {
// The designator resolves alike whatever the note, template and link.
bool IsFixed(const std::string& designator) {
  return !designator.empty() && MarkupExportElement::IsPlainDesignator(designator) &&
         designator != "current" && designator != "source" && designator != "destination";
}
}  // namespace

bool MarkupNodeRelative::Eval(const Node* note, const ExportTemplate* context) const {
  return GetNode(note, context, false) != nullptr;
}

const Node* MarkupNodeRelative::GetNode(const Node* note, const ExportTemplate* context,
                                        bool mustExist) const {
  if (note == nullptr || argumentList_.empty() || arguments_.empty()) return note;
  const std::string& designator = argumentList_[0];
  if (const HTPath* target = FixedTarget(designator)) {
    const Node* found = target->Get(note);
    return found != nullptr || mustExist ? found : note;
  }
  return GetNodeNamed(note, designator, context, mustExist);
}

const HTPath* MarkupNodeRelative::FixedTarget(const std::string& designator) const {
  // A null result is remembered too, so a designator that isn't fixed isn't classified again while
  // its text stays the same.
  if (!classified_ || fixedText_ != designator) {
    classified_ = true;
    fixedText_ = designator;
    fixedTarget_ = IsFixed(designator) ? std::make_shared<const HTPath>(designator, true) : nullptr;
  }
  return fixedTarget_.get();
}
