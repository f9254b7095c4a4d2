// The template parser: literal runs and codes read from a byte stream into a
// tree of elements, once per template. IfParser reads the clauses of an if from
// the same stream, up to the else and the endif that pair with it.
#pragma once

#include <memory>
#include <string>

#include "foundation/text/Parser.h"

class ExportElement;

class ExportElementParser : public Parser {
 public:
  explicit ExportElementParser(std::istream& in);
  // The whole rest of the stream as a container; null when the stream has
  // already failed.
  virtual std::unique_ptr<ExportElement> Parse();
  // One code, the caret before it already read.
  virtual std::unique_ptr<ExportElement> CreateExportElement();
  // The argument text after "(", up to the matching ")" and a caret right after it.
  virtual std::string ParentheticalExpression();
  virtual std::unique_ptr<ExportElement> Create(const std::string& name,
                                                const std::string& arguments);
  virtual void AddLiteralElementTo(ExportElement* parent);
  // Reads one code and appends it to the parent (when there is one); answers
  // the element (owned by the parent when there is one).
  virtual ExportElement* AddExportElementTo(ExportElement* parent);
  // After a caret: a doubled caret and a caret before white space are literal
  // text, anything else is a code.
  virtual void ParseMarkupElement(ExportElement* parent);

 private:
  std::unique_ptr<ExportElement> ReadCode();
};

// Counts the codes being read inside one another (an if's clauses, its
// condition), program-wide, so that a template nested without end cannot
// exhaust the stack: codes deeper than the limit are read as literal text.
class StNestedCode {
 public:
  static constexpr int kLimit = 64;
  StNestedCode() { ++depth_; }
  ~StNestedCode() { --depth_; }
  StNestedCode(const StNestedCode&) = delete;
  StNestedCode& operator=(const StNestedCode&) = delete;
  bool TooDeep() const { return depth_ > kLimit; }

 private:
  static int depth_;
};

class IfParser : public ExportElementParser {
 public:
  explicit IfParser(std::istream& in);
  // Not used for clauses: the stream is read on by Parse(ifElement).
  std::unique_ptr<ExportElement> Parse() override;
  // Hangs the true clause and, after an else, the false clause on the element.
  virtual void Parse(ExportElement* ifElement);

 private:
  // Literal runs and codes up to and including an else or an endif.
  std::unique_ptr<ExportElement> Clause();
};
