/*
 * Renders the notes below a given note one after the other into a single text. ExportValue
 * resolves an alias to its original, starts at the first child and lets the virtual Next choose
 * the step, so the subclass changes the walk by overriding that alone. Each exportable note is
 * checked against the include guard, recorded there and then rendered by AppendNote.
 */
#include "export/codes/MarkupIncludeChildrenHere.h"

#include "export/codes/ExportableNote.h"
#include "export/codes/LeadingDecimal.h"
#include "export/templates/ExportTemplate.h"
#include "model/notes/Node.h"

MarkupIncludeChildrenHere::MarkupIncludeChildrenHere(std::string name, std::string arguments)
    : MarkupExportElement(std::move(name), std::move(arguments)) {
  if (!argumentList_.empty()) templateName_ = TrimQuotes(argumentList_.at(0));
  if (argumentList_.size() >= 2) limit_ = LeadingDecimal(argumentList_.at(1)).value_or(-1);
}

bool MarkupIncludeChildrenHere::Eval(const Node* note, const ExportTemplate* context) const {
  return note != nullptr && note->GetOriginal()->Son() != nullptr;
}

std::string MarkupIncludeChildrenHere::ExportValue(const Node* note,
                                                   const ExportTemplate* context) const {
  if (note == nullptr || context == nullptr) return {};
  const Node* origin = note->GetOriginal();
  if (origin->Son() == nullptr) return {};
  std::unique_ptr<ExportTemplate> fixed;
  // A named template is loaded once and serves the whole walk; without one, AppendNote loads a
  // template for each note.
  if (!templateName_.empty()) fixed = LoadExportTemplate(templateName_, origin, note, context);
  std::string result;
  int count = 0;
  // Outline order runs on past the subtree, so the descent test is what ends the walk there.
  for (const Node* walked = origin->Son(); walked != nullptr && walked->IsDescendedFrom(origin);
       walked = Next(walked)) {
    // The marker replaces everything collected so far.
    if (AlreadyIncluded(walked, context)) return CircularInclude(walked, context);
    if (!ExportableNote(walked)) continue;
    Including(walked, context);
    if (!AppendNote(result, walked, fixed.get(), context)) continue;
    // Only notes that were written count: with limit 2 and an unexportable second child, the first
    // and third are written. The value -1 means no limit.
    if (limit_ != -1 && ++count >= limit_) break;
  }
  return result;
}

bool MarkupIncludeChildrenHere::AppendNote(std::string& result, const Node* walked,
                                           ExportTemplate* fixed,
                                           const ExportTemplate* context) const {
  std::unique_ptr<ExportTemplate> own;
  if (fixed == nullptr) own = LoadExportTemplate(walked, context);
  const ExportTemplate* use = fixed != nullptr ? fixed : own.get();
  if (use == nullptr || !use->IsValid() || use->GetRoot() == nullptr) return false;
  result += use->GetRoot()->ExportValue(walked, use);
  return true;
}

std::string MarkupIncludeChildrenHere::CircularInclude(const Node* walked,
                                                       const ExportTemplate* context) {
  return "<^include(" + walked->Name() + "," + context->GetName() + "):: circular include>";
}

const Node* MarkupIncludeChildrenHere::Next(const Node* note) const {
  return note->Next();
}

const Node* MarkupIncludeJustChildrenHere::Next(const Node* note) const {
  return note->Brother();
}
