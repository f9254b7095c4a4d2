// Codes over a group of notes around a note (its children, descendants,
// ancestors, siblings, or every note): ^every^ and ^any^ test an attribute over
// the group, ^count^, ^sum^, ^min^, ^max^ and ^mean^ compute a number from it.
// The first argument names the group and may carry a designator in
// parentheses, child(/Budget), for the note the group is taken around.
#pragma once

#include <vector>

#include "export/templates/MarkupExportElement.h"

class MarkupGroup : public MarkupExportElement {
 public:
  MarkupGroup(std::string name, std::string arguments);

  // The group of the designator around the note, as the notes are: none for
  // no note or a group name outside the table.
  virtual std::vector<const Node*> Choose(const Node* note) const;
  virtual std::vector<const Node*> ChooseChildren(const Node* note) const;
  // Depth first, each child followed by its own descendants.
  virtual std::vector<const Node*> ChooseDescendants(const Node* note) const;
  // Nearest first, the document's root left out.
  virtual std::vector<const Node*> ChooseAncestors(const Node* note) const;
  // The parent's children, the note among them.
  virtual std::vector<const Node*> ChooseSiblings(const Node* note) const;
  // Every note of the document in outline order.
  virtual std::vector<const Node*> ChooseAll(const Node* note) const;

 protected:
  const std::string& AttributeName() const { return attribute_; }

 private:
  std::string group_;
  std::string attribute_;
};

// Every member's boolean value of the attribute is true; with a third
// argument, every member's text value is exactly that argument. An empty group
// answers the note's own boolean value.
class MarkupEvery : public MarkupGroup {
 public:
  MarkupEvery(std::string name, std::string arguments);
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  // " true " or " false ".
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;

 protected:
  // The member's value is the one asked for.
  bool Holds(const Node* member) const;

 private:
  std::string expected_;
  bool booleanMode_;
};

// As every, but one member suffices.
class MarkupAny : public MarkupEvery {
 public:
  using MarkupEvery::MarkupEvery;
  bool Eval(const Node* note, const ExportTemplate* context) const override;
};

// A number computed over the group, written with a number of decimals the
// third argument gives (2 by default); as a condition, the number is not 0.
class MarkupGroupNumeric : public MarkupGroup {
 public:
  MarkupGroupNumeric(std::string name, std::string arguments);
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  // Computes the number, keeps it as the result and answers it.
  virtual double Compute(const Node* note, const ExportTemplate* context) const = 0;

 protected:
  // Each member's number value of the attribute.
  std::vector<double> Values(const std::vector<const Node*>& members) const;
  // The note's own number value; 0 without a note.
  double OwnValue(const Node* note) const;

  mutable double result_ = 0;

 private:
  static constexpr int kMostDecimals = 30;
  std::string decimalsExpression_;
  mutable int decimals_ = 2;
};

class MarkupCount : public MarkupGroupNumeric {
 public:
  using MarkupGroupNumeric::MarkupGroupNumeric;
  double Compute(const Node* note, const ExportTemplate* context) const override;
};

class MarkupSum : public MarkupGroupNumeric {
 public:
  using MarkupGroupNumeric::MarkupGroupNumeric;
  double Compute(const Node* note, const ExportTemplate* context) const override;
};

// Dates never set (0) are left out.
class MarkupMin : public MarkupGroupNumeric {
 public:
  using MarkupGroupNumeric::MarkupGroupNumeric;
  double Compute(const Node* note, const ExportTemplate* context) const override;
};

class MarkupMax : public MarkupGroupNumeric {
 public:
  using MarkupGroupNumeric::MarkupGroupNumeric;
  double Compute(const Node* note, const ExportTemplate* context) const override;
};

class MarkupMean : public MarkupGroupNumeric {
 public:
  using MarkupGroupNumeric::MarkupGroupNumeric;
  double Compute(const Node* note, const ExportTemplate* context) const override;
};
