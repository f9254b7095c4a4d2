/*
 * Checks how template text is split into literal runs and caret codes, and how conditional clauses
 * are paired. Most tests export short templates for the note alpha and compare the whole page, so
 * parsing is judged by what gets written. The last ones go a level lower, to the tree made from a
 * stream and to a single literal reading its own run.
 */
#include "export/templates/ExportElementParser.h"

#include <gtest/gtest.h>

#include <sstream>

#include "export/templates/ExportElement.h"
#include "export/templates/LiteralElement.h"
#include "export/TemplateWorld.h"

namespace {
class ExportElementParserTest : public testing::Test, public TemplateWorld {};

TEST_F(ExportElementParserTest, CaretsOpenCodesDoubleCaretsAndCaretBlankAreLiteral) {
  // A caret before a blank is dropped together with that blank, so "a ^ b" keeps only the blank
  // before the caret. A caret that closes one code is not paired with the caret opening the next,
  // which is why "^title^^title^" gives two titles and no literal caret.
  ExpectPages(&alpha, {
                          {"^^title^^", "^title^"},
                          {"a ^ b", "a b"},
                          {"a ^\tb", "a b"},
                          {"^TITLE^ and ^Title^", "Alpha and Alpha"},
                          {"^title^^title^", "AlphaAlpha"},
                          {"[^title ^title^]", "[Alpha Alpha]"},
                          {"^title", "Alpha"},
                          {"a^", "a^"},
                          {"x^^", "x^"},
                          {"^ title^", "title^"},
                          {"", ""},
                      });
}

TEST_F(ExportElementParserTest, CodesOutsideTheTableAreWrittenBackAsLiteralText) {
  // An unknown name that starts with a letter comes back in lower case with a blank after its
  // caret. Other starts, such as "_", "(" or a digit, come back without that blank. The closing
  // caret is used up in both.
  ExpectPages(&alpha, {
                          {"^Foo^", "^ foo"},
                          {"^Foo(x)^!", "^ foo(x)!"},
                          {"^_x^", "^_x"},
                          {"^(x)^", "^(x)"},
                          {"^*", "^*"},
                          {"^9lives^", "^9lives"},
                      });
}

TEST_F(ExportElementParserTest, ArgumentTextsNestQuoteAndEscapeParentheses) {
  // Quotes hide parentheses, yet the lone apostrophe in "it's" must not swallow the closing one.
  // Inside quotes a backslash and "t" become a tab, while the backslash before an escaped
  // parenthesis stays. A closing caret has to follow the parenthesis directly: after a blank it is
  // literal or opens another code.
  ExpectPages(&alpha, {
                          {"^comment(a(b)c)^", "<!-- a(b)c -->"},
                          {"^comment(\"(\")^", "<!-- \"(\" -->"},
                          {"^comment(it's)^", "<!-- it's -->"},
                          {"^comment('a)b')^", "<!-- 'a)b' -->"},
                          {"^comment(a\\)b)^", "<!-- a\\)b -->"},
                          {"^comment(x) ^", "<!-- x --> ^"},
                          {"^comment(x) ^title^", "<!-- x --> Alpha"},
                          {"^comment(x)^^title^", "<!-- x -->Alpha"},
                          {"^comment(\"a\\tb\")^", "<!-- \"a\tb\" -->"},
                      });
}

TEST_F(ExportElementParserTest, AnUnclosedArgumentEndsTheTemplateWithAnEmptyArgument) {
  // The rest of the template is lost with the argument: "^title(Beta^ rest" gives Alpha, because
  // the empty argument names no other note.
  ExpectPages(&alpha, {
                          {"a^comment(x and more", "a<!--  -->"},
                          {"^title(Beta^ rest", "Alpha"},
                      });
}

TEST_F(ExportElementParserTest, IfClausesPairWithTheInnermostIf) {
  // A second else switches back, so a true condition writes A, skips B and writes C. A condition
  // that is absent or empty is false, and an else or endif without an if writes nothing itself.
  ExpectPages(&alpha, {
                          {"^if(Done)^A^else^B^endif^.", "A."},
                          {"^if(1>2)^A^else^B^endif^.", "B."},
                          {"^if(any words)^A^else^B^endif^.", "A."},
                          {"^if(x)^A^else^B^else^C^endif^", "AC"},
                          {"^if^A^else^B^endif^", "B"},
                          {"^if()^A^else^B^endif^", "B"},
                          {"^if(Done)^[^if(1>2)^1^else^2^endif^]^else^no^endif^", "[2]"},
                          {"^if(Done)^open to the end", "open to the end"},
                          {"^else^x^endif^", "x"},
                          {"^if( ^title^)^yes^endif^", "yes"},
                      });
}

TEST_F(ExportElementParserTest, CodesNestedTooDeeplyAreReadAsLiteralText) {
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "^if(x)^";
  const std::string page = Export(deep + "core", &alpha);
  // The ten characters are one code read as text, without its closing caret, and "core". A page
  // shorter than that would make substr throw.
  EXPECT_EQ(page.substr(page.size() - 10), "^if(x)core");
  std::string condition = "x";
  // This nests the codes inside arguments instead of clauses. Just the absence of an exception is
  // required, not a particular page.
  for (int i = 0; i < 5000; ++i) condition = "^if(" + condition + ")^";
  EXPECT_NO_THROW(Export(condition, &alpha));
}

TEST_F(ExportElementParserTest, AnEmptyStreamGivesOneEmptyLiteralAndAFailedStreamNothing) {
  std::istringstream empty("");
  const auto tree = ExportElement::FromStream(empty);
  ASSERT_EQ(tree->GetChildren().size(), 1u);
  EXPECT_EQ(tree->GetChildren().front()->Type(), ExportElement::kLiteral);
  std::istringstream failed("text");
  // The stream still holds text, but its failed state alone decides that no tree is made.
  failed.setstate(std::ios::failbit);
  EXPECT_EQ(ExportElement::FromStream(failed), nullptr);
}

TEST_F(ExportElementParserTest, LiteralRunsStopAtASingleCaret) {
  std::istringstream in("a^^b^c");
  LiteralElement literal(in);
  EXPECT_EQ(literal.Text(), "a^b");
  // The single caret must stay unread, since the parser needs it to recognise the code that
  // follows.
  EXPECT_EQ(in.get(), '^');
}
}  // namespace
