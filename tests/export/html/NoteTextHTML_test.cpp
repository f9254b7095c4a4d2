/*
 * Converts a note's text to HTML through an HTMLMarkup object and compares the whole result,
 * carriage returns included. Most tests are tables of cases that share the note N: the fixture
 * gives it the text, style runs and attributes of a case, converts it and takes the attributes off
 * again. The document preference HTMLParagraphStyle selects paragraphs or line breaks, and the
 * fixture sets it to paragraphs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "export/ExportDocument.h"
#include "export/html/HTMLMarkup.h"
#include "model/content/Content.h"
#include "support/PictureBytes.h"
#include "support/ReadDocument.h"
#include "support/StyleRuns.h"

namespace {

using export_document::Document;
using export_document::Item;
using export_document::TextLink;
using style_runs::StyleRun;

constexpr std::uint8_t kBold = StyleElement::kBold;
constexpr std::uint8_t kItalic = StyleElement::kItalic;

struct StyledCase {
  std::string what;
  std::string text;
  std::vector<StyleElement> runs;
  std::map<std::string, std::string> attributes;
  std::string html;
  // Cuts the text after this many characters; 0 leaves it whole.
  long limit = 0;
};

class NoteTextHTML : public ::testing::Test {
 protected:
  NoteTextHTML() { document.services.prefs.values["HTMLParagraphStyle"] = "1"; }

  std::string Convert(const StyledCase& c) {
    Node& note = document.Note("N");
    // The text goes in before the style runs, because the runs are positions within it.
    note.SetText(c.text);
    if (!c.runs.empty()) note.GetContent().SetStyle(c.runs);
    for (const auto& [name, value] : c.attributes) note.Set(name, value);
    const std::string html = HTMLMarkup(&note, &note, nullptr, c.limit).ToString();
    // The note is shared by all cases of a test, so an attribute left behind would change the ones
    // that follow.
    for (const auto& [name, value] : c.attributes) note.Remove(name);
    return html;
  }

  void ExpectHTML(const std::vector<StyledCase>& cases) {
    for (const StyledCase& c : cases) EXPECT_EQ(Convert(c), c.html) << c.what;
  }

  ReadDocument document{Document(Item("N", {}, {}, 2) + Item("Other", {}, {}, 3))};
};

TEST_F(NoteTextHTML, ParagraphsIndentsAndFormsThatKeepTheirShape) {
  // Carriage returns stay in the output between the paragraphs. A leading tab makes a paragraph a
  // blockquote; in the first paragraph the tab stays inside the element, in later ones the blanks
  // come before the opening tag. Text that starts with an HTML element, an export code or a macro
  // call gets no paragraph tags, and a preformatted block keeps the return inside it.
  ExpectHTML({
      {"one paragraph", "Hello", {}, {}, "<p>Hello</p>"},
      {"two paragraphs", "One\rTwo", {}, {}, "<p>One</p>\r<p>Two</p>"},
      {"blank lines are skipped", "One\r\r  Two", {}, {}, "<p>One</p>\r\r  <p>Two</p>"},
      {"first and later paragraphs", "a\rb",
       {},
       {{"HTMLFirstParagraphStart", "<p class=first>"}},
       "<p class=first>a</p>\r<p>b</p>"},
      {"indented first paragraph", "\tIndented", {}, {}, "<blockquote>\tIndented</blockquote>"},
      {"indented later paragraph", "a\r\tb", {}, {}, "<p>a</p>\r\t<blockquote>b</blockquote>"},
      {"an HTML element", "<table><tr></tr></table>\rx", {}, {},
       "<table><tr></tr></table>\r<p>x</p>"},
      {"an export code", "^include(Other)^", {}, {}, "^include(Other)^"},
      {"a macro call", "^do(greet)", {}, {}, "^do(greet)"},
      {"a preformatted block", "<pre>a\rb</pre>\rc", {}, {}, "<pre>a\rb</pre>\r<p>c</p>"},
      {"only blanks", "  ", {}, {}, "  "},
      {"before and after", "a",
       {},
       {{"HTMLExportBefore", "<div>"}, {"HTMLExportAfter", "</div>"}},
       "<div><p>a</p></div>"},
      {"a cut ends with an ellipsis before the closing tag", "0123456789abc", {}, {},
       "<p>0123456789...</p>", 10},
  });
}

TEST_F(NoteTextHTML, LineBreaksWhenTheDocumentDoesNotWantParagraphs) {
  // Replaces the fixture's setting. The last line gets a break as well, and each break comes
  // before the carriage return.
  document.services.prefs.values["HTMLParagraphStyle"] = "2";
  ExpectHTML({{"line breaks", "a\rb", {}, {}, "a<br>\rb<br>"}});
}

TEST_F(NoteTextHTML, StyleRunsAndHeadings) {
  // The first number of a run is where it starts and the third its size in points; a run lasts
  // until the next begins, so bold from 2 to 6 covers the word bold. Positions count UTF-16 units:
  // the emoji takes two and the blank one, so its bold run starts at 3. Tags close before the
  // carriage return even when the run includes it. A paragraph becomes a heading from 14 points
  // up, but only if its size is the same throughout. Colour adds no markup.
  ExpectHTML({
      {"a bold word", "a bold word",
       {StyleRun(0, 1, 12), StyleRun(2, 1, 12, style_runs::Red(), kBold), StyleRun(6, 1, 12)},
       {},
       "<p>a <b>bold</b> word</p>"},
      {"bold closes before the carriage return", "bold\rnext",
       {StyleRun(0, 1, 12, PColor::Black(), kBold), StyleRun(5, 1, 12)},
       {},
       "<p><b>bold</b></p>\r<p>next</p>"},
      {"bold and italic to the end", "both",
       {StyleRun(0, 1, 12, PColor::Black(), kBold | kItalic)},
       {},
       "<p><b><i>both</i></b></p>"},
      {"after a character outside the basic plane", "\xF0\x9F\x98\x80 bold",
       {StyleRun(0, 1, 12), StyleRun(3, 1, 12, PColor::Black(), kBold)},
       {},
       "<p>&#x1f600; <b>bold</b></p>"},
      {"13 points", "Title", {StyleRun(0, 1, 13)}, {}, "<p>Title</p>"},
      {"14 points", "Title", {StyleRun(0, 1, 14)}, {}, "<h3>Title</h3>"},
      {"17 points", "Title", {StyleRun(0, 1, 17)}, {}, "<h2>Title</h2>"},
      {"18 points", "Title\rbody", {StyleRun(0, 1, 18), StyleRun(6, 1, 12)}, {},
       "<h1>Title</h1>\r<p>body</p>"},
      {"mixed sizes", "Title", {StyleRun(0, 1, 18), StyleRun(2, 1, 12)}, {}, "<p>Title</p>"},
  });
}

TEST_F(NoteTextHTML, StruckRanges) {
  Node& note = document.Note("N");
  note.SetText("keep gone keep");
  // Start and length: the five characters of the first word and its blank are skipped, and the
  // four of gone are struck.
  note.GetContent().SetStrike({TextSpan(5, 4)});
  EXPECT_EQ(HTMLMarkup(&note, &note, nullptr, 0).ToString(),
            "<p>keep <strike>gone</strike> keep</p>");
}

TEST_F(NoteTextHTML, Lists) {
  // A deeper list opens inside the item above it, so that item closes only after the nested list
  // has ended. The list character is dropped, but the blank behind it stays.
  ExpectHTML({
      {"nested bullets", "* one\r** two\r* three", {}, {},
       "<ul><li> one\r<ul><li> two</li></ul></li>\r<li> three</li></ul>"},
      {"ordered", "# a\r# b", {}, {}, "<ol><li> a</li>\r<li> b</li></ol>"},
      {"bullet character", "\xE2\x80\xA2 a", {}, {}, "<ul><li> a</li></ul>"},
      {"a paragraph ends the list", "* a\rplain", {}, {}, "<ul><li> a</li></ul>\r<p>plain</p>"},
      {"lists disabled", "* a",
       {},
       {{"HTMLListItemStart", ""}, {"HTMLListItemEnd", ""}},
       "<p>* a</p>"},
      {"a lone list character", "*", {}, {}, "<ul><li></li></ul>"},
  });
}

TEST_F(NoteTextHTML, EscapingAsTheNoteAsks) {
  const std::string text = "Fish & chips <b>caf\xC3\xA9</b> &amp; <code><i></code>";
  // One text runs through all three settings. With quoted markup the code tags are escaped too,
  // and their content is still escaped just once; without entities the text passes through
  // untouched.
  ExpectHTML({
      {"entities", text, {}, {},
       "<p>Fish &amp; chips <b>caf&#xe9;</b> &amp; <code>&lt;i&gt;</code></p>"},
      {"quoted markup", text, {}, {{"HTMLQuoteHTML", "true"}},
       "<p>Fish &amp; chips &lt;b&gt;caf&#xe9;&lt;/b&gt; &amp; &lt;code&gt;&lt;i&gt;&lt;/code&gt;</p>"},
      {"no entities", text, {}, {{"HTMLEntities", "false"}}, "<p>" + text + "</p>"},
  });
}

TEST_F(NoteTextHTML, WebLinksWithoutATemplate) {
  // The first link starts at character 4 and is 4 long, which is the word site. The second has no
  // URL, so without a template it leaves no anchor.
  ReadDocument linked(Document(Item("N", "<text >see site or other</text>\n", {}, 2) +
                                   Item("Other", {}, {}, 3),
                               TextLink(2, 3, 4, 4,
                                        "URL=\"https://example.com/?a=1&amp;b=&quot;2&quot;\" ") +
                                   TextLink(2, 3, 10, 5)));
  // The fixture set this only on its own document, and this test reads another.
  linked.services.prefs.values["HTMLParagraphStyle"] = "1";
  Node& note = linked.Note("N");
  // The URL's quotes are encoded again, since a bare one would end the href attribute early; its
  // ampersand stays bare.
  EXPECT_EQ(HTMLMarkup(&note, &note, nullptr, 0).ToString(),
            "<p>see <a href=\"https://example.com/?a=1&b=&quot;2&quot;\"  >site</a> or other</p>");
}

TEST_F(NoteTextHTML, NothingForAMissingOrEmptyNote) {
  // A missing note and an empty text both give an empty string, not an empty paragraph.
  EXPECT_EQ(HTMLMarkup(nullptr, nullptr, nullptr, 0).ToString(), "");
  Node& note = document.Note("N");
  note.SetText("");
  EXPECT_EQ(HTMLMarkup(&note, &note, nullptr, 0).ToString(), "");
}

}  // namespace
