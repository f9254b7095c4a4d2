#include "export/templates/TemplateExportService.h"

#include <sstream>

#include "export/templates/ExportElement.h"
#include "export/templates/ExportTemplate.h"
#include "export/templates/MarkupExportElement.h"
#include "export/templates/STemplateFile.h"
#include "foundation/changes/OutsideReadings.h"
#include "foundation/text/Parser.h"
#include "model/notes/HTPath.h"
#include "model/notes/Node.h"

TemplateExportService::TemplateExportService() = default;

TemplateExportService::~TemplateExportService() = default;

std::unique_ptr<TemplateExport> TemplateExportService::Install() {
  return TemplateExport::Install(std::make_unique<TemplateExportService>());
}

std::unique_ptr<ExportTemplate> TemplateExportService::Named(const Node* subject,
                                                             const Node* context,
                                                             const std::string& name) {
  const Node* note = name.empty() ? nullptr : HTPath(name).Get(context);
  if (note != nullptr) return std::make_unique<ExportTemplate>(note->GetText(), nullptr, nullptr);
  // A template file may change, or appear, with no edit of any document.
  OutsideReadings::Add();
  if (name.empty()) return ExportTemplate::LoadFor(subject, nullptr, nullptr);
  const Hypertext* document = subject->GetHypertext();
  const SFile html = STemplateFile::HTMLTemplate(document, name);
  if (html.Exists()) return std::make_unique<ExportTemplate>(html, nullptr, nullptr);
  const SFile text = STemplateFile::TextTemplate(document, name);
  if (text.Exists()) return std::make_unique<ExportTemplate>(text, nullptr, nullptr);
  return std::make_unique<ExportTemplate>(Parser::TrimQuotes(name), nullptr, nullptr);
}

std::string TemplateExportService::ExportedString(Node* subject, Node* context,
                                                  const std::string& templateName) {
  if (subject == nullptr) return {};
  StNestedEvaluation nested;
  if (nested.TooDeep()) return {};
  try {
    std::unique_ptr<ExportTemplate> chosen =
        Named(subject, context != nullptr ? context : subject, templateName);
    std::ostringstream out;
    chosen->Export(out, subject, subject, nullptr);
    return out.str();
  } catch (...) {
    // A template that fails gives the expression nothing, never an error.
    return {};
  }
}

// An inline code may be asked for inside a value that is itself being
// evaluated (a condition's query holding codes, inside a note's text): it counts
// against the same limits, and the templates it is evaluated under are read
// once for the outermost evaluation, not from disk for every code. Exported
// strings count the same way.
std::string TemplateExportService::ElementValue(Node* note, const std::string& code) {
  if (note == nullptr || code.empty() || code.front() != '^') return {};
  StNestedEvaluation nested;
  if (nested.TooDeep()) return {};
  std::string value;
  try {
    std::istringstream in(code.substr(1));
    const std::unique_ptr<ExportElement> element = MarkupExportElement::FromStream(in);
    value = element->ExportValue(note, &OwnTemplate(note));
  } catch (...) {
    // A code that fails gives the expression nothing, never an error.
    value.clear();
  }
  if (nested.Outermost()) kept_.clear();
  return value;
}

const ExportTemplate& TemplateExportService::OwnTemplate(const Node* note) {
  const std::string name = note->GetString("HTMLExportTemplate");
  const KeptKey key{note->GetHypertext(), name, ExportTemplate::TemplateNote(name, note)};
  std::unique_ptr<ExportTemplate>& own = kept_[key];
  if (own == nullptr) own = ExportTemplate::LoadFor(note, nullptr, nullptr);
  return *own;
}
