/*
 * Exports a chosen note through a template and yields the text for the place of the code.
 * ExportValue picks the note, turns away one that is not exportable, checks for circular inclusion
 * and only then loads the template and runs it. MarkupRandomChild changes only how the note is
 * chosen.
 */
#include "export/codes/MarkupInclude.h"

#include <sstream>

#include "export/codes/ExportableNote.h"
#include "export/templates/ExportTemplate.h"
#include "foundation/changes/OutsideReadings.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

MarkupInclude::MarkupInclude(std::string name, std::string arguments)
    : MarkupExportElement(std::move(name), std::move(arguments)) {
  if (argumentList_.size() < 2) {
    // With fewer than two items the whole text names the note and templateName_ stays empty.
    noteArgument_ = arguments_;
    return;
  }
  noteArgument_ = argumentList_.at(0);
  templateName_ = TrimQuotes(argumentList_.at(1));
}

std::string MarkupInclude::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || context == nullptr) return {};
  const Node* chosen = ChosenNode(note, context);
  if (!ExportableNote(chosen)) return {};
  // Asked before Including is called for the same note, so that this inclusion does not count
  // against itself.
  if (AlreadyIncluded(chosen, context)) {
    return "<^include(" + noteArgument_ + "," + context->GetName() + "):: circular include>";
  }
  Including(chosen, context);
  const std::unique_ptr<ExportTemplate> loaded =
      LoadExportTemplate(templateName_, chosen, note, context);
  if (loaded == nullptr || !loaded->IsValid()) {
    return "^include(" + noteArgument_ + "," + templateName_ +
           ")::<template not found, or template includes itself>";
  }
  std::ostringstream out;
  loaded->Export(out, chosen, context->ForFile(), nullptr);
  return out.str();
}

const Node* MarkupInclude::ChosenNode(const Node* note, const ExportTemplate* context) const {
  return GetNodeNamed(note, noteArgument_, context, true);
}

const Node* MarkupRandomChild::ChosenNode(const Node* note, const ExportTemplate* context) const {
  Hypertext* document = note != nullptr ? note->GetHypertext() : nullptr;
  const Node* named = document != nullptr ? document->FindNodeNamed(NoteArgument()) : nullptr;
  // A named note without children is itself the choice.
  if (named == nullptr || named->Son() == nullptr) return named;
  // x in (k, k+1] picks the (k+1)-th child; up to 1 the first.
  double x = static_cast<double>(OutsideReadings::RandomDraw()) * named->ChildCount() / 2147483647.0;
  const Node* child = named->Son();
  // With three children and x at 2.5, two steps bring x to 0.5 and end at the third child. The
  // Brother test keeps child from becoming null.
  while (x > 1 && child->Brother() != nullptr) {
    child = child->Brother();
    x -= 1;
  }
  return child;
}
