/*
 * Checks the word clouds and the similar-notes list on a small site of real notes. A cloud takes
 * the most frequent words, drops stop words, sorts the rest alphabetically and wraps them in
 * markup by size class. Stop words come from a configuration file and a note, which tests put in
 * place before the first page is written; an isolated user folder holds the file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "export/codes/SiteWorld.h"
#include "foundation/files/SFile.h"
#include "model/document/Tovra.h"
#include "support/IsolatedUser.h"

namespace {
class CloudCodesTest : public testing::Test, public SiteWorld {
 protected:
  static std::string Span(const std::string& size) {
    return "<span style=\"font-size: " + size + "\" >";
  }
  IsolatedUser user;
};

// Garden's words: garden once, rose 4 times, tulip 9 times; Bed's daisy 12 times.
TEST_F(CloudCodesTest, WordsAreSetInSizeClassesBySquareRootOfTheirCount) {
  // The roots of 1, 4 and 9 are 1, 2 and 3, so rose falls midway between the smallest and largest
  // size. Classes are relative to the words shown: with two words rose drops to the smallest, and
  // a single word gets it too. The section cloud picks Bed's daisy, as 12 beats tulip's 9.
  ExpectPages(&garden, {
                           {"^cloud^", " " + Span("0.75em") + " garden </span> " + Span("1.4em") +
                                           " rose </span> " + Span("2.8em") + " tulip </span> "},
                           {"^notecloud(this,2)^", " " + Span("0.75em") + " rose </span> " +
                                                       Span("2.8em") + " tulip </span> "},
                           {"^cloud(this,1)^", " " + Span("0.75em") + " tulip </span> "},
                           {"^sectioncloud(this,1)^", " " + Span("0.75em") + " daisy </span> "},
                           {"^cloud(Bed,1)^", " " + Span("0.75em") + " daisy </span> "},
                       });
}

TEST_F(CloudCodesTest, WordsOfOneCountShareTheFirstClassAndItsMarkup) {
  home.Set("HTMLCloud1Start", "<small>");
  home.Set("HTMLCloud1End", "</small>");
  EXPECT_EQ(Page("^cloud^", &home), " <small> garden home rose welcome </small> ");
}

// The stop list the program ships leaves out the words every text is full of.
TEST_F(CloudCodesTest, TheProgramsStopListLeavesOutCommonWords) {
  // The text does not contain "home", yet the cloud shows it: the note's name is counted with its
  // text.
  home.SetText("The garden and the rose, and a path to the gate; it is here.");
  home.Set("HTMLCloud1Start", "<small>");
  home.Set("HTMLCloud1End", "</small>");
  EXPECT_EQ(Page("^cloud^", &home), " <small> garden gate home path rose </small> ");
}

TEST_F(CloudCodesTest, ANoteWithoutWordsWritesOneBlank) {
  EXPECT_EQ(Page("^cloud^", &separator), " ");
  // The document's words are kept from the start, whichever note asks.
  EXPECT_EQ(Page("^documentcloud(5)^", &separator), Page("^documentcloud(5)^", &beta));
}

TEST_F(CloudCodesTest, DocumentCloudCountsTheNotesHoldingEachWord) {
  // Held by two notes each, more than any other word: "garden" (Home and
  // Garden), "open" (Alpha's and Beta's Status), "rose" (Home and Garden) and
  // "roses" (Team and Alpha).
  EXPECT_EQ(Page("^documentcloud(4)^", &beta),
            " " + Span("0.75em") + " garden open rose roses </span> ");
}

TEST_F(CloudCodesTest, StopWordsComeFromTheConfigurationFileAndTheStoplistNote) {
  // The folder must exist first, because ofstream does not create directories. The stream is a
  // temporary, so the file is closed and complete before any page reads it. "Rose" in the file
  // removes "rose", so case does not matter.
  std::filesystem::create_directories(user.UserData());
  std::ofstream(user.UserData() / "stoplist.txt") << "Rose\n";
  Node* stoplist = document.model.MakeNode("stoplist", &root, nullptr, 0, 0);
  ASSERT_NE(stoplist, nullptr);
  stoplist->SetText("garden");
  EXPECT_EQ(Page("^cloud^", &garden), " " + Span("0.75em") + " tulip </span> ");
}

TEST_F(CloudCodesTest, WithoutAStoplistFileTheStoplistNoteIsIgnored) {
  // The case can only be tried where no configuration file is found; otherwise the note's words
  // would count as stop words.
  if (SFile::ConfigFile("stoplist.txt").Exists()) GTEST_SKIP() << "the program ships a stop list";
  Node* stoplist = document.model.MakeNode("stoplist", &root, nullptr, 0, 0);
  ASSERT_NE(stoplist, nullptr);
  stoplist->SetText("garden");
  EXPECT_NE(Page("^cloud^", &garden).find(" garden "), std::string::npos);
}

TEST_F(CloudCodesTest, SimilarToListsTheNotesWithTheMostAlikeWords) {
  ExpectPages(&garden,
              {
                  {"^similarto(this,3)^", "<ul><li><a href=\"Home.html\" >Home</a></li></ul>"},
                  {"^similarto(this,\"3\",<ol>,\"<li class=x>\",</li>,</ol>)^",
                   "<ol><li class=x><a href=\"Home.html\" >Home</a></li></ol>"},
                  {"^if(^similarto^)^T^else^F^endif^", "T"},
              });
  EXPECT_EQ(Page("^similarto(this,3)^", &bed), "<ul></ul>");
  EXPECT_EQ(Page("^if(^similarto^)^T^else^F^endif^", &bed), "F");
  // Leaving Home out of the export empties the list but not the condition, which still finds a
  // similar note. An empty list and a true condition can therefore occur together.
  home.SetBoolean("HTMLDontExport", true);
  EXPECT_EQ(Page("^similarto(this,3)^", &garden), "<ul></ul>") << "Home is not exported";
  EXPECT_EQ(Page("^if(^similarto^)^T^else^F^endif^", &garden), "T");
}
}  // namespace
