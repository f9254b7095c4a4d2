// The document study's figures, for a document whose counts are known:
//
//   root
//     Hub (ten children C0..C9 spread 340 by 120.5; C9 has a child G)
//     Side (100 words) > S1 > S1a (12 words); Side > S2 ("tiny")
//
// Links, in order: C0 -> C1 (a text link), C2 -> C5 (guard "Textlink"),
// C3 -> S1 (guard of one clause), S2 -> C4 (guard of three), Side -> S1a,
// C8 -> G. Then the edges: a document of its root alone, and the word-count
// buckets' bounds.
#include "palettes/browsers/Study.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/links/LinkManager.h"
#include "support/ReadDocument.h"

namespace {

// Puts a space before every word but the first, so the text has exactly count words and no stray
// blanks; a count of 0 gives an empty text.
std::string Words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i == 0 ? "" : " ") + std::string("word");
  return text;
}

// One note of the fixture: its number, name, place, text and children.
struct Item {
  int id;
  std::string name;
  double x = 0, y = 0;
  std::string text;
  std::vector<Item> children;
};

// Writes the children inside their parent's element by recursion, so the nesting of the elements
// is the tree. Names and texts go out unescaped and must hold no markup characters. An empty text
// gets no element at all.
void Write(std::ostringstream& out, const Item& item) {
  out << "<item ID=\"" << item.id << "\" Creator=\"test\" >\n"
      << "<attribute name=\"Name\" >" << item.name << "</attribute>\n"
      << "<attribute name=\"Xpos\" >" << item.x << "</attribute>\n"
      << "<attribute name=\"Ypos\" >" << item.y << "</attribute>\n";
  if (!item.text.empty()) out << "<text >" << item.text << "</text>\n";
  for (const Item& child : item.children) Write(out, child);
  out << "</item>\n";
}

// A text link covers characters 0 to 4 of its source, which in C0 is the word "alpha"; any other
// link has start -1 and length 0. No guard is written here, so the fixture sets the guards after
// reading.
std::string Link(int from, int to, bool textLink = false) {
  std::ostringstream out;
  out << "<link name=\"\" sourceid=\"" << from << "\" sourcecreator=\"test\" sstart=\"" << (textLink ? 0 : -1)
      << "\" slen=\"" << (textLink ? 5 : 0) << "\" style=\"0\" destid=\"" << to << "\" destcreator=\"test\" />\n";
  return out.str();
}

// Ids 10 to 19 are C0 to C9, 30 is G, and 2 to 6 are Hub, Side, S1, S1a and S2; the links below
// refer to notes by these numbers.
std::string StudyDocument() {
  Item hub{2, "Hub", 0, 0, "", {}};
  const double xs[] = {10, 360, 100, 50, 200, 300, 150, 250, 20, 90};
  const double ys[] = {20, 30, 140.5, 60, 40, 100, 80, 50, 120, 25};
  for (int i = 0; i < 10; ++i) hub.children.push_back({10 + i, "C" + std::to_string(i), xs[i], ys[i], "", {}});
  // Replaces the 360 of the table above, so the children's x runs from 10 to 350, a spread of 340.
  // Their y runs from 20 to 140.5, a spread of 120.5.
  hub.children[1].x = 350;
  hub.children[0].text = "alpha beta gamma";
  hub.children[1].text = "hello";
  hub.children[9].children.push_back({30, "G", 0, 0, Words(1000), {}});
  Item side{3, "Side", 500, 0, Words(100), {}};
  side.children.push_back({4, "S1", 0, 0, "", {{5, "S1a", 0, 0, Words(12), {}}}});
  side.children.push_back({6, "S2", 40, 0, "tiny", {}});
  // The braces copy hub and side, so every change to them has to come before this line; a later
  // one would not reach the document.
  const Item root{1, "root", 0, 0, "", {hub, side}};
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n";
  Write(out, root);
  // The order matters: the fixture picks links by their position here, counted from 0, when it
  // sets the guards.
  out << "<links >\n"
      << Link(10, 11, true) << Link(12, 15) << Link(13, 4) << Link(6, 14) << Link(3, 5) << Link(18, 30)
      << "</links>\n</lorrimond>\n";
  return out.str();
}

