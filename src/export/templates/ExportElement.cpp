/*
 * Answers each question about a container by passing it to the children in order, and turns text
 * into such a tree through the parser. Export writes to a stream and can inform a view, while
 * AppendValue builds the same text in a string. StNestedEvaluation keeps program-wide counts that
 * bound evaluation inside evaluation.
 */
#include "export/templates/ExportElement.h"

#include <sstream>

#include "export/templates/ExportElementParser.h"

int StNestedEvaluation::nesting_ = 0;
long StNestedEvaluation::begun_ = 0;

bool ExportElement::Eval(const Node* note, const ExportTemplate* context) const {
  return children_.empty() || children_.front()->Eval(note, context);
}

short ExportElement::Export(std::ostream& out, const Node* note, const ExportTemplate* context,
                            AbstractHTMLView* view) const {
  short first = 0;
  for (const auto& child : children_) {
    const short result = child->Export(out, note, context, view);
    // Later children are still written after a non-zero result: results 0, 3, 5 answer 3.
    if (first == 0) first = result;
  }
  return first;
}

std::string ExportElement::ExportValue(const Node* note, const ExportTemplate* context) const {
  // Most argument texts are one code: its value needs no copy.
  if (children_.size() == 1) return children_.front()->ExportValue(note, context);
  std::string value;
  AppendValue(value, note, context);
  return value;
}

void ExportElement::AppendValue(std::string& out, const Node* note,
                                const ExportTemplate* context) const {
  for (const auto& child : children_) child->AppendValue(out, note, context);
}

long ExportElement::AsNumber(const Node* note, const ExportTemplate* context) const {
  for (const auto& child : children_) {
    // Unlike Export, this stops at the first non-zero number and leaves later children
    // unevaluated.
    if (const long number = child->AsNumber(note, context); number != 0) return number;
  }
  return 0;
}

bool ExportElement::HasElse() const {
  // The parser ends a clause at its else, so looking at the last child is enough.
  return !children_.empty() && children_.back()->IsElse();
}

void ExportElement::Add(std::unique_ptr<ExportElement> child) {
  if (child) children_.push_back(std::move(child));
}

std::unique_ptr<ExportElement> ExportElement::FromStream(std::istream& in) {
  ExportElementParser parser(in);
  return parser.Parse();
}

std::unique_ptr<ExportElement> ExportElement::FromText(const std::string& text) {
  std::istringstream in(text);
  return FromStream(in);
}

StNestedEvaluation::StNestedEvaluation() {
  // Only an outermost evaluation resets the budget; siblings below it share one count, which
  // destructors do not lower.
  if (nesting_++ == 0) begun_ = 0;
  ++begun_;
}

StNestedEvaluation::~StNestedEvaluation() {
  --nesting_;
}

bool StNestedEvaluation::TooDeep() const {
  // The object counts itself: the 21st nested evaluation or the 1001st begun is too deep.
  return nesting_ > kLimit || begun_ > kBudget;
}

int StNestedEvaluation::Nesting() {
  return nesting_;
}
