// Action statements run on a small document: assignments in their three forms
// with designators and facets, if statements, stamps, expression statements, and
// what happens when a statement fails or an action discards itself.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/AttributeToken.h"
#include "language/queries/AgentAction.h"
#include "language/statements/AAAssign.h"
#include "model/values/Value.h"
#include "support/NoticeView.h"
#include "support/ProjectsWorld.h"

namespace {
// The projects document with a blue Alpha, so that every colour facet shows,
// and a view that keeps the change notices the document delivers.
class StatementsWorld : public ProjectsWorld {
 public:
  StatementsWorld() {
    alpha.Set("Color", "#0000ff");
    document.services.views.push_back(&notices);
  }
  ~StatementsWorld() { document.services.views.clear(); }

  NoticeView notices;
};

// A note of the document by the name it was read with.
using Note = const char*;

Node& In(ProjectsWorld& world, const std::string& name) {
  const std::pair<const char*, Node*> notes[] = {{"Projects", &world.projects},
                                                 {"Alpha", &world.alpha},
                                                 {"Beta", &world.beta},
                                                 {"Gamma", &world.gamma},
                                                 {"Proto", &world.proto}};
  for (const auto& [noteName, note] : notes) {
    if (name == noteName) return *note;
  }
  throw std::invalid_argument("no note " + name);
}

// An attribute's text on a note after the action ran.
struct Effect {
  Note note;
  const char* attribute;
  std::string value;
};

struct Case {
  const char* action;
  Note note;
  std::vector<Effect> effects;
};

// Runs each action on a fresh document and checks its effects.
void ExpectEffects(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    StatementsWorld world;
    world.RunAction(c.action, &In(world, c.note));
    for (const Effect& effect : c.effects) {
      EXPECT_EQ(In(world, effect.note).GetString(effect.attribute), effect.value)
          << c.action << " on " << c.note << ": $" << effect.attribute << " of " << effect.note;
    }
  }
}

// The action the note's Rule value compiled and keeps; null without one.
Action* RuleOf(const Node& note) {
  const Value* rule = note.Get("Rule");
  return rule != nullptr ? rule->AsAgentAction(note.GetHypertext()) : nullptr;
}

std::string Short(int year, int month, int day, int hour, int minute) {
  return MakeTime(year, month, day, hour, minute).AsShortString();
}

constexpr Note kAlpha = "Alpha";
constexpr Note kBeta = "Beta";
constexpr Note kGamma = "Gamma";
constexpr Note kProjects = "Projects";
constexpr Note kProto = "Proto";

TEST(Statements, AssignmentsStoreIntoTheDesignatedNotes) {
  ExpectEffects({
      {"$Status=\"open\"", kAlpha, {{kAlpha, "Status", "open"}}},
      {"  $Status  =  'spaced'  ", kAlpha, {{kAlpha, "Status", "spaced"}}},
      {"Status=\"no dollar\"", kAlpha, {{kAlpha, "Status", "no dollar"}}},
      {"$Width=$Width+3", kAlpha, {{kAlpha, "Width", "10"}}},
      // Beta has the default width, 3.
      {"$Width=$Width*2", kBeta, {{kBeta, "Width", "6"}}},
      {"$Kind=$Kind+\"!\"", kAlpha, {{kAlpha, "Kind", "template!"}, {kProto, "Kind", "template"}}},
      // The right side is evaluated for the note the action runs on.
      {"$Name(parent)=$Name", kAlpha, {{kProjects, "Name", "Alpha"}, {kAlpha, "Name", "Alpha"}}},
      {"$Status(parent)=\"busy\"",
       kAlpha,
       {{kProjects, "Status", "busy"}, {kAlpha, "Status", "active"}}},
      {"$Cost(children)=$Cost(Gamma)",
       kProjects,
       {{kAlpha, "Cost", "5"}, {kBeta, "Cost", "5"}, {kGamma, "Cost", "5"}}},
      {"$Status(/Projects/Beta)=\"by path\"", kAlpha, {{kBeta, "Status", "by path"}}},
      {"$Status(nowhere)=\"lost\"", kAlpha, {{kAlpha, "Status", "active"}, {kBeta, "Status", ""}}},
      // Sets are stored in their usual form.
      {"$Tags=\"c;a;c\"", kAlpha, {{kAlpha, "Tags", "c;a"}}},
      // A read-only attribute and an unknown one are passed over.
      {"$Checksum=\"0\"", kAlpha, {{kAlpha, "Checksum", "1234"}}},
      {"$Unknown=\"x\";$Cost=4", kAlpha, {{kAlpha, "Unknown", ""}, {kAlpha, "Cost", "4"}}},
      // Quotes, parentheses and braces keep a ";" inside them.
      {"$Status=\"x;y\";$Cost=9", kAlpha, {{kAlpha, "Status", "x;y"}, {kAlpha, "Cost", "9"}}},
      {"$Status=\"a\" ; ; $Kind=\"b\";", kBeta, {{kBeta, "Status", "a"}, {kBeta, "Kind", "b"}}},
      {"$Status=\\\"a\\;b\\\";$Cost=2", kBeta, {{kBeta, "Status", "a;b"}, {kBeta, "Cost", "2"}}},
  });
}

