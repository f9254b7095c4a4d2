/*
 * Exercises the static helpers of HTMLMarkup on bare strings, with no note or document behind
 * them. EntityFilter does the escaping under two switches, and WrittenAsItIs tells beforehand that
 * a text would pass through it unchanged whatever the switches. The remaining helpers encode a
 * single character everywhere or recognise an entity, and they follow simpler rules than the
 * filter.
 */
#include "export/html/HTMLMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct Case {
  std::string text;
  // Leaves a bare ampersand alone when set; quoteMarkup escapes angle brackets outside code
  // elements as well.
  bool keepAmpersands;
  bool quoteMarkup;
  std::string escaped;
};

TEST(HTMLMarkupTest, EntityFilterEscapesAmpersandsCharactersAndMarkupAsAsked) {
  // Inside a code element brackets are escaped even when markup is not quoted. The opening tag is
  // matched by its first letters and by case: codex counts, and with no closing tag escaping runs
  // to the end, while CODE does not count. Non-ASCII characters and 7F become hexadecimal
  // references, an invalid byte becomes fffd, and control character 01 passes unchanged.
  const std::vector<Case> cases = {
      {"a & b", false, false, "a &amp; b"},
      {"&amp; &#233; &x;", false, false, "&amp; &#233; &x;"},
      {"&;", false, false, "&;"},
      {"a&", false, false, "a&amp;"},
      {"&a-b;", false, false, "&amp;a-b;"},
      {"a & b", true, false, "a & b"},
      {"caf\xC3\xA9", false, false, "caf&#xe9;"},
      {"~\x7F", false, false, "~&#x7f;"},
      {"\xF0\x9F\x98\x80", false, false, "&#x1f600;"},
      {"bad \xFF byte", false, false, "bad &#xfffd; byte"},
      {"<b>x</b>", false, false, "<b>x</b>"},
      {"<b>x</b>", false, true, "&lt;b&gt;x&lt;/b&gt;"},
      {"<code>a<b></code><i>", false, false, "<code>a&lt;b&gt;</code><i>"},
      {"<code class=\"x\">1 > 0</code>", false, false, "<code class=\"x\">1 &gt; 0</code>"},
      {"<CODE>a<b></CODE>", false, false, "<CODE>a<b></CODE>"},
      {"<code></code><b>", false, false, "<code></code><b>"},
      {"<codex>a<b>", false, false, "<codex>a&lt;b&gt;"},
      {"ab <code>cd <i> ef</code> gh <i>", false, false,
       "ab <code>cd &lt;i&gt; ef</code> gh <i>"},
      {"x<code a>y>z</code>w>v", false, false, "x<code a>y&gt;z</code>w>v"},
      {"\t1\r\n2 \x01~", false, false, "\t1\r\n2 \x01~"},
      {"", false, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HTMLMarkup::EntityFilter(c.text, c.keepAmpersands, c.quoteMarkup), c.escaped)
        << c.text;
  }
}

TEST(HTMLMarkupTest, TextWrittenAsItIsIsWhatNoSwitchOfTheFilterChanges) {
  const struct {
    const char* text;
    bool asItIs;
  } cases[] = {
      {"", true},
      {"plain \"text\"; 1.25 ^title^\t\n", true},
      {"a & b", false},
      {"&amp;", false},
      {"<b>", false},
      {"1 > 0", false},
      {"caf\xC3\xA9", false},
      {"~\x7F", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HTMLMarkup::WrittenAsItIs(c.text), c.asItIs) << c.text;
    // A negative answer does not prove that the filter changes the text: an entity stays as it is,
    // and a tag changes only when markup is quoted. Just the positive answer is a promise, so it
    // is checked under all four settings.
    if (!c.asItIs) continue;
    for (const bool keep : {false, true}) {
      for (const bool quote : {false, true}) {
        EXPECT_EQ(HTMLMarkup::EntityFilter(c.text, keep, quote), c.text) << c.text;
      }
    }
  }
}

// Plain runs are scanned several bytes at a time: each character the filter
// changes is found wherever it falls in a longer text.
TEST(HTMLMarkupTest, CharactersTheFilterChangesAreFoundAtEveryOffset) {
  const struct {
    const char* character;
    const char* escaped;
  } cases[] = {
      {"<", "&lt;"},      {">", "&gt;"},          {"&", "&amp;"},
      {"\x7F", "&#x7f;"}, {"\xC3\xA9", "&#xe9;"}, {"\xE2\x82\xAC", "&#x20ac;"},
  };
  const std::string plain = "Twenty-five plain bytes.!";
  for (const auto& c : cases) {
    // The bound is inclusive so that the character also lands behind the last of the 25 plain
    // bytes.
    for (std::size_t at = 0; at <= plain.size(); ++at) {
      const std::string text = plain.substr(0, at) + c.character + " " + plain.substr(at);
      const std::string escaped = plain.substr(0, at) + c.escaped + " " + plain.substr(at);
      EXPECT_FALSE(HTMLMarkup::WrittenAsItIs(text)) << text;
      EXPECT_EQ(HTMLMarkup::EntityFilter(text, false, true), escaped) << text;
    }
  }
  EXPECT_TRUE(HTMLMarkup::WrittenAsItIs(plain + plain));
}

TEST(HTMLMarkupTest, QuotesAndAmpersandsAreEncodedEverywhere) {
  EXPECT_EQ(HTMLMarkup::EncodeQuotes("say \"hi\" it's"), "say &quot;hi&quot; it's");
  // Unlike EntityFilter, this does not spare existing entities, so applying it to filtered text
  // escapes a second time, as the next check shows.
  EXPECT_EQ(HTMLMarkup::EncodeAmpersands("&lt; & &amp;"), "&amp;lt; &amp; &amp;amp;");
  EXPECT_EQ(HTMLMarkup::EncodeAmpersands(HTMLMarkup::EntityFilter("<", false, true)), "&amp;lt;");
  EXPECT_EQ(HTMLMarkup::EncodeQuotes("\"\"x\""), "&quot;&quot;x&quot;");
  EXPECT_EQ(HTMLMarkup::EncodeQuotes(""), "");
  EXPECT_EQ(HTMLMarkup::EncodeAmpersands("&&"), "&amp;&amp;");
  EXPECT_EQ(HTMLMarkup::EncodeAmpersands("no ampersand"), "no ampersand");
}

TEST(HTMLMarkupTest, AnEntityIsLettersDigitsAndHashClosedBySemicolon) {
  // The argument begins after the ampersand, and whatever follows the first semicolon is ignored.
  // A lone semicolon passes too, which is why the filter leaves an ampersand and semicolon pair
  // alone.
  EXPECT_TRUE(HTMLMarkup::IsEntity("amp; rest"));
  EXPECT_TRUE(HTMLMarkup::IsEntity("#x41;"));
  EXPECT_TRUE(HTMLMarkup::IsEntity(";"));
  EXPECT_FALSE(HTMLMarkup::IsEntity("amp"));
  EXPECT_FALSE(HTMLMarkup::IsEntity(" amp;"));
  EXPECT_FALSE(HTMLMarkup::IsEntity(""));
}
}  // namespace
