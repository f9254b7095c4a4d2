// What the expression language asks of the exporter: exportedString() and the
// inline ^...^ template hand it a note and a template, and take back the text it
// writes. The exporter installs its implementation; without one both forms give
// the empty text.
#pragma once

#include <memory>
#include <string>

class Node;

class TemplateExport {
 public:
  virtual ~TemplateExport() = default;

  // The subject exported through the template that `templateName` names: the
  // text of a note the name designates from `context`, else the document's HTML
  // template file of that name, else its text template file, else the name
  // itself (one pair of outer quotes removed) read as template code. Gives all
  // the text written.
  virtual std::string ExportedString(Node* subject, Node* context,
                                     const std::string& templateName) = 0;
  // The value for the note, under the note's own export template, of the one
  // template element that `code` ("^" and the template text after it) begins
  // with; empty when no element can be read from it.
  virtual std::string ElementValue(Node* note, const std::string& code) = 0;

  // Installs the template export used from now on (null: none); returns the one it replaces.
  static std::unique_ptr<TemplateExport> Install(std::unique_ptr<TemplateExport> exporter);
  // The installed template export; null when there is none.
  static TemplateExport* Installed();
};