TEST(Statements, OrAndAndAssignments) {
  ExpectEffects({
      {"$Done|=true", kBeta, {{kBeta, "Done", "true"}}},
      {"$Cost|=7", kAlpha, {{kAlpha, "Cost", "3"}}},
      {"$Status&=\"mine\"", kAlpha, {{kAlpha, "Status", "mine"}}},
      // Alpha inherits Kind from its prototype: &= leaves it alone.
      {"$Kind&=\"mine\"", kAlpha, {{kAlpha, "Kind", "template"}, {kProto, "Kind", "template"}}},
      {"$Status(children)&=\"seen\"",
       kProjects,
       {{kAlpha, "Status", "seen"}, {kBeta, "Status", "seen"}, {kGamma, "Status", "seen"}}},
      {"$Kind(children)&=\"seen\"", kProjects, {{kGamma, "Kind", ""}}},
  });
  StatementsWorld fixture;
  fixture.RunAction("$Done|=false", &fixture.alpha);
  EXPECT_EQ(fixture.alpha.GetString("Done"), "true");
  EXPECT_EQ(fixture.notices.deliveries, std::vector<std::vector<std::string>>{})
      << "a flag already set is not even announced";
}

TEST(Statements, DateAndColourFacets) {
  ExpectEffects({
      {"$Due.year=2010", kAlpha, {{kAlpha, "Due", Short(2010, 3, 5, 14, 0)}}},
      {"$Due.month=13", kAlpha, {{kAlpha, "Due", Short(2025, 1, 5, 14, 0)}}},
      {"$Due.day=$Cost", kAlpha, {{kAlpha, "Due", Short(2024, 3, 3, 14, 0)}}},
      {"$Due.hour=9", kAlpha, {{kAlpha, "Due", Short(2024, 3, 5, 9, 0)}}},
      {"$Due.minute=30", kAlpha, {{kAlpha, "Due", Short(2024, 3, 5, 14, 30)}}},
      {"$Color.red=255", kAlpha, {{kAlpha, "Color", "#ff00ff"}}},
      {"$Color.green=\"#80\"", kAlpha, {{kAlpha, "Color", "#0080ff"}}},
      // Components outside 0-255 stay inside the channel.
      {"$Color.red=300", kAlpha, {{kAlpha, "Color", "#ff00ff"}}},
      {"$Color.blue=-5", kAlpha, {{kAlpha, "Color", "#000000"}}},
      {"$Color.hue=120", kAlpha, {{kAlpha, "Color", "#00ff00"}}},
      {"$Color.saturation=0", kAlpha, {{kAlpha, "Color", "#ffffff"}}},
      {"$Color.brightness=0", kAlpha, {{kAlpha, "Color", "#000000"}}},
      {"$Color(Gamma).red=255",
       kAlpha,
       {{kGamma, "Color", "#ff8080"}, {kAlpha, "Color", "#0000ff"}}},
      // A colour name of the document's table.
      {"$Color=\"sky\";$Color.red=0", kBeta, {{kBeta, "Color", "#00ceeb"}}},
      // A facet that no date or colour has stores nothing.
      {"$Color.alpha=5", kAlpha, {{kAlpha, "Color", "#0000ff"}}},
  });
}

