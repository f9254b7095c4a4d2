// The base of codes whose arguments are each a template of their own: the
// two-operand conditions and the link lists. Every argument item is parsed
// once, when the code is made, into a container; child i is item i.
#pragma once

#include <cstddef>
#include <string>

#include "export/templates/MarkupExportElement.h"

class MarkupWithArgumentList : public MarkupExportElement {
 public:
  MarkupWithArgumentList(std::string name, std::string arguments);

  // " true " or " false ": the truth of the first argument, true without one.
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;

 protected:
  // Argument item `index` evaluated for the note; empty past the last item.
  std::string ArgumentValue(std::size_t index, const Node* note,
                            const ExportTemplate* context) const;
  std::size_t ArgumentCount() const { return children_.size(); }
};
