/*
 * Checks XMLReader, which feeds a string, stream or file to expat and builds a tree of XMLItem
 * from what it reports. A parse ends either with a tree and a call of Finish, or with no tree and
 * a message that gives the line. Subclasses in the tests override the hooks for opening, closing
 * and taking elements and record the calls in a string, so that their order can be compared. Many
 * tests use one reader several times, since each parse has to start afresh whatever the one before
 * it left.
 */
#include "foundation/xml/XMLReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/xml/NestedXML.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"

namespace {
// A file's parse failure names the file after the line.
std::string Failed(const std::string& said, int line, const std::string& file = "") {
  return std::string(
             "Lorrimond was unable to parse this file. It may be damaged, or you may need a "
             "newer version of Lorrimond.  The XML parser said: ") +
         said + " (line " + std::to_string(line) + (file.empty() ? "" : " of \u201C" + file + "\u201D") + ")";
}

}  // namespace

TEST(XMLReaderTest, BuildsTheTreeOfElements) {
  XMLReader reader;
  ASSERT_TRUE(
      reader.Parse(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                               "<tovra version=\"2\"><note id=\"1\"><note "
                               "id=\"2\"/></note><link/><note id=\"3\"/></tovra>")));
  EXPECT_TRUE(reader.ErrorMessage().empty());
  XMLItem* root = reader.Root();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->IsRoot());
  EXPECT_TRUE(root->Is("tovra"));
  EXPECT_EQ(root->Get("version"), "2");
  // ElementCount includes the root, while Descendants does not: five elements, four of them below
  // the root.
  EXPECT_EQ(reader.ElementCount(), 5u);
  EXPECT_EQ(root->Descendants(), 4u);
  ASSERT_EQ(root->Children().size(), 3u);

  XMLItem* first = root->First("note");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, root->Son());
  EXPECT_EQ(first->Parent(), root);
  EXPECT_EQ(first->ElderBrother(), nullptr);
  EXPECT_EQ(first->Son()->Get("id"), "2");
  EXPECT_EQ(first->Son()->Parent(), first);
  // Next looks among the following brothers only, so it passes over the link and never meets the
  // note with id 2, which is inside the first.
  XMLItem* third = first->Next("note");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->Get("id"), "3");
  EXPECT_EQ(third, root->LastChild());
  EXPECT_EQ(third->Next("note"), nullptr);
  EXPECT_EQ(third->Brother(), nullptr);
  EXPECT_TRUE(third->ElderBrother()->Is("link"));
  EXPECT_EQ(third->ElderBrother()->ElderBrother(), first);
  EXPECT_EQ(first->Brother()->Brother(), third);
  EXPECT_EQ(root->First("missing"), nullptr);
  EXPECT_EQ(third->Son(), nullptr);
  EXPECT_EQ(third->LastChild(), nullptr);
}

TEST(XMLReaderTest, AttributesAreUnescapedAndNormalized) {
  XMLReader reader;
  ASSERT_TRUE(reader.Parse(
      std::string("<a plain='x' amp=\"&amp;&lt;&gt;&quot;&apos;\" refs=\"&#9;&#10;&#13;&#x41;\" "
                  "spaces=\"a\tb\nc\" utf8=\"caf\xC3\xA9\" empty=\"\"/>")));
  // The reader still owns the tree, so this reference is good only until it parses again or goes
  // away.
  const XMLItem& a = *reader.Root();
  EXPECT_EQ(a.Get("plain"), "x");
  EXPECT_EQ(a.Get("amp"), "&<>\"'");
  // White space written as character references survives as it is, unlike the literal tab and line
  // feed in "spaces".
  EXPECT_EQ(a.Get("refs"), "\t\n\rA");
  EXPECT_EQ(a.Get("spaces"), "a b c");  // literal white space reads as spaces
  EXPECT_EQ(a.Get("utf8"), "caf\xC3\xA9");
  // Get answers with an empty string both for an empty attribute and for a missing one; only Has
  // tells them apart.
  EXPECT_TRUE(a.Has("empty"));
  EXPECT_EQ(a.Get("empty"), "");
  EXPECT_FALSE(a.Has("missing"));
  EXPECT_EQ(a.Get("missing"), "");
  std::string names;
  // Attributes come out in name order, not in the order of the document.
  for (const auto& [name, value] : a.Attributes()) names += name + ",";
  EXPECT_EQ(names, "amp,empty,plain,refs,spaces,utf8,");
}

