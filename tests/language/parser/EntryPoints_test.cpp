// The language behind Action's entry points, assignment targets as written, and
// what failures leave to the caller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "language/queries/AgentAction.h"
#include "language/parser/AttributeToken.h"
#include "language/statements/NoAction.h"
#include "model/values/AAValue.h"
#include "support/ProjectsWorld.h"

namespace {
// The test framework builds a new fixture for each test, so every test starts from its own
// ProjectsWorld and may change the notes freely.
class EntryPointsTest : public testing::Test, public ProjectsWorld {};

// Empty text still gives an object, never null, so callers can apply the result without checking
// it. Text made only of separators takes the other path: it yields an AgentAction, which is
// invalid as well.
TEST_F(EntryPointsTest, CreateCompilesForTheDocument) {
  const std::unique_ptr<Action> nothing = Action::Create(&model, "");
  EXPECT_NE(dynamic_cast<NoAction*>(nothing.get()), nullptr);
  EXPECT_FALSE(nothing->IsValid());
  // Comparing the whole written document shows that no note changed, not just that alpha did not.
  const std::string before = document.Written();
  nothing->Apply(&alpha, {});
  EXPECT_EQ(document.Written(), before);

  const std::unique_ptr<Action> separators = Action::Create(&model, " ; ;");
  ASSERT_NE(dynamic_cast<AgentAction*>(separators.get()), nullptr);
  EXPECT_FALSE(separators->IsValid());

  // One compiled action is applied to two notes. $Name is looked up at each run on the note at
  // hand, so Kind becomes "Gamma" on one and "Beta" on the other.
  const std::unique_ptr<Action> action = Action::Create(&model, "$Kind=$Name;Finish");
  EXPECT_TRUE(action->IsValid());
  action->Apply(&gamma, {});
  action->Apply(&beta, {});
  EXPECT_EQ(gamma.GetString("Kind"), "Gamma");
  EXPECT_EQ(gamma.GetString("Status"), "done");
  EXPECT_EQ(beta.GetString("Kind"), "Beta");
}

// Both sides of the assignment belong to the first note: $Name reads "Beta" and the result lands
// in beta, while the second note keeps its Status.
TEST_F(EntryPointsTest, DoRunsOnceOnTheNote) {
  Action::Do(&beta, &alpha, "$Status=$Name");
  EXPECT_EQ(beta.GetString("Status"), "Beta");
  EXPECT_EQ(alpha.GetString("Status"), "active");
  const std::string before = document.Written();
  Action::Do(&beta, &alpha, "");
  // Without a note there is nothing to assign to; the call returns quietly and leaves the document
  // as it was.
  Action::Do(nullptr, nullptr, "$Status=1");
  EXPECT_EQ(document.Written(), before);
}

// Text that does not parse comes back as its own error message, so a caller of Evaluate cannot
// tell it from a value by type. Parse gives null for the same text. The flag changes the answer
// for the same call, and leaving it out equals false.
TEST_F(EntryPointsTest, EvaluateGivesTheExpressionsValue) {
  EXPECT_EQ(Action::Evaluate(&alpha, "$Width*2"), "14");
  EXPECT_EQ(Action::Evaluate(&alpha, ".size"), "syntax error: .size");
  EXPECT_EQ(Action::Evaluate(&alpha, ""), "");
  EXPECT_EQ(Action::Evaluate(&alpha, "Status(ACTIVE)"), "true");
  EXPECT_EQ(Action::Evaluate(&alpha, "Status(ACTIVE)", true), "");
  EXPECT_EQ(Action::Evaluate(&alpha, "Status(ACTIVE)", false), "true");
  EXPECT_EQ(Action::Evaluate(nullptr, "$Name"), "");
  std::vector<std::string> groups;
  EXPECT_EQ(Action::Parse("$Kind", false)->Value(&alpha, groups), "template");
  EXPECT_EQ(Action::Parse(".size", false), nullptr);
}

// One leading "$" is dropped, and only one, so "$$A" names "$A". The facet starts at the last dot
// outside the parentheses: "$A.b.c" gives "A.b" and "c", while the dot in "$X(a.b)" stays in the
// path. Parentheses that are unclosed or in the wrong order are not a designator, and the text
// remains part of the name. Empty ones vanish and leave an empty path.
TEST(AttributeToken, ReadsNameDesignatorAndFacet) {
  const struct {
    const char* text;
    const char* name;
    const char* path;
    const char* facet;
  } cases[] = {
      {"", "", "", ""},
      {"$Color", "Color", "", ""},
      {"Color", "Color", "", ""},
      {"$Color.red", "Color", "", "red"},
      {"$Due(parent).year", "Due", "parent", "year"},
      {"$X(a.b)", "X", "a.b", ""},
      {"$X(/Projects/Alpha)", "X", "/Projects/Alpha", ""},
      {"$A.b.c", "A.b", "", "c"},
      {"$A(b", "A(b", "", ""},
      {"$A)b(", "A)b(", "", ""},
      {"$A()", "A", "", ""},
      {"$$A", "$A", "", ""},
  };
  for (const auto& c : cases) {
    const AttributeToken token(c.text);
    EXPECT_EQ(token.Name(), c.name) << c.text;
    EXPECT_EQ(token.Path(), c.path) << c.text;
    EXPECT_EQ(token.Facet(), c.facet) << c.text;
  }
}

// A token without a designator targets the note it is given. One that leads nowhere gives null for
// a single target and an empty list for several, so the list never holds a null entry for it.
TEST_F(EntryPointsTest, TargetsOfAToken) {
  EXPECT_EQ(AttributeToken("$Status").TargetFor(&alpha), &alpha);
  EXPECT_EQ(AttributeToken("$Status(parent)").TargetFor(&alpha), &projects);
  EXPECT_EQ(AttributeToken("$Status(nowhere)").TargetFor(&alpha), nullptr);
  // The lookup also accepts a note through a const pointer and finds the same parent; "find"
  // resolves to the note itself.
  const Node* constant = &alpha;
  EXPECT_EQ(AttributeToken("$Status(find)").TargetFor(constant), &alpha);
  EXPECT_EQ(AttributeToken("$Status(parent)").TargetFor(constant), &projects);

  const NodeVector children = AttributeToken("$Status(children)").TargetsFor(&projects);
  // The copy into a plain vector lets the comparison cover order as well as membership.
  EXPECT_EQ(std::vector<Node*>(children.begin(), children.end()),
            (std::vector<Node*>{&alpha, &beta, &gamma}));
  EXPECT_EQ(AttributeToken("$Status").TargetsFor(&beta).GetCount(), 1u);
  EXPECT_TRUE(AttributeToken("$Status").TargetsFor(nullptr).empty());
  EXPECT_TRUE(AttributeToken("$Status(nowhere)").TargetsFor(&beta).empty());
}

// Install hands back the listener it replaces, which must be kept to be put back. The same faulty
// action runs once with no listener and once with the fixture's restored. Exactly one entry in
// errors proves both halves: two would mean the first report was not dropped, none that the
// listener was not restored.
TEST_F(EntryPointsTest, ErrorsWithoutAListenerAreDropped) {
  const ActionErrors::Listener mine = ActionErrors::Install(nullptr);
  RunAction("$Status=.size", &alpha);
  ActionErrors::Install(mine);
  RunAction("$Status=.size", &alpha);
  EXPECT_EQ(errors, std::vector<std::string>{"syntax error: .size"});
}
}  // namespace
