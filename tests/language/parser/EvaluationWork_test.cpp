// Text whose work grows as a power of the document's size, run where the
// program runs it by itself (a rule, an OnAdd action, a stamp, a display
// expression, an agent's query): each evaluation is bounded by its work, stops,
// and says so, so that a document holding such text opens and stays usable.
#include "language/parser/EvaluationWork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/ProgressPlacard.h"
#include "language/parser/ActionErrors.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/agents/Action.h"
#include "model/agents/Agent.h"
#include "model/document/Stamp.h"
#include "model/notes/CNode.h"
#include "support/ReadDocument.h"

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

// The largest number of notes for which the text's work, n + n² + n³ notes
// chosen, stays within one evaluation's.
int LargestWithinWork() {
  long n = 1;
  while ((n + 1) + (n + 1) * (n + 1) + (n + 1) * (n + 1) * (n + 1) <= EvaluationWork::kMaxWork) ++n;
  return static_cast<int>(n);
}

// A long read shows nothing.
class Quiet : public ProgressPlacard {
 public:
  void SetTitle(const std::string&) override {}
  void SetRange(std::int32_t, std::int32_t) override {}
  void Bump(std::int32_t) override {}
};

class EvaluationWorkTest : public testing::Test {
 protected:
  EvaluationWorkTest() {
    AgentActionLanguage::Install();
    previous_ =
        ActionErrors::Install([this](const std::string& message) { reports.push_back(message); });
    previousPlacard_ = ProgressPlacard::Install([] { return std::make_unique<Quiet>(); });
  }
  ~EvaluationWorkTest() override {
    ActionErrors::Install(std::move(previous_));
    ProgressPlacard::Install(std::move(previousPlacard_));
  }

  bool Reported(const std::string& part) const {
    return std::any_of(reports.begin(), reports.end(), [&part](const std::string& report) {
      return report.find(part) != std::string::npos;
    });
  }

  std::vector<std::string> reports;

 private:
  ActionErrors::Listener previous_;
  ProgressPlacard::Maker previousPlacard_;
};

TEST_F(EvaluationWorkTest, ARuleWithinTheWorkRunsAndOnePastItStopsSaysSoAndRunsNoMore) {
  const int within = LargestWithinWork();
  {
    ReadDocument document(Notes(within, "$Text=" + std::string(kCubic)));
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
  EXPECT_TRUE(Reported("collect: too much work"));
  EXPECT_TRUE(Reported("\u201CCounter\u201D stopped: too much work"));
  const Action* rule = counter.GetAction("Rule");
  ASSERT_NE(rule, nullptr);
  EXPECT_FALSE(rule->IsValid()) << "the rule passes of the document skip it from now on";
  reports.clear();
  counter.RunRule();
  EXPECT_TRUE(reports.empty()) << "it does not run again";
}

// The rule of every note of a large document, as a document default: opening
// it runs each note's rule once. The first run uses one evaluation's work and
// stops; the others find the rule stopped and run nothing.
TEST_F(EvaluationWorkTest, ALargeDocumentWhoseRuleRunsAwayOpensWithOneEvaluationsWork) {
  constexpr int kNotes = 1500;
  std::string text = Notes(kNotes, "");
  const std::string declared =
      "<attrib Name=\"Rule\" parent=\"Agents\" editable=\"1\" type=\"0\" default=\"$Text=" +
      std::string(kCubic) + "\" />\n";
  text.insert(text.find("<item"), declared);
  ReadDocument document(text);
  int ran = 0;
  for (Node* note = document.Root().Next(); note != nullptr; note = note->Next()) {
    note->RunRule();
    ++ran;
  }
  EXPECT_GE(ran, kNotes);
  EXPECT_EQ(reports.size(), 2u) << "one report of the work running out, one of the rule stopping";
  EXPECT_TRUE(Reported("collect: too much work"));
  EXPECT_EQ(document.Note("n9").GetString("Text"), "");
  EXPECT_EQ(document.Note("n1500").GetString("Text"), "");
}

// Whatever runs the text, the work stops and the program says so; what the
// text would have given is not shown or stored, and an action's assignment
// leaves the report in the note instead.
TEST_F(EvaluationWorkTest, OnAddStampsDisplayExpressionsAndQueriesStopToo) {
  ReadDocument document(Notes(LargestWithinWork() + 1, "$Text=" + std::string(kCubic)));
  Node& box = document.Note("Box");
  Node& plain = document.Note("n9");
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
      {"stamp",
       [&] {
         plain.SetText("");
         Stamp("Count", "$Text=" + std::string(kCubic)).ApplyTo(&plain);
         return plain.GetString("Text");
       },
       "collect: too much work"},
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

}  // namespace
