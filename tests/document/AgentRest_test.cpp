// The agents of a document that did not change rest: after a whole pass that
// changed nothing their scans stop, and each kind of change (a user attribute's
// value, a name, a link, a child) wakes them, their aliases following it.
// Agents whose query reads outside the document (the clock, a command) go on
// scanning. Small documents read from text, with the program's real agents and
// action language.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "language/parser/AgentActionLanguage.h"
#include "model/agents/AgentDocument.h"
#include "model/agents/AgentManager.h"
#include "model/document/Hypertext.h"
#include "model/document/ModelBroadcaster.h"
#include "model/links/CLink.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/CNode.h"
#include "support/ReadDocument.h"
#include "support/TemporaryFolder.h"

namespace {

// Notes A, B and Box (Box holding Inside), and one agent per kind of change;
// an agent holding aliases has children too, and ByChildren gathers it.
std::string Document(const std::string& extraAgent = {}) {
  std::string body;
  int id = 1;
  auto note = [&](const std::string& kind, const std::string& name,
                  const std::vector<std::pair<std::string, std::string>>& values, bool close) {
    body += "<" + kind + " ID=\"" + std::to_string(++id) + "\" Creator=\"t\" >\n";
    body += "<attribute name=\"Name\" >" + name + "</attribute>\n";
    for (const auto& [attribute, value] : values) {
      body += "<attribute name=\"" + attribute + "\" >" + value + "</attribute>\n";
    }
    if (close) body += "</" + kind + ">\n";
  };
  note("item", "A", {{"Status", "closed"}}, true);
  note("item", "B", {{"Status", "closed"}}, true);
  note("item", "Box", {}, false);
  note("item", "Inside", {}, true);
  body += "</item>\n";
  note("agent", "ByStatus", {{"AgentQuery", "$Status==&quot;open&quot;"}}, true);
  note("agent", "ByName", {{"AgentQuery", "$Name==&quot;Plan&quot;"}}, true);
  note("agent", "ByLinks", {{"AgentQuery", "$OutboundLinkCount&gt;0"}}, true);
  note("agent", "ByChildren", {{"AgentQuery", "$ChildCount&gt;0"}}, true);
  if (!extraAgent.empty()) note("agent", "ByTime", {{"AgentQuery", extraAgent}}, true);
  return R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<attrib Name="Status" parent="User" editable="1" type="0" default="" />
<item ID="1" Creator="t" ><attribute name="Name" >root</attribute>
)" + body + "</item>\n</lorrimond>\n";
}

// Counts the slices agents run: each announces itself to the model's listeners
// (the status line shows the running agent).
class SliceCounter : public ModelListener {
 public:
  void ListenToMessage(long message, const void* data) override {
    if (message == Hypertext::kAgentRunning && !static_cast<const std::string*>(data)->empty()) ++slices;
  }
  int slices = 0;
};

class Updater : public AgentDocument {
 public:
  explicit Updater(ReadDocument& document) : document_(document) {}
  Hypertext* GetHypertext() const override { return &document_.model; }
  NodeVector ChangedNotes() const override { return {}; }
  // Idle slices, as the document runs them.
  void Idle(int slices) {
    for (int i = 0; i < slices; ++i) {
      document_.model.UpdateOutlineOrder();
      manager_.Update(this, false);
    }
  }

 private:
  ReadDocument& document_;
  AgentManager manager_;
};

// Each agent's aliases by name, as "ByStatus: A; ByName: ...".
std::string Aliases(ReadDocument& document) {
  std::string out;
  for (Node* note = document.Root().Son(); note != nullptr; note = note->Brother()) {
    if (!note->IsAgent() || note->IsAlias()) continue;
    out += (out.empty() ? "" : "; ") + note->Name() + ":";
    std::vector<std::string> names;
    for (Node* child = note->Son(); child != nullptr; child = child->Brother()) {
      names.push_back(child->Name());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) out += " " + name;
  }
  return out;
}

// Enough slices for several whole passes over the small documents here.
constexpr int kSettle = 40;
const std::string kSettled = "ByStatus:; ByName:; ByLinks:; ByChildren: Box";

class AgentRestTest : public testing::Test {
 protected:
  AgentRestTest() { AgentActionLanguage::Install(); }
};

struct Case {
  const char* what;
  std::function<void(ReadDocument&)> edit;
  std::string aliases;
};

