// Mail collected from a POP3 account into a document's notes: filing, the
// directive (its action never run), decoding, and removal from the server only after
// the document has been saved.
#include "net/mail/Mailer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export/ExportDocument.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/notes/Node.h"
#include "net/Pop3Server.h"
#include "net/TransferWait.h"
#include "net/fetch/DocumentFetchers.h"
#include "support/FakeNetworkServices.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"
#include "support/TemporaryFolder.h"

namespace {

using export_document::Attribute;
using export_document::Document;
using export_document::Item;
using Strings = std::vector<std::string>;

// u1 and u2 share a subject, to show that equal names still make separate notes. A line of u1
// starts with a dot, which POP3 doubles in transit and the receiver must undo. The encoded subject
// of u3 holds a directive with a container and an action, where "_" stands for a space and "=3D"
// for "=". u4 has an image between two text parts.
const std::vector<Pop3Server::Message> kMailbox = {
    {"u1", "From: ann@example.org\r\nSubject: Minutes\r\n\r\nFirst version.\r\n.hidden dot\r\n"},
    {"u2", "From: bob@example.org\r\nSubject: Minutes\r\n\r\nSecond version.\r\n"},
    {"u3", "From: =?UTF-8?Q?Ren=C3=A9e?= <r@example.org>\r\n"
           "Subject: =?UTF-8?Q?Lorrimond:_/Projects_[$Badge=3D\"mail\"]?=\r\n"
           "Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
           "D\xE9j\xE0 vu\r\n"},
    {"u4", "From: cy@example.org\r\nSubject: Later\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n"
           "--b\r\nContent-Type: text/plain\r\n\r\nPart one. \r\n--b\r\nContent-Type: image/png\r\n\r\nPNG\r\n"
           "--b\r\nContent-Type: text/plain\r\n\r\nPart two.\r\n--b--\r\n"},
};

// Every test gets its own server and document, so no message counts as collected or removed
// because of an earlier test.
class MailIntoNotes : public ::testing::Test {
 protected:
  MailIntoNotes() { AgentActionLanguage::Install(); }

  // The default password is the one the server expects; any other leads to a refused login.
  Mailer::Account Account(const std::string& password = "secret") const {
    return {server_.Host(), "ann", password};
  }
  // Fetch and DocumentSaved only start their work, so results may be checked only once the mailer
  // is no longer busy.
  bool Settle(const Mailer& mailer) {
    return WaitForTransfers([&] { return !mailer.IsBusy(); });
  }
  // The names of the container's children, in order.
  Strings Children(const std::string& container) {
    Strings names;
    Node* box = document_.model.Root()->FindChildNamed(container);
    // A missing container and an empty one both give an empty list; a test that must tell them
    // apart has to look the container up itself.
    if (box == nullptr) return names;
    for (Node* child = box->Son(); child != nullptr; child = child->Brother()) {
      names.push_back(child->Name());
    }
    return names;
  }