// Reading up to each tab yields no extra empty field after the last one, so a row of 24 tab-ended
// fields gives 24 strings. A row lacking its final tab would give 24 as well, which is why the row
// test checks the last character by itself. Empty fields between tabs are kept.
std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  std::istringstream in(row);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// The document is a member declared before the study, so it is read before the constructor's body
// sets the guards and it outlives the study that reports on it. The guards must be in place before
// For runs, since the figures are taken from the model.
class StudyTest : public testing::Test {
 protected:
  StudyTest() {
    const LinkBundle links = document.model.Links()->All();
    // This guard is expected not to count as a guard field: three links have a guard, but the
    // report gives 2 of 6, or 33.33%. The other two have one and three clauses, hence the average
    // of 2.
    links[1]->SetGuard("Textlink");
    links[2]->SetGuard("$Prefix==1");
    links[3]->SetGuard("a&b|c");
    study.For(&document.model);
  }

  ReadDocument document{StudyDocument()};
  Study study;
};

// Depth counts the root as 1, so root, Hub, C9, G makes 4. Of the five links touching Hub's
// children, C3 to S1 and C8 to G go outbound, and the latter is also the interior one, as it stays
// below Hub. Side to S1a is the sixth link and touches none of them. The word buckets add up to 16
// for 17 spaces because the root is left out.
TEST_F(StudyTest, TheReportGivesTheDocumentsFigures) {
  EXPECT_EQ(study.ViewText(),
            "17 spaces\n"
            "6 links\n"
            "\n"
            "4 max depth\n"
            "12 leaves\n"
            "10 max children\n"
            "1 maps with 10 or more children\n"
            "largest: 1:Hub (10) Bounds:340 120.5\n"
            "\n"
            "Links: 5 total:  2 in map, 2 outbound, 1 inbound.\n"
            "       1 interior\n"
            "       1 sequential\n"
            "2 QuibSpaces:\n"
            "     C0\n"
            "     Side\n"
            "\n"
            "Total links: 6     text links 16.67%     guard fields: 33.33% \n"
            "      average guard field has 2 clauses\n"
            "\n"
            "Word count\n"
            "  empty: 10\n"
            "  <10    3\n"
            "  <100   1\n"
            "  <1000  1\n"
            "  >=1000 1\n"
            "\n");
}

// The row carries the shares as fractions where the report has percentages: one text link in six
// is 0.1667 here and 16.67% there.
TEST_F(StudyTest, TheRowHasOneTabEndedFieldPerFigure) {
  const std::string row = study.FileText();
  ASSERT_FALSE(row.empty());
  EXPECT_EQ(row.back(), '\t');
  EXPECT_EQ(row.find('\n'), std::string::npos);
  const std::vector<std::string> fields = Fields(row);
  ASSERT_EQ(fields.size(), std::size_t(Study::kFileFields));
  EXPECT_EQ(fields, (std::vector<std::string>{"17", "6", "4", "12", "10", "1", "1", "Hub", "340", "120.5", "5", "2",
                                              "2", "1", "2", "6", "0.1667", "0.3333", "2", "10", "3", "1", "1",
                                              "1"}));
}

TEST_F(StudyTest, ASecondReportReplacesTheFirst) {
  const std::string first = study.ViewText();
  // Runs the same Study object again; counts that were not reset would double, and the row would
  // gain fields.
  study.For(&document.model);
  EXPECT_EQ(study.ViewText(), first);
  EXPECT_EQ(Fields(study.FileText()).size(), std::size_t(Study::kFileFields));
}

// With no links the shares and the clause average would be nought divided by nought, so the zeros
// show that the divisor is kept at one or more. The root still counts as one leaf at depth 1.
TEST(StudyEdges, ADocumentOfItsRootAloneDividesByOne) {
  ReadDocument document(
      "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
      "<item ID=\"1\" Creator=\"test\" >\n<attribute name=\"Name\" >root</attribute>\n</item>\n</lorrimond>\n");
  Study study;
  study.For(&document.model);
  const std::string view = study.ViewText();
  EXPECT_NE(view.find("1 max depth\n1 leaves\n0 max children\n0 maps with 10 or more children\n"), std::string::npos)
      << view;
  EXPECT_NE(view.find("Links: 0 total:  0 in map, 0 outbound, 0 inbound."), std::string::npos) << view;
  EXPECT_NE(view.find("No quib spaces\n"), std::string::npos) << view;
  EXPECT_NE(view.find("Total links: 0     text links 0%     guard fields: 0% \n"
                      "      average guard field has 0 clauses\n"),
            std::string::npos)
      << view;
  const std::vector<std::string> fields = Fields(study.FileText());
  ASSERT_EQ(fields.size(), std::size_t(Study::kFileFields));
  // Fields 8 and 9 are the bounds of the largest map, which must come out as 0 when there are no
  // children to measure.
  EXPECT_EQ(fields[8], "0");
  EXPECT_EQ(fields[9], "0");
  // Fields 15 to 18 are the total links, the text link share, the guard share and the average
  // clauses.
  EXPECT_EQ((std::vector<std::string>(fields.begin() + 15, fields.begin() + 19)),
            (std::vector<std::string>{"0", "0", "0", "0"}));
  // The last five fields are the word buckets. The root has no text, yet the empty bucket is 0
  // because the root is not counted.
  EXPECT_EQ((std::vector<std::string>(fields.begin() + 19, fields.end())),
            (std::vector<std::string>{"0", "0", "0", "0", "0"}));
}

