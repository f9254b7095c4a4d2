#include "export/templates/TemplateExportService.h"

#include <sstream>

#include "export/templates/ExportElement.h"
#include "export/templates/ExportTemplate.h"
#include "export/templates/MarkupExportElement.h"
#include "export/templates/STemplateFile.h"
#include "foundation/text/Parser.h"
#include "model/notes/HTPath.h"
#include "model/notes/Node.h"

std::unique_ptr<TemplateExport> TemplateExportService::Install() {
  return TemplateExport::Install(std::make_unique<TemplateExportService>());
}

std::unique_ptr<ExportTemplate> TemplateExportService::Named(const Node* subject,
                                                             const Node* context,
                                                             const std::string& name) {
  if (name.empty()) return ExportTemplate::LoadFor(subject, nullptr, nullptr);
  if (const Node* note = HTPath(name).Get(context)) {
    return std::make_unique<ExportTemplate>(note->GetText(), nullptr, nullptr);
  }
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

std::string TemplateExportService::ElementValue(Node* note, const std::string& code) {
  if (note == nullptr || code.empty() || code.front() != '^') return {};
  try {
    const std::unique_ptr<ExportTemplate> own = ExportTemplate::LoadFor(note, nullptr, nullptr);
    std::istringstream in(code.substr(1));
    const std::unique_ptr<ExportElement> element = MarkupExportElement::FromStream(in);
    return element->ExportValue(note, own.get());
  } catch (...) {
    return {};
  }
}