TEST(XMLReaderTest, TextPiecesJoinInDocumentOrder) {
  XMLReader reader;
  ASSERT_TRUE(reader.Parse(
      std::string("<a>one<b>inner</b>two<![CDATA[<three> & ]]>&amp;four<c/>five</a>")));
  // An item's text joins the pieces around its children, whether plain, CDATA or entity, and
  // leaves out the children's own text.
  EXPECT_EQ(reader.Root()->Text(),
            "one"
            "two"
            "<three> & "
            "&four"
            "five");
  EXPECT_EQ(reader.Root()->First("b")->Text(), "inner");
  EXPECT_EQ(reader.Root()->First("c")->Text(), "");
}

// Mixed content (HTML kept in a document) must read back in order, so each
// element knows where among its parent's text it stood, on either thread.
TEST(XMLReaderTest, EachElementKnowsWhereInItsParentsTextItStood) {
  for (const bool relayed : {false, true}) {
    SCOPED_TRACE(relayed ? "relayed" : "one thread");
    XMLReader reader;
    // A limit of 0 sends even this short input through the worker thread.
    if (relayed) reader.RelayFrom(0, 64);
    ASSERT_TRUE(reader.Parse(std::string("<p>one <b>two</b> three <i>four</i><u/> five</p>")));
    const XMLItem* root = reader.Root();
    EXPECT_EQ(root->Text(), "one  three  five");
    // "one " is 4 bytes long, and " three " adds 7 to make 11. The text inside the elements does
    // not count, so the empty "u" right after "i" has the same offset.
    EXPECT_EQ(root->First("b")->TextOffset(), 4u);
    EXPECT_EQ(root->First("i")->TextOffset(), 11u);
    EXPECT_EQ(root->First("u")->TextOffset(), 11u);
  }
}

TEST(XMLReaderTest, EntitiesAndNonASCIITextStayUTF8) {
  // Character references turn into UTF-8 of one to four bytes. Literal line ends are normalized to
  // a line feed, as XML requires, but a carriage return written as a reference is kept.
  struct Case {
    std::string content;
    std::string text;
  };
  const Case cases[] = {
      {"&lt;&gt;&amp;&quot;&apos;", "<>&\"'"},
      {"&#233;", "\xC3\xA9"},
      {"&#xE9;", "\xC3\xA9"},
      {"&#128512;", "\xF0\x9F\x98\x80"},
      {"&#8364;", "\xE2\x82\xAC"},
      {"caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80",
       "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"},
      {"a\r\nb\rc", "a\nb\nc"},
      {"&#13;", "\r"},
  };
  for (const auto& c : cases) {
    XMLReader reader;
    ASSERT_TRUE(reader.Parse("<t>" + c.content + "</t>")) << c.content;
    EXPECT_EQ(reader.Root()->Text(), c.text) << c.content;
  }
}

