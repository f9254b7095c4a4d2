// The base of codes whose first argument may designate the note they speak
// of (title, dates, text, ...): the target is that note, or the note itself
// without an argument.
#pragma once

#include <memory>
#include <string>

#include "export/templates/MarkupExportElement.h"

class HTPath;

class MarkupNodeRelative : public MarkupExportElement {
 public:
  using MarkupExportElement::MarkupExportElement;

  // There is a target.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  // The note the first argument designates; without a note or an argument, the
  // note itself. For a designator that names nothing: null when `mustExist`,
  // else the note itself.
  virtual const Node* GetNode(const Node* note, const ExportTemplate* context,
                              bool mustExist) const;

 private:
  // The designator parsed once when it is the same for every note and every
  // export (no quotes, blanks, codes, nor a name the export gives a meaning);
  // null otherwise.
  const HTPath* FixedTarget(const std::string& designator) const;

  mutable std::string fixedText_;
  mutable bool classified_ = false;
  mutable std::shared_ptr<const HTPath> fixedTarget_;
};
