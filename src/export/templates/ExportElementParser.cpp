/*
 * Looks one byte ahead to choose between literal text and a code, with the stream's position as
 * the shared state: the name, parenthesis, literal and if readers each go on where the last one
 * stopped. ReadCode hands an if to IfParser, whose clauses come back to ReadCode for the codes
 * inside them, so nesting in a template is recursion here.
 */
#include "export/templates/ExportElementParser.h"

#include "export/templates/ExportElement.h"
#include "export/templates/ExportElementNameParser.h"
#include "export/templates/LiteralElement.h"
#include "export/templates/MarkupExportElement.h"
#include "foundation/text/CharClass.h"
#include "foundation/text/ParenParser.h"

int StNestedCode::depth_ = 0;

ExportElementParser::ExportElementParser(std::istream& in) : Parser(in) {}

std::unique_ptr<ExportElement> ExportElementParser::Parse() {
  if (input_.fail()) return nullptr;
  auto root = std::make_unique<ExportElement>();
  if (Peek() < 0) {
    // An empty template still gets one child, so its root is not taken for a container without
    // any.
    root->Add(std::make_unique<LiteralElement>(std::string()));
    return root;
  }
  while (Peek() >= 0) {
    if (NextCharIs('^')) {
      ParseMarkupElement(root.get());
    } else {
      AddLiteralElementTo(root.get());
    }
  }
  return root;
}

std::unique_ptr<ExportElement> ExportElementParser::CreateExportElement() {
  return ReadCode();
}

std::string ExportElementParser::ParentheticalExpression() {
  ParenParser parser(input_);
  parser.PreserveClosingTokenDelimiter(false);
  return parser.Token();
}

std::unique_ptr<ExportElement> ExportElementParser::Create(const std::string& name,
                                                           const std::string& arguments) {
  return MarkupExportElement::Create(name, arguments, input_);
}

void ExportElementParser::AddLiteralElementTo(ExportElement* parent) {
  parent->Add(std::make_unique<LiteralElement>(input_));
}

ExportElement* ExportElementParser::AddExportElementTo(ExportElement* parent) {
  std::unique_ptr<ExportElement> element = ReadCode();
  ExportElement* added = element.get();
  if (parent != nullptr) parent->Add(std::move(element));
  // Without a parent nobody else holds the element, so ownership passes to the caller.
  return parent != nullptr ? added : element.release();
}

std::unique_ptr<ExportElement> ExportElementParser::ReadCode() {
  // Must live until the return, because IfParser below reads the inner codes while this one still
  // counts.
  StNestedCode nested;
  const std::string name = ExportElementNameParser(input_).Token();
  const std::string arguments = NextCharIs('(') ? ParentheticalExpression() : std::string();
  if (nested.TooDeep()) {
    // The source text is already consumed, so it is rebuilt from its parts: "^If(x)^" comes back
    // as "^if(x)". A refused if reads no clauses; they fall to the enclosing reader.
    return std::make_unique<LiteralElement>("^" + name + (arguments.empty() ? "" : "(" + arguments + ")"));
  }
  std::unique_ptr<ExportElement> element = Create(name, arguments);
  if (name == "if") IfParser(input_).Parse(element.get());
  return element;
}

void ExportElementParser::ParseMarkupElement(ExportElement* parent) {
  char caret;
  ReadRaw(&caret);
  if (NextCharIs('^')) {
    // Gives the first caret back so that the literal element sees both.
    PutBack();
    AddLiteralElementTo(parent);
  } else if (NextCharIsSpace()) {
    char blank;
    ReadRaw(&blank);
    AddLiteralElementTo(parent);
  } else {
    AddExportElementTo(parent);
  }
}

IfParser::IfParser(std::istream& in) : ExportElementParser(in) {}

std::unique_ptr<ExportElement> IfParser::Parse() {
  return Clause();
}

void IfParser::Parse(ExportElement* ifElement) {
  std::unique_ptr<ExportElement> trueClause = Clause();
  // Asked before the clause is moved away on the next line.
  const bool hasElse = trueClause->HasElse();
  ifElement->AddTrueClause(std::move(trueClause));
  if (hasElse) ifElement->AddFalseClause(Clause());
}

std::unique_ptr<ExportElement> IfParser::Clause() {
  auto clause = std::make_unique<ExportElement>();
  while (Peek() >= 0) {
    if (!NextCharIs('^')) {
      AddLiteralElementTo(clause.get());
      continue;
    }
    const std::size_t before = clause->GetChildren().size();
    ParseMarkupElement(clause.get());
    const auto& children = clause->GetChildren();
    const bool addedCode = children.size() > before;
    // An inner if has taken its own else and endif by now and shows here as one child, so an else
    // or endif seen here belongs to this if. The size test keeps an earlier child from being
    // judged again when nothing was added. In "^if(a)^x^else^y^endif^" the clauses are x with the
    // else, and y with the endif.
    if (addedCode && (children.back()->IsElse() || children.back()->IsEndif())) break;
  }
  return clause;
}