TEST(XMLReaderTest, DeclaredEntitiesExpandAndLatin1IsConverted) {
  XMLReader reader;
  // The escaped ampersand inside the entity's value has to come out as a plain one, in text and in
  // attributes alike.
  ASSERT_TRUE(reader.Parse(std::string(
      "<!DOCTYPE a [<!ENTITY who \"world &amp; more\">]><a greet=\"&who;\">hello &who;</a>")));
  EXPECT_EQ(reader.Root()->Text(), "hello world & more");
  EXPECT_EQ(reader.Root()->Get("greet"), "world & more");

  // The single byte E9 of Latin-1 becomes the two bytes C3 A9 in UTF-8.
  ASSERT_TRUE(
      reader.Parse(std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xE9</a>")));
  EXPECT_EQ(reader.Root()->Text(), "caf\xC3\xA9");
}

TEST(XMLReaderTest, ExternalEntitiesAreNeverLoaded) {
  XMLReader reader;
  // A reference to an external entity is no error; it just leaves nothing between the brackets.
  ASSERT_TRUE(reader.Parse(std::string(
      "<!DOCTYPE a [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]><a>[&secret;]</a>")));
  EXPECT_EQ(reader.Root()->Text(), "[]");
}

TEST(XMLReaderTest, NamespacesAreSplitFromLocalNames) {
  XMLReader reader;
  // The namespace and the local name are joined by a star. An element keeps only the local part as
  // its kind, so "urn:a*b*c" has to be split at the last star to give "c". An attribute in a
  // namespace keeps the whole name, so "urn:x*k" and "k" stay two attributes.
  ASSERT_TRUE(reader.Parse(
      std::string("<r xmlns:x=\"urn:x\" xmlns:s=\"urn:a*b\"><x:a x:k=\"1\" k=\"2\"/><s:c/></r>")));
  XMLItem* a = reader.Root()->First("a");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->Is("a"));
  EXPECT_EQ(a->Get("urn:x*k"), "1");
  EXPECT_EQ(a->Get("k"), "2");
  // A namespace name holding the separator still leaves the right local name.
  ASSERT_NE(reader.Root()->First("c"), nullptr);
  // Namespace declarations are not attributes.
  EXPECT_FALSE(reader.Root()->Has("xmlns:x"));
}

TEST(XMLReaderTest, EveryFailureGivesTheMessageAndNoTree) {
  struct Case {
    const char* name;
    std::string input;
    std::string message;
  };
  const Case cases[] = {
      {"empty input", "", Failed("no element found", 1)},
      {"only blanks", "  \n ", Failed("no element found", 2)},
      {"truncated element", "<a>\n<b>text</b>\n", Failed("no element found", 3)},
      {"truncated tag", "<a>\n<b x=\"1", Failed("unclosed token", 2)},
      {"mismatched tag", "<a>\n<b></a>", Failed("mismatched tag", 2)},
      {"junk after root", "<a/>\n<b/>", Failed("junk after document element", 2)},
      {"bad UTF-8", "<a>caf\xE9</a>", Failed("not well-formed (invalid token)", 1)},
      {"control character", "<a>\x01</a>", Failed("not well-formed (invalid token)", 1)},
      {"bad character reference", "<a>&#1;</a>",
       Failed("reference to invalid character number", 1)},
      {"undefined entity", "<a>&nbsp;</a>", Failed("undefined entity", 1)},
      {"unknown encoding", "<?xml version=\"1.0\" encoding=\"klingon\"?><a/>",
       Failed("unknown encoding", 1)},
      {"wrong encoding", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>",
       Failed("encoding specified in XML declaration is incorrect", 1)},
      {"duplicate attribute", "<a x=\"1\" x=\"2\"/>", Failed("duplicate attribute", 1)},
      {"unbound prefix", "<p:a/>", Failed("unbound prefix", 1)},
  };
  for (const auto& c : cases) {
    XMLReader reader;
    EXPECT_FALSE(reader.Parse(c.input)) << c.name;
    EXPECT_EQ(reader.Root(), nullptr) << c.name;
    EXPECT_EQ(reader.ErrorMessage(), c.message) << c.name;
    // A failed string is left to the caller to report, while the stream below, with the same
    // message, asks for a warning. Using one reader for both shows that the flag belongs to the
    // latest parse.
    EXPECT_FALSE(reader.ErrorNeedsWarning()) << c.name;

    std::istringstream stream(c.input);
    EXPECT_FALSE(reader.Parse(stream)) << c.name;
    EXPECT_EQ(reader.Root(), nullptr) << c.name;
    EXPECT_EQ(reader.ErrorMessage(), c.message) << c.name;
    EXPECT_TRUE(reader.ErrorNeedsWarning()) << c.name;
  }
}

namespace {
// Items whose multi-byte characters and tags fall across the 32 KB block boundaries.
std::string BlockSpanningDocument() {
  std::string document = "<list>\n";
  // Items are added until the text is over five blocks long. Each holds characters of two, three
  // and four bytes and takes about 32 bytes in all, which makes some five thousand items.
  for (int i = 0; document.size() < 5 * XMLReader::kBlockSize; ++i) {
    document +=
        "<item n=\"" + std::to_string(i) + "\">\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80</item>\n";
  }
  return document + "</list>\n";
}
}  // namespace

TEST(XMLReaderTest, StreamsAreReadInBlocksAcrossBoundaries) {
  const std::string document = BlockSpanningDocument();
  XMLReader reader;
  std::istringstream stream(document);
  ASSERT_TRUE(reader.Parse(stream));
  size_t items = reader.Root()->Children().size();
  EXPECT_GT(items, 1000u);
  // The items are numbered from 0, so the last number shows that none was lost or read twice at a
  // block's edge.
  EXPECT_EQ(reader.Root()->LastChild()->GetLong("n"), long(items - 1));
  for (const XMLItem* item : reader.Root()->Children()) {
    // A character split between two blocks must be put together again, or the text would differ
    // here.
    ASSERT_EQ(item->Text(), "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80");
  }

  // Cut anywhere, the same document is an error and leaves no tree.
  for (size_t cut :
       {size_t(1), XMLReader::kBlockSize, XMLReader::kBlockSize + 7, document.size() - 3}) {
    // The cuts fall after one byte, exactly at the end of a block, inside the second block, and
    // within the closing tag, of which "</lis" is left.
    std::istringstream truncated(document.substr(0, cut));
    EXPECT_FALSE(reader.Parse(truncated)) << cut;
    EXPECT_EQ(reader.Root(), nullptr) << cut;
    // With position 0, rfind can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(reader.ErrorMessage().rfind(XMLReader::kParseFailure, 0), 0u) << cut;
  }
}

namespace {
// A stream buffer that hands out its text, then fails with a read error.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string text) : text_(std::move(text)) {
    // The read pointers go into text_ itself, so they are set after the string has been moved into
    // place, and text_ must not change afterwards.
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  // Called when the text has been used up. The reading functions of a standard istream catch the
  // exception and set badbit, so it appears as a failed stream.
  int_type underflow() override { throw std::runtime_error("disk error"); }

 private:
  std::string text_;
};
}  // namespace

