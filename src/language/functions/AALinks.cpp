/*
 * Gathers one attribute from the notes at the far ends of links into a single list.
 * LinksFunction::Parse reads the designator and the dot-path as raw text, and AALinks splits the
 * path only when Value runs. There each designated note's links pass through ChooseLinks, and the
 * values found go into one shared ArgList. A missing dot-path is caught while parsing, one with
 * too few pieces only on evaluation.
 */
#include "language/functions/AALinks.h"

#include "foundation/text/ArgList.h"
#include "foundation/text/CharClass.h"
#include "foundation/text/Parser.h"
#include "language/parser/AAStringValue.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/ResultKind.h"
#include "model/notes/HTPath.h"
#include "model/links/Link.h"
#include "model/notes/Node.h"

namespace {
const char* const kSyntaxError = "links: syntax error";

// The characters that end the dot-path and stay for the expression after it.
bool EndsDotPath(AgentActionExpressionParser& parser) {
  // A type that contains one of these characters, such as "a|b", has to be quoted in the path, or
  // reading stops at the character.
  for (const char c : std::string("(+-&*/<=>|")) {
    if (parser.NextCharIs(c)) return true;
  }
  return false;
}

std::string ReadDotPath(AgentActionExpressionParser& parser) {
  std::string path;
  int dots = 0;
  char c;
  while (!EndsDotPath(parser)) {
    // The count rises only on a dot, and the fourth is left unread: from ".inbound.ref.$Name.size"
    // the path takes ".inbound.ref.$Name" and ".size" remains for the parser.
    if (parser.NextCharIs('.') && ++dots == 4) break;
    if (!parser.ReadRaw(&c) || CharClass::IsSpaceTabOrLineEnd(c)) break;
    if (c == '"') {
      // Quoted text is taken whole, so blanks, operators and dots inside it neither end the path
      // nor count as dots. The quotes are put back, and Value trims them from the type.
      path += '"' + parser.GetQuote('"') + '"';
    } else if (c == '\\') {
      // The backslash is dropped and the next character is taken untested, so an escaped blank or
      // operator does not end the path.
      if (parser.ReadRaw(&c)) path += c;
    } else {
      path += c;
    }
  }
  return path;
}
}  // namespace

AALinks::AALinks(const std::string& designator, const std::string& dotPart)
    : AAExpression("links"), designator_(designator), dotPart_(dotPart) {}

std::string AALinks::Value(Node* note, Groups& groups) {
  if (note == nullptr) return {};
  const ArgList pieces(dotPart_, '.', true);
  // The path starts with a dot, so piece 0 is the empty text before it: ".inbound.ref.$Name" has
  // four pieces and the direction is piece 1.
  if (pieces.size() < 4) return kSyntaxError;
  const std::string direction = pieces.at(1);
  const std::string type = Parser::TrimQuotes(pieces.at(2));
  std::string attribute = pieces.at(3);
  if (!attribute.empty() && attribute.front() == '$') attribute.erase(0, 1);
  ArgList values;
  if (designator_.empty()) return {};
  for (const Node* designated : HTPath(designator_).All(note)) {
    for (const Link* link : ChooseLinks(note, designated, direction, type)) {
      const Node* far = direction == "inbound" ? link->SourceNode() : link->DestNode();
      if (far != nullptr) values.Add(far->GetExactString(attribute), ';');
    }
  }
  return values.ToString(";");
}

int AALinks::ResultType(Node* note) {
  return ResultKind::kList;
}

LinkBundle AALinks::ChooseLinks(const Node* context, const Node* designated,
                                const std::string& direction, const std::string& type) {
  // Stays empty for an unknown direction, which therefore adds no values and raises no error.
  LinkBundle links;
  if (direction == "inbound") {
    links = designated->InboundLinks().OmitPrototypes();
  } else if (direction == "outbound") {
    links = designated->OutboundLinks().OmitWebLinks().OmitPrototypes();
  } else if (direction == "web") {
    links = designated->OutboundLinks().ListWebLinksFrom(designated, false);
  }
  return type.empty() ? links : links.OnPath(type);
}

std::unique_ptr<ExpressionElement> LinksFunction::Clone() const {
  return std::make_unique<LinksFunction>();
}

std::unique_ptr<AAExpression> LinksFunction::Parse(AgentActionExpressionParser& parser) {
  const std::string designator = parser.NextCharIs('(') ? parser.ReadGroup() : "this";
  if (!parser.NextCharIs('.')) return std::make_unique<AAInvalid>(kSyntaxError);
  return std::make_unique<AALinks>(designator, ReadDotPath(parser));
}
