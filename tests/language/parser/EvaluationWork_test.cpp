// Text whose work grows as a power of the document's size, run where the
// program runs it by itself (a rule, an OnAdd action, a stamp, a display
// expression, an agent's query): each evaluation is bounded by its work, stops,
// and says so, so that a document holding such text opens and stays usable.
// The work grows with the document: one pass over every note is never cut.
#include "language/parser/EvaluationWork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "language/parser/ActionErrors.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/agents/Action.h"
#include "model/agents/Agent.h"
#include "model/document/Stamp.h"
#include "model/notes/CNode.h"
#include "model/notes/NodeVector.h"
#include "support/FakeClock.h"
#include "support/QuietPlacard.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"

namespace {

// Each note's name, counted over the notes, for each note, for each note.
constexpr const char* kCubic = "count(collect(all,count(collect(all,count(collect(all,$Name))))))";

// A document of `notes` notes: "Counter" with the rule, "Box" whose OnAdd action
// runs the same text, and plain notes.
std::string Notes(int notes, const std::string& rule) {
  std::string text = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="1" Creator="test" ><attribute name="Name" >root</attribute>
<item ID="2" Creator="test" ><attribute name="Name" >Counter</attribute><attribute name="Rule" >)" +
                     rule + R"(</attribute></item>
<item ID="3" Creator="test" ><attribute name="Name" >Box</attribute><attribute name="OnAdd" >)" +
                     rule + "</attribute></item>\n";
  for (int id = 4; id <= notes + 1; ++id) {
    text += "<item ID=\"" + std::to_string(id) +
            "\" Creator=\"test\" ><attribute name=\"Name\" >n" + std::to_string(id) +
            "</attribute></item>\n";
  }
  return text + "</item>\n</lorrimond>";
}

// The work of the text over n notes: n + n² + n³ notes chosen.
long CubicWork(long n) {
  return n + n * n + n * n * n;
}

// The largest number of notes for which the text's work stays within one
// evaluation's, in a document of those notes and its root.
int LargestWithinWork() {
  long n = 1;
  while (CubicWork(n + 1) <= EvaluationWork::LimitFor(std::size_t(n + 2))) ++n;
  return static_cast<int>(n);
}

class EvaluationWorkTest : public testing::Test {
 protected:
  EvaluationWorkTest() {
    AgentActionLanguage::Install();
    previous_ =
        ActionErrors::Install([this](const std::string& message) { reports.push_back(message); });
  }
  ~EvaluationWorkTest() override { ActionErrors::Install(std::move(previous_)); }

  bool Reported(const std::string& part) const {
    return std::any_of(reports.begin(), reports.end(), [&part](const std::string& report) {
      return report.find(part) != std::string::npos;
    });
  }

  std::vector<std::string> reports;

 private:
  ActionErrors::Listener previous_;
  // A long read shows nothing.
  QuietPlacards placards_;
};

TEST_F(EvaluationWorkTest, ARuleWithinTheWorkRunsAndOnePastItStopsSaysSoOnceAndRunsNoMore) {
  const int within = LargestWithinWork();
  {
    ReadDocument document(Notes(within, "$Text=" + std::string(kCubic)));
    ASSERT_EQ(document.model.CellCount(), std::size_t(within + 1)) << "the notes and the root";
    Node& counter = document.Note("Counter");
    counter.RunRule();
    EXPECT_EQ(counter.GetString("Text"), std::to_string(within));
    EXPECT_TRUE(reports.empty()) << reports.front();
  }
  ReadDocument document(Notes(within + 1, "$Text=" + std::string(kCubic) + ";$Checked=true"));
  Node& counter = document.Note("Counter");
  counter.RunRule();
  EXPECT_EQ(counter.GetString("Text"), "collect: too much work")
      << "a count cut short is not stored: the note says what stopped it";
  EXPECT_FALSE(counter.GetBoolean("Checked")) << "the run stops at the statement that ran out";
  EXPECT_EQ(
      reports,
      std::vector<std::string>{"an action on \u201CCounter\u201D stopped: collect: too much work"})
      << "one line for the action and the note";
  reports.clear();
  counter.RunRule();
  EXPECT_TRUE(reports.empty()) << "it does not run again on the note";
}