TEST(XMLReaderTest, AReadErrorIsAFailureWithoutTree) {
  // The bytes before the error form a whole document; it still must not count.
  FailingBuffer buffer("<a/>");
  std::istream stream(&buffer);
  XMLReader reader;
  EXPECT_FALSE(reader.Parse(stream));
  EXPECT_EQ(reader.Root(), nullptr);
  EXPECT_EQ(reader.ErrorMessage(), Failed("the input could not be read", 1));
  EXPECT_TRUE(reader.ErrorNeedsWarning());
}

namespace {
// Records what Finish saw and answers as told.
class RecordingReader : public XMLReader {
 public:
  // The answer given here becomes the result of Parse when the input itself is good.
  explicit RecordingReader(bool answer) : answer_(answer) {}
  bool Finish() override {
    ++calls;
    // The tree is already complete and reachable through Root() at this point.
    rootKind = Root() != nullptr ? Root()->Kind() : "";
    return answer_;
  }
  int calls = 0;
  std::string rootKind;

 private:
  bool answer_;
};

class RecordingClient : public XMLClient {
 public:
  // Receives the root by reference, so the tree stays with the reader.
  void Finish(XMLItem& root) override { kind = root.Kind(); }
  std::string kind;
};
}  // namespace

TEST(XMLReaderTest, FinishRunsOnlyAfterASuccessfulParse) {
  RecordingReader accepting(true);
  EXPECT_TRUE(accepting.Parse(std::string("<doc/>")));
  EXPECT_EQ(accepting.calls, 1);
  EXPECT_EQ(accepting.rootKind, "doc");
  // The unclosed element fails the parse, so Finish is not called and the count stays at 1.
  EXPECT_FALSE(accepting.Parse(std::string("<doc>")));
  EXPECT_EQ(accepting.calls, 1);

  RecordingReader refusing(false);
  std::istringstream stream("<doc/>");
  EXPECT_FALSE(refusing.Parse(stream));
  EXPECT_EQ(refusing.calls, 1);
  // A refusal by Finish makes Parse return false but leaves no message, which distinguishes it
  // from a parse failure.
  EXPECT_TRUE(refusing.ErrorMessage().empty());

  RecordingClient client;
  EXPECT_TRUE(accepting.Parse(std::string("<other/>")));
  // The cast is needed because the Finish() declared in RecordingReader hides the base class's
  // overload that takes a client.
  EXPECT_TRUE(static_cast<XMLReader&>(accepting).Finish(client));
  EXPECT_EQ(client.kind, "other");
  XMLReader empty;
  // Without a tree there is no root to pass on, so this throws rather than returning false.
  EXPECT_THROW(empty.Finish(client), Failure);
}

TEST(XMLReaderTest, ReleasedTreeOutlivesTheReaderAndReuseStartsAfresh) {
  std::unique_ptr<XMLItem> tree;
  {
    XMLReader reader;
    ASSERT_TRUE(reader.Parse(std::string("<a><b/></a>")));
    // Ownership passes to the caller, so a second Release has nothing to give.
    tree = reader.Release();
    EXPECT_EQ(reader.Root(), nullptr);
    EXPECT_EQ(reader.Release(), nullptr);
  }
  // The reader has been destroyed by now, and the tree must not depend on it.
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(tree->First("b") != nullptr);

  XMLReader reader;
  ASSERT_TRUE(reader.Parse(std::string("<first/>")));
  ASSERT_TRUE(reader.Parse(std::string("<second><x/></second>")));
  EXPECT_TRUE(reader.Root()->Is("second"));
  // The count starts again with each parse: two for the second document, not three for both.
  EXPECT_EQ(reader.ElementCount(), 2u);
  // Reset clears the tree and the count and leaves the reader ready for another parse.
  reader.Reset();
  EXPECT_EQ(reader.Root(), nullptr);
  EXPECT_EQ(reader.ElementCount(), 0u);
  // A reset parser still splits namespaces.
  ASSERT_TRUE(reader.Parse(std::string("<x:third xmlns:x=\"urn:x\" x:a=\"1\"/>")));
  EXPECT_TRUE(reader.Root()->Is("third"));
  EXPECT_EQ(reader.Root()->Get("urn:x*a"), "1");
  reader.Dispose();
  EXPECT_EQ(reader.Root(), nullptr);
}