// Of a text link, a plain link and one dropped at a caret, one starts in text.
TEST(StudyEdges, OnlyLinksAnchoredInTextCountAsTextLinks) {
  // The third link made with this starts at 2 but has length 0, so a start inside the text is not
  // enough to count; the length must be above 0 too.
  const auto link = [](int start, int length) {
    return "<link name=\"\" sourceid=\"2\" sourcecreator=\"test\" sstart=\"" + std::to_string(start) +
           "\" slen=\"" + std::to_string(length) + "\" style=\"0\" destid=\"3\" destcreator=\"test\" />\n";
  };
  ReadDocument document(
      "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
      "<item ID=\"1\" Creator=\"test\" >\n<attribute name=\"Name\" >root</attribute>\n"
      "<item ID=\"2\" Creator=\"test\" >\n<attribute name=\"Name\" >A</attribute>\n<text >see B</text>\n</item>\n"
      "<item ID=\"3\" Creator=\"test\" >\n<attribute name=\"Name\" >B</attribute>\n</item>\n</item>\n"
      "<links >\n" + link(4, 1) + link(-1, 0) + link(2, 0) + "</links>\n</lorrimond>\n");
  Study study;
  study.For(&document.model);
  EXPECT_NE(study.ViewText().find("Total links: 3     text links 33.33%"), std::string::npos) << study.ViewText();
  EXPECT_EQ(Fields(study.FileText())[16], "0.3333");
}

// Each bound belongs to the bucket above it: 9 falls in <10, 10 and 99 in <100, 100 and 999 in
// <1000, and 1000 in the last. No note but the root is empty, so the first bucket stays 0.
TEST(StudyEdges, WordCountsFallIntoTheirBuckets) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
      << "<item ID=\"1\" Creator=\"test\" >\n<attribute name=\"Name\" >root</attribute>\n";
  int id = 2;
  for (const int words : {9, 10, 99, 100, 999, 1000}) {
    out << "<item ID=\"" << id << "\" Creator=\"test\" >\n<attribute name=\"Name\" >N" << id
        << "</attribute>\n<text >" << Words(words) << "</text>\n</item>\n";
    ++id;
  }
  out << "</item>\n</lorrimond>\n";
  ReadDocument document(out.str());
  Study study;
  study.For(&document.model);
  const std::vector<std::string> fields = Fields(study.FileText());
  ASSERT_EQ(fields.size(), std::size_t(Study::kFileFields));
  EXPECT_EQ((std::vector<std::string>(fields.begin() + 19, fields.end())),
            (std::vector<std::string>{"0", "1", "2", "2", "1"}));
}

// First and Second have three children each and the root only two, so the tie alone decides. A
// comparison that let an equal count replace the one found earlier would give Second.
TEST(StudyEdges, TiesForTheLargestMapGoToTheEarlierNote) {
  ReadDocument document(
      "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
      "<item ID=\"1\" Creator=\"test\" >\n<attribute name=\"Name\" >root</attribute>\n"
      "<item ID=\"2\" Creator=\"test\" >\n<attribute name=\"Name\" >First</attribute>\n"
      "<item ID=\"3\" Creator=\"test\" >\n<attribute name=\"Name\" >a</attribute>\n</item>\n"
      "<item ID=\"4\" Creator=\"test\" >\n<attribute name=\"Name\" >b</attribute>\n</item>\n"
      "<item ID=\"8\" Creator=\"test\" >\n<attribute name=\"Name\" >e</attribute>\n</item>\n</item>\n"
      "<item ID=\"5\" Creator=\"test\" >\n<attribute name=\"Name\" >Second</attribute>\n"
      "<item ID=\"6\" Creator=\"test\" >\n<attribute name=\"Name\" >c</attribute>\n</item>\n"
      "<item ID=\"7\" Creator=\"test\" >\n<attribute name=\"Name\" >d</attribute>\n</item>\n"
      "<item ID=\"9\" Creator=\"test\" >\n<attribute name=\"Name\" >f</attribute>\n</item>\n</item>\n"
      "</item>\n</lorrimond>\n");
  EXPECT_EQ(Study::MostChildren(document.model.Root())->Name(), "First");
}

}  // namespace