// The rule of every note of a document, as a document default: the rule runs
// out on each note it runs on, says so once for each, and runs no more on
// them; a note it has not run on yet still runs it.
TEST_F(EvaluationWorkTest, ASharedRuleThatRunsAwayStopsOnlyOnTheNoteItRanOutOn) {
  std::string text = Notes(LargestWithinWork() + 1, "");
  const std::string declared =
      "<attrib Name=\"Rule\" parent=\"Agents\" editable=\"1\" type=\"0\" default=\"$Text=" +
      std::string(kCubic) + "\" />\n";
  text.insert(text.find("<item"), declared);
  ReadDocument document(text);
  const std::vector<std::string> ran = {"n9", "n10"};
  for (const std::string& name : ran) document.Note(name).RunRule();
  for (const std::string& name : ran) document.Note(name).RunRule();
  ASSERT_EQ(reports.size(), ran.size()) << "one line for each note, however often it runs";
  for (std::size_t i = 0; i < ran.size(); ++i) {
    EXPECT_EQ(reports.at(i),
              "an action on \u201C" + ran.at(i) + "\u201D stopped: collect: too much work");
    EXPECT_EQ(document.Note(ran.at(i)).GetString("Text"), "collect: too much work");
  }
  EXPECT_EQ(document.Note("n20").GetString("Text"), "") << "not run yet";
}

// The report names the function whose step ran out.
TEST_F(EvaluationWorkTest, TheReportNamesTheFunctionThatRanOut) {
  ReadDocument document(Notes(LargestWithinWork() + 1, ""));
  Node& note = document.Note("n9");
  const struct {
    const char* innermost;
    const char* report;
  } cases[] = {
      {"count(find($Name!=\"\"))", "find: too much work"},
      {"sum(all,1)", "sum: too much work"},
      {"every(all,true)", "every: too much work"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.innermost);
    reports.clear();
    Stamp("Count", std::string("$Text=count(collect(all,count(collect(all,") + c.innermost + "))))")
        .ApplyTo(&note);
    EXPECT_EQ(note.GetString("Text"), c.report);
    EXPECT_EQ(reports.size(), 1u);
  }
}