TEST(XMLReaderTest, NestingIsLimited) {
  XMLReader reader;
  ASSERT_TRUE(reader.Parse(NestedXML(XMLReader::kMaxDepth)));
  // The root is one of the kMaxDepth levels but not its own descendant, hence one less.
  EXPECT_EQ(reader.Root()->Descendants(), size_t(XMLReader::kMaxDepth - 1));
  // A single level more is refused, and the tree built up to there is given up with it.
  EXPECT_FALSE(reader.Parse(NestedXML(XMLReader::kMaxDepth + 1)));
  EXPECT_EQ(reader.Root(), nullptr);
  EXPECT_EQ(reader.ErrorMessage(), Failed("elements are nested more than 4096 deep", 1));
}

TEST(XMLReaderTest, EntityExpansionAttacksAreRefused) {
  // Ten levels of tenfold expansion: a billion copies if expanded.
  std::string dtd = "<!DOCTYPE lolz [<!ENTITY lol0 \"lollollollollollollollollollol\">";
  // Each entity refers ten times to the one before, so a short declaration grows tenfold at every
  // level.
  for (int i = 1; i <= 10; ++i) {
    std::string previous = "&lol" + std::to_string(i - 1) + ";";
    dtd += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) dtd += previous;
    dtd += "\">";
  }
  dtd += "]>";
  // The same entities are used once in content and once in an attribute value, since both places
  // expand them.
  const std::string attacks[] = {dtd + "<lolz>&lol10;</lolz>", dtd + "<lolz a=\"&lol10;\"/>"};
  for (const auto& attack : attacks) {
    XMLReader reader;
    EXPECT_FALSE(reader.Parse(attack));
    EXPECT_EQ(reader.Root(), nullptr);
    // The words of this message come from expat, so only the telling one is looked for.
    EXPECT_NE(reader.ErrorMessage().find("amplification"), std::string::npos)
        << reader.ErrorMessage();
  }
}

TEST(XMLReaderTest, EntitiesMayNotMultiplyElements) {
  std::string dtd = "<!DOCTYPE l [<!ENTITY e0 \"<x/><x/><x/><x/><x/><x/><x/><x/><x/><x/>\">";
  // Here the entities hold markup rather than text: e0 gives 10 elements, and each level has ten
  // times as many as the last, so e8 would give a billion.
  for (int i = 1; i <= 8; ++i) {
    std::string previous = "&e" + std::to_string(i - 1) + ";";
    dtd += "<!ENTITY e" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) dtd += previous;
    dtd += "\">";
  }
  dtd += "]>";
  XMLReader reader;
  EXPECT_FALSE(reader.Parse(dtd + "<l>&e8;</l>"));
  EXPECT_EQ(reader.Root(), nullptr);
  EXPECT_EQ(reader.ErrorMessage(),
            Failed("entities expand to more elements than the input holds", 1));

  // Modest use of markup in entities is fine.
  ASSERT_TRUE(reader.Parse(dtd + "<l>&e2;&e1;</l>"));
  // e2 stands for 1,000 elements and e1 for 100.
  EXPECT_EQ(reader.Root()->Descendants(), 1100u);
}

TEST(XMLReaderTest, LargeAmplificationIsRefusedOnEveryParse) {
  // Each 5-byte reference brings 100 bytes: past the 8 MB threshold, that
  // growth is refused.
  std::string document = "<!DOCTYPE l [<!ENTITY e \"" + std::string(100, 'x') + "\">]><l>";
  // The references bring in 90,000 times 100 bytes, or 9,000,000, from an input of about 450,000.
  for (int i = 0; i < 90000; ++i) document += "&e;. ";
  document += "</l>";
  XMLReader reader;
  // The second pass uses the same reader, so a limit that was lost when the parser was made ready
  // again would show here.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_FALSE(reader.Parse(document)) << pass;
    EXPECT_NE(reader.ErrorMessage().find("amplification"), std::string::npos) << pass;
  }
}

