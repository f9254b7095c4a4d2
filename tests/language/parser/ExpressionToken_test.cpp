// Tokens and the name table: what a token's text says about it, and which
// element each text names.
#include "language/parser/ExpressionToken.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "language/functions/AADescendedFrom.h"
#include "language/functions/AAShellValue.h"
#include "language/functions/AATemplateValue.h"
#include "language/functions/AAWord.h"
#include "language/functions/BinaryFunction.h"
#include "language/operators/DotElement.h"
#include "language/parser/ExpressionElement.h"
#include "language/functions/UnaryFunction.h"
#include "language/parser/ValueElements.h"

namespace {
// A number needs at least one digit, at most one dot and at most one leading "-"; a plus sign or
// an exponent disqualifies it. Blanks are tolerated, as in "1 000" and "# a". After "#" the digits
// are hexadecimal, so "#g" fails.
TEST(ExpressionTokenTest, Numbers) {
  for (const char* text : {"1", "-1", "3.5", ".5", "5.", "-.5", "1 000", "#ff", "#FF", "# a"}) {
    EXPECT_TRUE(ExpressionToken(text).IsNumber()) << text;
  }
  for (const char* text : {"", "-", ".", "1.2.3", "1e5", "+1", "#", "#g", "12px", "--1"}) {
    EXPECT_FALSE(ExpressionToken(text).IsNumber()) << text;
  }
  // Here the "#" is optional, but digits are not. "0x1" fails because "x" is no hexadecimal digit.
  EXPECT_TRUE(ExpressionToken("ff").IsHexNumber());
  EXPECT_TRUE(ExpressionToken("#0a").IsHexNumber());
  EXPECT_FALSE(ExpressionToken("#").IsHexNumber());
  EXPECT_FALSE(ExpressionToken("0x1").IsHexNumber());
}

// IsOperator goes by the first character, which is why "-x" counts. A dot is not among the
// operators and has its own question, IsDotOperator. The Boolean words are case-sensitive.
TEST(ExpressionTokenTest, WordsAndOperators) {
  EXPECT_TRUE(ExpressionToken("true").IsBoolean());
  EXPECT_TRUE(ExpressionToken("false").IsBoolean());
  EXPECT_FALSE(ExpressionToken("True").IsBoolean());
  for (const char* text : {"+", "-x", "*", "/", "|", "&", "~", "!", "`", ",", "<", ">", "="}) {
    EXPECT_TRUE(ExpressionToken(text).IsOperator()) << text;
  }
  for (const char* text : {"", "a", "^", ".", "$", "("}) {
    EXPECT_FALSE(ExpressionToken(text).IsOperator()) << text;
  }
  EXPECT_TRUE(ExpressionToken(".size").IsDotOperator());
  EXPECT_TRUE(ExpressionToken("$A").StartsWith('$'));
  // An empty token has no first character to compare, so the answer is false for it.
  EXPECT_FALSE(ExpressionToken().StartsWith('$'));
  EXPECT_TRUE(ExpressionToken().empty());
}

TEST(ExpressionTokenTest, CopiesAndJoinsKeepTheirElements) {
  ExpressionToken token("+");
  EXPECT_TRUE(token.IsBinaryOperator());
  // Assignment has to replace the element along with the text; otherwise the token would read "$A"
  // and still behave as an addition.
  token = ExpressionToken("$A");
  EXPECT_EQ(token.AsString(), "$A");
  EXPECT_EQ(typeid(token.Element()), typeid(AttributeElement));
  const ExpressionToken copy(token);
  EXPECT_EQ(typeid(copy.Element()), typeid(AttributeElement));
  // A joined token does not inherit the element of either part. "+5" is neither the addition
  // operator nor a number, so it gets the MysteryElement and both ways of parsing it give null.
  const ExpressionToken joined = ExpressionToken("+") + ExpressionToken("5");
  EXPECT_EQ(joined.AsString(), "+5");
  EXPECT_EQ(typeid(joined.Element()), typeid(MysteryElement));
  EXPECT_EQ(joined.Parse(nullptr), nullptr);
  EXPECT_EQ(joined.Parse2(nullptr, nullptr), nullptr);
}

// The text's shape decides where no fixed name matches. After "$", digits make a match and a
// letter an attribute, while "$" alone is neither. Quotes and parentheses must be closed to count.
// ".5" does not become a DotElement although it starts with a dot. Numbers and unknown words share
// the MysteryElement, so the element alone cannot tell them apart. "=" and "==" are one operator,
// as are "!" and "~".
TEST(ExpressionNameTable, NamesTheElementOfEachText) {
  const struct {
    const char* text;
    // Type information cannot be copied, so each row refers to it; the object lives until the
    // program ends.
    const std::type_info& element;
  } cases[] = {
      {"", typeid(StringElement)},
      {"!", typeid(NotFunction)},
      {"~", typeid(NotFunction)},
      {"-", typeid(NegateFunction)},
      {",", typeid(CommaFunction)},
      {"+", typeid(AdditionOperator)},
      {"*", typeid(MultiplicationOperator)},
      {"/", typeid(DivisionOperator)},
      {"|", typeid(OrOperator)},
      {"&", typeid(AndOperator)},
      {"<", typeid(LessOperator)},
      {"<=", typeid(LessEqualOperator)},
      {">", typeid(GreaterOperator)},
      {">=", typeid(GreaterEqualOperator)},
      {"=", typeid(EqualOperator)},
      {"==", typeid(EqualOperator)},
      {"!=", typeid(NotEqualOperator)},
      {"$", typeid(MysteryElement)},
      {"$A", typeid(AttributeElement)},
      {"$Name", typeid(AttributeElement)},
      {"$0", typeid(MatchElement)},
      {"$12", typeid(MatchElement)},
      {"'x'", typeid(StringElement)},
      {"\"\"", typeid(StringElement)},
      {"\"", typeid(MysteryElement)},
      {"(a)", typeid(ParentheticalElement)},
      {"(", typeid(MysteryElement)},
      {".size", typeid(DotElement)},
      {".5", typeid(MysteryElement)},
      {".", typeid(DotElement)},
      {"plain", typeid(MysteryElement)},
      {"word", typeid(WordFunction)},
      {"#inside", typeid(InsideFunction)},
      {"^", typeid(ExportTemplateElement)},
      {"`", typeid(ShellElement)},
      {"12", typeid(MysteryElement)},
      {"#linkTo", typeid(MysteryElement)},
      {"Size", typeid(MysteryElement)},
  };
  for (const auto& c : cases) {
    const auto element = ExpressionElement::Create(c.text);
    // The pointer is dereferenced so that typeid reports the element's actual class and not the
    // declared one.
    EXPECT_EQ(typeid(*element), c.element) << c.text;
  }
}

// The two answers are independent. "-" and ".size" give true to both, since each can be parsed by
// itself and can also join two operands, while "+", "," and "<=" are only binary.
TEST(ExpressionNameTable, ElementsSayWhatTheyCanDo) {
  const struct {
    const char* text;
    bool canBeParsed;
    bool binary;
  } cases[] = {
      {"!", true, false},   {"-", true, true},     {"+", false, true},  {",", false, true},
      {"<=", false, true},  {".size", true, true}, {"$A", true, false}, {"$1", true, false},
      {"'x'", true, false}, {"(x)", true, false},  {"x", true, false},  {"", true, false},
  };
  for (const auto& c : cases) {
    const auto element = ExpressionElement::Create(c.text);
    EXPECT_EQ(element->CanBeParsed(), c.canBeParsed) << c.text;
    EXPECT_EQ(element->IsBinaryOperator(), c.binary) << c.text;
    // A class that inherits Clone from another element without overriding it would turn into that
    // element here, and the type comparison catches this.
    const auto clone = element->Clone();
    EXPECT_EQ(typeid(*clone), typeid(*element)) << c.text;
  }
}
}  // namespace
