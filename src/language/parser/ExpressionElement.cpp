/*
 * Turns the text of one token into the element that parses it, by exact lookup in two tables and
 * then by the token's first characters. ExpressionElement::Create asks the table of operators and
 * core functions first, then the one of text, date, colour and number functions; a text in neither
 * is judged by its form. The tables hold makers, not elements, so each call hands its caller a new
 * element to own. The base methods defined here are the answers of an element that overrides
 * nothing: it starts no value, is no operator and parses to null.
 */
#include "language/parser/ExpressionElement.h"

#include <functional>
#include <map>

#include "foundation/text/Parser.h"
#include "language/statements/AAAction.h"
#include "language/functions/AABetween.h"
#include "language/functions/AACollect.h"
#include "language/functions/AAColorFunctions.h"
#include "language/functions/AADate.h"
#include "language/functions/AADateField.h"
#include "language/functions/AADays.h"
#include "language/functions/AADescendedFrom.h"
#include "language/functions/AAEval.h"
#include "language/functions/AAEvery.h"
#include "language/functions/AAExport.h"
#include "language/parser/AAExpression.h"
#include "language/functions/AAFirst.h"
#include "language/functions/AAFormat.h"
#include "language/functions/AAIfExpression.h"
#include "language/functions/AAIndented.h"
#include "language/functions/AALinkTo.h"
#include "language/functions/AALinkedTo.h"
#include "language/functions/AALinks.h"
#include "language/functions/AAMacro.h"
#include "language/functions/AAMod.h"
#include "language/functions/AANumFun.h"
#include "language/functions/AASetFun.h"
#include "language/functions/AAShellValue.h"
#include "language/functions/AASubstring.h"
#include "language/functions/AASum.h"
#include "language/functions/AATemplateValue.h"
#include "language/functions/AATextFunction.h"
#include "language/functions/AATime.h"
#include "language/functions/AAWord.h"
#include "language/functions/BinaryFunction.h"
#include "language/operators/DotElement.h"
#include "language/parser/ExpressionToken.h"
#include "language/functions/UnaryFunction.h"
#include "language/parser/ValueElements.h"