namespace {
class ThrowingReader : public XMLReader {
 public:
  // Stands for a subclass that cannot make use of a well-formed document.
  bool Finish() override { throw Failure::Code(kAssertionFailed, "no document"); }
};
}  // namespace

TEST(XMLReaderTest, ParsesFiles) {
  TemporaryFolder folder;
  XMLReader reader;
  ASSERT_TRUE(reader.Parse(SFile::At(folder.Write("good.xml", "<a><b>caf\xC3\xA9</b></a>"))));
  EXPECT_EQ(reader.Root()->First("b")->Text(), "caf\xC3\xA9");

  struct Case {
    const char* name;
    SFile file;
    std::string message;
  };
  // A folder is reported as unreadable and a missing file as impossible to open, so the two cases
  // expect different messages.
  std::filesystem::create_directory(folder / "folder");
  const Case cases[] = {
      {"empty file", SFile::At(folder.Write("empty.xml", "")), Failed("no element found", 1, "empty.xml")},
      {"truncated file", SFile::At(folder.Write("cut.xml", "<a>\n<b>")),
       Failed("no element found", 2, "cut.xml")},
      {"missing file", SFile::At(folder / "missing.xml"),
       Failed("the file could not be opened", 1, "missing.xml")},
      {"folder", SFile::At(folder / "folder"), Failed("the input could not be read", 1, "folder")},
      {"no file", SFile(), Failed("the file could not be opened", 1)},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(reader.Parse(c.file)) << c.name;
    EXPECT_EQ(reader.Root(), nullptr) << c.name;
    EXPECT_EQ(reader.ErrorMessage(), c.message) << c.name;
    // Files ask for a warning as streams do, even when nothing could be opened.
    EXPECT_TRUE(reader.ErrorNeedsWarning()) << c.name;
  }

  ThrowingReader throwing;
  // The file itself is good. During a file parse the failure thrown by Finish does not reach the
  // caller: Parse returns false and the reason is in the message.
  EXPECT_FALSE(throwing.Parse(SFile::At(folder / "good.xml")));
  EXPECT_NE(throwing.ErrorMessage().find("no document"), std::string::npos);
}

// A file is read whole into the parser as a stream is: the same tree, and a
// file cut anywhere fails with no tree.
TEST(XMLReaderTest, FilesAreReadAsStreamsAre) {
  TemporaryFolder folder;
  const std::string document = BlockSpanningDocument();
  XMLReader fromStream;
  std::istringstream stream(document);
  ASSERT_TRUE(fromStream.Parse(stream));
  XMLReader fromFile;
  ASSERT_TRUE(fromFile.Parse(SFile::At(folder.Write("list.xml", document))));
  const size_t items = fromStream.Root()->Children().size();
  // The tree from the stream is the measure for the one from the file: number of items, last item
  // and element count have to agree.
  EXPECT_EQ(fromFile.Root()->Children().size(), items);
  EXPECT_EQ(fromFile.Root()->LastChild()->GetLong("n"), long(items - 1));
  EXPECT_EQ(fromFile.ElementCount(), fromStream.ElementCount());
  for (size_t cut : {size_t(1), XMLReader::kBlockSize + 7, document.size() - 3}) {
    // Each pass overwrites "cut.xml" with another length, while "list.xml" stays whole for the
    // last check.
    EXPECT_FALSE(fromFile.Parse(SFile::At(folder.Write("cut.xml", document.substr(0, cut)))))
        << cut;
    EXPECT_EQ(fromFile.Root(), nullptr) << cut;
    EXPECT_EQ(fromFile.ErrorMessage().rfind(XMLReader::kParseFailure, 0), 0u) << cut;
  }
  // The reader parses again after a failure.
  EXPECT_TRUE(fromFile.Parse(SFile::At(folder / "list.xml")));
}