TEST(Statements, AssignmentGivesWhatWasStored) {
  StatementsWorld fixture;
  std::vector<std::string> groups;
  auto assign = [&](const char* target, const char* expression) {
    return AgentActionExpressionParser::Parse(expression, false)
        ->DoAssign(&fixture.alpha, &fixture.beta, AttributeToken(target), groups);
  };
  EXPECT_EQ(assign("$Tags", "\"c;a;c\""), "c;a");
  EXPECT_EQ(assign("$Status", "$Name"), "Beta");
  EXPECT_EQ(assign("$Color.red", "255"), "#ff00ff");
  EXPECT_EQ(assign("$Color.alpha", "255"), "");
  EXPECT_EQ(fixture.alpha.GetString("Color"), "#ff00ff");
}

TEST(Statements, IfStatements) {
  const char* const doneOrNot = "if($Done){$Status=\"done\"}else{$Status=\"todo\"}";
  ExpectEffects({
      {doneOrNot, kAlpha, {{kAlpha, "Status", "done"}}},
      {doneOrNot, kBeta, {{kBeta, "Status", "todo"}}},
      {doneOrNot, kGamma, {{kGamma, "Status", "todo"}}},
      // "never" is false.
      {"if($Due){$Kind=\"dated\"} else {$Kind=\"undated\"}", kBeta, {{kBeta, "Kind", "undated"}}},
      {"if($Due){$Kind=\"dated\"} else {$Kind=\"undated\"}", kAlpha, {{kAlpha, "Kind", "dated"}}},
      {"if ($Status==\"open\") {$Cost=0}", kGamma, {{kGamma, "Cost", "0"}}},
      {"if ($Status==\"open\") {$Cost=0}", kAlpha, {{kAlpha, "Cost", "3"}}},
      // Both statements of a braced branch run.
      {"if($Done){$Status=\"a\";$Cost=1};$Kind=\"after\"",
       kAlpha,
       {{kAlpha, "Status", "a"}, {kAlpha, "Cost", "1"}, {kAlpha, "Kind", "after"}}},
      {"if($Done){if($Cost>2){$Status=\"big\"}else{$Status=\"small\"}}",
       kAlpha,
       {{kAlpha, "Status", "big"}}},
      // Without braces the third token is the operator: the statement is dropped.
      {"if($Done) $Status=\"x\"", kAlpha, {{kAlpha, "Status", "active"}}},
      {"if($Done){$Status=\"x\"} otherwise {$Status=\"y\"}",
       kAlpha,
       {{kAlpha, "Status", "active"}}},
  });
}

TEST(Statements, AConditionThatDoesNotCompileRunsNeitherBranch) {
  // A pattern that does not compile, and a condition that yields no tree.
  for (const char* condition : {"(Name([))", ".size"}) {
    StatementsWorld fixture;
    const std::string action =
        std::string("if ") + condition + " {$Status=\"then\"}else{$Status=\"else\"};$Cost=8";
    fixture.RunAction(action, &fixture.alpha);
    EXPECT_EQ(fixture.alpha.GetString("Status"), "active") << condition;
    EXPECT_EQ(fixture.alpha.GetString("Cost"), "8") << condition;
    EXPECT_EQ(fixture.errors, std::vector<std::string>{std::string("syntax error: ") + condition});
  }
}

