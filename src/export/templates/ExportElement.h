// A parsed template is a tree of elements evaluated for one note at a time.
// ExportElement is the base of every element and itself the container that
// holds a template's top level or one clause of an if: it owns its children
// and answers for them in order. Evaluation never changes a tree, so one tree
// serves every note exported through its template.
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class AbstractHTMLView;
class ExportTemplate;
class Node;

class ExportElement {
 public:
  using Children = std::vector<std::unique_ptr<ExportElement>>;

  // What kind of element wrote a piece of output, for the preview window.
  enum Kind { kCode = 0, kText = 1, kChildren = 2, kInclude = 3, kLiteral = 4 };

  ExportElement() = default;
  virtual ~ExportElement() = default;
  ExportElement(const ExportElement&) = delete;
  ExportElement& operator=(const ExportElement&) = delete;

  virtual int Type() const { return kCode; }
  // The truth of the element used as a condition: the first child's; true for
  // none.
  virtual bool Eval(const Node* note, const ExportTemplate* context) const;
  // Writes the children in order; the first non-zero result, else 0.
  virtual short Export(std::ostream& out, const Node* note, const ExportTemplate* context,
                       AbstractHTMLView* view) const;
  // What the element writes for the note: the children's values joined.
  virtual std::string ExportValue(const Node* note, const ExportTemplate* context) const;
  // Appends the same bytes as ExportValue to `out`: a page is built in one
  // buffer instead of from a string per code.
  virtual void AppendValue(std::string& out, const Node* note, const ExportTemplate* context) const;
  // The first non-zero number of the children, else 0.
  virtual long AsNumber(const Node* note, const ExportTemplate* context) const;
  virtual bool IsElse() const { return false; }
  virtual bool IsEndif() const { return false; }
  // The last child is an else.
  bool HasElse() const;
  // Appends the child; null is ignored.
  void Add(std::unique_ptr<ExportElement> child);
  // The clauses of an if; other elements ignore them.
  virtual void AddTrueClause(std::unique_ptr<ExportElement> clause) {}
  virtual void AddFalseClause(std::unique_ptr<ExportElement> clause) {}
  const Children& GetChildren() const { return children_; }

  // The whole rest of the stream parsed as a template; null only when the
  // stream has already failed.
  static std::unique_ptr<ExportElement> FromStream(std::istream& in);
  // The text parsed as a template.
  static std::unique_ptr<ExportElement> FromText(const std::string& text);

 protected:
  Children children_;
};

// Counts the nested evaluations of argument texts in progress (and of the inline
// codes and exported strings the action language asks for), program-wide, so
// that values that expand to themselves stop: at most 20 inside one another,
// and at most a fixed number in all below one outermost evaluation, since
// values that expand to several copies of themselves would otherwise take
// time exponential in the depth.
class StNestedEvaluation {
 public:
  static constexpr int kLimit = 20;
  static constexpr long kBudget = 1000;
  StNestedEvaluation();
  ~StNestedEvaluation();
  StNestedEvaluation(const StNestedEvaluation&) = delete;
  StNestedEvaluation& operator=(const StNestedEvaluation&) = delete;
  // Beyond a limit: the text must be given back unevaluated.
  bool TooDeep() const;
  // This is the outermost evaluation in progress.
  bool Outermost() const { return nesting_ == 1; }
  static int Nesting();

 private:
  static int nesting_;
  // Evaluations begun since the outermost one began.
  static long begun_;
};