TEST(XMLReaderTest, ProbesTheRootOfAFile) {
  TemporaryFolder folder;
  std::string longDocument = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<tovra version=\"2\">\n";
  for (int i = 0; i < 100; ++i) longDocument += "<note id=\"" + std::to_string(i) + "\"/>\n";
  const std::string longComment = "<!--" + std::string(100000, 'c') + "-->";
  struct Case {
    const char* name;
    std::string content;
    std::string root;
    // Applies to the cases that name no limit of their own.
    size_t limit = XMLReader::kProbeSize;
  };
  // A probe answers with the local name of the first start tag it meets within the limit. What
  // follows that tag does not matter, even if it is malformed; anything wrong before it gives an
  // empty answer. The long comment takes 100,007 bytes, so its root is found with a limit of
  // 200,000 but not with 50,000.
  const Case cases[] = {
      {"long document", longDocument, "tovra"},
      {"start of a document", longDocument.substr(0, 70), "tovra"},
      {"short file", "<assistant/>", "assistant"},
      {"namespaced root", "<x:opml xmlns:x=\"urn:x\">", "opml"},
      {"empty file", "", ""},
      {"not XML", "plain text, not XML", ""},
      {"malformed after the root's start tag", "<a><b></a>", "a"},
      {"invalid UTF-8 after the root's start tag", "<a>\xff\xfe</a>", "a"},
      {"malformed before the root", "<?xml version=\"1.0\" ?><<a/>", ""},
      {"root after 255 bytes", "<!--" + std::string(300, '-') + "--><late/>", ""},
      {"root after a long comment, within the limit", longComment + "<late/>", "late", 200000},
      {"root after a long comment, past the limit", longComment + "<late/>", "", 50000},
      {"a long comment that never ends", longComment.substr(0, 50000), "", 200000},
  };
  for (const auto& c : cases) {
    XMLReader reader;
    EXPECT_EQ(reader.ProbeXML(SFile::At(folder.Write("probe.xml", c.content)), c.limit), c.root) << c.name;
    // A probe keeps no tree and leaves no message, not even for input that is not XML.
    EXPECT_EQ(reader.Root(), nullptr) << c.name;
    EXPECT_TRUE(reader.ErrorMessage().empty()) << c.name;
  }
  XMLReader reader;
  EXPECT_EQ(reader.ProbeXML(SFile::At(folder / "missing.xml")), "");
  // The reader parses normally after a probe.
  EXPECT_TRUE(reader.Parse(std::string("<a/>")));
}

TEST(XMLReaderTest, AStreamParseFailureIsShownToTheUserOnce) {
  ScopedInstall<ScriptedDialogs> dialogs;
  std::istringstream truncated("<a><b>");
  XMLReader reader;
  EXPECT_FALSE(reader.Parse(truncated));
  // The scripted dialogs catch the warning, which has to be the very message the reader keeps.
  EXPECT_EQ(dialogs->Warnings(), std::vector<std::string>{reader.ErrorMessage()});

  XMLReader quiet;
  EXPECT_FALSE(quiet.Parse(std::string("<a><b>")));
  // Still one warning: the failed string parse showed none.
  EXPECT_EQ(dialogs->Warnings().size(), 1u);
}

namespace {
// Hears the elements as they open and close, takes each closed "note" out of
// the tree, and can be made to fail at an element of a given name; elements
// named `takes` it takes whole, hearing their "id" attribute and text.
class HearingReader : public XMLReader {
 public:
  std::string heard;
  int abandoned = 0;
  int finished = 0;
  std::string failAt;
  std::string takes;

 protected:
  bool TakesElement(const XMLItem& parent, std::string_view kind,
                    const char** attributes) override {
    // With takes left empty nothing is taken, because an element's name is never empty.
    if (kind != takes) return false;
    heard += "[" + parent.Kind() + "/" + std::string(kind);
    // The list holds names and values in turn and ends with a null name, so the loop goes in steps
    // of two.
    for (const char** pair = attributes; *pair != nullptr; pair += 2) {
      if (std::string_view(pair[0]) == "id") heard += " " + std::string(pair[1]);
    }
    // Thrown after the element was recorded, so that the tests can see how far the reader got.
    if (failAt == takes) throw Failure::Code(kAssertionFailed, "cannot take " + takes);
    return true;
  }
  void TakenElementClosed(std::string& text) override {
    heard += "=" + text + "]";
    // Taking the text leaves the reader another string to fill.
    std::string().swap(text);
  }
  void ElementOpened(XMLItem& element) override {
    heard += "<" + element.Kind();
    // An empty failAt matches no element, so by default nothing fails.
    if (element.Kind() == failAt) throw Failure::Code(kAssertionFailed, "cannot build " + failAt);
  }
  void ElementClosed(XMLItem& element) override {
    // The element's text is complete only now, which is why it is recorded here and not on
    // opening.
    heard += ">" + element.Kind() + "(" + element.Text() + ")";
    // RemoveChild returns the owner of the element and it is dropped, so the element is destroyed
    // and must not be touched after this line.
    if (element.Is("note")) element.Parent()->RemoveChild(&element);
  }
  void Abandon() override { ++abandoned; }
  bool Finish() override {
    ++finished;
    return true;
  }
};
}  // namespace

