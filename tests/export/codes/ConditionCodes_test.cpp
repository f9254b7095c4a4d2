/*
 * Checks the codes that answer true or false, both inside a condition and written straight into a
 * page. Most cases are rows of condition, note and expected truth, which ExpectTruths evaluates
 * one by one; the written form is compared separately because its blanks differ between codes. The
 * last test swaps the error listener to collect reports.
 */
#include <gtest/gtest.h>

#include "export/codes/SiteWorld.h"
#include "language/parser/ActionErrors.h"

namespace {
class ConditionCodesTest : public testing::Test, public SiteWorld {
 protected:
  struct TruthCase {
    std::string condition;
    const Node* note;
    bool truth;
  };
  void ExpectTruths(const std::vector<TruthCase>& cases) {
    for (const TruthCase& c : cases) {
      EXPECT_EQ(Truth(c.condition, c.note), c.truth ? "T" : "F")
          << c.condition << " for " << c.note->Name();
    }
  }
};

// Quotes around an item are dropped before comparing. A missing second item makes a comparison
// false, while an empty one is a value: two empty items are equal, and every text begins and ends
// with nothing. contains takes a regular expression and respects case, and a caret in the pattern
// does not end the code.
TEST_F(ConditionCodesTest, ComparisonsTestTheValuesOfTheirItems) {
  ExpectTruths({
      {"^equal(^get(Status)^,open)^", &alpha, true},
      {"^equal(^get(Status)^,open)^", &beta, false},
      {"^equal(a,\"a\")^", &alpha, true},
      {"^equal('a b',a b)^", &alpha, true},
      {"^equal(a)^", &alpha, false},
      {"^equal(,)^", &alpha, true},
      {"^contains(^title^,^[A-Z])^", &alpha, true},
      {"^contains(^title^,^[a-z])^", &alpha, false},
      {"^contains(abc,x|y)^", &alpha, false},
      {"^contains(abc,b)^", &alpha, true},
      {"^contains(abc,B)^", &alpha, false},
      {"^contains(abc)^", &alpha, false},
      {"^beginswith(abc,ab)^", &alpha, true},
      {"^beginswith(abc,AB)^", &alpha, false},
      {"^beginswith(abc,)^", &alpha, true},
      {"^beginswith(abc)^", &alpha, false},
      {"^endswith(abc,bc)^", &alpha, true},
      {"^endswith(abc,)^", &alpha, true},
      {"^endswith(ab,abc)^", &alpha, false},
      {"^endswith(^title^,pha)^", &alpha, true},
      {"^if()^", &alpha, false},
  });
}

// The age must be strictly below the number, so 22 days fails against 22 and passes against 23. A
// future date has a negative age and passes. An unreadable date behaves like age 0, below 1 but
// not below 0.
TEST_F(ConditionCodesTest, DaysComparesTheAgeOfADateWithANumberOfDays) {
  // Now is 1 June 2024, noon; 10 May is 22 days back.
  ExpectTruths({
      {"^days(2024-05-10,23)^", &alpha, true},
      {"^days(2024-05-10,22)^", &alpha, false},
      {"^days(\"2024-05-10\",30)^", &alpha, true},
      {"^days(2024-07-01,1)^", &alpha, true},
      {"^days(garbage,1)^", &alpha, true},
      {"^days(garbage,0)^", &alpha, false},
      {"^days(2024-05-10,many)^", &alpha, false},
      {"^days(2024-05-10)^", &alpha, false},
  });
}

// not treats an empty argument as false and any other plain text as true. Comparisons write their
// word between blanks, whereas exists writes a bare word, and nothing at all when false.
TEST_F(ConditionCodesTest, NotAndPredicatesWriteTheirTruthWithBlanks) {
  ExpectPages(&beta, {
                         {"[^not(^get(Done)^)^]", "[ true ]"},
                         {"[^not()^]", "[ true ]"},
                         {"[^not(x)^]", "[ false ]"},
                         {"[^equal(a,a)^]", "[ true ]"},
                         {"[^endswith(ab,abc)^]", "[ false ]"},
                         {"[^exists(Alpha)^]", "[true]"},
                         {"[^exists(Nowhere)^]", "[]"},
                     });
  EXPECT_EQ(Truth("^not(^get(Done)^)^", &alpha), "F");
}

// The link keywords ignore case. Another name may be a note, where being found is enough, or an
// attribute, where the value decides: Done is true for Alpha and false for Beta.
TEST_F(ConditionCodesTest, ExistsTestsChildrenLinksNotesAndAttributes) {
  ExpectTruths({
      {"^exists(childlinks)^", &projects, true},
      {"^exists(ChildLinks)^", &projects, true},
      {"^exists(childlinks)^", &beta, false},
      {"^exists(basiclinks)^", &alpha, true},
      {"^exists(basiclinks)^", &home, false},
      {"^exists(inboundlinks)^", &alpha, true},
      {"^exists(inboundlinks)^", &home, false},
      {"^exists(Beta)^", &alpha, true},
      {"^exists(Nowhere)^", &alpha, false},
      {"^exists(Done)^", &alpha, true},
      {"^exists(Done)^", &beta, false},
      {"^exists()^", &alpha, false},
  });
}

// The two tests reach differently far: Delta descends from Projects but is not inside it. An alias
// descends from where its original lies, and a note counts as descended from itself.
TEST_F(ConditionCodesTest, OutlineTestsSeeAliasesAsTheNotesTheyStandFor) {
  ExpectTruths({
      {"^isinside(Projects)^", &alpha, true},
      {"^isinside(About us)^", &alpha, true},
      {"^isinside(Projects)^", &alias, true},
      {"^isinside(Projects)^", &delta, false},
      {"^isinside(About us)^", &beta, false},
      {"^isinside(Nowhere)^", &alpha, false},
      {"^isinside()^", &alpha, false},
      {"^isdescendedfrom(this)^", &team, true},
      {"^isdescendedfrom(this)^", &alias, true},
      {"^isdescendedfrom(Projects)^", &delta, true},
      {"^isdescendedfrom(Projects)^", &alias, true},
      {"^isdescendedfrom(About us)^", &alias, false},
      {"^isdescendedfrom(Projects)^", &team, false},
      {"^isdescendedfrom(Nowhere)^", &team, false},
  });
}

TEST_F(ConditionCodesTest, AnInvalidPatternMatchesNothingAndIsReported) {
  std::vector<std::string> reports;
  // The listener refers to the local vector, so the previous one has to be back before this test
  // returns. That is why the ASSERT, which can return early, comes after the restoring call.
  ActionErrors::Listener previous =
      ActionErrors::Install([&reports](const std::string& message) { reports.push_back(message); });
  EXPECT_EQ(Truth("^contains(abc,[)^", &alpha), "F");
  EXPECT_EQ(Page("[^contains(abc,[)^]", &alpha), "[ false ]");
  ActionErrors::Install(std::move(previous));
  // One report for each of the two evaluations; a repeated error is not suppressed.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports.front().find("invalid regular expression \"[\""), std::string::npos)
      << reports.front();
}
}  // namespace
