/*
 * Opens small documents written as XML and drives their rules and agents by hand, with a clock
 * that moves only when a test or a costly action moves it. What ran is read from the list the
 * installed action language keeps, and what the views heard from a counter in the document.
 * Opening a document already runs its rules, so the clock, the format and the language must be set
 * up before it. Most tests then turn automatic agent updates off, so that idle calls serve the
 * rules alone.
 */
#include "document/RuleManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "foundation/files/SFile.h"
#include "language/parser/AgentActionLanguage.h"
#include "framework/FrameworkTest.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/IsolatedUser.h"
#include "support/QueryLanguage.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace fs = std::filesystem;

namespace {

// The attributes go in as raw text, so whole notes can be passed there too; that is how Open nests
// its notes below the root.
std::string Note(int id, const std::string& name, const std::string& attributes = "",
                 const std::string& kind = "item") {
  return "<" + kind + " ID=\"" + std::to_string(id) + "\" Creator=\"me\" >\n" +
         "<attribute name=\"Name\" >" + name + "</attribute>\n" + attributes + "</" + kind + ">\n";
}

// The value is not escaped: a rule with quotes or comparison signs must come with its entities
// already written, such as &quot;.
std::string Attribute(const std::string& name, const std::string& value) {
  return "<attribute name=\"" + name + "\" >" + value + "</attribute>\n";
}

// A document that counts the notices its views get after rules.
class CountingDoc : public TovraDoc {
 public:
  CountingDoc() : TovraDoc(nullptr) {}
  void RulesHaveBeenUpdated() override { ++notices; }
  int notices = 0;
};

class RuleManagerTest : public FrameworkTest {
 protected:
  // The format must be installed before a test calls Open, which reads the file through it.
  RuleManagerTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
  }
  // The format, the note kinds and the preferences are global, so they are taken back here to keep
  // one test from reaching into the next.
  ~RuleManagerTest() override {
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  // Opens a document of these notes below the root "Desk".
  std::unique_ptr<CountingDoc> Open(const std::string& notes) {
    const fs::path path = user_.Home() / "Rules.lrd";
    // The stream is a temporary: it is closed at the end of this statement, so the file is
    // complete before it is opened below. A second call in one test overwrites the same file. Mood
    // and Seen are declared because the tests edit the one and their rules set the other.
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                           "<lorrimond version=\"2\" revision=\"9\" >\n"
                           "<attrib Name=\"anything\" editable=\"0\" default=\"\" >\n"
                           "<attrib Name=\"User\" parent=\"anything\" editable=\"0\" default=\"\" >\n"
                           "<attrib Name=\"Mood\" parent=\"User\" editable=\"1\" default=\"\" >\n"
                           "</attrib>\n<attrib Name=\"Seen\" parent=\"User\" editable=\"1\" default=\"\" >\n"
                           "</attrib>\n</attrib>\n</attrib>\n"
                        << Note(1, "Desk", notes + "", "item") << "</lorrimond>\n";
    auto document = std::make_unique<CountingDoc>();
    EXPECT_TRUE(document->Open(path, false));
    // Puts the document in front. A document that is not the target runs its rules far more
    // slowly, which would upset the counts of most tests.
    LCommander::SwitchTarget(document.get());
    return document;
  }
  void IdleOnce(TovraDoc& document) {
    // Six ticks are a tenth of a second, at 60 ticks a second; the waits below are counted in
    // these steps.
    clock_.AdvanceTicks(6);
    EventRecord event;
    event.when = clock_.Ticks();
    document.SpendTime(event);
  }
  // Counts from the start of the test, with the rules run on opening included, so tests that look
  // at idle time compare it before and after.
  std::size_t Applied() const { return language_->applied.size(); }

  IsolatedUser user_;
  // It shares the test's clock, so that an action can be made to cost time.
  ScopedInstall<agent_test::QueryLanguage> language_{
      std::make_unique<agent_test::QueryLanguage>(clock_)};
};

std::string RuleNotes(int count) {
  std::string notes;
  for (int i = 0; i < count; ++i) notes += Note(100 + i, "n" + std::to_string(i), Attribute("Rule", "$Seen=yes"));
  return notes;
}

TEST_F(RuleManagerTest, RulesRunAllAtOnceAfterReadingThenAFewNotesPerIdleCall) {
  clock_.SetTicks(1000);
  std::unique_ptr<CountingDoc> document = Open(RuleNotes(120));
  document->GetPreferences().automaticAgentUpdate = false;
  EXPECT_EQ(Applied(), 120u);
  std::vector<std::size_t> slices;
  for (int call = 0; call < 3; ++call) {
    const std::size_t before = Applied();
    IdleOnce(*document);
    slices.push_back(Applied() - before);
  }
  // An idle call takes at most 50 notes. The last one stops at 20 because the pass ends there; it
  // does not begin the next pass with what is left of its share. The single notice comes from that
  // finished pass.
  EXPECT_THAT(slices, ElementsAre(50u, 50u, 20u));
  EXPECT_EQ(document->notices, 1);

  // The next pass, after an edit, ends within 15 s of the last notice: the
  // views hear nothing.
  Hypertext* model = document->GetHypertext();
  model->FindNodeNamed("n5")->Set("Mood", std::string("calm"));
  for (int call = 0; call < 3; ++call) IdleOnce(*document);
  EXPECT_EQ(document->notices, 1);
  // 900 ticks are the 15 s, so the next pass to end may be told to the views again.
  clock_.AdvanceTicks(TovraDoc::kRulePause + 900);
  model->FindNodeNamed("n5")->Set("Mood", std::string("tense"));
  for (int call = 0; call < 3; ++call) IdleOnce(*document);
  EXPECT_EQ(document->notices, 2);
}

// Rules rest as agents do: after a pass that changed nothing the views hear of
// no other until a note changes. A rule that reads outside the document (the
// clock, a random draw) may give another answer with no edit: its passes go on.
TEST_F(RuleManagerTest, RulesRestAfterAPassThatChangedNothingUnlessTheyReadOutside) {
  // Takes the place of the fixture's recording language, because here it matters what a rule
  // really evaluates to. The test therefore counts notices, not applied actions.
  ScopedInstall<AgentActionLanguage, ActionLanguage> language;
  const struct {
    const char* rule;
    bool rests;
  } cases[] = {
      {"$Seen=&quot;yes&quot;", true},
      {"$Seen=(date(&quot;today&quot;)&gt;date(&quot;1/1/2000&quot;))", false},
      {"$Seen=(rand()&lt;2)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    clock_.SetTicks(1000);
    std::unique_ptr<CountingDoc> document =
        Open(Note(2, "Ruled", Attribute("Rule", c.rule)) + Note(3, "Other"));
    document->GetPreferences().automaticAgentUpdate = false;
    // Each round first moves the clock far enough for a new notice to be due, so a document whose
    // passes go on is heard three times and a resting one not at all.
    auto passesHeard = [&] {
      const int before = document->notices;
      for (int call = 0; call < 3; ++call) {
        clock_.AdvanceTicks(RuleManager::kNoticeTicks);
        IdleOnce(*document);
        IdleOnce(*document);
      }
      return document->notices - before;
    };
    // The result is ignored: these rounds let the rule give Seen its first value, which is itself
    // a change.
    passesHeard();
    EXPECT_EQ(passesHeard(), c.rests ? 0 : 3);
    // The edited note has no rule, and still wakes the walk. A resting rule then gets one pass
    // that is heard, finds nothing to change and rests again.
    document->GetHypertext()->FindNodeNamed("Other")->Set("Mood", std::string("calm"));
    EXPECT_EQ(passesHeard(), c.rests ? 1 : 3) << "a change wakes them";
  }
}
// Many costly rules share the time of a pass, as agents share an update's:
// opening runs them for a second, each idle call for a few ticks, and the
// walk goes on from the note where it stopped.
TEST_F(RuleManagerTest, SlowRulesRunForASecondOnOpeningThenAFewTicksPerIdleCall) {
  clock_.SetTicks(1000);
  // Must be set before opening, since the rules that run then already have to cost their time.
  // With a second of 60 ticks, three rules of 20 ticks fit.
  language_->ticksPerAction = 20;
  std::unique_ptr<CountingDoc> document = Open(RuleNotes(10));
  document->GetPreferences().automaticAgentUpdate = false;
  EXPECT_EQ(Applied(), std::size_t(RuleManager::kOpeningTicks / 20));
  IdleOnce(*document);
  // One rule of 20 ticks uses up an idle call's share, so each call adds just one.
  EXPECT_EQ(Applied(), std::size_t(RuleManager::kOpeningTicks / 20) + 1);
  for (int call = 0; call < 20 && Applied() < 10; ++call) IdleOnce(*document);
  std::vector<std::string> eachOnceInOrder;
  for (int i = 0; i < 10; ++i) eachOnceInOrder.push_back("$Seen=yes -> n" + std::to_string(i) + " []");
  // The order shows that the walk resumes where it stopped: starting again at n0 would list the
  // first notes twice.
  EXPECT_EQ(language_->applied, eachOnceInOrder);
}

TEST_F(RuleManagerTest, ADocumentBehindOthersRunsOneRuleAtATime) {
  clock_.SetTicks(1000);
  std::unique_ptr<CountingDoc> document = Open(RuleNotes(5));
  document->GetPreferences().automaticAgentUpdate = false;
  // With no target the document is no longer in front. Two idle calls then run two rules, where a
  // single call in front would have run all five.
  LCommander::SwitchTarget(nullptr);
  const std::size_t before = Applied();
  IdleOnce(*document);
  IdleOnce(*document);
  EXPECT_EQ(Applied() - before, 2u);
}

TEST_F(RuleManagerTest, TypingHoldsRulesBackUntilTheKeysRest) {
  clock_.SetTicks(1000);
  std::unique_ptr<CountingDoc> document = Open(RuleNotes(3));
  const std::size_t before = Applied();
  // Ten calls pass 60 ticks in all, but a key comes before each one, so the pause never runs out.
  for (int call = 0; call < 10; ++call) {
    document->KeyPressed();
    IdleOnce(*document);
  }
  EXPECT_EQ(Applied(), before);
  clock_.AdvanceTicks(TovraDoc::kRulePause);
  IdleOnce(*document);
  // Once the pause is over, one call catches up with all three rules, fewer than the 50 notes it
  // may take.
  EXPECT_EQ(Applied(), before + 3);
}

TEST_F(RuleManagerTest, OnlyValidRulesOfOrdinaryNotesRun) {
  clock_.SetTicks(1000);
  std::unique_ptr<CountingDoc> document =
      Open(Note(2, "Plain") + Note(3, "Ruled", Attribute("Rule", "$Seen=yes")) +
           Note(4, "Silent", Attribute("Rule", "$Seen=yes") + Attribute("RuleDisabled", "true")) +
           Note(5, "Copy", Attribute("Alias", "3")));
  // Exactly one run: a note without a rule, one whose rule is disabled and an alias of the ruled
  // note add nothing.
  EXPECT_THAT(language_->applied, ElementsAre("$Seen=yes -> Ruled []"));
  EXPECT_EQ(document->GetHypertext()->FindNodeNamed("Ruled")->GetString("Seen"), "yes");
}

TEST_F(RuleManagerTest, ADocumentWithoutRulesWalksOnAndTellsNobody) {
  clock_.SetTicks(1000);
  std::unique_ptr<CountingDoc> document = Open(Note(2, "Plain") + Note(3, "Other"));
  for (int call = 0; call < 5; ++call) IdleOnce(*document);
  EXPECT_THAT(language_->applied, IsEmpty());
  EXPECT_EQ(document->notices, 0);
}

// A walk that counts the notes it asks for a rule.
class CountingRules : public RuleManager {
 public:
  using RuleManager::RuleManager;
  Action* GetRule(const Node* note) override {
    ++asked;
    return RuleManager::GetRule(note);
  }
  int asked = 0;
};

// While no note of a document has ever held a rule the walk is skipped; a rule
// given later, to the note or through its prototype, runs from idle time.
TEST_F(RuleManagerTest, AWalkLooksAtNoNoteUntilANoteHoldsARule) {
  clock_.SetTicks(1000);
  std::unique_ptr<CountingDoc> document =
      Open(Note(2, "Plain") + Note(3, "Other") + Note(4, "P", Attribute("IsPrototype", "true")));
  document->GetPreferences().automaticAgentUpdate = false;
  // A second walk over the same document, asked directly. The rules given further down are run by
  // the document's own manager, from its idle calls.
  CountingRules rules(document.get());
  EXPECT_EQ(rules.Next(), nullptr);
  EXPECT_EQ(rules.asked, 0);

  Hypertext* model = document->GetHypertext();
  // The link comes first and the rule after it, so the note can have the rule only by inheriting a
  // value its prototype was given later.
  model->FindNodeNamed("Plain")->SetPrototype(model->FindNodeNamed("P"), false);
  model->FindNodeNamed("P")->Set("Rule", std::string("$Seen=yes"));
  clock_.AdvanceTicks(TovraDoc::kRulePause);
  for (int call = 0; call < 3; ++call) IdleOnce(*document);
  EXPECT_EQ(model->FindNodeNamed("Plain")->GetString("Seen"), "yes") << "inherited from its prototype";
  EXPECT_EQ(model->FindNodeNamed("Other")->GetString("Seen"), "");

  model->FindNodeNamed("Other")->Set("Rule", std::string("$Seen=yes"));
  for (int call = 0; call < 3; ++call) IdleOnce(*document);
  EXPECT_EQ(model->FindNodeNamed("Other")->GetString("Seen"), "yes");
}

TEST_F(RuleManagerTest, ANoteThatLeavesWhileTheWalkStandsOnItRestartsTheWalk) {
  clock_.SetTicks(1000);
  std::unique_ptr<CountingDoc> document = Open(RuleNotes(3));
  RuleManager& rules = *document->Rules();
  // Opening has already finished a pass, so this call starts a new walk, at the first note.
  rules.Run();
  Node* current = rules.Current();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->Name(), "n0");
  rules.Run();
  // Only the manager is told that the note leaves; the document keeps it. The walk loses its
  // place, and the next run starts from n0 again instead of going on to the following note.
  rules.Remove(rules.Current());
  EXPECT_EQ(rules.Current(), nullptr);
  language_->applied.clear();
  rules.Run();
  EXPECT_THAT(language_->applied, ElementsAre("$Seen=yes -> n0 []"));
}

TEST_F(RuleManagerTest, AnAgentOfAnOpenedDocumentGathersItsAliasesFromIdleTime) {
  clock_.SetTicks(1000);
  std::unique_ptr<CountingDoc> document =
      Open(Note(2, "Tense", Attribute("Mood", "tense")) + Note(3, "Calm", Attribute("Mood", "calm")) +
           Note(4, "Watcher", Attribute("AgentQuery", "$Mood==tense"), "agent"));
  Node* agent = document->GetHypertext()->FindNodeNamed("Watcher");
  ASSERT_NE(agent, nullptr);
  ASSERT_TRUE(agent->IsAgent());
  EXPECT_EQ(agent->Son(), nullptr);
  // Agents wait 3 s after the last key press.
  document->KeyPressed();
  // 29 calls of 6 ticks make 174, just short of the 180 ticks in 3 s, so the agent must still be
  // empty.
  for (int call = 0; call < 29; ++call) IdleOnce(*document);
  EXPECT_EQ(agent->Son(), nullptr);
  // The limit of 100 calls makes a failure end at the assertion below instead of looping for ever.
  for (int call = 0; call < 100 && agent->Son() == nullptr; ++call) IdleOnce(*document);
  ASSERT_NE(agent->Son(), nullptr);
  EXPECT_TRUE(agent->Son()->IsAlias());
  EXPECT_EQ(agent->Son()->GetOriginal()->Name(), "Tense");
  // Aliases gathered by an agent are not an edit: the document does not ask to be saved for them.
  EXPECT_FALSE(document->IsModified());
}

TEST_F(RuleManagerTest, AgentsWaitForThePreference) {
  clock_.SetTicks(1000);
  std::unique_ptr<CountingDoc> document =
      Open(Note(2, "Tense", Attribute("Mood", "tense")) +
           Note(4, "Watcher", Attribute("AgentQuery", "$Mood==tense"), "agent"));
  document->GetPreferences().automaticAgentUpdate = false;
  // 100 calls are 600 ticks, or 10 s, well past the 3 s agents wait after a key, so only the
  // preference can be holding the agent back.
  for (int call = 0; call < 100; ++call) IdleOnce(*document);
  EXPECT_EQ(document->GetHypertext()->FindNodeNamed("Watcher")->Son(), nullptr);
}

}  // namespace