TEST(XMLReaderTest, AReaderHearsElementsAsTheyCloseAndUndoesWhenTheInputFails) {
  ScopedInstall<ScriptedDialogs> dialogs;
  const std::string text = "<doc><note>one<b/></note><keep/></doc>";
  HearingReader whole;
  ASSERT_TRUE(whole.Parse(text));
  // Children close before their parent, and "note" is still complete with its text when it closes,
  // although it is gone from the finished tree.
  EXPECT_EQ(whole.heard, "<doc<note<b>b()>note(one)<keep>keep()>doc()");
  EXPECT_EQ(whole.Root()->First("note"), nullptr);
  EXPECT_NE(whole.Root()->First("keep"), nullptr);
  EXPECT_EQ(whole.abandoned, 0);

  HearingReader cut;
  // Without its last three characters the text ends in "</d". Abandon is then called once, and
  // Finish not at all.
  EXPECT_FALSE(cut.Parse(text.substr(0, text.size() - 3)));
  EXPECT_EQ(cut.abandoned, 1);
  EXPECT_EQ(cut.finished, 0);
  EXPECT_EQ(cut.Root(), nullptr);

  // A hearing that fails stops the hearing; the parse goes on, and the failure
  // is thrown where Finish would have been called.
  HearingReader failing;
  failing.failAt = "b";
  EXPECT_THROW(failing.Parse(text), Failure);
  EXPECT_EQ(failing.heard, "<doc<note<b");
  EXPECT_EQ(failing.finished, 0);
  // The input was well-formed, so the thrown failure is the only sign; Abandon is kept for input
  // that does not parse.
  EXPECT_EQ(failing.abandoned, 0);

  // The input still has to parse: if not, the parse failure is what is said.
  HearingReader failingCut;
  failingCut.failAt = "b";
  EXPECT_FALSE(failingCut.Parse(text.substr(0, text.size() - 3)));
  // The same failing element, but now the input is cut as well: Parse returns false instead of
  // throwing, and Abandon runs.
  EXPECT_EQ(failingCut.abandoned, 1);
  EXPECT_EQ(failingCut.ErrorMessage().rfind(XMLReader::kParseFailure, 0), 0u);
}

// A taken element gets no tree item: its own text, in whatever pieces expat
// gives it, reaches the reader whole; the elements inside it are counted but
// neither heard nor kept.
TEST(XMLReaderTest, AReaderCanTakeAnElementsTextWithoutATreeItem) {
  ScopedInstall<ScriptedDialogs> dialogs;
  const std::string text =
      "<doc><v id=\"1\">a &amp; <![CDATA[<b>]]>\nc</v><keep><v id=\"2\"/></keep>"
      "<v>x<v id=\"3\">inner</v><b>y</b>z</v></doc>";
  HearingReader reader;
  reader.takes = "v";
  ASSERT_TRUE(reader.Parse(text));
  // The third "v" gives "xz": the text of the "v" and "b" inside it is left out, and the inner "v"
  // is not offered for taking.
  EXPECT_EQ(reader.heard,
            "<doc[doc/v 1=a & <b>\nc]<keep[keep/v 2=]>keep()[doc/v=xz]>doc()");
  // All elements count, taken or not: doc, four times v, keep and b.
  EXPECT_EQ(reader.ElementCount(), 7u);
  EXPECT_EQ(reader.Root()->First("v"), nullptr);
  ASSERT_NE(reader.Root()->First("keep"), nullptr);
  // The "v" inside "keep" was taken too, so it left no child behind.
  EXPECT_EQ(reader.Root()->First("keep")->Son(), nullptr);

  // The root is never offered; a failing take fails as a failing hearing does.
  HearingReader root;
  root.takes = "doc";
  ASSERT_TRUE(root.Parse(text));
  EXPECT_EQ(root.Root()->Kind(), "doc");
  HearingReader failing;
  failing.takes = failing.failAt = "v";
  EXPECT_THROW(failing.Parse(text), Failure);
  // Nothing more is recorded after the failure, not even the close of the element that was being
  // taken.
  EXPECT_EQ(failing.heard, "<doc[doc/v 1");
  EXPECT_EQ(failing.finished, 0);

  HearingReader cut;
  cut.takes = "v";
  // Thirty characters end within the opening of the CDATA section, while the taken element is
  // still open.
  EXPECT_FALSE(cut.Parse(text.substr(0, 30)));
  EXPECT_EQ(cut.abandoned, 1);
  EXPECT_EQ(cut.ErrorMessage().rfind(XMLReader::kParseFailure, 0), 0u);
}
