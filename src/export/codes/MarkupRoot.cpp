/*
 * Writes what depends on a note's place in the tree: the climb back to the top, an indent and a
 * section number. MarkupSetRoot hands its argument to the context, and MarkupRoot asks the context
 * for such a path before it climbs, so the setting code has to be evaluated first.
 * RegisterStructureCodes ties these classes and the include codes to the words a template uses.
 */
#include "export/codes/MarkupRoot.h"

#include "export/codes/LeadingDecimal.h"
#include "export/codes/MarkupInclude.h"
#include "export/codes/MarkupIncludeChildrenHere.h"
#include "export/templates/CodeTable.h"
#include "export/templates/ExportTemplate.h"
#include "model/agents/Action.h"
#include "model/notes/Node.h"

std::string MarkupRoot::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (context == nullptr) return {};
  if (std::string path = context->RootPath(); !path.empty()) return path;
  const Node* target = arguments_.empty() ? context->Exporting() : GetNode(note, context, false);
  std::string climb;
  if (target == nullptr) return climb;
  // An ancestor counts only when it has a father itself, so the root adds no step: a note right
  // below the root gives an empty climb, one a level deeper gives "../".
  for (const Node* above = target->Father(); above != nullptr && above->Father() != nullptr;
       above = above->Father()) {
    climb += "../";
  }
  return climb;
}

std::string MarkupSetRoot::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (context != nullptr) context->RootPath(arguments_);
  return {};
}

MarkupIndent::MarkupIndent(std::string name, std::string arguments)
    : MarkupExportElement(std::move(name), std::move(arguments)) {
  // Each argument replaces its default only when given: a single argument changes the text and
  // keeps the depth expression.
  if (!argumentList_.empty()) text_ = TrimQuotes(argumentList_.at(0));
  if (argumentList_.size() >= 2) depth_ = TrimQuotes(argumentList_.at(1));
}

std::string MarkupIndent::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || context == nullptr) return {};
  int count = LeadingDecimal(Action::Evaluate(Changeable(note), depth_)).value_or(0);
  // An out-of-range count gives no indent at all instead of the nearest limit: 100 writes a
  // hundred copies, 101 none.
  if (count < 0 || count > kMostRepeats) count = 0;
  std::string indent;
  for (int i = 0; i < count; ++i) indent += text_;
  return indent;
}

bool MarkupSectionNumber::Eval(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  return target != nullptr && !target->Name().empty();
}

std::string MarkupSectionNumber::ExportValue(const Node* note,
                                             const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  return target != nullptr ? target->GetSectionNumber() : std::string();
}

void RegisterStructureCodes(CodeTable& table) {
  table.Register<MarkupIncludeChildrenHere>("descendants");
  table.Register<MarkupIncludeChildrenHere>("descendents");
  table.Register<MarkupIncludeJustChildrenHere>("children");
  table.Register<MarkupIncludeJustChildrenHere>("justchildren");
  table.Register<MarkupInclude>("include");
  table.Register<MarkupRandomChild>("randomchildof");
  table.Register<MarkupRoot>("root");
  table.Register<MarkupSetRoot>("setroot");
  table.Register<MarkupIndent>("indent");
  table.Register<MarkupSectionNumber>("sectionnumber");
}