namespace {
using Maker = std::function<std::unique_ptr<ExpressionElement>()>;

// Wraps the construction of one element class in a callable that a table can store. The arguments
// are taken and captured by value, because the maker lives on in a static table long after this
// call has returned; a literal such as "!" arrives as a pointer, which stays valid for the whole
// run.
template <typename Element, typename... Arguments>
Maker Make(Arguments... arguments) {
  // The captured arguments are passed on as they are, not moved, so the same maker can be called
  // again for the next token of that name.
  return [=] { return std::make_unique<Element>(arguments...); };
}

// The names the language knows exactly, case included.
const std::map<std::string, Maker>& Names() {
  // clang-format off
  static const std::map<std::string, Maker> names = {
      {"!", Make<NotFunction>("!")},        {"~", Make<NotFunction>("~")},
      {"-", Make<NegateFunction>()},        {",", Make<CommaFunction>()},
      {"+", Make<AdditionOperator>()},      {"*", Make<MultiplicationOperator>()},
      {"/", Make<DivisionOperator>()},      {"|", Make<OrOperator>()},
      {"&", Make<AndOperator>()},           {"<", Make<LessOperator>()},
      {"<=", Make<LessEqualOperator>()},    {">", Make<GreaterOperator>()},
      {">=", Make<GreaterEqualOperator>()}, {"=", Make<EqualOperator>()},
      {"==", Make<EqualOperator>()},        {"!=", Make<NotEqualOperator>()},
      {"action", Make<ActionFunction>()},   {"do", Make<MacroFunction>()},
      // Conditional, eval, export and shell values.
      {"if", Make<IfFunction>()},
      {"eval", Make<EvalFunction>()},
      {"exportedString", Make<ExportFunction>()},
      {"runCommand", Make<ShellFunction>()},
      // Collections and aggregates.
      {"collect", Make<CollectFunction>()},
      {"collect_if", Make<CollectIfFunction>()},
      {"find", Make<FindFunction>()},
      {"links", Make<LinksFunction>()},
      {"count", Make<CountFunction>()},
      {"max", Make<MaxFunction>()},
      {"min", Make<MinFunction>()},
      {"sum", Make<SumFunction>()},
      {"sum_if", Make<SumIfFunction>()},
      {"avg", Make<AvgFunction>()},
      {"avg_if", Make<AvgIfFunction>()},
      {"every", Make<EveryFunction>()},
      {"any", Make<AnyFunction>()},
      // Link actions and note predicates; the predicates also with a leading "#".
      {"linkTo", Make<LinkToFunction>()},
      {"unlinkTo", Make<UnlinkToFunction>()},
      {"linkFrom", Make<LinkFromFunction>()},
      {"unlinkFrom", Make<UnlinkFromFunction>()},
      {"descendedFrom", Make<DescendedFromFunction>()},
      {"#descendedFrom", Make<DescendedFromFunction>()},
      {"inside", Make<InsideFunction>()},
      {"#inside", Make<InsideFunction>()},
      {"contains", Make<ContainsFunction>()},
      {"#contains", Make<ContainsFunction>()},
      {"first", Make<FirstFunction>()},
      {"#first", Make<FirstFunction>()},
      {"last", Make<LastFunction>()},
      {"#last", Make<LastFunction>()},
      {"linkedTo", Make<LinkedToFunction>()},
      {"#linkedTo", Make<LinkedToFunction>()},
      {"linkedFrom", Make<LinkedFromFunction>()},
      {"#linkedFrom", Make<LinkedFromFunction>()},
      {"indented", Make<IndentedFunction>()},
      {"#indented", Make<IndentedFunction>()},
      {"similarTo", Make<SimilarToFunction>()},
      {"#similarTo", Make<SimilarToFunction>()},
      {"word", Make<WordFunction>()},
      {"#word", Make<WordFunction>()},
      {"between", Make<BetweenFunction>()},
      {"#between", Make<BetweenFunction>()},
  };
  // clang-format on
  return names;
}

// The named functions of text, dates, colours and numbers.
const std::map<std::string, Maker>& Functions() {
  // Built on the first call and only read afterwards. Keys match case and all, so a second
  // spelling needs its own entry: "uppercase" and "upperCase" are both listed, while "Uppercase"
  // is not found and ends as a plain word. A key added here that Names() also holds would never be
  // reached, since Create looks there first.
  static const std::map<std::string, Maker> functions = {
      // Text.
      {"format", Make<FormatFunction>()},
      {"urlEncode", Make<URLEncodeFunction>()},
      {"attributeEncode", Make<AttributeEncodeFunction>()},
      {"jsonEncode", Make<JSONEncodeFunction>()},
      {"escapeHTML", Make<EscapeHTMLFunction>()},
      {"utf8", Make<UnicodeFunction>()},
      {"idEncode", Make<IDEncodeFunction>()},
      {"lastWord", Make<LastWordFunction>()},
      {"firstWord", Make<FirstWordFunction>()},
      {"uppercase", Make<UppercaseFunction>()},
      {"upperCase", Make<UppercaseFunction>()},
      {"lowercase", Make<LowercaseFunction>()},
      {"lowerCase", Make<LowercaseFunction>()},
      {"capitalize", Make<CapitalizeFunction>()},
      {"substr", Make<SubstringFunction>()},
      // Dates.
      {"date", Make<DateFunction>()},
      {"day", Make<DayFunction>()},
      {"minute", Make<MinuteFunction>()},
      {"hour", Make<HourFunction>()},
      {"month", Make<MonthFunction>()},
      {"year", Make<YearFunction>()},
      {"days", Make<DaysFunction>()},
      {"minutes", Make<MinutesFunction>()},
      {"time", Make<TimeFunction>()},
      // Colours.
      {"rgb", Make<RGBFunction>()},
      {"RGB", Make<RGBFunction>()},
      {"brightness", Make<BrightnessFunction>()},
      {"saturation", Make<SaturationFunction>()},
      {"hue", Make<HueFunction>()},
      // Numbers.
      {"log", Make<LogFunction>()},
      {"sqrt", Make<SqrtFunction>()},
      {"abs", Make<AbsFunction>()},
      {"cos", Make<CosFunction>()},
      {"sin", Make<SinFunction>()},
      {"tan", Make<TanFunction>()},
      {"atan", Make<ArctanFunction>()},
      {"radians", Make<RadiansFunction>()},
      {"round", Make<RoundFunction>()},
      {"rand", Make<RandFunction>()},
      {"mod", Make<ModFunction>()},
  };
  return functions;
}

// Compares with ASCII digits directly, so the answer does not depend on the locale and a byte of a
// multibyte UTF-8 character is simply no digit.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

// An element that can start a value must override this together with Parse, as the string,
// attribute and parenthetical elements do.
bool ExpressionElement::CanBeParsed() const {
  return false;
}

bool ExpressionElement::IsBinaryOperator() const {
  return false;
}

// Null tells the caller that the element gives no value; the parser is left untouched, so nothing
// is consumed from the text.
std::unique_ptr<AAExpression> ExpressionElement::Parse(AgentActionExpressionParser& parser) {
  return nullptr;
}

// The same for an element without a right-hand side: nothing is read, and the tree lent as left
// stays as it was.
std::unique_ptr<AAExpression> ExpressionElement::Parse2(AgentActionExpressionParser& parser,
                                                        AAExpression* left) {
  return nullptr;
}

// The order of the tests is the rule here: whole names win over first characters. "-" is found in
// the table and becomes the negation, while "-5" is not and falls through to the last line as a
// word that later parses as a number.
std::unique_ptr<ExpressionElement> ExpressionElement::Create(const std::string& text) {
  // Has to come before the tests below, since front() may not be called on an empty string. The
  // '\0' marks a string that had no quotes.
  if (text.empty()) return std::make_unique<StringElement>(text, '\0');
  const auto named = Names().find(text);
  if (named != Names().end()) return named->second();
  const auto function = Functions().find(text);
  if (function != Functions().end()) return function->second();
  const char first = text.front();
  // These forms need something after their first character, and text[1] is read below. A lone "$",
  // quote or "(" skips the block and becomes a plain word.
  if (text.size() >= 2) {
    if (first == '$') {
      // The second character alone decides: "$1" is a match group, "$Name" an attribute. Both
      // elements keep the "$" in their text.
      if (IsDigit(text[1])) return std::make_unique<MatchElement>(text);
      return std::make_unique<AttributeElement>(text);
    }
    if (first == '"' || first == '\'') {
      // The quotes come off the text, but the kind of quote goes along separately, so the string
      // value still learns which one was used.
      return std::make_unique<StringElement>(Parser::TrimQuotes(text), first);
    }
    if (first == '(') return std::make_unique<ParentheticalElement>(Parser::TrimParens(text, true));
  }
  // For "^" and the backquote the first character is enough, even when it stands alone; the
  // element is made without the token text.
  if (first == '^') return std::make_unique<ExportTemplateElement>();
  if (first == '`') return std::make_unique<ShellElement>();
  if (first == '.') {
    const std::string name = text.substr(1);
    // A full stop before digits is a decimal fraction, not an operator: ".5" leaves "5", which is
    // a number, so the whole ".5" is kept as a word that parses to a number. ".size" leaves "size"
    // and becomes a dot element with that name.
    if (ExpressionToken::IsNumber(name)) return std::make_unique<MysteryElement>(text);
    return std::make_unique<DotElement>(name);
  }
  // Whatever is left is accepted as a word, which keeps the result from ever being null; whether
  // it is a number, a truth word or a match test is settled when it is parsed.
  return std::make_unique<MysteryElement>(text);
}
