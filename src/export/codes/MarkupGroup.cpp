/*
 * Gathers notes around a given note and reduces their attribute values to a truth value or a
 * number. The base constructor takes the group and attribute names from the arguments, and Choose
 * builds the list of notes afresh at each evaluation. The numeric codes differ only in Compute,
 * which leaves its answer in result_; Eval and ExportValue reset that field and then call it. As
 * result_ and decimals_ are mutable, evaluating an element changes it even through const methods.
 */
#include "export/codes/MarkupGroup.h"

#include <algorithm>
#include <iomanip>
#include <numeric>
#include <sstream>

#include "export/codes/LeadingDecimal.h"
#include "export/templates/CodeTable.h"
#include "language/parser/AttributeToken.h"
#include "model/attributes/Attribute.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"

MarkupGroup::MarkupGroup(std::string name, std::string arguments)
    : MarkupExportElement(std::move(name), std::move(arguments)) {
  if (!argumentList_.empty()) group_ = argumentList_.at(0);
  if (argumentList_.size() >= 2) attribute_ = argumentList_.at(1);
}

std::vector<const Node*> MarkupGroup::Choose(const Node* note) const {
  if (note == nullptr) return {};
  const AttributeToken designator(group_);
  // The designator's note replaces the given one as the centre: child(/Budget) lists the children
  // of Budget, whichever note is being exported.
  const Node* around = designator.TargetFor(note);
  if (around == nullptr) return {};
  const std::string kind = lowercase(designator.Name());
  if (kind == "child") return ChooseChildren(around);
  if (kind == "descendant" || kind == "descendent") return ChooseDescendants(around);
  if (kind == "ancestor") return ChooseAncestors(around);
  if (kind == "sibling") return ChooseSiblings(around);
  if (kind == "all") return ChooseAll(around);
  // Callers cannot tell an unknown name from an empty group: count answers 0, and the other codes
  // fall back on the note's own value.
  return {};
}

std::vector<const Node*> MarkupGroup::ChooseChildren(const Node* note) const {
  std::vector<const Node*> members;
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    members.push_back(child);
  }
  return members;
}

std::vector<const Node*> MarkupGroup::ChooseDescendants(const Node* note) const {
  std::vector<const Node*> members;
  // Next walks the outline on beyond this note's subtree, so the descent test ends the loop at the
  // first note outside. If A holds B, B holds C, and D follows A, the descendants of A are B and
  // C.
  for (const Node* below = note->Son(); below != nullptr && below->IsDescendedFrom(note);
       below = below->Next()) {
    members.push_back(below);
  }
  return members;
}

std::vector<const Node*> MarkupGroup::ChooseAncestors(const Node* note) const {
  std::vector<const Node*> members;
  // A note without a father is the root, so the walk stops before adding it. With root, A, B and C
  // nested in that order, C gives B and then A, while A gives an empty group.
  for (const Node* above = note->Father(); above != nullptr && above->Father() != nullptr;
       above = above->Father()) {
    members.push_back(above);
  }
  return members;
}

std::vector<const Node*> MarkupGroup::ChooseSiblings(const Node* note) const {
  return note->Father() != nullptr ? ChooseChildren(note->Father()) : std::vector<const Node*>();
}

std::vector<const Node*> MarkupGroup::ChooseAll(const Node* note) const {
  const Hypertext* document = note->GetHypertext();
  const Node* root = document != nullptr ? document->Root() : nullptr;
  std::vector<const Node*> members;
  if (root == nullptr) return members;
  // Starting from the root's first child keeps the root itself out.
  for (const Node* at = root->Son(); at != nullptr; at = at->Next()) members.push_back(at);
  return members;
}

// The number of arguments decides the mode, not the content of expected_, so an empty third
// argument still asks for a text comparison.
MarkupEvery::MarkupEvery(std::string name, std::string arguments)
    : MarkupGroup(std::move(name), std::move(arguments)), booleanMode_(argumentList_.size() < 3) {
  if (!booleanMode_) expected_ = argumentList_.at(2);
}

bool MarkupEvery::Holds(const Node* member) const {
  if (booleanMode_) return member->GetBoolean(AttributeName());
  // The comparison is exact, case included: Done does not match done.
  return member->GetString(AttributeName()) == expected_;
}

bool MarkupEvery::Eval(const Node* note, const ExportTemplate* context) const {
  const std::vector<const Node*> group = Choose(note);
  // Must come before all_of, which is true for an empty range and would let every note without
  // members pass. The fallback reads the boolean value even when a third argument was given.
  if (group.empty()) return note == nullptr || note->GetBoolean(AttributeName());
  return std::all_of(group.begin(), group.end(), [this](const Node* n) { return Holds(n); });
}

