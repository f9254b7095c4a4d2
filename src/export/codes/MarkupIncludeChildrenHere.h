// ^children(template,limit)^ and ^descendants(template,limit)^: the note's
// children, or all the notes below it, each exported through the named
// template or its own, one after the other. An alias walks the notes of the
// note it stands for. The include guard stops a walk that comes back to a note
// too often.
#pragma once

#include "export/templates/MarkupExportElement.h"

class MarkupIncludeChildrenHere : public MarkupExportElement {
 public:
  MarkupIncludeChildrenHere(std::string name, std::string arguments);

  int Type() const override { return kChildren; }
  // The note an alias stands for has children.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  // The walk's step: the next note in outline order.
  const Node* Next(const Node* note) const override;

 private:
  // The walked note's page text through the fixed template or its own; nothing
  // is written, and false answered, when it has no usable template.
  bool AppendNote(std::string& result, const Node* walked, ExportTemplate* fixed,
                  const ExportTemplate* context) const;
  static std::string CircularInclude(const Node* walked, const ExportTemplate* context);

  std::string templateName_;
  int limit_ = -1;
};

class MarkupIncludeJustChildrenHere : public MarkupIncludeChildrenHere {
 public:
  using MarkupIncludeChildrenHere::MarkupIncludeChildrenHere;
  // The walk's step: the next sibling.
  const Node* Next(const Node* note) const override;
};
