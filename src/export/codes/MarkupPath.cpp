/*
 * Writes the address of a designated note's page in several forms. Each ExportValue resolves its
 * designator with GetNode, gives an empty text if there is no note or no context, and otherwise
 * asks the template context for the path, file name, URL or host. The neighbour codes reuse
 * MarkupURL with a designator chosen at registration.
 */
#include "export/codes/MarkupPath.h"

#include <memory>

#include "export/templates/CodeTable.h"
#include "export/templates/ExportTemplate.h"

std::string MarkupPath::ExportValue(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  if (target == nullptr || context == nullptr) return {};
  return context->FileNameFor(target);
}

std::string MarkupDirectory::ExportValue(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  if (target == nullptr || context == nullptr) return {};
  const std::string path = context->FileNameFor(target);
  const std::size_t slash = path.rfind('/');
  // For "Aboutus/Team.html" the last slash is at 7, so the first 8 characters, "Aboutus/", are
  // returned. "Team.html" has no slash and gives an empty text.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string MarkupFileName::ExportValue(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  if (target == nullptr || context == nullptr) return {};
  return context->NameOfFile(target);
}

std::string MarkupURL::ExportValue(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  if (target == nullptr || context == nullptr) return {};
  return context->URLFor(target, context->Exporting());
}

bool MarkupHost::Eval(const Node* note, const ExportTemplate* context) const {
  // Computes the host text itself, so the test and the written value cannot disagree.
  return !ExportValue(note, context).empty();
}

std::string MarkupHost::ExportValue(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  if (target == nullptr || context == nullptr) return {};
  return context->HostFor(target);
}

namespace {
// A url code whose designator is fixed, whatever its parentheses hold.
void RegisterNeighbour(CodeTable& table, const std::string& name, const std::string& designator) {
  // The designator is captured by value because the table keeps the function after this call has
  // returned. The unnamed second parameter, the text in the parentheses, is ignored.
  table.Register(name, [designator](const std::string& code, const std::string&) {
    return std::make_unique<MarkupURL>(code, designator);
  });
}
}  // namespace

void RegisterAddressCodes(CodeTable& table) {
  table.Register<MarkupPath>("path");
  table.Register<MarkupDirectory>("directory");
  table.Register<MarkupFileName>("file");
  table.Register<MarkupURL>("url");
  table.Register<MarkupHost>("host");
  RegisterNeighbour(table, "coverurl", "cover");
  RegisterNeighbour(table, "parenturl", "parent");
  RegisterNeighbour(table, "childurl", "child");
  // Two names for the same neighbour; both designators must stay alike.
  RegisterNeighbour(table, "previoussibling", "prevsibling");
  RegisterNeighbour(table, "prevsibling", "prevsibling");
  RegisterNeighbour(table, "nextsibling", "nextsibling");
  RegisterNeighbour(table, "previousurl", "previous");
  RegisterNeighbour(table, "nexturl", "next");
}