TEST_F(AgentRestTest, AnUnchangedDocumentsAgentsRestAndEachKindOfChangeWakesThem) {
  const std::vector<Case> cases = {
      {"a user attribute's value", [](ReadDocument& d) { d.Note("A").Set("Status", "open"); },
       "ByStatus: A; ByName:; ByLinks:; ByChildren: Box ByStatus"},
      {"a name", [](ReadDocument& d) { d.Note("B").SetName("Plan"); },
       "ByStatus:; ByName: Plan; ByLinks:; ByChildren: Box ByName"},
      {"a link",
       [](ReadDocument& d) {
         LinkRecord record;
         record.source = &d.Note("A");
         record.dest = &d.Note("B");
         d.model.Links()->Add(std::make_unique<CLink>(record));
       },
       "ByStatus:; ByName:; ByLinks: A; ByChildren: Box ByLinks"},
      {"a child", [](ReadDocument& d) { new CNode("Under", &d.Note("B"), nullptr, 0, 0); },
       "ByStatus:; ByName:; ByLinks:; ByChildren: B Box"},
      {"a child leaving",
       [](ReadDocument& d) { d.Note("Inside").DoMoveTo(&d.Root(), d.Root().YoungestSon()); },
       "ByStatus:; ByName:; ByLinks:; ByChildren:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReadDocument document(Document());
    Updater updater(document);
    SliceCounter counter;
    document.model.AddListener(&counter);
    updater.Idle(kSettle);
    ASSERT_EQ(Aliases(document), kSettled);
    counter.slices = 0;
    updater.Idle(kSettle);
    EXPECT_EQ(counter.slices, 0) << "a pass that changed nothing is followed by a rest";
    c.edit(document);
    updater.Idle(kSettle);
    EXPECT_GT(counter.slices, 0) << "the change woke the agents";
    EXPECT_EQ(Aliases(document), c.aliases);
    counter.slices = 0;
    updater.Idle(kSettle);
    EXPECT_EQ(counter.slices, 0) << "and they rest again";
    document.model.RemoveListener(&counter);
  }
}

// An agent of a higher priority skips calls after each scan starts: a pass
// in which it skipped a scan it owes since an edit is no rest, so it still
// gathers what changed, and the agents rest once it has, an agent at the same
// priority whose query does not compile included.
TEST_F(AgentRestTest, AnAgentOfAnyPriorityGathersWhatChangedBeforeTheAgentsRest) {
  for (const char* priority : {"2", "3"}) {
    SCOPED_TRACE(priority);
    ReadDocument document(Document("("));
    for (const char* agent : {"ByStatus", "ByTime"}) {
      document.Note(agent).Set("AgentPriority", std::string(priority));
    }
    Updater updater(document);
    SliceCounter counter;
    document.model.AddListener(&counter);
    updater.Idle(kSettle);
    ASSERT_EQ(Aliases(document), kSettled + "; ByTime:");
    document.Note("A").Set("Status", "open");
    updater.Idle(20);
    EXPECT_EQ(Aliases(document),
              "ByStatus: A; ByName:; ByLinks:; ByChildren: Box ByStatus; ByTime:");
    document.Note("B").Set("Status", "open");
    updater.Idle(20);
    EXPECT_EQ(Aliases(document),
              "ByStatus: A B; ByName:; ByLinks:; ByChildren: Box ByStatus; ByTime:");
    counter.slices = 0;
    updater.Idle(kSettle);
    counter.slices = 0;
    updater.Idle(kSettle);
    EXPECT_EQ(counter.slices, 0) << "and the agents rest again";
    document.model.RemoveListener(&counter);
  }
}

TEST_F(AgentRestTest, AnAgentWhoseQueryReadsTheClockKeepsScanning) {
  ReadDocument document(Document("$Status==&quot;closed&quot;&amp;date(&quot;today&quot;)&gt;date(&quot;1/1/2000&quot;)"));
  Updater updater(document);
  SliceCounter counter;
  document.model.AddListener(&counter);
  updater.Idle(kSettle);
  counter.slices = 0;
  updater.Idle(kSettle);
  EXPECT_GT(counter.slices, 0);
  document.model.RemoveListener(&counter);
}

// A command's output changes with no edit: an agent whose query runs one
// gathers once the file it looks for appears.
TEST_F(AgentRestTest, AnAgentOnACommandGathersOnceTheFileItLooksForAppears) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "signal";
  ReadDocument document(Document("$Status==&quot;closed&quot;&amp;runCommand(&quot;cat " +
                                 file.string() + " 2&gt;/dev/null&quot;)!=&quot;&quot;"));
  Updater updater(document);
  updater.Idle(kSettle);
  ASSERT_EQ(Aliases(document), kSettled + "; ByTime:");
  std::ofstream(file) << "here\n";
  updater.Idle(kSettle);
  EXPECT_EQ(Aliases(document), "ByStatus:; ByName:; ByLinks:; ByChildren: Box ByTime; ByTime: A B");
}

}  // namespace