std::string MarkupEvery::ExportValue(const Node* note, const ExportTemplate* context) const {
  // Eval is virtual, so this writes the answer of any as well.
  return Eval(note, context) ? " true " : " false ";
}

bool MarkupAny::Eval(const Node* note, const ExportTemplate* context) const {
  const std::vector<const Node*> group = Choose(note);
  // Without a note the answer is false, where every answers true.
  if (group.empty()) return note != nullptr && note->GetBoolean(AttributeName());
  return std::any_of(group.begin(), group.end(), [this](const Node* n) { return Holds(n); });
}

MarkupGroupNumeric::MarkupGroupNumeric(std::string name, std::string arguments)
    : MarkupGroup(std::move(name), std::move(arguments)) {
  if (argumentList_.size() >= 3) decimalsExpression_ = argumentList_.at(2);
}

bool MarkupGroupNumeric::Eval(const Node* note, const ExportTemplate* context) const {
  // Cleared because Compute may leave result_ untouched, as min does when each member is an unset
  // date; an earlier note's number would otherwise show through.
  result_ = 0;
  return Compute(note, context) != 0;
}

std::string MarkupGroupNumeric::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (!decimalsExpression_.empty()) {
    // Evaluated at each export, so the number of decimals can depend on the note. Text that gives
    // no number leaves decimals_ as it was, 2 at first.
    const auto read = LeadingDecimal(EvaluateArgument(decimalsExpression_, note, context));
    if (read.has_value()) decimals_ = *read;
  }
  result_ = 0;
  Compute(note, context);
  std::ostringstream out;
  // With fixed, the precision counts digits after the point, so 2 writes 3.14159 as 3.14. The
  // clamp turns -3 into 0 and 50 into 30.
  out << std::fixed << std::setprecision(std::clamp(decimals_, 0, kMostDecimals)) << result_;
  return out.str();
}

std::vector<double> MarkupGroupNumeric::Values(const std::vector<const Node*>& members) const {
  std::vector<double> values;
  values.reserve(members.size());
  for (const Node* member : members) values.push_back(member->GetDouble(AttributeName()));
  return values;
}

double MarkupGroupNumeric::OwnValue(const Node* note) const {
  return note != nullptr ? note->GetDouble(AttributeName()) : 0;
}

double MarkupCount::Compute(const Node* note, const ExportTemplate* context) const {
  // The attribute is not consulted and there is no fallback on the note itself, so an empty group
  // counts 0.
  return result_ = static_cast<double>(Choose(note).size());
}

double MarkupSum::Compute(const Node* note, const ExportTemplate* context) const {
  const std::vector<const Node*> group = Choose(note);
  if (group.empty()) return result_ = OwnValue(note);
  const std::vector<double> values = Values(group);
  // The start value is 0.0 because accumulate sums in its type: from an integer 0, adding 0.5 and
  // 0.5 would give 0.
  return result_ = std::accumulate(values.begin(), values.end(), 0.0);
}

double MarkupMin::Compute(const Node* note, const ExportTemplate* context) const {
  const std::vector<const Node*> group = Choose(note);
  if (group.empty()) return result_ = OwnValue(note);
  // The first member's attribute type stands for the whole group.
  const Attribute* attribute = group.front()->GetAttribute(AttributeName());
  const bool dates = attribute != nullptr && attribute->GetType() == Value::kDate;
  bool found = false;
  for (const double value : Values(group)) {
    if (dates && value == 0) continue;
    // The first value kept is taken as it is, since a minimum against the initial 0 would hide
    // positive values. Dates 0, 700 and 500 give 700, then 500.
    result_ = found ? std::min(result_, value) : value;
    found = true;
  }
  return result_;
}

double MarkupMax::Compute(const Node* note, const ExportTemplate* context) const {
  const std::vector<const Node*> group = Choose(note);
  if (group.empty()) return result_ = OwnValue(note);
  const std::vector<double> values = Values(group);
  // Dereferencing max_element needs at least one value, which the early return for an empty group
  // ensures.
  return result_ = *std::max_element(values.begin(), values.end());
}

double MarkupMean::Compute(const Node* note, const ExportTemplate* context) const {
  const std::vector<const Node*> group = Choose(note);
  if (group.empty()) return result_ = OwnValue(note);
  const std::vector<double> values = Values(group);
  // The group is not empty here, so the divisor is at least 1. Values 1, 2 and 4 give 7 / 3,
  // written 2.33 with two decimals.
  return result_ = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

void RegisterGroupCodes(CodeTable& table) {
  table.Register<MarkupEvery>("every");
  table.Register<MarkupAny>("any");
  table.Register<MarkupCount>("count");
  table.Register<MarkupSum>("sum");
  table.Register<MarkupMin>("min");
  table.Register<MarkupMax>("max");
  table.Register<MarkupMean>("mean");
}
