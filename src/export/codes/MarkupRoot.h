// The codes that place a page within the outline: ^root^ climbs from the page
// back to the top of the export ("../" per level, or the root path a page set),
// ^setroot(path)^ sets that path for the rest of the page, ^indent(text,depth)^
// repeats a text by outline depth and ^sectionnumber^ writes an outline number
// such as 2.1.3.
#pragma once

#include "export/codes/MarkupPath.h"

class MarkupRoot : public MarkupPath {
 public:
  using MarkupPath::MarkupPath;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

// Writes nothing.
class MarkupSetRoot : public MarkupExportElement {
 public:
  using MarkupExportElement::MarkupExportElement;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

class MarkupIndent : public MarkupExportElement {
 public:
  MarkupIndent(std::string name, std::string arguments);
  // The text as often as the depth expression gives for the note; none for a
  // count outside 0 to 100.
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;

 private:
  static constexpr int kMostRepeats = 100;
  std::string text_ = "\t";
  std::string depth_ = "$OutlineDepth-1";
};

class MarkupSectionNumber : public MarkupNodeRelative {
 public:
  using MarkupNodeRelative::MarkupNodeRelative;
  // The note has a name.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};