TEST(Statements, AFailedAssignmentIsReportedAndTheNextStatementRuns) {
  StatementsWorld fixture;
  fixture.RunAction("$Status=.size;$Cost=8", &fixture.alpha);
  EXPECT_EQ(fixture.alpha.GetString("Status"), "active");
  EXPECT_EQ(fixture.alpha.GetString("Cost"), "8");
  EXPECT_EQ(fixture.errors, std::vector<std::string>{"syntax error: .size"});
  EXPECT_EQ(fixture.notices.deliveries, std::vector<std::vector<std::string>>{})
      << "the user's attributes raise no change notices";
}

TEST(Statements, AnAssignmentWhosePatternFailsChangesNothing) {
  // A written pattern, one computed while running, and a right side that holds
  // an invalid part.
  const std::pair<const char*, const char*> cases[] = {
      {"$Status=$Status.replace('[','x');$Cost=8", "invalid regular expression \"[\": "},
      {"$Status=$Status.split($Kind+'[');$Cost=8", "invalid regular expression \"template[\": "},
      {"$Status=1+;$Cost=8", "syntax error: 1+"},
  };
  for (const auto& [action, message] : cases) {
    StatementsWorld fixture;
    fixture.RunAction(action, &fixture.alpha);
    EXPECT_EQ(fixture.alpha.GetString("Status"), "active") << action;
    EXPECT_EQ(fixture.alpha.GetString("Cost"), "8") << action;
    ASSERT_EQ(fixture.errors.size(), 1u) << action;
    EXPECT_EQ(fixture.errors[0].rfind(message, 0), 0u) << fixture.errors[0];
  }
}

TEST(Statements, StampsAndExpressionStatements) {
  ExpectEffects({
      {"Finish", kBeta, {{kBeta, "Done", "true"}, {kBeta, "Status", "done"}}},
      {"action(\"$Status='via action'\")", kBeta, {{kBeta, "Status", "via action"}}},
      {"action(parent, \"$Status=$Name\")", kAlpha, {{kProjects, "Status", "Projects"}}},
      {"action(nowhere, \"$Status='x'\")", kAlpha, {{kAlpha, "Status", "active"}}},
      {"action(\"$Status=\" + \"'joined'\")", kAlpha, {{kAlpha, "Status", "joined"}}},
  });
  StatementsWorld fixture;
  fixture.RunAction("No Such Stamp", &fixture.beta);
  EXPECT_EQ(fixture.notices.deliveries, std::vector<std::vector<std::string>>{{"Beta 0x201"}})
      << "the empty stamp only reports its change";
  EXPECT_EQ(fixture.beta.GetString("Status"), "");
  EXPECT_EQ(Action::Evaluate(&fixture.alpha, "action()"), "action: syntax error");
  EXPECT_EQ(Action::Evaluate(&fixture.alpha, "action(\"$Cost=2\")"), "");
  EXPECT_EQ(fixture.alpha.GetString("Cost"), "2");
}

TEST(Statements, ActionsThatRunThemselvesStopAtTheNestingBound) {
  StatementsWorld fixture;
  fixture.RunAction("$Kind=\"action($Kind)\";action($Kind)", &fixture.alpha);
  EXPECT_EQ(fixture.errors, std::vector<std::string>{"action nested too deeply"});
  std::string nested = "$Status=\"deep\"";
  for (int i = 0; i < AgentAction::kMaxNesting + 5; ++i) nested = "if(true){" + nested + "}";
  const std::unique_ptr<Action> deep = Action::Create(&fixture.model, nested);
  deep->Apply(&fixture.beta, {});
  EXPECT_EQ(fixture.beta.GetString("Status"), "");
  EXPECT_EQ(fixture.errors.back(), "action nested too deeply");
}

