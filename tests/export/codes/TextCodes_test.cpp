/*
 * Checks the codes that write a note's text, whole, cut to some words or paragraphs, or as one
 * random line. The exporter turns text into HTML, seen here as a p element, unless the code or the
 * note asks for something plainer. Codes within a text are expanded as well, so texts can ask for
 * each other and have to be stopped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "export/TemplateWorld.h"

namespace {
class TextCodesTest : public testing::Test, public TemplateWorld {};

TEST_F(TextCodesTest, TextIsConvertedByTheExporterOrWrittenPlain) {
  alpha.SetText("one two  three & four");
  // A cut keeps the gap after the last word when it is longer than one blank: two words keep both
  // blanks, one word drops its single one.
  ExpectPages(&alpha, {
                          {"^text^", "<p>one two  three & four</p>"},
                          {"^text(2)^", "<p>one two  </p>"},
                          {"^text(1)^", "<p>one</p>"},
                          {"^text(this, 3, plain)^", "one two  three"},
                          {"^text(12, plain)^", "one two  three &amp; four"},
                          {"^text(plain)^", "one two  three &amp; four"},
                          {"^text(Beta)^", "<p></p>"},
                          {"^if(^text(Beta)^)^yes^else^no^endif^", "no"},
                          {"^if(^text^)^yes^else^no^endif^", "yes"},
                      });
  alpha.SetText(" lead word");
  // The blank at the start ends an empty first word, so one word gives just that blank.
  EXPECT_EQ(Export("^text(1)^", &alpha), "<p> </p>");
}

TEST_F(TextCodesTest, ParagraphsKeepTheRunBetweenThemWhenItIsLong) {
  alpha.SetText("first\nsecond\nthird");
  EXPECT_EQ(Export("^paragraphs(this,2,plain)^", &alpha), "first\nsecond");
  alpha.SetText("first\n\n  second\n\n third");
  // The same rule holds for paragraphs: the gap, with the blanks that begin the next line, stays
  // when it is longer than one line break.
  EXPECT_EQ(Export("^paragraphs(this,2,plain)^", &alpha), "first\n\n  second\n\n ");
  EXPECT_EQ(Export("^paragraphs(this,1,plain)^", &alpha), "first\n\n  ");
}

TEST_F(TextCodesTest, RawTextKeepsAmpersandsAndNotesAskingForRawAreNotConverted) {
  alpha.SetText("a &amp; b & c <i>");
  alpha.SetBoolean("IsTemplate", true);
  EXPECT_EQ(Export("^text^", &alpha), "a &amp; b & c <i>");
  // The exporter was not asked to convert anything, which is why the markup and both ampersands
  // come out as stored.
  EXPECT_TRUE(exporter.converted.empty());
}

TEST_F(TextCodesTest, CodesInTheConvertedTextAreEvaluatedAndSelfInclusionIsReported) {
  beta.SetText("from ^title^");
  EXPECT_EQ(Export("^text(Beta)^", &alpha), "<p>from Beta</p>");
  beta.SetText("me: ^text^");
  EXPECT_EQ(Export("^text(Beta)^", &alpha),
            "<p>me: <^text(Beta,):: text tries to include itself ></p>");
  // Two notes that ask for each other's text stop at the first repetition.
  beta.SetText("b[^text(Gamma)^]");
  gamma.SetText("g[^text(Beta)^]");
  EXPECT_EQ(Export("^text(Beta)^", &alpha),
            "<p>b[<p>g[<^text(Gamma,):: text tries to include itself >]</p>]</p>");
}

TEST_F(TextCodesTest, TextsIncludedInsideOneAnotherStopAtALimit) {
  Node* previous = nullptr;
  // No note in the chain repeats, so the check for a repeated text cannot end it early; the
  // nesting limit has to.
  for (int i = 0; i < 100; ++i) {
    Node* note = Node::Create(("chain" + std::to_string(i)).c_str(), &gamma, previous, 0, 0);
    note->SetText("^text(chain" + std::to_string(i + 1) + ")^");
    previous = note;
  }
  const std::string page = Export("^text(chain0)^", &alpha);
  EXPECT_NE(page.find(":: text tries to include itself >"), std::string::npos);
  // Ties the stop to the limit itself, at two entries of converted for each level; the message
  // alone would not show the depth.
  EXPECT_EQ(exporter.converted.size(), ExportTemplate::kTextNesting * 2);
}

TEST_F(TextCodesTest, WithoutAnHTMLExporterTextIsPlainAndCutByCharacters) {
  alpha.SetText("caf\xC3\xA9 au lait");
  exporter.useHTML = false;
  // The accented letter takes two bytes, and the cut must not fall between them.
  EXPECT_EQ(Export("^text(1)^", &alpha), "caf\xC3\xA9");
  EXPECT_EQ(ExportAlone("^text^", &alpha), "caf\xC3\xA9 au lait");
  EXPECT_EQ(ExportAlone("^text(plain)^", &alpha), "caf&#xe9; au lait");
}

TEST_F(TextCodesTest, RandomLineWritesOneWholeLine) {
  alpha.SetText("red\ngreen\n\nblue\n");
  std::set<std::string> seen;
  // With four lines, 200 draws all but surely meet each one, and the fixed seed makes the run
  // repeatable. The empty string stands for the blank line in the middle.
  std::srand(7);
  for (int i = 0; i < 200; ++i) seen.insert(Export("^randomline^", &alpha));
  EXPECT_EQ(seen, (std::set<std::string>{"red", "green", "", "blue"}));
  ExpectPages(&beta, {
                         {"^randomline^", ""},
                         {"^if(^randomline^)^yes^else^no^endif^", "no"},
                     });
}
}  // namespace
