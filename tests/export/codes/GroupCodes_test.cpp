/*
 * Checks the codes that work a number or a yes/no answer out of a group of notes. Each test writes
 * a short template as the page of some note in the SiteWorld document and compares the text. Truth
 * wraps a code in an if, so the same code is tested both as text and as a condition.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "export/codes/SiteWorld.h"

namespace {
class GroupCodesTest : public testing::Test, public SiteWorld {};

// Projects' children: Alpha (Price 1.5, Done, "open"), Beta (2, not done,
// "Open"), Gamma (0, Done, "closed"), an untitled separator and Hidden.
TEST_F(GroupCodesTest, AggregatesComputeOverTheGroupWithTwoDecimals) {
  // Children without a price still count as 0: the mean is (1.5 + 2 + 0 + 0 + 0) / 5 = 0.70. The
  // seven descendants are the five children plus Delta and Inner. Hidden is counted although it is
  // not exported.
  ExpectPages(&projects, {
                             {"^count(child)^", "5.00"},
                             {"^count(child,,0)^", "5"},
                             {"^count(Child,,0)^", "5"},
                             {"^count(descendant,,0)^", "7"},
                             {"^count(descendent,,0)^", "7"},
                             {"^count(children)^", "0.00"},
                             {"^sum(child,Price)^", "3.50"},
                             {"^sum(child,Price,^value(1)^)^", "3.5"},
                             {"^sum(child,Price,many)^", "3.50"},
                             {"^max(child,Price)^", "2.00"},
                             {"^min(child,Price)^", "0.00"},
                             {"^mean(child,Price)^", "0.70"},
                             {"^sum(child,Price)^/^sum(child,Price)^", "3.50/3.50"},
                         });
  // Alpha has no children, so sum and max fall back to its own price, 1.5; an unknown note name
  // ends the same way. Siblings include the note itself.
  ExpectPages(&alpha, {
                          {"^sum(child,Price)^", "1.50"},
                          {"^max(child,Price,1)^", "1.5"},
                          {"^sum(child(/Projects),Price)^", "3.50"},
                          {"^sum(child(Nowhere),Price)^", "1.50"},
                          {"^count(sibling,,0)^", "5"},
                          {"^count(ancestor,,0)^", "1"},
                      });
  // Hidden and Projects are counted, the root is not.
  EXPECT_EQ(Page("^count(ancestor,,0)^", &document.Note("Inner")), "2");
  EXPECT_EQ(Page("^sum(child(/Projects),Price)^", &home), "3.50");
}

TEST_F(GroupCodesTest, MinLeavesOutDatesNeverSet) {
  std::ostringstream alphaDue;
  alphaDue << std::fixed << std::setprecision(0) << alpha.GetDouble("Due");
  EXPECT_EQ(Page("^min(child,Due,0)^", &projects), alphaDue.str());
  EXPECT_EQ(Page("^min(child(Beta),Due,0)^", &projects), "0") << "Beta's own date, never set";
}

TEST_F(GroupCodesTest, AggregatesAsConditionsAreTrueWhenNotZero) {
  EXPECT_EQ(Truth("^sum(child,Price)^", &projects), "T");
  EXPECT_EQ(Truth("^count(child)^", &beta), "F");
  // Gamma is childless, so its own price of 0 is tested.
  EXPECT_EQ(Truth("^max(child,Price)^", &gamma), "F");
  EXPECT_EQ(Page("^if(^sum(child,Price)^)^^sum(child,Price)^^endif^", &projects), "3.50");
}

TEST_F(GroupCodesTest, EveryAndAnyTestAnAttributeOverTheGroup) {
  // An empty or unknown group falls back to the note itself, hence true for Alpha and false for
  // Beta on Done. Values compare by case: "Closed" does not find Gamma's "closed".
  const struct {
    std::string condition;
    const Node* note;
    bool truth;
  } cases[] = {
      {"^every(child,Done)^", &projects, false},
      {"^every(child,Done)^", &alpha, true},
      {"^every(child,Done)^", &beta, false},
      {"^every(child(Templates),IsTemplate)^", &home, true},
      {"^any(child,Done)^", &projects, true},
      {"^any(child,Status,open)^", &projects, true},
      {"^any(child,Status,Closed)^", &projects, false},
      {"^any(sibling,Status,open)^", &beta, true},
      {"^any(sibling,Status,Open)^", &gamma, true},
      {"^every(sibling,Status,open)^", &alpha, false},
      {"^any(child,Done)^", &beta, false},
      {"^any(nothing,Done)^", &alpha, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Truth(c.condition, c.note), c.truth ? "T" : "F")
        << c.condition << " for " << c.note->Name();
  }
  EXPECT_EQ(Page("[^every(child,Done)^][^any(child,Done)^]", &projects), "[ false ][ true ]");
}
}  // namespace
