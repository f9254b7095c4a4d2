// When the front document gives its agents a slice: once the interval has
// passed since the last slice and the last key press, but slice after slice
// while they gather what they found, so that the agents of a large document
// come to rest in seconds rather than minutes; a pass that only others' edits
// keep going, finding nothing of its own, waits the interval again. A document
// read from text, with the test query language whose every evaluation costs a
// tick, so that a scan spreads over many slices.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "actions/edits/undo/ActionTexts.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "foundation/files/SFile.h"
#include "framework/FrameworkTest.h"
#include "model/agents/AgentManager.h"
#include "model/document/Hypertext.h"
#include "model/document/ModelBroadcaster.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/IdleTime.h"
#include "support/IsolatedUser.h"
#include "support/QueryLanguage.h"

namespace fs = std::filesystem;

namespace {

constexpr int kNotes = 60;

std::string Note(const std::string& kind, int id, const std::string& name,
                 const std::string& attributes) {
  return "<" + kind + " ID=\"" + std::to_string(id) + "\" Creator=\"me\" >\n" +
         "<attribute name=\"Name\" >" + name + "</attribute>\n" + attributes + "</" + kind + ">\n";
}

std::string Attribute(const std::string& name, const std::string& value) {
  return "<attribute name=\"" + name + "\" >" + value + "</attribute>\n";
}

// kNotes notes, every third one open, and an agent gathering the open ones.
std::string Document() {
  std::string notes;
  for (int i = 0; i < kNotes; ++i) {
    notes += Note("item", 100 + i, "n" + std::to_string(i),
                  Attribute("Status", i % 3 == 0 ? "open" : "closed") + Attribute("Seen", "no"));
  }
  notes += Note("agent", 99, "Open", Attribute("AgentQuery", "$Status==open"));
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<attrib Name=\"anything\" editable=\"0\" default=\"\" >\n"
         "<attrib Name=\"User\" parent=\"anything\" editable=\"0\" default=\"\" >\n"
         "<attrib Name=\"Status\" parent=\"User\" editable=\"1\" default=\"\" >\n</attrib>\n"
         "<attrib Name=\"Seen\" parent=\"User\" editable=\"1\" default=\"\" >\n</attrib>\n"
         "</attrib>\n</attrib>\n" +
         Note("item", 1, "Desk", notes) + "</lorrimond>\n";
}

// Counts the agents' slices: each announces the agent it runs.
class SliceCounter : public ModelListener {
 public:
  void ListenToMessage(long message, const void* data) override {
    if (message == Hypertext::kAgentRunning && !static_cast<const std::string*>(data)->empty()) {
      ++slices;
    }
  }
  int slices = 0;
};

class AgentRhythmTest : public FrameworkTest {
 protected:
  AgentRhythmTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
    language_->ticksPerQuery = 1;
  }
  ~AgentRhythmTest() override {
    LCommander::SwitchTarget(nullptr);
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  std::unique_ptr<TovraDoc> Open() {
    const fs::path path = user_.Home() / "Agents.lrd";
    std::ofstream(path) << Document();
    auto document = std::make_unique<TovraDoc>(nullptr);
    EXPECT_TRUE(document->Open(path, false));
    LCommander::SwitchTarget(document.get());
    return document;
  }
  static int Aliases(TovraDoc& document) {
    int count = 0;
    for (Node* alias = document.GetHypertext()->FindNodeNamed("Open")->Son(); alias != nullptr;
         alias = alias->Brother()) {
      ++count;
    }
    return count;
  }

  IsolatedUser user_;
  ScopedInstall<agent_test::QueryLanguage> language_{
      std::make_unique<agent_test::QueryLanguage>(clock_)};
};

TEST_F(AgentRhythmTest, AgentsGatherSliceAfterSliceAndRestWithinSeconds) {
  clock_.SetTicks(1000);
  std::unique_ptr<TovraDoc> document = Open();
  // A scan of the document takes about ten slices, each waiting the interval
  // it would take half a minute.
  GiveIdleTime(clock_, 10 * 60);
  EXPECT_EQ(Aliases(*document), kNotes / 3);
  EXPECT_TRUE(document->GetAgentManager().IsResting());
}

TEST_F(AgentRhythmTest, TypingHoldsTheAgentsBackEvenWhileTheyGather) {
  clock_.SetTicks(1000);
  std::unique_ptr<TovraDoc> document = Open();
  SliceCounter counter;
  document->GetHypertext()->AddListener(&counter);
  for (int call = 0; call < 60; ++call) {
    document->KeyPressed();
    GiveIdleTime(clock_, 6);
  }
  EXPECT_EQ(counter.slices, 0);
  GiveIdleTime(clock_, TovraDoc::kAgentInterval + 6);
  EXPECT_GT(counter.slices, 0);
  document->GetHypertext()->RemoveListener(&counter);
}

// Edits of a value the agent does not read keep the agents from resting; once
// the pass they woke has found nothing, the next waits the interval.
TEST_F(AgentRhythmTest, APassThatOthersEditsKeepGoingWaitsTheInterval) {
  clock_.SetTicks(1000);
  std::unique_ptr<TovraDoc> document = Open();
  GiveIdleTime(clock_, 10 * 60);
  ASSERT_TRUE(document->GetAgentManager().IsResting());
  SliceCounter counter;
  Hypertext* model = document->GetHypertext();
  model->AddListener(&counter);
  constexpr int kSeconds = 60;
  for (int second = 0; second < kSeconds; ++second) {
    model->FindNodeNamed("n1")->Set("Seen", std::string(second % 2 == 0 ? "yes" : "no"));
    GiveIdleTime(clock_, 60);
  }
  // About a pass hurried after the rest, then a slice each interval.
  EXPECT_LT(counter.slices, 12 + kSeconds * 60 / int(TovraDoc::kAgentInterval) + 2);
  EXPECT_EQ(Aliases(*document), kNotes / 3);
  model->RemoveListener(&counter);
}

}  // namespace
