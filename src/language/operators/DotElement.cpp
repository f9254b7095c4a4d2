/*
 * Turns the name after a full stop into an expression node. Parse2 looks the name up in a table of
 * makers, and the maker found builds the node, reading from the parser just what its operator
 * takes: nothing, an argument list through Arguments, a group to discard through IgnoreArgument,
 * or a single value. The left operand is not attached here, so the nodes start without it. The
 * parser's position is the state they share: what a maker leaves unread stays for the caller.
 */
#include "language/operators/DotElement.h"

#include <functional>
#include <map>

#include "foundation/text/Parser.h"
#include "language/operators/AAAt.h"
#include "language/functions/AAColorChannel.h"
#include "language/functions/AADateField.h"
#include "language/operators/AADotContains.h"
#include "language/operators/AADotFormat.h"
#include "language/operators/AADotSubstring.h"
#include "language/functions/AAParagraphs.h"
#include "language/operators/AAReplace.h"
#include "language/operators/AASize.h"
#include "language/operators/AASort.h"
#include "language/operators/AASplit.h"
#include "language/parser/AAStringValue.h"
#include "language/functions/AATextFunction.h"
#include "language/operators/AATr.h"
#include "language/operators/AAUnaryDot.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/operators/OperatorPriority.h"

namespace {
using Maker =
    std::function<std::unique_ptr<AAExpression>(DotElement&, AgentActionExpressionParser&)>;

// An operator whose only operand is the value before the full stop.
template <typename Node>
Maker Alone() {
  // The null operand is a placeholder for the value before the full stop. Nothing is read from the
  // parser.
  return [](DotElement&, AgentActionExpressionParser&) { return std::make_unique<Node>(nullptr); };
}

// An operator that takes an argument list.
template <typename Node>
Maker WithArguments() {
  return [](DotElement& element, AgentActionExpressionParser& parser) {
    return std::make_unique<Node>(element.Arguments(parser));
  };
}

// A text function in its dot form: a parenthesised group after it is dropped.
template <typename Node>
Maker TextForm() {
  return [](DotElement& element, AgentActionExpressionParser& parser) {
    element.IgnoreArgument(parser);
    // The priority is passed in because the node must bind as a dot-operator (5) here and not as a
    // leaf (9999), which changes how the parser composes it.
    return std::make_unique<Node>(nullptr, OperatorPriority::kDotOperator);
  };
}

// contains or icontains: the pattern is the one value that follows. The case
// rule of contains inverts the expression's, as stored queries expect.
Maker Contains(bool ignoringCase) {
  // The flag is captured by value because the maker lives on in the static table after this call
  // returns. The parser's case rule is read at each parse instead.
  return [ignoringCase](DotElement&, AgentActionExpressionParser& parser) {
    // Under a case-sensitive parser contains gets false, and under an insensitive one true;
    // icontains gets false under both.
    const bool caseSensitive = !ignoringCase && !parser.CaseSensitive();
    return std::make_unique<AADotContains>(parser.Create(parser.Token()), caseSensitive);
  };
}

// The dot-operators by name, case included.
const std::map<std::string, Maker>& Operators() {
  // Built at the first call and shared by all elements afterwards, so a maker must keep no state
  // of its own and work from the element and parser it is handed.
  static const std::map<std::string, Maker> operators = {
      {"contains", Contains(false)},
      {"icontains", Contains(true)},
      {"format", WithArguments<AADotFormat>()},
      {"toNumber", Alone<AAToNumber>()},
      {"size", Alone<AASize>()},
      {"empty", Alone<AAEmpty>()},
      {"substr", WithArguments<AADotSubstring>()},
      {"tr", WithArguments<AATr>()},
      {"replace", WithArguments<AAReplace>()},
      {"split", WithArguments<AASplit>()},
      {"at", WithArguments<AAAt>()},
      {"sort", WithArguments<AASort>()},
      {"isort", WithArguments<AASortCaseInsensitive>()},
      {"nsort", WithArguments<AASortNumeric>()},
      {"reverse", Alone<AAReverse>()},
      {"paragraphs", WithArguments<AAParagraphs>()},
      {"lowercase", TextForm<AALowercase>()},
      {"uppercase", TextForm<AAUppercase>()},
      {"capitalize", TextForm<AACapitalize>()},
      {"json",
       [](DotElement&, AgentActionExpressionParser&) {
         // Reads nothing from the parser, so unlike the text forms it leaves a following group in
         // the input.
         return std::make_unique<AAJSONEncode>(nullptr, OperatorPriority::kDotOperator);
       }},
      {"year", Alone<AAYear>()},
      {"month", Alone<AAMonth>()},
      {"day", Alone<AADay>()},
      {"hour", Alone<AAHour>()},
      {"minute", Alone<AAMinute>()},
      {"weekday", Alone<AAWeekday>()},
      {"red", Alone<AARed>()},
      {"green", Alone<AAGreen>()},
      {"blue", Alone<AABlue>()},
      {"hue", Alone<AADotHue>()},
      {"saturation", Alone<AADotSaturation>()},
      {"brightness", Alone<AADotBrightness>()},
      {"precision", WithArguments<AAPrecision>()},
  };
  return operators;
}
}  // namespace

DotElement::DotElement(std::string name) : name_(std::move(name)) {}

std::unique_ptr<ExpressionElement> DotElement::Clone() const {
  return std::make_unique<DotElement>(name_);
}

bool DotElement::CanBeParsed() const {
  // Holds for unknown names too, since Parse2 has a node for them as well.
  return true;
}

std::unique_ptr<AAExpression> DotElement::Parse2(AgentActionExpressionParser& parser,
                                                 AAExpression* left) {
  const auto found = Operators().find(name_);
  // The zero quote makes this a bare word: it reads as the name itself unless the document defines
  // an attribute so called, whose value it then gives. The lookup is exact, so "Size" ends here
  // while "size" does not.
  if (found == Operators().end()) return std::make_unique<AAStringValue>(name_, '\0');
  return found->second(*this, parser);
}

std::unique_ptr<AAExpression> DotElement::Arguments(AgentActionExpressionParser& parser) {
  // Nothing is taken from the parser in this case, and the node still gets an argument that is not
  // null.
  if (!parser.NextCharIs('(')) return AgentActionExpressionParser::Parse("", false);
  // The group comes as one token with its parentheses, so .format(", ") yields (", ") and the
  // outer pair is trimmed before the inside is compiled by a parse of its own.
  const std::string group = parser.Token();
  return AgentActionExpressionParser::Parse(Parser::TrimParens(group, true), parser.CaseSensitive());
}

void DotElement::IgnoreArgument(AgentActionExpressionParser& parser) {
  // Without this read the "()" of .uppercase() would remain in the input as the next token.
  if (parser.NextCharIs('(')) parser.Token();
}
