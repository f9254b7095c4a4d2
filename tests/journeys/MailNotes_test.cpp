// A person gives a new document a POP3 account in its settings, saves it and
// opens it again, and finds the mail of a real POP3 server on this computer
// (over TLS, its certificate trusted) in notes under "/Mail". The messages
// stay on the server until the person saves the document; the password is in
// no file but the password store. A message whose directive carries a command
// is filed where it says, and the command never runs.
#include <QCheckBox>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"
#include "net/DovecotServer.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPassword = "tulip bulbs 42";
constexpr std::chrono::milliseconds kMailPatience{20000};

std::vector<DovecotServer::Message> Mailbox() {
  std::vector<DovecotServer::Message> messages;
  for (const auto& entry : fs::directory_iterator(MAILBOX_FIXTURES)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    messages.push_back({entry.path().stem().string(), text.str()});
  }
  return messages;
}

bool ClickTab(QWidget& window, const QString& title) {
  auto* tabs = window.findChild<QTabBar*>();
  if (tabs == nullptr) return false;
  for (int tab = 0; tab < tabs->count(); ++tab) {
    if (tabs->tabText(tab) != title) continue;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    return true;
  }
  return false;
}

// Clicks the box itself: a check box's row beside it takes no click. (The
// clicks here are the mouse's own: the person's clicks wait, and a wait
// inside an answer would let the next answers run before this one ends.)
bool TickBox(QWidget& window, const QString& title) {
  for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
    if (!box->isVisible() || box->text() != title) continue;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    return box->isChecked();
  }
  return false;
}

std::size_t Children(const Hypertext& model, const std::string& container) {
  const Node* box = model.Root()->FindChildNamed(container);
  std::size_t count = 0;
  for (const Node* note = box != nullptr ? box->Son() : nullptr; note != nullptr; note = note->Brother()) ++count;
  return count;
}

// Whether any file below the folder holds the text.
bool AnyFileHolds(const fs::path& folder, const std::string& text) {
  if (!fs::exists(folder)) return false;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    if (contents.str().find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

TEST_F(Journey, APersonSetsUpAMailAccountReadsTheMailInNotesAndItLeavesTheServerOnceSaved) {
  std::vector<DovecotServer::Message> mailbox = Mailbox();
  const fs::path ran = person.Files() / "ran";
  mailbox.push_back({"11-command", "From: eve@example.com\r\nSubject: Lorrimond: /Projects [$Text=runCommand(\"touch '" +
                                       ran.string() + "'\")]\r\n\r\nHello\r\n"});
  DovecotServer server(mailbox, "ann", kPassword);
  ASSERT_TRUE(server.Started()) << server.Log();
  ScopedEnvironment environment;
  environment.Set("SSL_CERT_FILE", server.Certificate());

  ASSERT_NE(StartOnANewDocument(), nullptr);
  person.WillAnswer([](QWidget& settings) { return ClickTab(settings, "Mail"); });
  person.WillAnswer([](QWidget& settings) { return TickBox(settings, "Check mail"); });
  person.WillAnswer([&](QWidget& settings) {
    return Person::FillField(settings, "Mail host:", QString::fromStdString(server.Host()));
  });
  person.WillAnswer([](QWidget& settings) { return Person::FillField(settings, "Mail user:", "ann"); });
  person.WillAnswer([](QWidget& settings) { return Person::FillField(settings, "Mail password:", kPassword); });
  person.WillClickButton("OK");
  ASSERT_TRUE(person.ChooseMenuItem("File", "Document Settings\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  const DocumentPrefs& settings = person.OnlyDocument()->GetHypertext()->GetPreferences();
  EXPECT_TRUE(settings.GetBoolean("CheckMail"));
  EXPECT_EQ(settings.GetString("MailHost"), server.Host());

  const fs::path file = person.Files() / "Letters.lrd";
  person.Save(file);
  ASSERT_TRUE(Person::WaitUntil([&] { return fs::exists(file); }));
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Hypertext& model = *reopened->GetHypertext();
  EXPECT_TRUE(Person::WaitUntil([&] { return Children(model, "Mail") + Children(model, "Projects") == mailbox.size(); },
                                kMailPatience))
      << Outline(model.Root()) << server.Log();
  const Node* invoice = model.FindNodeNamed("Invoice 2026-114");
  ASSERT_NE(invoice, nullptr) << Outline(model.Root());
  EXPECT_EQ(invoice->GetText(), "The invoice for October is attached.\r.\rThanks, Bob\r");
  EXPECT_EQ(invoice->GetString("Email"), "Bob Stone <bob@example.org>");
  EXPECT_NE(model.Root()->FindChildNamed("Projects")->FindChildNamed("Seed order"), nullptr);
  const Node* commanding = model.Root()->FindChildNamed("Projects")->Son();
  while (commanding != nullptr && commanding->GetString("Email") != "eve@example.com") commanding = commanding->Brother();
  ASSERT_NE(commanding, nullptr) << Outline(model.Root());
  EXPECT_NE(commanding->GetText().find("was ignored"), std::string::npos) << commanding->GetText();
  EXPECT_FALSE(fs::exists(ran)) << "the command in the directive ran";
  EXPECT_EQ(server.Remaining().size(), mailbox.size()) << "nothing leaves the server before the person saves";

  person.Save();
  EXPECT_TRUE(Person::WaitUntil([&] { return server.Remaining().empty(); }, kMailPatience)) << server.Log();
  EXPECT_FALSE(AnyFileHolds(person.Files(), kPassword));
  EXPECT_FALSE(AnyFileHolds(person.User().UserPreferences(), kPassword));

  HypertextDoc* again = person.Reopen(file);
  ASSERT_NE(again, nullptr);
  Person::Wait(std::chrono::milliseconds(1500));
  EXPECT_EQ(Children(*again->GetHypertext(), "Mail") + Children(*again->GetHypertext(), "Projects"),
            mailbox.size());
  EXPECT_NE(again->GetHypertext()->FindNodeNamed("Invoice 2026-114"), nullptr);
}
