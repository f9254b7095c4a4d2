// The sink through which an export reports to a preview window each piece it
// writes, with the element that wrote it, and each note it starts on. The base
// ignores both; a null sink means no window watches.
#pragma once

#include <string>

class ExportElement;
class Node;

class AbstractHTMLView {
 public:
  virtual ~AbstractHTMLView() = default;
  // One piece of output, in output order.
  virtual void Add(const ExportElement* element, const std::string& text) {}
  // The exporter is about to export this note through the document's template.
  virtual void Exporting(const Node* note) {}
};