// Whatever runs the text, the work stops and the program says so; what the
// text would have given is not shown or stored, and an action's assignment
// leaves the report in the note instead.
TEST_F(EvaluationWorkTest, OnAddStampsDisplayExpressionsAndQueriesStopToo) {
  ReadDocument document(Notes(LargestWithinWork() + 1, "$Text=" + std::string(kCubic)));
  Node& box = document.Note("Box");
  Node& plain = document.Note("n9");
  Node& next = document.Note("n10");
  const struct {
    const char* what;
    std::function<std::string()> run;
    std::string shown;
  } cases[] = {
      {"OnAdd",
       [&] {
         plain.DoMoveTo(&box, nullptr);
         return plain.GetString("Text");
       },
       "collect: too much work"},
      {"stamp, on the next selected note too",
       [&] {
         plain.SetText("");
         NodeVector selected;
         selected.Add(&plain);
         selected.Add(&next);
         Stamp("Count", "$Text=" + std::string(kCubic)).ApplyTo(selected, nullptr);
         return plain.GetString("Text") + "; " + next.GetString("Text");
       },
       "collect: too much work; collect: too much work"},
      {"display expression",
       [&] {
         plain.Set("DisplayExpression", kCubic);
         return plain.DisplayName();
       },
       "n9"},
      {"agent query",
       [&] {
         Agent* agent = Agent::Create("Counted", &document.Root(), nullptr, 0, 0, true);
         agent->Set("AgentQuery", std::string(kCubic) + ">0");
         std::vector<std::string> groups;
         return std::string(agent->Match(&plain, groups) ? "matched" : "");
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reports.clear();
    EXPECT_EQ(c.run(), c.shown);
    EXPECT_TRUE(Reported("collect: too much work"));
  }
  // Drawn again, the note shows its name without the expression running out again.
  reports.clear();
  EXPECT_EQ(plain.DisplayName(), "n9");
  EXPECT_TRUE(reports.empty()) << reports.front();
}

// The report goes only where text is kept: an attribute of another kind, or
// a facet, keeps its value rather than take a wrong one.
TEST_F(EvaluationWorkTest, OnlyAnAttributeThatHoldsTextTakesTheReport) {
  ReadDocument document(Notes(LargestWithinWork() + 1, ""));
  Node& note = document.Note("n9");
  const struct {
    const char* assigned;
    const char* attribute;
    const char* before;
    const char* after;
  } cases[] = {
      {"$Name", "Name", "n9", "collect: too much work"},
      {"$Email", "Email", "old@example.org", "collect: too much work"},
      {"$Xpos", "Xpos", "3", "3"},
      {"$Checked", "Checked", "true", "true"},
      {"$Created.year", "Created", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assigned);
    if (*c.before != '\0') note.Set(c.attribute, std::string(c.before));
    const std::string before = note.GetString(c.attribute);
    Stamp("Count", std::string(c.assigned) + "=" + kCubic).ApplyTo(&note);
    EXPECT_EQ(note.GetString(c.attribute), *c.after != '\0' ? std::string(c.after) : before);
    note.Set("Name", std::string("n9"));
  }
}

// A clock whose every tick read finds a tick gone by: work that looks at the
// clock finds time passing as it goes.
class RacingClock : public FakeClock {
 public:
  uint32_t Ticks() override {
    AdvanceTicks(1);
    return FakeClock::Ticks();
  }
};

// An evaluation is bounded by its work alone: the passes within its limit are
// whole however fast time goes, and one pass more runs out with time
// standing still, so that the same text gives the same answer on a fast or a
// busy machine.
TEST_F(EvaluationWorkTest, AnEvaluationsAnswerDoesNotDependOnTheClock) {
  constexpr int kNotes = 2000;
  ReadDocument document(Notes(kNotes, ""));
  const std::size_t notes = document.model.CellCount();
  // Each statement one pass that evaluates text for every note, in one run of
  // the action.
  const long pass = long(notes) * (1 + EvaluationWork::kEvalWork);
  const long within = EvaluationWork::LimitFor(notes) / pass;
  ASSERT_GT(within, 2) << "several whole passes";
  auto passes = [](long count) {
    std::string text;
    for (long i = 0; i < count; ++i) text += "$Text=count(collect(all,eval(\"1\")));";
    return text;
  };
  Node& note = document.Note("n9");
  Stamp("Pass", passes(1)).ApplyTo(&note);
  const std::string onePass = note.GetString("Text");
  ASSERT_FALSE(onePass.empty());
  const struct {
    const char* what;
    long passes;
    bool racing;
    bool stops;
  } cases[] = {
      {"the passes within the limit, with time racing", within, true, false},
      {"the passes within the limit, with time standing still", within, false, false},
      {"one more, with time standing still", within + 1, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<FakeClock> kind = std::make_unique<FakeClock>();
    if (c.racing) kind = std::make_unique<RacingClock>();
    ScopedInstall<FakeClock, Clock> clock(std::move(kind));
    note.SetText("");
    Stamp("Passes", passes(c.passes)).ApplyTo(&note);
    const std::string shown = note.GetString("Text");
    if (c.stops) {
      EXPECT_EQ(shown, "eval: too much work");
    } else {
      EXPECT_EQ(shown, onePass);
    }
  }
}

// An agent's query stopped by its work leaves the agent short of matches: the
// agent's text says what stopped it, unless the person wrote text there.
TEST_F(EvaluationWorkTest, AnAgentWhoseQueryRanOutSaysSoInItsText) {
  ReadDocument document(Notes(LargestWithinWork() + 1, ""));
  Agent* counted = Agent::Create("Counted", &document.Root(), nullptr, 0, 0, true);
  Agent* written = Agent::Create("Written", &document.Root(), nullptr, 0, 0, true);
  written->SetText("my notes");
  // Only one note makes the query run.
  for (Agent* agent : {counted, written}) agent->Set("AgentQuery", "$Name==\"n9\"&" + std::string(kCubic) + ">0");
  NodeVector changed;
  for (Agent* agent : {counted, written}) agent->Do(changed, true);
  EXPECT_EQ(counted->GetText(), "collect: too much work");
  EXPECT_EQ(written->GetText(), "my notes");
}

// A run-out is told only to the agent whose own query ran out, in its own
// scan: not to an agent that is mid-scan, or that stopped scanning for good,
// while a display expression elsewhere runs out.
TEST_F(EvaluationWorkTest, OnlyTheAgentWhoseQueryRanOutSaysSoInItsText) {
  ReadDocument document(Notes(LargestWithinWork() + 1, ""));
  Agent* scanning = Agent::Create("Scanning", &document.Root(), nullptr, 0, 0, true);
  scanning->Set("AgentQuery", "$Name==\"n9\"");
  {
    // A slice that ends on time, some notes into the scan.
    ScopedInstall<FakeClock, Clock> clock(std::make_unique<RacingClock>());
    NodeVector changed;
    scanning->Do(changed, false);
  }
  ASSERT_FALSE(scanning->HasBeenDone()) << "the scan goes on in a later slice";
  Node& plain = document.Note("n12");
  plain.Set("DisplayExpression", kCubic);
  EXPECT_EQ(plain.DisplayName(), "n12");
  EXPECT_TRUE(Reported("collect: too much work"));
  EXPECT_EQ(scanning->GetText(), "");
  // The agent is switched off in the middle of its scan, which it leaves there.
  scanning->Set("AgentPriority", std::string("-1"));
  NodeVector changed;
  scanning->Do(changed, false);
  Node& other = document.Note("n13");
  other.Set("DisplayExpression", kCubic);
  EXPECT_EQ(other.DisplayName(), "n13");
  EXPECT_EQ(scanning->GetText(), "");
}


// Names that a list splits, trims or keeps whole: a ";" inside, blanks around,
// quotes, parentheses and an escaped delimiter.
constexpr const char* kListNames[] = {"plain", "two; parts", "  blanks\u00A0 ", "\"quoted;kept\"",
                                      "(grouped;kept)", "back\\;slash", "", "plain"};

std::string ListNotes() {
  std::string text = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="1" Creator="test" ><attribute name="Name" >root</attribute>
)";
  int id = 2;
  for (const char* name : kListNames) {
    text += "<item ID=\"" + std::to_string(id++) + "\" Creator=\"test\" ><attribute name=\"Name\" >" +
            name + "</attribute><attribute name=\"Xpos\" >" + std::to_string(id) +
            "</attribute></item>\n";
  }
  return text + "</item>\n</lorrimond>";
}

// The answers and the work of the functions over lists are what they always
// were: how a list is gathered may change, never what it gives or what it takes.
TEST_F(EvaluationWorkTest, ListsGiveTheSameAnswersForTheSameWork) {
  ReadDocument document(ListNotes());
  Node& note = document.Note("plain");
  const struct {
    const char* expression;
    const char* value;
    long work;
  } cases[] = {
      // The root is not among all the notes; an escaped ";" joins its item,
      // which splits when the joined list is read again.
      {"collect(all,$Name)",
       "plain;two;parts;blanks;\"quoted;kept\";(grouped;kept);back;slash;plain", 8},
      {"count(collect(all,$Name))", "9", 8},
      {"count(collect(children,$Name))", "0", 0},
      {"count(collect(all,count(collect(all,$Name))))", "8", 72},
      {"collect(all,count(collect(all,$Name)))", "9;9;9;9;9;9;9;9", 72},
      {"count(collect_if(all,$Xpos>5,$Name))", "4", 8},
      {"collect_if(all,$Xpos>5,$Name)", "(grouped;kept);back;slash;plain", 8},
      {"count(collect(all,$Text))", "0", 8},
      {"sum(all,count(collect(all,$Name)))", "72", 72},
      {"avg(all,count(collect(all,$Name)))", "9", 72},
      {"max(collect(all,$Xpos))", "9", 8},
      {"min(collect(all,$Name))", "\"quoted;kept\"", 8},
      {"count(find($Name!=\"\"))", "7", 8},
      {"count(collect(find($Name!=\"\"),$Name))", "9", 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    std::vector<std::string> groups;
    const std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(c.expression, false);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Value(&note, groups), c.value);
    EXPECT_EQ(EvaluationWork::Taken(), c.work);
  }
}

// Where the work runs out, it runs out at the same step and the list is empty.
TEST_F(EvaluationWorkTest, AListWhoseWorkRunsOutStopsAtTheSameStep) {
  const int past = LargestWithinWork() + 1;
  ReadDocument document(Notes(past, ""));
  Node& note = document.Note("n9");
  const struct {
    const char* expression;
    const char* value;
  } cases[] = {
      {kCubic, "0"},
      {"collect(all,count(collect(all,count(collect(all,$Name)))))", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    std::vector<std::string> groups;
    const std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(c.expression, false);
    EXPECT_EQ(tree->Value(&note, groups), c.value);
    EXPECT_TRUE(EvaluationWork::RanOut());
    EXPECT_EQ(EvaluationWork::Taken(), 66871);
  }
}
}  // namespace
