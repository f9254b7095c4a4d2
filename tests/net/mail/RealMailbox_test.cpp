// Mail collected over TLS from Debian's own POP3 server (dovecot) holding
// messages as real mail programs write them: alternatives, attachments,
// 8-bit text with and without a charset, broken encodings. Each message
// becomes one note with the text a person reads, and leaves the server only
// once the document is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export/ExportDocument.h"
#include "model/notes/Node.h"
#include "net/DovecotServer.h"
#include "net/TransferWait.h"
#include "net/mail/Mailer.h"
#include "support/ReadDocument.h"
#include "support/TemporaryFolder.h"

namespace {

using export_document::Document;
using export_document::Item;

// Each file becomes one message named after the file without its extension. Reading in binary mode
// keeps line ends and 8-bit bytes exactly as they are stored.
std::vector<DovecotServer::Message> Mailbox() {
  std::vector<DovecotServer::Message> messages;
  for (const auto& entry : std::filesystem::directory_iterator(MAILBOX_FIXTURES)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    messages.push_back({entry.path().stem().string(), text.str()});
  }
  // A directory is listed in no particular order, so sorting by name gives the server the same
  // mailbox on every run.
  std::sort(messages.begin(), messages.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  return messages;
}

class RealMailbox : public ::testing::Test {
 protected:
  static constexpr double kPatience = 30;

  // True means only that the mailer finished in time. A refused connection finishes too, so
  // callers must also look at LastError.
  bool Collect() {
    mailer_.Fetch();
    return WaitForTransfers([&] { return !mailer_.IsBusy(); }, kPatience);
  }
  const Node* Container(const std::string& name) const {
    return document_.model.Root()->FindChildNamed(name);
  }

  // The order of these members matters: the mailer needs the server's host and the document's
  // model when it is built, and being declared last it is destroyed before them.
  DovecotServer server_{Mailbox(), "ann", "s3cret pass"};
  ReadDocument document_{Document(Item("Inbox"))};
  Mailer mailer_{&document_.model, {server_.Host(), "ann", "s3cret pass"}};
};

TEST_F(RealMailbox, EachMessageBecomesTheNoteAPersonReadsAndLeavesTheServerOnceSaved) {
  ASSERT_TRUE(server_.Started()) << server_.Log();
  ScopedEnvironment environment;
  // This makes the server's own certificate a trusted one, and it has to be set before the
  // collection opens its connection. The setting lasts only as long as the environment object.
  environment.Set("SSL_CERT_FILE", server_.Certificate());
  ASSERT_TRUE(Collect());
  EXPECT_EQ(mailer_.LastError(), "");

  struct Filed {
    const char* container;
    const char* name;
    const char* sender;
    const char* text;
  };
  // The expected texts are what remains after decoding, with \r for line ends. A line holding a
  // single dot survives, a missing subject gives an empty name, and the broken message keeps its
  // text as far as "and a l". The directive of the last one stands in its body, so it is filed
  // under Projects and its first line stays in the text.
  const Filed kFiled[] = {
      {"Mail", "Gartenplanung f\xC3\xBCr M\xC3\xA4rz", "Ann M\xC3\xBCller <ann@example.org>",
       "Die Tomaten kommen ins s\xC3\xBC" "dliche Beet, die Bohnen an den Zaun. Bitte bring die Samen mit.\r"},
      {"Mail", "Invoice 2026-114", "Bob Stone <bob@example.org>",
       "The invoice for October is attached.\r.\rThanks, Bob\r"},
      {"Mail", "R\xC3\xA9union de l'\xC3\xA9quipe", "Ren\xC3\xA9" "e Dupr\xC3\xA9 <renee@example.fr>",
       "La r\xC3\xA9union est d\xC3\xA9plac\xC3\xA9" "e \xC3\xA0 jeudi.\r\xC3\x80 bient\xC3\xB4t\r"},
      {"Mail", "Menu", "old@example.com", "Caf\xC3\xA9 cr\xC3\xA8me, 2 \xC2\xA3\r"},
      {"Mail", "Scanned list", "broken@example.com", "Milk, eggs, flour, butter and a l"},
      {"Mail", "Qapla'", "Worf <worf@example.com>", "\xC3\x9c" "bermorgen: na\xC3\xAFve r\xC3\xA9sum\xC3\xA9\r"},
      {"Mail", "\xE4\xBC\x9A\xE8\xAD\xB0\xE3\x81\xAE\xE4\xBA\x88\xE5\xAE\x9A",
       "\xE5\xB1\xB1\xE7\x94\xB0 <yamada@example.jp>",
       "\xE6\x98\x8E\xE6\x97\xA5\xE3\x81\xAE\xE4\xBC\x9A\xE8\xAD\xB0\xE3\x81\xAF\xE5\x8D\x81\xE6\x99\x82"
       "\xE3\x81\x8B\xE3\x82\x89\xE3\x81\xA7\xE3\x81\x99\xE3\x80\x82\r"},
      {"Mail", "Photos from the trip", "Cy <cy@example.org>",
       "Here are the photos \xE2\x80\x9C" "as promised\xE2\x80\x9D.\r"},
      {"Mail", "", "someone@example.com", "A message without a subject.\r"},
      {"Projects", "Seed order", "me@example.net",
       "Lorrimond: /Projects/Garden\rRunner beans, two packets; sweet peas, one packet, from the long list "
       "in the shed.\r"},
  };
  std::map<std::string, const Node*> notes;
  for (const char* name : {"Mail", "Projects"}) {
    ASSERT_NE(Container(name), nullptr) << name;
    for (const Node* note = Container(name)->Son(); note != nullptr; note = note->Brother()) {
      // The key joins container and name, so two notes with the same key would count once and the
      // size check below would fail; the messages therefore need distinct subjects within a
      // container.
      notes[std::string(name) + "/" + note->Name()] = note;
    }
  }
  EXPECT_EQ(notes.size(), std::size(kFiled));
  for (const Filed& filed : kFiled) {
    SCOPED_TRACE(filed.name);
    const auto found = notes.find(std::string(filed.container) + "/" + filed.name);
    ASSERT_NE(found, notes.end());
    EXPECT_EQ(found->second->GetString("Email"), filed.sender);
    EXPECT_EQ(found->second->GetText(), filed.text);
  }

  // The server must still hold all the messages, although each already has its note.
  EXPECT_EQ(server_.Remaining().size(), std::size(kFiled)) << "nothing leaves before the document is saved";
  ASSERT_TRUE(Collect());
  EXPECT_EQ(notes.size(), std::size(kFiled));
  mailer_.DocumentSaved();
  ASSERT_TRUE(WaitForTransfers([&] { return !mailer_.IsBusy(); }, kPatience));
  EXPECT_EQ(mailer_.LastError(), "");
  EXPECT_TRUE(server_.Remaining().empty()) << server_.Log();
}

TEST_F(RealMailbox, AServerWhoseCertificateNobodyTrustsGetsNeitherPasswordNorMail) {
  ASSERT_TRUE(server_.Started()) << server_.Log();
  ScopedEnvironment environment;
  // Without this variable nothing vouches for the server's certificate, so the connection must end
  // before the login.
  environment.Unset("SSL_CERT_FILE");
  ASSERT_TRUE(Collect());
  EXPECT_EQ(mailer_.LastError(), "The server's certificate could not be trusted.");
  EXPECT_EQ(Container("Mail"), nullptr);
  // Dovecot logs a line with "Login:" when a user gets in, so its absence shows that no login took
  // place.
  EXPECT_EQ(server_.Log().find("Login:"), std::string::npos);
  EXPECT_EQ(server_.Remaining().size(), Mailbox().size());
}

}  // namespace
