// A document whose rules and agents store the values its notes hold already
// stays clean: opened, saved or reverted, it asks nothing on closing however
// often the rules and agents run. Only a value that really changes marks it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "foundation/files/SFile.h"
#include "framework/FrameworkTest.h"
#include "framework/TestCommander.h"
#include "language/parser/ActionErrors.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/IdleTime.h"
#include "support/IsolatedUser.h"

namespace fs = std::filesystem;

namespace {

// "Ruled" holds red and a rule that stores red; the agent gathers it and
// checks it, which it is already.
constexpr const char* kDocument = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="1" Creator="me" ><attribute name="Name" >Desk</attribute>
<item ID="2" Creator="me" ><attribute name="Name" >Ruled</attribute>
<attribute name="Color" >red</attribute>
<attribute name="Checked" >true</attribute>
<attribute name="Rule" >$Color="red"</attribute>
</item>
<agent ID="3" Creator="me" ><attribute name="Name" >Watcher</attribute>
<attribute name="AgentQuery" >$Color=="red"</attribute>
<attribute name="AgentAction" >$Checked=true</attribute>
</agent>
</item>
</lorrimond>
)";

class CleanDocumentTest : public FrameworkTest {
 protected:
  CleanDocumentTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
    AgentActionLanguage::Install();
    previous_ =
        ActionErrors::Install([this](const std::string& report) { reports.push_back(report); });
  }
  ~CleanDocumentTest() override {
    ActionErrors::Install(std::move(previous_));
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  TovraDoc* Open() {
    const fs::path path = user_.Home() / "Ruled.lrd";
    std::ofstream(path, std::ios::binary) << kDocument;
    SFile file = SFile::At(path);
    TovraDoc* document = TovraDoc::Create(&application_, file, false);
    // The front document, whose agents run 3 s after the last change.
    LCommander::SwitchTarget(document);
    return document;
  }
  // Idle time long enough for several passes of the rules and several
  // updates of the agents; then the notices the rules left wait for are
  // delivered, as the next notice of a view or an edit delivers them.
  void Idle(TovraDoc& document, bool deliver = true) {
    GiveIdleTime(clock_, 4 * TovraDoc::kAgentInterval);
    if (deliver) document.GetHypertext()->DoChanges();
  }

  std::vector<std::string> reports;

 private:
  IsolatedUser user_;
  std::vector<std::string> log_;
  TestCommander application_{nullptr, "application", log_};
  ActionErrors::Listener previous_;
};

TEST_F(CleanDocumentTest, RulesAndAgentsThatStoreWhatNotesHoldLeaveTheDocumentClean) {
  clock_.SetTicks(1000);
  TovraDoc* document = Open();
  ASSERT_NE(document, nullptr);
  Node* ruled = document->GetHypertext()->FindNodeNamed("Ruled");
  ASSERT_NE(ruled, nullptr);
  Idle(*document);
  Node* watcher = document->GetHypertext()->FindNodeNamed("Watcher");
  ASSERT_NE(watcher, nullptr);
  ASSERT_NE(watcher->Son(), nullptr) << "the agent ran";
  EXPECT_FALSE(document->IsModified()) << "after opening";

  document->SetModified(true);
  ASSERT_TRUE(document->DoSave());
  Idle(*document);
  EXPECT_FALSE(document->IsModified()) << "after saving";

  document->SetModified(true);
  document->DoRevert();
  Idle(*document);
  EXPECT_FALSE(document->IsModified()) << "after reverting";
  EXPECT_TRUE(reports.empty()) << reports.front();
}

// The note's rule, or the agent's action, is given work that changes a value,
// and the document is saved before it runs: once it runs, the document is
// marked.
TEST_F(CleanDocumentTest, ARuleOrAnAgentThatChangesAValueMarksTheDocument) {
  const struct {
    const char* what;
    const char* attribute;
    const char* value;
    const char* watched;
    const char* changed;
  } cases[] = {
      {"rule", "Rule", "$Color=\"blue\"", "Color", "blue"},
      {"agent", "Checked", "false", "Checked", "true"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clock_.SetTicks(1000);
    TovraDoc* document = Open();
    ASSERT_NE(document, nullptr);
    Node* ruled = document->GetHypertext()->FindNodeNamed("Ruled");
    ASSERT_NE(ruled, nullptr);
    ruled->Set(c.attribute, std::string(c.value));
    ASSERT_TRUE(document->DoSave());
    ASSERT_FALSE(document->IsModified());
    // Marked by the change itself, not by a later delivery.
    Idle(*document, false);
    EXPECT_EQ(ruled->GetString(c.watched), c.changed);
    EXPECT_TRUE(document->IsModified());
    document->SetModified(false);
    ASSERT_TRUE(document->AttemptClose(false));
  }
}

}  // namespace
