// The document's update pings: which services one pass pings with which texts,
// the placard titles, the one warning that gathers the failed answers, and
// when the ping command is enabled.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "document/PingSender.h"
#include "document/ProgressPlacard.h"
#include "document/TovraDoc.h"
#include "framework/FrameworkTest.h"
#include "framework/TestCommander.h"
#include "prefs/desktop/Config.h"
#include "prefs/preferences/Prefs.h"

namespace {

// Records each ping and answers by server.
class RecordingSender : public PingSender {
 public:
  // The request is recorded before the answer is looked up, so failed pings are listed too. A
  // server with no entry in `answers` gets code 0, which counts as success.
  Answer Send(const Request& request) override {
    sent.push_back(request);
    const auto found = answers.find(request.server);
    return found != answers.end() ? found->second : Answer{0, "Thanks for the ping."};
  }

  std::vector<Request> sent;
  std::map<std::string, Answer> answers;
};

class Titles : public ProgressPlacard {
 public:
  // Keeps a reference to the fixture's list, so the titles can still be read after the placard
  // itself is gone and every placard made appends to the same list.
  explicit Titles(std::vector<std::string>& titles) : titles_(titles) {}
  void SetTitle(const std::string& title) override { titles_.push_back(title); }
  void SetRange(std::int32_t, std::int32_t) override {}
  void Bump(std::int32_t) override {}

 private:
  std::vector<std::string>& titles_;
};

// One object serves all tests in the process, so changes to it outlast a test. The fixture's
// constructor therefore sets the ping fields afresh each time.
Config& TestConfig() {
  static Config config;
  return config;
}

class PingsTest : public FrameworkTest {
 protected:
  // Members are initialized in declaration order, not in the order of this list. `sender` is bound
  // while `sender_` still owns the object; only later does `previousSender_` move it into
  // PingSender. The move changes the owner and not the address, so the reference stays good.
  PingsTest()
      : sender_(std::make_unique<RecordingSender>()),
        sender(*sender_),
        previousSender_(PingSender::Install(std::move(sender_))),
        previousPlacard_(
            ProgressPlacard::Install([this] { return std::make_unique<Titles>(titles); })),
        previousConfig_(Config::InstallSource([]() -> const Config* { return &TestConfig(); })) {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TestConfig().firstPingServer = "https://first.example.org/rpc";
    TestConfig().firstPingMethod = "weblogUpdates.ping";
    TestConfig().secondPingServer = "https://second.example.org/RPC2";
    TestConfig().secondPingMethod = "weblogUpdates.ping";
    TestConfig().searchPingServer = "https://search.example.org/ping";
    TestConfig().searchPingMethod = "weblogUpdates.extendedPing";
    document = new TovraDoc(&application);
    document->Testing(true);
    Prefs& prefs = document->GetPreferences();
    prefs.pingTitle = "My weblog";
    prefs.pingURL = "https://blog.example.org/";
    prefs.pingServer = "https://own.example.org/xmlrpc";
    prefs.pingMethod = "ping";
    // Clears the modified flag, so each test starts from an unchanged document whatever the setup
    // did to it.
    document->SetModified(false);
  }
  ~PingsTest() override {
    if (!application.GetSubCommanders().empty()) delete document;
    // Reinstalling the earlier sender hands back the recording one, which is destroyed at once.
    // `sender` must not be used from here on, and the document is gone before this happens.
    PingSender::Install(std::move(previousSender_));
    ProgressPlacard::Install(std::move(previousPlacard_));
    Config::InstallSource(previousConfig_);
    Prefs::SetGlobalPrefs(nullptr);
  }

  std::vector<std::string> Servers() const {
    std::vector<std::string> servers;
    for (const PingSender::Request& request : sender.sent) servers.push_back(request.server);
    return servers;
  }
  bool Enabled(CommandT command) {
    bool enabled = false;
    bool usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    document->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    return enabled;
  }

 private:
  // Holds the sender only during construction and is null afterwards, when PingSender owns it;
  // tests go through `sender`.
  std::unique_ptr<RecordingSender> sender_;

 protected:
  RecordingSender& sender;
  std::vector<std::string> titles;
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  TovraDoc* document = nullptr;

