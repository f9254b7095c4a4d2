// A document read from its file shows first and builds its notes' word
// profiles afterwards, from idle time: none is built while reading, all are
// once idle passes have run, the document profile counting each word's notes;
// edits and deletions made meanwhile end in the right profiles, a similarity
// asked for meanwhile (the language's, an export's) finishes them first, and a
// document closed before they are built leaves nothing behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "actions/edits/notes/NodeDeleteAction.h"
#include "actions/edits/undo/ActionTexts.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "foundation/files/SFile.h"
#include "framework/FrameworkTest.h"
#include "framework/TestCommander.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/profiles/Lynx.h"
#include "model/profiles/LynxProfiles.h"
#include "model/profiles/WordProfiles.h"
#include "prefs/preferences/Prefs.h"
#include "support/IdleTime.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"

namespace {

using Names = std::vector<std::string>;

std::string Item(int id, const std::string& name, const std::string& text) {
  return "<item ID=\"" + std::to_string(id) + "\" Creator=\"me\" >\n<attribute name=\"Name\" >" + name +
         "</attribute>\n<text >" + text + "</text>\n</item>\n";
}

// Apples, Orchard and Cider share their words; Cars shares none.
std::string DocumentText() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
         "<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"me\" >\n<attribute name=\"Name\" >Desk</attribute>\n" +
         Item(2, "Apples", "apple orchard harvest apple cider pressing") +
         Item(3, "Cars", "engine wheels road garage") + Item(4, "Orchard", "apple orchard trees harvest") +
         Item(5, "Cider", "apple cider pressing autumn") + "</item>\n</lorrimond>\n";
}

class DeferredProfilesTest : public FrameworkTest {
 protected:
  DeferredProfilesTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
  }
  ~DeferredProfilesTest() override {
    delete document;
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  void Open() {
    const std::filesystem::path path = user_.Home() / "Fruit.lrd";
    std::ofstream(path, std::ios::binary) << DocumentText();
    SFile file = SFile::At(path);
    document = TovraDoc::Create(&application, file, false);
    ASSERT_NE(document, nullptr);
    model = document->GetHypertext();
  }
  Node& Note(const std::string& name) { return *model->FindNodeNamed(name); }
  const Lynx& Profile(const std::string& name) { return *Note(name).GetLynx(); }
  // How many notes the document profile counts the word in.
  int Notes(const std::string& word) const { return model->GetLynx()->CountOf(word); }
  // Idle time as the application's timer gives it, one pass every 6 ticks.
  void Idle(std::uint32_t ticks) { GiveIdleTime(clock_, ticks); }

  IsolatedUser user_;
  // Installed before the notes are made, so that each keeps a word profile.
  ScopedInstall<LynxProfiles, WordProfiles> profiles_;
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  TovraDoc* document = nullptr;
  Hypertext* model = nullptr;
};

TEST_F(DeferredProfilesTest, ReadingBuildsNoProfileAndIdlePassesBuildThemAll) {
  Open();
  ASSERT_NE(model, nullptr);
  EXPECT_FALSE(model->ProfilesReady());
  for (const char* name : {"Apples", "Cars", "Orchard", "Cider"}) {
    EXPECT_EQ(Profile(name).size(), 0u) << name << " was profiled while the file was read";
  }
  EXPECT_EQ(Notes("apple"), 0);

  Idle(60);

  ASSERT_TRUE(model->ProfilesReady());
  EXPECT_EQ(Profile("Apples").Get("apple"), 2);
  EXPECT_EQ(Profile("Apples").Get("apples"), 1) << "the name counts too";
  EXPECT_EQ(Profile("Cars").Get("garage"), 1);
  EXPECT_EQ(Notes("apple"), 3);
  EXPECT_EQ(Notes("harvest"), 2);
  EXPECT_EQ(Notes("engine"), 1);
  // From now on a note is profiled as it changes.
  Note("Cars").SetText("engine tractor");
  EXPECT_EQ(Profile("Cars").Get("tractor"), 1);
  EXPECT_EQ(Notes("garage"), 0);
}

TEST_F(DeferredProfilesTest, EditsAndDeletionsWhileTheProfilesAreBuiltEndInTheRightProfiles) {
  Open();
  ASSERT_NE(model, nullptr);
  // One note at a time until Apples is built; Cider still waits.
  while (Profile("Apples").size() == 0 && !model->ProfilesReady()) model->BuildProfiles(std::chrono::nanoseconds(0));
  ASSERT_FALSE(model->ProfilesReady());
  ASSERT_EQ(Profile("Cider").size(), 0u);

  Note("Apples").SetText("zebra stripes");
  Note("Cider").SetText("zebra crossing");
  Node& cars = Note("Cars");
  document->PostAction(std::make_unique<NodeDeleteAction>(&cars));
  Idle(60);

  ASSERT_TRUE(model->ProfilesReady());
  EXPECT_EQ(Profile("Apples").Get("orchard"), 0) << "the words before the edit stayed";
  EXPECT_EQ(Profile("Apples").Get("zebra"), 1);
  EXPECT_EQ(Profile("Cider").Get("crossing"), 1);
  EXPECT_EQ(Notes("zebra"), 2);
  EXPECT_EQ(Notes("apple"), 1) << "only Orchard's text holds it now";
  EXPECT_EQ(Notes("cider"), 1) << "only Cider's name holds it now";
  EXPECT_EQ(Notes("engine"), 0) << "the deleted note counts";
}

// What must answer at once (a query, an export's list of similar notes) does
// not wait for idle time: it builds what is left first.
TEST_F(DeferredProfilesTest, ASimilarityAskedMeanwhileFinishesTheProfilesFirst) {
  Open();
  ASSERT_NE(model, nullptr);
  ASSERT_FALSE(model->ProfilesReady());
  Names similar;
  for (const Node* note : WordProfiles::Installed()->MostSimilarTo(&Note("Apples"), 2, false)) {
    similar.push_back(note->Name());
  }
  EXPECT_EQ(similar, (Names{"Orchard", "Cider"}));
  EXPECT_TRUE(model->ProfilesReady());
}

TEST_F(DeferredProfilesTest, ADocumentClosedBeforeItsProfilesAreBuiltLeavesNothingBehind) {
  Open();
  ASSERT_NE(model, nullptr);
  model->BuildProfiles(std::chrono::nanoseconds(0));
  ASSERT_FALSE(model->ProfilesReady());
  delete document;
  document = nullptr;
  Idle(60);
}

}  // namespace
