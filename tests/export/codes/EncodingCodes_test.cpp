/*
 * Checks the codes that encode text for URLs, HTML, identifiers, quoted strings and OPML, and
 * those that change case or pick a word. Each evaluates its argument first, including nested
 * codes, and transforms the result, so the output depends on what the inner code has already
 * escaped.
 */
#include <gtest/gtest.h>

#include "export/TemplateWorld.h"

namespace {
class EncodingCodesTest : public testing::Test, public TemplateWorld {};

// Bytes are escaped one at a time with lower-case hex, so é gives %c3%a9. The same name through
// title arrives with entities already in it, and their ampersands, hashes and semicolons are
// escaped in turn.
TEST_F(EncodingCodesTest, URLEncodingKeepsASafeSetAndEscapesEveryOtherByte) {
  alpha.SetName("R&D caf\xC3\xA9");
  ExpectPages(&alpha, {
                          {"^urlencode(a b)^", "a%20b"},
                          {"^urlencode(a\tb)^", "a%09b"},
                          {"^urlencode(a,b)^", "a%2cb"},
                          {"^urlencode(\"abc\")^", "abc"},
                          {"^urlencode(  'x y'  )^", "x%20y"},
                          {"^urlencode(*+-./:?_@~)^", "*+-./:?_@%7e"},
                          {"^urlencode(^value($Name)^)^", "R%26D%20caf%c3%a9"},
                          {"^urlencode(^title^)^", "R%26amp%3bD%20caf%26%23xe9%3b"},
                          {"^urlencode()^", ""},
                      });
}

// The first pass turns markup into entities and the second encodes their ampersands, so a page
// displays the entity itself. An entity already in the text is left alone by the first pass and
// gains only one level.
TEST_F(EncodingCodesTest, EncodeQuotesMarkupTwiceOverWhileEntitiesAreUsed) {
  alpha.Set("Status", "a<b \"q\" &amp;");
  ExpectPages(&alpha, {
                          {"^encode(a<b)^", "a&amp;lt;b"},
                          {"^encode(^get(Status)^)^", "a&amp;lt;b &amp;quot;q&amp;quot; &amp;amp;"},
                          {"^encode(caf\xC3\xA9)^", "caf&amp;#xe9;"},
                      });
  ExportTemplate page(std::string("^encode(a<b)^"), &exporter, nullptr);
  page.UseEntities(false);
  std::ostringstream out;
  page.Export(out, &alpha, &alpha, nullptr);
  EXPECT_EQ(out.str(), "a<b");
}

// A run of characters unfit for an identifier becomes one underscore: both dashes in a--b
// together, and é with the blank after it. A leading digit gets an underscore in front.
TEST_F(EncodingCodesTest, IdentifiersQuotedStringsAndOPMLAttributes) {
  alpha.SetText("line one\nline \"two\" & <three> it's");
  ExpectPages(&alpha, {
                          {"^idencode(2 go)^", "_2_go"},
                          {"^idencode(-x)^", "_x"},
                          {"^idencode(a--b!)^", "a_b_"},
                          {"^idencode(9)^", "_9"},
                          {"^idencode(!)^", "_"},
                          {"^idencode(caf\xC3\xA9 au)^", "caf_au"},
                          {"^backslashencode(it's \"a\" \\x)^", "it\\'s \\\"a\\\" \\\\x"},
                          {"^opmlencode(^text(plain)^)^",
                           "line one&#10;line &quot;two&quot; &amp;amp; &lt;three&gt; it&apos;s"},
                      });
}

// Encoders and filters evaluate their argument aside before they append: each
// one nested in another, and each after another, starts from nothing.
TEST_F(EncodingCodesTest, NestedAndSuccessiveEncodersEachStartAfresh) {
  // Read from the inside out: "a b" becomes A B, then A_B, which urlencode leaves as it is.
  alpha.SetName("a b");
  ExpectPages(&alpha, {
                          {"^urlencode(^idencode(^uppercase(^value($Name)^)^)^)^", "A_B"},
                          {"^uppercase(^idencode(x y)^)^-^lowercase(^urlencode(A B)^)^", "X_Y-a%20b"},
                          {"^backslashencode(^opmlencode(a<b)^)^|^firstword(^title^ z)^", "a&lt;b|a"},
                          {"^encode(^urlencode()^)^.^lastword(^idencode(p q)^)^", ".p_q"},
                      });
}

// Only the part before the comma is used, and unlike in urlencode the quotes stay. uppercase keeps
// blanks and handles é, while capitalize joins runs of blanks, drops the trailing one and leaves é
// small.
TEST_F(EncodingCodesTest, WordFiltersTakeTheFirstArgumentItem) {
  alpha.SetName("\xC3\xA9t\xC3\xA9  sunny day ");
  ExpectPages(&alpha, {
                          {"^uppercase(a,b)^", "A"},
                          {"^uppercase(\"abc\")^", "\"ABC\""},
                          {"^uppercase(^value($Name)^)^", "\xC3\x89T\xC3\x89  SUNNY DAY "},
                          {"^lowercase(MiXeD)^", "mixed"},
                          {"^capitalize(two   words)^", "Two Words"},
                          {"^capitalize(^value($Name)^)^", "\xC3\xA9t\xC3\xA9 Sunny Day"},
                          {"^firstword(^value($Name)^)^", "\xC3\xA9t\xC3\xA9"},
                          {"^lastword(^value($Name)^)^", "day"},
                          {"^lastword()^", ""},
                          {"^if(^lastword( )^)^yes^else^no^endif^", "no"},
                          {"^if(^firstword(x)^)^yes^else^no^endif^", "yes"},
                      });
}
}  // namespace
