/*
 * Checks the codes that follow the outline: writing other notes through templates, picking a
 * random child, finding the way back to the export root, indenting and numbering. Most cases use
 * the Item template, "[^title^]", so the brackets on a page show which notes were written and in
 * what order. The Loop and Tree templates call themselves and must be stopped by the include
 * guard. SiteExporter starts each page without a root path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "export/codes/SiteWorld.h"

namespace {
class StructureCodesTest : public testing::Test, public SiteWorld {
 protected:
  // Gives the note a template of its own, which children and include use when the code names none.
  void UseItemTemplate(Node& note) { note.Set("HTMLExportTemplate", "/Templates/Item"); }
};

TEST_F(StructureCodesTest, ChildrenAndDescendantsWriteEachExportedNoteThroughATemplate) {
  // Hidden is skipped but its child Inner is still reached, and the untitled separator shows as
  // "[]". A limit counts the notes written: 5 descendants end at Delta. A limit of 0 still writes
  // one note, and one that is not a number sets no limit.
  ExpectPages(&projects, {
                             {"^children(Item)^", "[Alpha][Beta][Gamma][]"},
                             {"^justchildren(\"Item\")^", "[Alpha][Beta][Gamma][]"},
                             {"^descendants(Item)^", "[Alpha][Beta][Gamma][][Delta][Inner]"},
                             {"^descendents(Item,5)^", "[Alpha][Beta][Gamma][][Delta]"},
                             {"^children(Item,2)^", "[Alpha][Beta]"},
                             {"^children(Item,0)^", "[Alpha]"},
                             {"^children(Item,many)^", "[Alpha][Beta][Gamma][]"},
                             {"^children(NoSuchTemplate)^", ""},
                             {"^if(^children^)^T^else^F^endif^", "T"},
                         });
  ExpectPages(&beta, {
                         {"^children(Item)^", ""},
                         {"^if(^descendants^)^T^else^F^endif^", "F"},
                     });
}

TEST_F(StructureCodesTest, ChildrenWithoutATemplateNameUseEachNotesOwnAndSkipTheRest) {
  UseItemTemplate(alpha);
  UseItemTemplate(gamma);
  // Beta and the separator have no template of their own, so they leave no trace on the page.
  EXPECT_EQ(Page("^children^", &projects), "[Alpha][Gamma]");
  EXPECT_EQ(Page("^children(,1)^", &projects), "[Alpha]");
}

TEST_F(StructureCodesTest, IncludeWritesTheChosenNoteThroughATemplate) {
  UseItemTemplate(beta);
  // A missing note or one that is not exported writes nothing, but a missing template leaves a
  // message in the page. Include(Beta) works because Beta was given its own template above.
  ExpectPages(&alpha, {
                          {"^include(Beta,Item)^", "[Beta]"},
                          {"^include(\"Beta\",\"Item\")^", "[Beta]"},
                          {"^include(Beta)^", "[Beta]"},
                          {"^include(^value(\"Be\"+\"ta\")^,Item)^", "[Beta]"},
                          {"^include(nextSibling,Item)^", "[Beta]"},
                          {"^include(Nowhere,Item)^", ""},
                          {"^include(Hidden,Item)^", ""},
                          {"^include(Beta,NoSuch)^",
                           "^include(Beta,NoSuch)::<template not found, or template includes "
                           "itself>"},
                      });
}

TEST_F(StructureCodesTest, ANoteIncludingItselfStopsAtTheIncludeGuard) {
  std::string expected;
  // Each pass through Loop writes "<Alpha>" and then includes Alpha again; the guard's message
  // takes the place of the first pass beyond the limit.
  for (int i = 0; i < ExportTemplate::kIncludeLimit; ++i) expected += "<Alpha>";
  expected += "<^include(current,):: circular include>";
  EXPECT_EQ(Page("^include(current,Loop)^", &alpha), expected);
}

TEST_F(StructureCodesTest, ChildrenThroughAnAliasOfTheirParentStopAtTheIncludeGuard) {
  // Circle's one child is an alias of Circle: each level walks the same child.
  std::string expected;
  for (int i = 0; i < ExportTemplate::kIncludeLimit; ++i) expected += "(Circle";
  expected += "<^include(Circle,):: circular include>";
  // Every open level of Tree still finishes after the message, so there are as many closing
  // brackets as opening ones.
  for (int i = 0; i < ExportTemplate::kIncludeLimit; ++i) expected += ")";
  EXPECT_EQ(Page("^children(Tree)^", &circle), expected);
}

TEST_F(StructureCodesTest, RandomChildPicksEachChildAboutEquallyOften) {
  // A fixed seed keeps the draws repeatable. Three children share 3000 draws, about 1000 each; the
  // spread of such a count is near 26, so a margin of 150 is wide.
  std::srand(7);
  std::map<std::string, int> picks;
  for (int draw = 0; draw < 3000; ++draw) ++picks[Page("^randomchildof(About us,Item)^", &home)];
  ASSERT_EQ(picks.size(), 3u);
  for (const auto& [page, count] : picks) {
    EXPECT_NEAR(count, 1000, 150) << page;
  }
  EXPECT_TRUE(picks.contains("[Team]") && picks.contains("[History]") && picks.contains("[Alpha]"));
  // A note without children is written itself. The quoted name finds nothing here, although
  // include accepts one.
  ExpectPages(&home, {
                         {"^randomchildof(History,Item)^", "[History]"},
                         {"^randomchildof(Nowhere,Item)^", ""},
                         {"^randomchildof(\"History\",Item)^", ""},
                     });
}

TEST_F(StructureCodesTest, RootClimbsToTheTopOfTheExportUnlessAPathIsSet) {
  // The climb has one "../" for each folder above the note: Delta lies below Projects and the
  // separator, whose empty name still makes a folder level. Each case is a new page, so a root set
  // by one does not reach the next.
  ExpectPages(&team, {
                         {"^root^", "../"},
                         {"^root(Delta)^", "../../"},
                         {"^root(Home)^", ""},
                         {"^setroot(/site/)^^root^", "/site/"},
                         {"^setroot(/site/)^^url(Beta)^", "/site/Projects/Beta.html"},
                         {"[^setroot(/site/)^]", "[]"},
                     });
  EXPECT_EQ(Page("^root^", &delta), "../../");
  EXPECT_EQ(Page("^root^", &home), "");
}

TEST_F(StructureCodesTest, IndentRepeatsATextByOutlineDepth) {
  // The default count is one less than the outline depth: Delta is at depth 3 and gets two tabs,
  // while $OutlineDepth*2 gives six dashes. Counts above 100, negative ones and ones that are not
  // numbers write nothing.
  ExpectPages(&delta, {
                          {"^indent^", "\t\t"},
                          {"^indent(--)^", "----"},
                          {"^indent(\"> \",2)^", "> > "},
                          {"^indent(-,$OutlineDepth*2)^", "------"},
                          {"^indent(-,101)^", ""},
                          {"^indent(-,100)^", std::string(100, '-')},
                          {"^indent(-,-2)^", ""},
                          {"^indent(-,\"x\")^", ""},
                      });
  EXPECT_EQ(Page("^indent^", &home), "");
  EXPECT_EQ(Page("^indent^", &team), "\t");
}

TEST_F(StructureCodesTest, SectionNumberWritesTheOutlineNumber) {
  // Delta is 3.4.1: Projects is the third note at the top, the separator its fourth child and
  // Delta the first below that. An unknown name gives the number of the page's own note.
  ExpectPages(&home, {
                         {"^sectionnumber^", "1"},
                         {"^sectionnumber(Team)^", "2.1"},
                         {"^sectionnumber(Delta)^", "3.4.1"},
                         {"^sectionnumber(Nowhere)^", "1"},
                         {"^if(^sectionnumber^)^T^else^F^endif^", "T"},
                     });
  // The separator fails the condition even though it takes up number 4 among its siblings.
  EXPECT_EQ(Page("^if(^sectionnumber^)^T^else^F^endif^", &separator), "F");
}
}  // namespace
