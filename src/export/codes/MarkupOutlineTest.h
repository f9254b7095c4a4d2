// The predicate codes that test a note's place and connections: whether it has
// children or links, whether a designated note or attribute exists, whether it
// sits inside or below another note. Aliases count as the note they stand for
// where a note is compared.
#pragma once

#include "export/templates/MarkupNodeRelative.h"
#include "export/templates/MarkupWithArgumentList.h"

// ^exists(childlinks|basiclinks|inboundlinks|designator|attribute)^; written
// as text "true" or nothing.
class MarkupExists : public MarkupNodeRelative {
 public:
  using MarkupNodeRelative::MarkupNodeRelative;
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

// One of the designated note's children is the note.
class MarkupIsInside : public MarkupWithArgumentList {
 public:
  using MarkupWithArgumentList::MarkupWithArgumentList;
  bool Eval(const Node* note, const ExportTemplate* context) const override;
};

// The note lies at or below the designated note.
class MarkupIsDescendedFrom : public MarkupWithArgumentList {
 public:
  using MarkupWithArgumentList::MarkupWithArgumentList;
  bool Eval(const Node* note, const ExportTemplate* context) const override;
};
