/*
 * Tests whether a note has a link of a given type, either to one designated note or, for "*", to
 * whatever lies at the other end. Value evaluates the arguments and chooses between Test and
 * OnPath, which both go through LinksOf. AALinkedFrom turns the direction by replacing LinksOf and
 * FarEnd. AnyLinkArguments runs earlier, at parse time, and quotes a bare "*" so that it reaches
 * Value as text.
 */
#include "language/functions/AALinkedTo.h"

#include "foundation/text/Parser.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "model/links/Link.h"
#include "model/notes/Node.h"

namespace {
bool OfType(const Link* link, const std::string& type) {
  return type == "*" || link->Name() == type;
}
}  // namespace

AALinkedTo::AALinkedTo(std::unique_ptr<AAExpression> arguments)
    : AAUnaryOperator("linkedTo", std::move(arguments)) {}

std::string AALinkedTo::Value(Node* note, Groups& groups) {
  AAExpression* designator = GetArgument();
  if (note == nullptr || note->IsHidden() || designator == nullptr) return {};
  const std::string target = designator->Value(note, groups);
  AAExpression* type = designator->GetNextArgument();
  type_ = type != nullptr ? type->Value(note, groups) : "*";
  // Decided before TargetNode, because "*" asks for no particular note.
  if (target == "*") return OnPath(note, type_) ? kTrue : kFalse;
  const Node* targetNote = TargetNode(target, note);
  if (targetNote == nullptr) return {};
  return Test(note, targetNote, type_) ? kTrue : kFalse;
}

bool AALinkedTo::Test(const Node* note, const Node* target, const std::string& type) {
  for (const Link* link : LinksOf(note)) {
    const Node* far = FarEnd(link);
    if (far == nullptr || !OfType(link, type)) continue;
    // Only the far end is traced to its original, so a link to an alias of the target counts; the
    // target is compared as it stands.
    if (far == target || far->GetOriginal() == target) return true;
  }
  return false;
}

bool AALinkedTo::OnPath(const Node* note, const std::string& type) {
  for (const Link* link : LinksOf(note)) {
    if (OfType(link, type)) return true;
  }
  return false;
}

LinkBundle AALinkedTo::LinksOf(const Node* note) const {
  return note->OutboundLinks();
}

const Node* AALinkedTo::FarEnd(const Link* link) const {
  return link->DestNode();
}

// Goes together with FarEnd: an inbound link's destination is the note's own side, so replacing
// only one of the two would compare the wrong end.
LinkBundle AALinkedFrom::LinksOf(const Node* note) const {
  return note->InboundLinks();
}

const Node* AALinkedFrom::FarEnd(const Link* link) const {
  return link->SourceNode();
}

std::unique_ptr<AAExpression> AnyLinkArguments(AgentActionExpressionParser& parser) {
  if (!parser.NextCharIs('(')) return AgentActionExpressionParser::Parse("", false);
  std::string arguments = Parser::TrimParens(parser.Token(), true);
  const std::string::size_type first = arguments.find_first_not_of(" \t");
  // For blank text, first is npos and first + 1 wraps to 0; the search is harmless and the npos
  // test below comes before any indexing.
  const std::string::size_type after = arguments.find_first_not_of(" \t", first + 1);
  // "*, ref" becomes "'*', ref", while "*a" is left alone because another character follows the
  // star.
  if (first != std::string::npos && arguments[first] == '*' &&
      (after == std::string::npos || arguments[after] == ',')) {
    arguments.replace(first, 1, "'*'");
  }
  return AgentActionExpressionParser::Parse(arguments, parser.CaseSensitive());
}
