// The Network Status palette: the document's command opens it; its button
// fetches everything now when there is anything to fetch; its bar counts the
// work done while loads are left; the status and the agent's name stay shown.
#include "palettes/info/NetStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/DocumentCommands.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "framework/PaneTest.h"
#include "framework/TestCommander.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LStaticText.h"
#include "framework/windows/UDesktop.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/FakeNetworkServices.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"

namespace {

// Network services that report the progress the test sets.
class ReportingNetwork : public FakeNetworkServices {
 public:
  // Holds the status text first and the number of loads left second, as in {"idle", 1}.
  Progress progress;
  // Gives the same answer for every document, so a test sets progress first and then broadcasts
  // kFetchProgress to make the palette read it.
  Progress ProgressOf(const Hypertext*) const override { return progress; }
};

// Builds a real document with two notes under the root. Neither note follows the network until a
// test calls FollowTheNetwork, so the palette starts with nothing to fetch.
class NetStatusTest : public PaneTest {
 protected:
  NetStatusTest() {
    // Cleared here and again in the destructor, so no preferences pass from one test to the next.
    Prefs::SetGlobalPrefs(nullptr);
    TovraFormat::Install();
    NetStatus::Register();
    document = TovraDoc::Create(&application);
    document->Testing(true);
    model = document->GetHypertext();
    model->Root()->SetName("Desk");
    news = model->MakeNode("News", model->Root(), nullptr, 0, 0);
    weather = model->MakeNode("Weather", model->Root(), news, 0, 0);
    // Clears the modified mark, so the naming and the notes made above do not count as a change.
    document->SetModified(false);
  }
  ~NetStatusTest() override {
    // Deletes the document only while it still hangs under the application; once it has left, the
    // pointer must not be used again. The format and the note kinds are taken away after it.
    if (!application.GetSubCommanders().empty()) delete document;
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  // Goes through the document's command, then looks for the palette among the open windows. The
  // result is null when none was opened, so callers assert on it first.
  NetStatus* Open() {
    document->ProcessCommand(cmd_NetworkStatus);
    for (LWindow* window : UDesktop::GetWindows()) {
      if (auto* palette = dynamic_cast<NetStatus*>(window)) return palette;
    }
    return nullptr;
  }
  void FollowTheNetwork(Node* note, const std::string& address) {
    note->SetBoolean("AutoFetch", true);
    note->Set("URL", address);
  }
  static std::string Text(NetStatus* palette, PaneIDT pane) {
    return palette->Get<LStaticText>(pane)->GetText();
  }

  IsolatedUser user;
  // Declared before application, which is constructed with it. The members outlive the
  // destructor's body, so the network is still installed while the document is deleted.
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  TovraDoc* document = nullptr;
  Hypertext* model = nullptr;
  Node* news = nullptr;
  Node* weather = nullptr;
  ScopedInstall<ReportingNetwork, NetworkServices> network;
};

TEST_F(NetStatusTest, TheDocumentsCommandOpensItWithNothingToFetchNow) {
  NetStatus* palette = Open();
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->GetType(), NetStatus::kKind);
  EXPECT_EQ(palette->GetDescriptor(), "Network Status");
  EXPECT_TRUE(palette->IsVisible());
  // No note has AutoFetch and an address, and mail is not asked for, so the button is disabled and
  // the bar hidden.
  EXPECT_FALSE(palette->Get<LControl>(NetStatus::kUpdateNow)->IsEnabled());
  EXPECT_FALSE(palette->Get<LControl>(NetStatus::kProgress)->IsVisible());
}

TEST_F(NetStatusTest, TheBarCountsTheWorkDoneWhileLoadsAreLeftAndTheStatusStays) {
  FollowTheNetwork(news, "https://example.org/news");
  FollowTheNetwork(weather, "https://example.org/weather");
  // Mail counts as one more load: two notes and the mail make the bar's maximum of 3.
  document->GetPreferences().checkMail = true;
  NetStatus* palette = Open();
  ASSERT_NE(palette, nullptr);
  EXPECT_TRUE(palette->Get<LControl>(NetStatus::kUpdateNow)->IsEnabled());

  // One load left of three gives a bar value of 3 - 1 = 2.
  network->progress = {"idle", 1};
  model->BroadcastMessage(Hypertext::kFetchProgress, nullptr);
  auto* bar = palette->Get<LControl>(NetStatus::kProgress);
  EXPECT_TRUE(bar->IsVisible());
  EXPECT_EQ(bar->GetMaxValue(), 3);
  EXPECT_EQ(bar->GetValue(), 2);

  // With no loads left the bar goes away, but the last status text has to stay readable.
  network->progress = {"The server did not answer in time.", 0};
  model->BroadcastMessage(Hypertext::kFetchProgress, nullptr);
  EXPECT_FALSE(bar->IsVisible());
  EXPECT_EQ(Text(palette, NetStatus::kStatus), "The server did not answer in time.");
}

TEST_F(NetStatusTest, TheAgentsNameStaysAfterItsRunEnds) {
  NetStatus* palette = Open();
  ASSERT_NE(palette, nullptr);
  Node* agent = model->MakeNode("Overdue", model->Root(), weather, 0, 0);
  model->CurrentAgent(agent);
  EXPECT_EQ(Text(palette, NetStatus::kAgent), "Overdue");
  // A null agent marks the end of the run; the palette must not blank the name on it.
  model->CurrentAgent(nullptr);
  EXPECT_EQ(Text(palette, NetStatus::kAgent), "Overdue");
}

TEST_F(NetStatusTest, UpdateNowFetchesEveryNoteAndTheMailEvenWhenJustFetched) {
  FollowTheNetwork(news, "https://example.org/news");
  // A fetch already made today must not hold back one asked for by hand.
  news->Set("LastFetched", "today");
  document->GetPreferences().checkMail = true;
  NetStatus* palette = Open();
  ASSERT_NE(palette, nullptr);
  palette->Get<LControl>(NetStatus::kUpdateNow)->SimulateHotSpotClick();
  // The mail comes before the notes. Weather is missing because it was never set to follow the
  // network.
  EXPECT_EQ(network->calls, (std::vector<std::string>{"CheckMail", "Fetch News"}));
}

}  // namespace