TEST(Statements, ARuleThatReplacesItsOwnTextStopsThere) {
  StatementsWorld fixture;
  fixture.alpha.Set("Rule", "$Rule=\"$Cost=1\";$Status=\"after\"");
  Action* rule = RuleOf(fixture.alpha);
  ASSERT_NE(rule, nullptr);
  rule->Apply(&fixture.alpha, {});
  EXPECT_EQ(fixture.alpha.GetString("Rule"), "$Cost=1");
  EXPECT_EQ(fixture.alpha.GetString("Status"), "active");
  // The new text compiles afresh and runs.
  RuleOf(fixture.alpha)->Apply(&fixture.alpha, {});
  EXPECT_EQ(fixture.alpha.GetString("Cost"), "1");
}

TEST(Statements, ANoteRuleThatRewritesItselfRunsSafely) {
  StatementsWorld fixture;
  Node& note = fixture.alpha;
  note.Set("Rule", std::string("$Status=\"before\";$Rule=\"$Status='next'\";$Status=\"after\""));
  note.RunRule();
  EXPECT_EQ(note.GetString("Status"), "before");
  EXPECT_EQ(note.GetString("Rule"), "$Status='next'");
  note.RunRule();
  EXPECT_EQ(note.GetString("Status"), "next");
}

TEST(Statements, ARuleDiscardedInsideABranchStopsEveryLevel) {
  StatementsWorld fixture;
  fixture.alpha.Set("Rule", "if($Done){$Rule=\"\";$Status=\"inner\"};$Cost=99");
  RuleOf(fixture.alpha)->Apply(&fixture.alpha, {});
  EXPECT_EQ(fixture.alpha.GetString("Rule"), "");
  EXPECT_EQ(fixture.alpha.GetString("Status"), "active");
  EXPECT_EQ(fixture.alpha.GetString("Cost"), "3");
}

TEST(Statements, CompiledStatementsAndValidity) {
  StatementsWorld fixture;
  const struct {
    const char* text;
    std::size_t statements;
    bool valid;
  } cases[] = {
      {";;", 0, false},
      {"$Status=1", 1, true},
      {"$Status=.size", 1, false},
      {"$Status+=1", 1, true},
      {"$Status=1;$Cost^2", 2, true},
      {"if($A) $B=1", 0, false},
      {"$A=1;if(x){}else{} trailing", 2, true},
      {"if(x){$A=1}", 1, true},
      {"\"quoted\" word", 0, false},
  };
  for (const auto& c : cases) {
    const AgentAction action(&fixture.model, c.text);
    EXPECT_EQ(action.StatementCount(), c.statements) << c.text;
    EXPECT_EQ(action.IsValid(), c.valid) << c.text;
  }
}
// An action that changes a value is an edit to save: the note's "Modified"
// becomes now and the document is marked modified. One that leaves every value
// as it was marks nothing; "Modified" itself is not the user's to set.
TEST(StatementsTest, ChangingAValueMarksTheNoteAndTheDocumentModified) {
  const STime now = MakeTime(2024, 7, 1, 9, 30);
  const struct {
    const char* action;
    bool marked;
    STime modified;  // Beta's "Modified" afterwards; 0: as it was
  } cases[] = {
      {"$Status=\"closed\"", true, now},
      {"$Cost=$Cost+1", true, now},
      {"$Status=$Status", false, STime(0)},
      {"$Done|=false", false, STime(0)},
      {"$Modified=date(\"3/5/2024\")", false, STime(0)},
  };
  for (const auto& c : cases) {
    StatementsWorld world;
    const STime before = world.beta.Modified();
    world.clock.Clock().SetNow(now);
    world.document.services.modified = false;
    world.RunAction(c.action, &world.beta);
    EXPECT_EQ(world.document.services.modified, c.marked) << c.action;
    const STime expected = c.marked ? c.modified : before;
    EXPECT_EQ(world.beta.Modified().AsShortString(), expected.AsShortString()) << c.action;
  }
}

}  // namespace
