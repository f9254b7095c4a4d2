// The template export the action language uses: exportedString() exports a
// note through a named template and an inline ^code^ is evaluated under the
// note's own template. Templates made here have no exporter, so codes that
// need one (addresses, file names) write nothing. Install puts it in place.
#pragma once

#include <memory>

#include "language/functions/TemplateExport.h"

class ExportTemplate;

class TemplateExportService : public TemplateExport {
 public:
  std::string ExportedString(Node* subject, Node* context,
                             const std::string& templateName) override;
  std::string ElementValue(Node* note, const std::string& code) override;

  // Makes the action language's export functions use this service; answers the
  // one it replaces.
  static std::unique_ptr<TemplateExport> Install();

 private:
  // The template a name designates: a note's text, an HTML or a text template
  // file of the document, else the name itself as template text; the
  // subject's own template for no name.
  static std::unique_ptr<ExportTemplate> Named(const Node* subject, const Node* context,
                                               const std::string& name);
};
