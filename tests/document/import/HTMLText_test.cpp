// The plain text of the HTML that mind maps keep for titles: each character
// reference decoded once, named ones by every name HTML defines.
#include "document/import/HTMLText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HTMLTextTest, CharacterReferencesAreDecodedOnceByEveryNameHTMLDefines) {
  const struct {
    const char* html;
    std::string plain;
  } cases[] = {
      // A reference written out literally stays what it says.
      {"&amp;#60; is less-than", "&#60; is less-than"},
      {"&amp;amp;", "&amp;"},
      {"&amp;eacute;", "&eacute;"},
      {"Caf&eacute; &mdash; &hellip;", "Caf\u00E9 \u2014 \u2026"},
      {"&Omega;&NotEqualTilde;&bne;", "\u03A9\u2242\u0338=\u20E5"},
      {"&lt;b&gt; &quot;q&quot; &apos;", "<b> \"q\" '"},
      {"a&nbsp;b", "a\u00A0b"},
      {"&#60;&#x3C;&#X3c;", "<<<"},
      {"&#233;t&#xE9", "\u00E9t\u00E9"},
      // Older names read without their semicolon, the longest that is one.
      {"&eacutex &notit;", "\u00E9x \u00ACit;"},
      {"&copy2026", "\u00A92026"},
      // What no reference names stays as written.
      {"&bogus; & &; &#; &#xZZ; AT&T", "&bogus; & &; &#; &#xZZ; AT&T"},
      {"&mdash", "&mdash"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HTMLText::Plain(c.html, '\n'), c.plain) << c.html;
  }
}

}  // namespace