  // A mailer made inside a test keeps working with the server and the model, and as a local it is
  // gone before these members are destroyed.
  Pop3Server server_{kMailbox, "ann", "secret"};
  ReadDocument document_{Document(Item("Inbox"))};
};

TEST_F(MailIntoNotes, EachMessageBecomesANoteAndStaysOnTheServerUntilTheDocumentIsSaved) {
  Mailer mailer(&document_.model, Account());
  mailer.Fetch();
  ASSERT_TRUE(Settle(mailer));
  EXPECT_EQ(mailer.LastError(), "");
  // u3 is absent here because its directive sends it to Projects.
  EXPECT_EQ(Children("Mail"), (Strings{"Minutes", "Minutes", "Later"}));
  Node* first = document_.model.Root()->FindChildNamed("Mail")->Son();
  EXPECT_EQ(first->GetText(), "First version.\r.hidden dot\r");
  EXPECT_EQ(first->GetString("Email"), "ann@example.org");
  EXPECT_EQ(first->Brother()->GetText(), "Second version.\r");
  EXPECT_EQ(first->Brother()->Brother()->GetText(), "Part one. Part two.");

  // Collecting leaves the server's copies alone, so the second Fetch meets the same four messages
  // and must recognise them; otherwise Mail would hold six notes, not three.
  EXPECT_EQ(server_.Remaining(), (Strings{"u1", "u2", "u3", "u4"}));
  mailer.Fetch();
  ASSERT_TRUE(Settle(mailer));
  EXPECT_EQ(Children("Mail").size(), 3u);

  // The save is what permits removal. Deleting earlier would lose the mail if the document were
  // never written, since the server would no longer have it either.
  mailer.DocumentSaved();
  ASSERT_TRUE(Settle(mailer));
  EXPECT_EQ(mailer.LastError(), "");
  EXPECT_EQ(mailer.Pending(), 0u);
  EXPECT_TRUE(server_.Remaining().empty());
}

TEST_F(MailIntoNotes, ADirectiveNamesTheContainerAndItsActionIsIgnoredWithAWord) {
  Mailer mailer(&document_.model, Account());
  mailer.Fetch();
  ASSERT_TRUE(Settle(mailer));
  // Projects didn't exist before, so the directive also creates its container. The note keeps the
  // whole decoded subject as its name, directive included.
  EXPECT_EQ(Children("Projects"), Strings{"Lorrimond: /Projects [$Badge=\"mail\"]"});
  Node* directed = document_.model.Root()->FindChildNamed("Projects")->Son();
  EXPECT_EQ(directed->GetText(),
            "D\xC3\xA9j\xC3\xA0 vu\r\r(The action in this message's directive was ignored: actions that "
            "arrive by mail never run.)");
  EXPECT_EQ(directed->GetString("Email"), "Ren\xC3\xA9" "e <r@example.org>");
  // An empty Badge shows that the assignment in the directive was not carried out, only reported
  // in the text.
  EXPECT_EQ(directed->GetString("Badge"), "");
  // u4 comes right after the message with the directive; landing in Mail without a Badge shows
  // that a directive holds for its own message only.
  Node* later = document_.model.Root()->FindChildNamed("Mail")->YoungestSon();
  EXPECT_EQ(later->Name(), "Later");
  EXPECT_EQ(later->GetString("Badge"), "");
  EXPECT_EQ(later->GetText(), "Part one. Part two.");
}

// Whoever can send mail to the account writes these texts: nothing in them
// runs, though the document trusts its own commands.
TEST(HostileMail, NothingInAMessageRunsAndADirectiveStillFilesIt) {
  AgentActionLanguage::Install();
  TemporaryFolder folder;
  // Any of these commands would leave a file in the folder if it ran, so an empty folder at the
  // end is the evidence that none did.
  const auto touch = [&](const std::string& name) { return "touch '" + (folder / name).string() + "'"; };
  // The commands sit in each place a message can carry them: a directive in the subject, a
  // directive in the body's first line, a subject that looks like an assignment, and body text
  // with backquotes and a ^value^ expression. The last message is plain, to show that filing goes
  // on afterwards.
  const std::vector<Pop3Server::Message> mailbox = {
      {"u1", "Subject: Lorrimond: /Inbox [$Text=runCommand(\"" + touch("subject") + "\")]\r\n\r\nHi\r\n"},
      {"u2", "Subject: Body\r\n\r\nLorrimond: /Inbox [$Text=`" + touch("backquote") + "`]\r\nHi\r\n"},
      {"u3", "Subject: $Text=runCommand(\"" + touch("name") + "\")\r\n\r\n`" + touch("text") +
                 "`\r\n^value(runCommand(\"" + touch("code") + "\"))^\r\n"},
      {"u4", "Subject: Later\r\n\r\nPlain\r\n"},
  };
  Pop3Server server(mailbox, "ann", "secret");
  ReadDocument document(Document(Item("Inbox")));
  // With an untrusted document the test would prove little, as the commands could be stopped for
  // that reason instead of for having come by mail.
  ASSERT_TRUE(document.services.trusted);
  Mailer mailer(&document.model, {server.Host(), "ann", "secret"});
  mailer.Fetch();
  ASSERT_TRUE(WaitForTransfers([&] { return !mailer.IsBusy(); }));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  // The folder alone can't tell a command that was never requested from one that was requested and
  // refused, so the requests are checked too.
  EXPECT_TRUE(document.services.askedToRun.empty());
  const Node* inbox = document.model.Root()->FindChildNamed("Inbox");
  ASSERT_NE(inbox->Son(), nullptr);
  ASSERT_NE(inbox->Son()->Brother(), nullptr);
  // u1 and u2 were both directed to Inbox, one by its subject and the other by its body, and both
  // must carry the remark about the ignored action.
  for (const Node* directed : {inbox->Son(), inbox->Son()->Brother()}) {
    EXPECT_NE(directed->GetText().find("was ignored"), std::string::npos) << directed->GetText();
  }
  const Node* mail = document.model.Root()->FindChildNamed("Mail");
  ASSERT_NE(mail, nullptr);
  // The text is kept literally, backquotes and carets included; only the line ends change to \r.
  EXPECT_EQ(mail->Son()->GetText(), "`" + touch("text") + "`\r^value(runCommand(\"" + touch("code") + "\"))^\r");
  EXPECT_EQ(mail->YoungestSon()->GetText(), "Plain\r");
}

TEST_F(MailIntoNotes, ARefusedLoginFilesNothingAndSaysWhy) {
  Mailer mailer(&document_.model, Account("wrong"));
  mailer.Fetch();
  ASSERT_TRUE(Settle(mailer));
  EXPECT_EQ(mailer.LastError(), "The server refused the user name or password.");
  EXPECT_TRUE(Children("Mail").empty());
  // The password must not be readable in any command the server received, even when the login
  // fails.
  for (const std::string& command : server_.Commands()) EXPECT_EQ(command.find("wrong"), std::string::npos);
}

TEST_F(MailIntoNotes, TheDocumentsPreferencesNameTheAccount) {
  ScopedInstall<DocumentFetchers, NetworkServices> network;
  auto& values = document_.services.prefs.values;
  values["CheckMail"] = "true";
  values["MailHost"] = server_.Host();
  values["MailUser"] = "ann";
  values["MailPassword"] = "secret";
  // The preferences have to be in place before this call, which lets the services set up a mailer
  // for the document.
  document_.model.UpdateAllFromNetwork(false);
  Mailer* mailer = network->MailerOf(&document_.model);
  ASSERT_NE(mailer, nullptr);
  ASSERT_TRUE(Settle(*mailer));
  EXPECT_EQ(Children("Mail").size(), 3u);
  // The save is reported to the services, not to the mailer, and has to reach the mailer that
  // belongs to this model.
  network->DocumentSaved(&document_.model);
  ASSERT_TRUE(Settle(*mailer));
  EXPECT_TRUE(server_.Remaining().empty());
}

// Peers that would hold a collection for ever end it with a message, and the
// document keeps what it had.
TEST(HostileMailServers, EachEndsTheCollectionWithAClearMessage) {
  // Tight limits keep the test short: the silent server is given up after a stall of 1 second, and
  // the endless one after 1 << 20 bytes, which is the 1 MB named in its message. The wait of 20
  // below must stay longer than these limits, or the test would give up before the mailer does.
  HttpTransfer::Limits quick = Mailer::DefaultLimits();
  quick.connectSeconds = 2;
  quick.stallSeconds = 1;
  quick.maxBodyBytes = std::size_t(1) << 20;
  const struct {
    Pop3Server::Manner manner;
    const char* error;
  } kCases[] = {
      {Pop3Server::Manner::kSilent, "The server did not answer in time."},
      {Pop3Server::Manner::kEndless, "The page is larger than 1 MB."},
  };
  for (const auto& hostile : kCases) {
    SCOPED_TRACE(hostile.error);
    Pop3Server server({{"u1", "Subject: One\r\n\r\nText\r\n"}}, "ann", "secret", hostile.manner);
    ReadDocument document(Document(Item("Inbox")));
    Mailer mailer(&document.model, {server.Host(), "ann", "secret"});
    mailer.SetLimits(quick);
    mailer.Fetch();
    ASSERT_TRUE(WaitForTransfers([&] { return !mailer.IsBusy(); }, 20));
    EXPECT_EQ(mailer.LastError(), hostile.error);
    // A failed collection doesn't even create the container, and the message stays on the server
    // for another attempt.
    EXPECT_EQ(document.model.Root()->FindChildNamed("Mail"), nullptr);
    EXPECT_EQ(server.Remaining(), Strings{"u1"});
  }
}

TEST(HostileMailServers, AMessageWithAHugeHeaderIsFiledUnderItsSubject) {
  // The filler is 3 << 20 bytes, 3 MB, and follows the subject, so the name is known before the
  // header grows too long. This mailer keeps its default limits, which must let a message of this
  // size through.
  const std::string huge = "Subject: Big\r\nX-Junk: " + std::string(3 << 20, 'j') + "\r\n\r\nSmall body\r\n";
  Pop3Server server({{"u1", huge}}, "ann", "secret");
  ReadDocument document(Document(Item("Inbox")));
  Mailer mailer(&document.model, {server.Host(), "ann", "secret"});
  mailer.Fetch();
  ASSERT_TRUE(WaitForTransfers([&] { return !mailer.IsBusy(); }, 20));
  EXPECT_EQ(mailer.LastError(), "");
  const Node* box = document.model.Root()->FindChildNamed("Mail");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->Son(), nullptr);
  EXPECT_EQ(box->Son()->Name(), "Big");
  EXPECT_EQ(box->Son()->GetText(), "Small body\r");
}

TEST(MailDrivers, AnUntrustedDocumentOrOneWithoutCheckMailCollectsNothing) {
  ScopedInstall<FakeNetworkServices> network;
  ReadDocument document(Document(Item("Inbox")));
  // Three calls are made: without the preference, with it but untrusted, and with both conditions
  // met. The recorded calls add up, so the single entry at the end belongs to the third.
  document.model.CheckForMail();
  document.services.prefs.values["CheckMail"] = "true";
  document.services.trusted = false;
  document.model.CheckForMail();
  EXPECT_TRUE(network->calls.empty());
  document.services.trusted = true;
  document.model.CheckForMail();
  EXPECT_EQ(network->calls, Strings{"CheckMail"});
}

}  // namespace
