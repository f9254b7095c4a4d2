// A search run again with nothing changed since answers as before without
// looking at the notes again; every change that could alter its answer, and a
// search that reads outside the documents, makes it look again; and an
// evaluation runs out of work exactly where searching again would.
#include "language/functions/FindAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/time/Clock.h"
#include "language/parser/ActionErrors.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/agents/Action.h"
#include "model/attributes/BasicAttribute.h"
#include "model/attributes/Props.h"
#include "model/notes/Node.h"
#include "support/FakeClock.h"
#include "support/QuietPlacard.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"

namespace {

// "Probe", whose every read is counted.
class CountedAttribute : public BasicAttribute {
 public:
  explicit CountedAttribute(Attribute* category)
      : BasicAttribute("Probe", category, true, Value::kText) {}
  const Value* ValueFor(const Node* note) const override {
    ++reads;
    return BasicAttribute::ValueFor(note);
  }
  mutable int reads = 0;
};

// A root, "Counter" and `notes` notes n0, n1 ...; the Probe of n3 and n7 is 1.
std::string Notes(int notes) {
  std::string text = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item Creator="test" ><attribute name="Name" >root</attribute>
<item Creator="test" ><attribute name="Name" >Counter</attribute></item>
)";
  for (int i = 0; i < notes; ++i) {
    text += "<item Creator=\"test\" ><attribute name=\"Name\" >n" + std::to_string(i) +
            "</attribute></item>\n";
  }
  return text + "</item>\n</lorrimond>";
}

class FindAnswersTest : public testing::Test {
 protected:
  explicit FindAnswersTest(int notes = 20) : document(Notes(notes)) {
    AgentActionLanguage::Install();
    previous_ =
        ActionErrors::Install([this](const std::string& message) { reports.push_back(message); });
    Props& props = *document.model.Attributes();
    probe = new CountedAttribute(props.Root());
    props.AddAttribute(probe);
    document.Note("n3").Set("Probe", "1");
    document.Note("n7").Set("Probe", "1");
  }
  ~FindAnswersTest() override { ActionErrors::Install(std::move(previous_)); }

  std::string Evaluate(const std::string& from, const std::string& expression) {
    return Action::Evaluate(&document.Note(from), expression);
  }

  ScopedInstall<FakeClock, Clock> clock{std::make_unique<FakeClock>()};
  // Before the document: reading hundreds of notes makes a placard.
  QuietPlacards placards;
  ReadDocument document;
  CountedAttribute* probe;
  std::vector<std::string> reports;

 private:
  ActionErrors::Listener previous_;
};

constexpr const char* kCount = R"(count(find($Probe=="1")))";

TEST_F(FindAnswersTest, TheSameSearchWithNothingChangedLooksAtTheNotesOnce) {
  EXPECT_EQ(Evaluate("n0", kCount), "2");
  const int once = probe->reads;
  ASSERT_GT(once, 20);
  EXPECT_EQ(Evaluate("n5", kCount), "2") << "from another note";
  EXPECT_EQ(Evaluate("Counter", R"(find($Probe=="1"))"), "/n3;/n7") << "as a list of paths";
  EXPECT_EQ(Evaluate("n9", R"(sum(find($Probe=="1"), 1))"), "2");
  EXPECT_EQ(probe->reads, once);
}

// Each step between two searches, and whether the second looks at the notes
// again; the answers are always those of a search made afresh.
TEST_F(FindAnswersTest, EachChangeThatCouldAlterTheAnswerMakesTheSearchLookAgain) {
  const struct Case {
    const char* step;
    std::string second;
    std::string answer;
    bool looksAgain;
  } cases[] = {
      {"nothing", kCount, "2", false},
      {"a value of another attribute", kCount, "2", true},
      {"a note found loses its value", kCount, "1", true},
      {"a note deleted", kCount, "1", true},
      {"the default changed", kCount, "21", true},
      {"another condition", R"(count(find($Probe=="2")))", "0", true},
      {"a condition that draws at random", R"(count(find($Probe=="1"&rand()>=0)))", "2", true},
  };
  for (const Case& c : cases) {
    ReadDocument fresh(Notes(20));
    Props& props = *fresh.model.Attributes();
    auto* counted = new CountedAttribute(props.Root());
    props.AddAttribute(counted);
    fresh.Note("n3").Set("Probe", "1");
    fresh.Note("n7").Set("Probe", "1");
    const std::string step = c.step;
    if (step == "a condition that draws at random") {
      Action::Evaluate(&fresh.Note("n0"), c.second);
    } else {
      ASSERT_EQ(Action::Evaluate(&fresh.Note("n0"), kCount), "2");
    }
    if (step == "a value of another attribute") fresh.Note("n1").Set("Text", "edited");
    if (step == "a note found loses its value") fresh.Note("n3").Set("Probe", "0");
    if (step == "a note deleted") delete &fresh.Note("n7");
    if (step == "the default changed") counted->SetDefault("1");
    const int before = counted->reads;
    EXPECT_EQ(Action::Evaluate(&fresh.Note("n0"), c.second), c.answer) << c.step;
    EXPECT_EQ(counted->reads != before, c.looksAgain) << c.step;
  }
}

// A condition that draws at random is never kept: searching with it is what
// searching afresh each time does.
constexpr const char* kKeptRule = R"($Text=count(collect(all,count(find($Probe=="1")))))";
constexpr const char* kFreshRule = R"($Text=count(collect(all,count(find($Probe=="1"&rand()>=0)))))";

class FindAnswersWorkTest : public FindAnswersTest {
 protected:
  explicit FindAnswersWorkTest(int notes) : FindAnswersTest(notes) {}

  // The rule's text and reports, run with the answer kept from before and afresh.
  std::vector<std::string> Runs() {
    std::vector<std::string> runs;
    Evaluate("n0", kCount);
    for (const char* rule : {kKeptRule, kFreshRule}) {
      reports.clear();
      Node& counter = document.Note("Counter");
      counter.Set("Rule", rule);
      counter.RunRule();
      runs.push_back(counter.GetString("Text") + " | " +
                     (reports.empty() ? std::string() : reports.front()));
      counter.Set("Text", "");
    }
    return runs;
  }
};

class WithinTheWork : public FindAnswersWorkTest {
 protected:
  WithinTheWork() : FindAnswersWorkTest(200) {}
};

class PastTheWork : public FindAnswersWorkTest {
 protected:
  PastTheWork() : FindAnswersWorkTest(300) {}
};

TEST_F(WithinTheWork, AKeptAnswerTakesTheWorkOfTheSearch) {
  const std::vector<std::string> runs = Runs();
  EXPECT_EQ(runs.at(0), "201 | ") << "Counter and the 200 notes";
  EXPECT_EQ(runs.at(0), runs.at(1));
}

TEST_F(PastTheWork, AnEvaluationRunsOutWhereSearchingAgainWould) {
  const std::vector<std::string> runs = Runs();
  EXPECT_EQ(runs.at(0),
            "find: too much work | an action on \u201CCounter\u201D stopped: find: too much work");
  EXPECT_EQ(runs.at(0), runs.at(1));
}

}  // namespace
