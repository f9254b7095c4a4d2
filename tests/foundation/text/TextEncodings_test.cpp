// The encodings of text for URLs, identifiers and attribute values.
#include <gtest/gtest.h>

#include <string>

#include "foundation/text/TextEncodings.h"

// Each line-end character is encoded on its own, so "\r\n" gives two line-feed references: the
// return becomes &#10; as well. A zero byte and bytes from 0x80 pass through unchanged.
TEST(TextEncodingsTest, AttributeValuesEscapeMarkupQuotesAndLineEnds) {
  const struct {
    std::string text;
    std::string encoded;
  } cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"<a href=\"x\">it's & more</a>", "&lt;a href=&quot;x&quot;&gt;it&apos;s &amp; more&lt;/a&gt;"},
      {"\r\n", "&#10;&#10;"},
      {"&", "&amp;"},
      {"''x''", "&apos;&apos;x&apos;&apos;"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"caf\xC3\xA9\n", "caf\xC3\xA9&#10;"},
  };
  for (const auto& c : cases) EXPECT_EQ(AttributeEncoded(c.text), c.encoded) << c.text;
}
