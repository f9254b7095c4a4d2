/*
 * Checks the exact bytes XMLWriter produces, comparing strings without parsing them back. One
 * table of escape cases drives two tests: the first tries the cases alone through the static
 * functions and the stream methods, the second slides them along a longer text. The later tests
 * write to a string stream in document order, opening an element, putting its attributes, then
 * ending or closing the tag.
 */
#include "foundation/xml/XMLWriter.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

namespace {
// Content and attribute differ for tab and line feed: "a\tb" keeps its tab as content but becomes
// "a&#9;b" as an attribute value. A carriage return is a reference in both.
struct EscapeCase {
  std::string text;
  std::string content;    // ToXML
  std::string attribute;  // the value as Put writes it
};

// Every case: as element content and as an attribute value.
const EscapeCase kEscapes[] = {
    {"", "", ""},
    {"1", "1", "1"},
    {"plain text", "plain text", "plain text"},
    {"a & b", "a &amp; b", "a &amp; b"},
    {"<tag>", "&lt;tag&gt;", "&lt;tag&gt;"},
    {"\"q\" 'a'", "&quot;q&quot; &apos;a&apos;", "&quot;q&quot; &apos;a&apos;"},
    {"&amp;", "&amp;amp;", "&amp;amp;"},
    {"a\tb", "a\tb", "a&#9;b"},
    {"a\nb", "a\nb", "a&#10;b"},
    {"a\r\nb", "a&#13;\nb", "a&#13;&#10;b"},
    {std::string("a\0b", 3), "ab", "ab"},
    {"\x01\x08\x0B\x0C\x1B\x1F|", "|", "|"},
    {"\x7F", "\x7F", "\x7F"},
    {"caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80",
     "caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80"},
    // Bytes that are not UTF-8 XML characters become U+FFFD.
    {"caf\xE9!", "caf\xEF\xBF\xBD!", "caf\xEF\xBF\xBD!"},
    {"\xC3", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
    {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"\xEF\xBF\xBE\xEF\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"\xC3\xA9<\xFF", "\xC3\xA9&lt;\xEF\xBF\xBD", "\xC3\xA9&lt;\xEF\xBF\xBD"},
};
}  // namespace

TEST(XMLWriterTest, EscapesContentAndAttributeValues) {
  for (const auto& c : kEscapes) {
    EXPECT_EQ(XMLWriter::ToXML(c.text), c.content) << c.text;
    XMLWriter writer;
    std::ostringstream out;
    writer.Put(out, "v", c.text);
    // Put ends with a space after the closing quote, so attributes can follow one another without
    // a separator.
    EXPECT_EQ(out.str(), "v=\"" + c.attribute + "\" ") << c.text;
    EXPECT_EQ(XMLWriter::AttributeText("v", c.text), out.str()) << c.text;
    std::ostringstream content;
    writer.PutText(content, c.text);
    EXPECT_EQ(content.str(), c.content) << c.text;
  }
}

// Escaping looks at many bytes at once: each case escapes the same wherever
// it falls among plain bytes, before, across and after a block's edge.
TEST(XMLWriterTest, EscapesTheSameAtEveryOffsetInALongText) {
  for (const auto& c : kEscapes) {
    // Lead and tail always add up to 33 plain bytes, so only the position changes: the ampersand
    // of "a & b" moves from index 2 to index 35.
    for (std::size_t before = 0; before < 34; ++before) {
      const std::string lead(before, 'x');
      const std::string tail(33 - before, 'y');
      EXPECT_EQ(XMLWriter::ToXML(lead + c.text + tail), lead + c.content + tail)
          << c.text << " after " << before;
      // The case also ends the text. A lone 0xC3 is thus tried before a 'y', which must not be
      // swallowed, and with nothing after it.
      EXPECT_EQ(XMLWriter::AttributeText("v", lead + c.text + tail + c.text),
                "v=\"" + lead + c.attribute + tail + c.attribute + "\" ")
          << c.text << " after " << before;
    }
  }
}

TEST(XMLWriterTest, KeepQuotesLeavesOnlyTheDoubleQuote) {
  EXPECT_EQ(XMLWriter::ToXML("\"q\" 'a'", true), "\"q\" &apos;a&apos;");
  EXPECT_EQ(XMLWriter::ToXML("\"", true), "\"");
  EXPECT_EQ(XMLWriter::ToXML("<\">", true), "&lt;\"&gt;");
}

TEST(XMLWriterTest, WritesTheLayout) {
  XMLWriter writer;
  std::ostringstream out;
  writer.XMLHeader(out);
  writer.Open(out, "tovra");
  writer.Put(out, "version", "2");
  writer.EndTag(out);
  writer.Open(out, "item");
  writer.Put(out, "name", "a<b");
  writer.Put(out, "count", 3L);
  writer.Close(out);
  writer.Open(out, "text");
  // With true no line break follows the ">", since it would become part of the element's text.
  writer.EndTag(out, true);
  out << XMLWriter::ToXML("x & y");
  writer.Close(out, "text");
  writer.Open(out, "n");
  writer.Put(out, "neg", -12L);
  // The expected digits are 2^64 - 1, so they hold where unsigned long has 64 bits.
  writer.PutUnsigned(out, "max", ULONG_MAX);
  writer.PutBoolean(out, "yes", true);
  writer.PutBoolean(out, "no", false);
  writer.Close(out);
  writer.Close(out, "tovra");
  EXPECT_EQ(out.str(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
            "<tovra version=\"2\" >\n"
            "<item name=\"a&lt;b\" count=\"3\"  />\n"
            "<text >x &amp; y</text>\n"
            "<n neg=\"-12\" max=\"18446744073709551615\" yes=\"1\" no=\"0\"  />\n"
            "</tovra>\n");
}

TEST(XMLWriterTest, WritesRectanglesAndColoursInTheirTextForms) {
  XMLWriter writer;
  std::ostringstream out;
  writer.Put(out, "frame", SRect(-10, 20, 70000, 40));
  // Channels keep their high byte and are not rounded: 0x40FF gives 40, not 41.
  writer.Put(out, "color", RGBColor{0xFFFF, 0x8000, 0x40FF});
  EXPECT_EQ(out.str(), "frame=\"Rect[ -10 20 70000 40]\" color=\"#ff8040\" ");
}

TEST(XMLWriterTest, ToUnicodeReadsMacRoman) {
  EXPECT_EQ(XMLWriter::ToUnicode("caf\x8E \xA5"), "caf\xC3\xA9 \xE2\x80\xA2");
  EXPECT_EQ(XMLWriter::ToUnicode("plain"), "plain");
}
