// The template export the action language uses: exportedString() exports a
// note through a named template and an inline ^code^ is evaluated under the
// note's own template. Templates made here have no exporter, so codes that
// need one (addresses, file names) write nothing. Install puts it in place.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "language/functions/TemplateExport.h"

class ExportTemplate;
class Hypertext;

class TemplateExportService : public TemplateExport {
 public:
  TemplateExportService();
  ~TemplateExportService() override;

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
  // The note's own template, kept while the outermost evaluation lasts.
  const ExportTemplate& OwnTemplate(const Node* note);

  // The templates read while the outermost evaluation lasts, by the document,
  // the template name notes give and the template note it designates.
  using KeptKey = std::tuple<const Hypertext*, std::string, const Node*>;
  std::map<KeptKey, std::unique_ptr<ExportTemplate>> kept_;
};
