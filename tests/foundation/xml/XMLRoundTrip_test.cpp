// Writing a tree, reading it and writing it again gives the same bytes, and the
// values read are the values written.
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/xml/XMLReader.h"
#include "foundation/xml/XMLWriter.h"
#include "support/XMLTreeWriter.h"

namespace {
// Every ASCII character from 0x01 up, then non-ASCII text.
std::string AllCharacters() {
  std::string text;
  for (int c = 1; c < 0x80; ++c) text += char(c);
  // Two-, three- and four-byte UTF-8 sequences, and last a no-break space, which must not be
  // trimmed away as a blank.
  return text + "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 \xC2\xA0";
}

// What reading gives back: the control characters XML cannot carry are gone.
std::string Readable(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The cast matters where char is signed: 0xC3, the first byte of é, would be -61 there,
    // compare below 0x20 and be dropped.
    if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += c;
  }
  return out;
}

std::unique_ptr<XMLItem> SampleTree() {
  auto root = std::make_unique<XMLItem>("", "tovra", nullptr);
  root->Set("version", "2");
  auto* note = new XMLItem("", "note", root.get());
  note->Set("all", AllCharacters());
  // An XML parser turns a literal tab or line break in an attribute value into a space, so these
  // survive only when written as character references.
  note->Set("blanks", "  two  spaces\t\ttabs\r\n\rlines ");
  note->Set("empty", "");
  auto* text = new XMLItem("", "text", note);
  text->AddText(AllCharacters() + "\r\n\r\n  indented\n\ttabbed");
  auto* blanks = new XMLItem("", "blank", note);
  blanks->AddText(" \n\t ");
  new XMLItem("", "empty", root.get());
  return root;
}
}  // namespace

TEST(XMLRoundTripTest, WriteReadWriteGivesTheSameBytes) {
  auto tree = SampleTree();
  std::string first = WriteXMLTree(*tree);

  XMLReader reader;
  ASSERT_TRUE(reader.Parse(first)) << reader.ErrorMessage();
  std::string second = WriteXMLTree(*reader.Root());
  // The first output has already lost the control characters, so the strings can match although
  // the tree in memory held more.
  EXPECT_EQ(second, first);

  std::istringstream stream(second);
  // The same reader parses again, now from a stream, so nothing of its first tree may linger in
  // Root().
  ASSERT_TRUE(reader.Parse(stream)) << reader.ErrorMessage();
  EXPECT_EQ(WriteXMLTree(*reader.Root()), first);
}

TEST(XMLRoundTripTest, ValuesReadBackAsWritten) {
  auto tree = SampleTree();
  XMLReader reader;
  ASSERT_TRUE(reader.Parse(WriteXMLTree(*tree))) << reader.ErrorMessage();
  const XMLItem* note = reader.Root()->First("note");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(reader.Root()->Get("version"), "2");
  EXPECT_EQ(note->Get("all"), Readable(AllCharacters()));
  EXPECT_EQ(note->Get("blanks"), "  two  spaces\t\ttabs\r\n\rlines ");
  // Has is asked because an empty value alone would not show that the attribute was written.
  EXPECT_TRUE(note->Has("empty"));
  EXPECT_EQ(note->First("text")->Text(),
            Readable(AllCharacters()) + "\r\n\r\n  indented\n\ttabbed");
  EXPECT_EQ(note->First("blank")->Text(), " \n\t ");
  EXPECT_TRUE(reader.Root()->First("empty")->Text().empty());
}