 private:
  std::unique_ptr<PingSender> previousSender_;
  ProgressPlacard::Maker previousPlacard_;
  Config::Source previousConfig_;
};

TEST_F(PingsTest, OnePassPingsTheServicesSwitchedOnAndTheDocumentsServer) {
  // The service switches are left as a new document has them, and all three services are pinged
  // before the document's own server.
  ASSERT_TRUE(document->ObeyCommand(1519, nullptr));
  const std::vector<PingSender::Request>& sent = sender.sent;
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(Servers(), (std::vector<std::string>{
                           "https://first.example.org/rpc", "https://second.example.org/RPC2",
                           "https://search.example.org/ping", "https://own.example.org/xmlrpc"}));
  for (const PingSender::Request& request : sent) {
    EXPECT_EQ(request.name, "My weblog");
    EXPECT_EQ(request.address, "https://blog.example.org/");
    EXPECT_EQ(request.second, "");
  }
  EXPECT_EQ(sent[0].first, "");
  EXPECT_EQ(sent[2].method, "weblogUpdates.extendedPing");
  // Only the search service, with its extended method, is sent the weblog's address a second time
  // as an extra parameter; the first service's extra parameter is empty.
  EXPECT_EQ(sent[2].first, "https://blog.example.org/");
  EXPECT_EQ(sent[3].method, "ping");
  // Five titles belong to four pings: a general one comes first, then one for each ping. The
  // document's own server has no name to show, so its address is the title.
  EXPECT_EQ(titles,
            (std::vector<std::string>{"Pinging...", "Pinging Technorati", "Pinging Weblogs.com",
                                      "Pinging Google", "https://own.example.org/xmlrpc"}));
  EXPECT_TRUE(dialogs_->Warnings().empty());
}

TEST_F(PingsTest, FailedAnswersAreGatheredInOneWarning) {
  // The codes 1 and -1 check that any nonzero answer counts as a failure, whichever its sign. The
  // second and the search service still answer 0 and so add no line to the warning.
  sender.answers["https://first.example.org/rpc"] = {1, "Not a weblog."};
  sender.answers["https://own.example.org/xmlrpc"] = {-1, "is busy."};
  document->DoPings();
  ASSERT_EQ(dialogs_->Warnings().size(), 1u);
  EXPECT_EQ(dialogs_->Warnings().front(),
            "https://first.example.org/rpc :1 Not a weblog.\r"
            "https://own.example.org/xmlrpc :-1 is busy.\r");
}

TEST_F(PingsTest, SwitchesAndBuiltInAddressesDecideWhoIsPinged) {
  struct Case {
    const char* what;
    bool first;
    bool second;
    bool search;
    std::string own;
    std::string searchServer;
    std::vector<std::string> servers;
  };
  // In the second and third rows the document's own server is one of the built-in addresses. Only
  // the service's configured address is pinged then, so the service is not pinged twice. In the
  // last row the search service is on but its address and the own server are empty, so nothing is
  // sent.
  const std::vector<Case> cases = {
      {"all off, own server",
       false,
       false,
       false,
       "https://own.example.org/xmlrpc",
       "https://search.example.org/ping",
       {"https://own.example.org/xmlrpc"}},
      {"own server is a built-in one",
       false,
       true,
       false,
       Config::kSecondPingServer,
       "https://search.example.org/ping",
       {"https://second.example.org/RPC2"}},
      {"own server is the other built-in one",
       true,
       false,
       false,
       Config::kFirstPingServer,
       "https://search.example.org/ping",
       {"https://first.example.org/rpc"}},
      {"a service without address is skipped", false, false, true, "", "", {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    // The record grows from one pass to the next, so each row must begin with an empty one.
    sender.sent.clear();
    Prefs& prefs = document->GetPreferences();
    prefs.pingTechnorati = row.first;
    prefs.pingWeblogsCom = row.second;
    prefs.pingGoogle = row.search;
    prefs.pingServer = row.own;
    TestConfig().searchPingServer = row.searchServer;
    document->DoPings();
    EXPECT_EQ(Servers(), row.servers);
  }
}

TEST_F(PingsTest, DoPingAnswersALineOnlyForFailure) {
  sender.answers["https://x.example.org/"] = {4, "Slow down"};
  // The line comes back without the carriage return that DoPings puts after each line in its
  // warning.
  EXPECT_EQ(document->DoPing("https://x.example.org/", "m", "n", "a"),
            "https://x.example.org/ :4 Slow down");
  // An unlisted server succeeds, and success is told by an empty string. The two optional
  // arguments arrive in the request as `first` and `second`, in that order.
  EXPECT_EQ(document->DoPing("https://y.example.org/", "m", "n", "a", "e", "f"), "");
  ASSERT_EQ(sender.sent.size(), 2u);
  EXPECT_EQ(sender.sent[1].first, "e");
  EXPECT_EQ(sender.sent[1].second, "f");
}

TEST_F(PingsTest, CommandWaitsForAWebAddress) {
  Prefs& prefs = document->GetPreferences();
  prefs.pingURL = "weblog URL";
  EXPECT_FALSE(Enabled(1519));
  prefs.pingURL = "http://blog.example.org/";
  EXPECT_TRUE(Enabled(1519));
}

TEST_F(PingsTest, WithoutSenderEveryPingIsReportedUnanswered) {
  // Installing null returns the recording sender. It has to be held, because the fixture's
  // `sender` refers to it and would dangle if the result were dropped.
  std::unique_ptr<PingSender> held = PingSender::Install(nullptr);
  // With the three services off, only the document's own server is left, so the warning holds
  // exactly one line.
  document->GetPreferences().pingTechnorati = false;
  document->GetPreferences().pingWeblogsCom = false;
  document->GetPreferences().pingGoogle = false;
  document->DoPings();
  EXPECT_EQ(dialogs_->Warnings(),
            (std::vector<std::string>{"https://own.example.org/xmlrpc :-1 is busy.\r"}));
  // Put back so that the fixture's destructor finds PingSender as the constructor left it.
  PingSender::Install(std::move(held));
}

}  // namespace
