/*
 * Checks how Browser::Launch sorts addresses: web and mail addresses open at once, others only
 * after the user's OK, and local files that could run are refused without a question. Scripted
 * dialogs supply the answers and keep the questions, and a recording opener notes each address
 * that would have been opened.
 */
#include "prefs/desktop/Browser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QUrl>
#include <fstream>

#include "support/RecordingOpener.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BrowserTest : public testing::Test {
 protected:
  ScopedInstall<ScriptedDialogs> dialogs_;
  ScopedInstall<RecordingOpener> opener_;
};

TEST_F(BrowserTest, WebAndMailAddressesOpenWithoutAsking) {
  // The last address is in capitals, so the scheme has to be recognized whatever its case.
  for (const char* address : {"https://www.example.com/a?b=c", "http://example.com",
                              "mailto:ann@example.com", "HTTPS://EXAMPLE.COM"}) {
    EXPECT_TRUE(Browser::Launch(address)) << address;
  }
  EXPECT_THAT(dialogs_->AskedQuestions(), IsEmpty());
  EXPECT_EQ(opener_->opened.size(), 4u);
}

TEST_F(BrowserTest, AnEmptyAddressDoesNothing) {
  EXPECT_FALSE(Browser::Launch(""));
  EXPECT_THAT(opener_->opened, IsEmpty());
}

TEST_F(BrowserTest, OtherAddressesOpenOnlyWhenTheUserAgrees) {
  // Answers are used in the order given: the first launch meets Cancel, the second OK. The single
  // opened address therefore belongs to the second.
  dialogs_->AnswerAsk({Dialogs::Button::kCancel, false});
  dialogs_->AnswerAsk({Dialogs::Button::kOK, false});

  EXPECT_FALSE(Browser::Launch("ftp://example.com/file"));
  EXPECT_TRUE(Browser::Launch("ftp://example.com/file"));
  EXPECT_THAT(opener_->opened, ElementsAre("ftp://example.com/file"));
  // The question must name the address, or the user could not tell what they are agreeing to.
  EXPECT_NE(dialogs_->AskedQuestions()[0].text.find("ftp://example.com/file"), std::string::npos);
}

TEST_F(BrowserTest, LocalFilesThatCouldRunNeverOpen) {
  TemporaryFolder folder;
  const std::string program = (folder / "tool.sh").string();
  std::ofstream(program) << "#!/bin/sh\n";
  // The owner's execute permission makes the script a program that could run.
  chmod(program.c_str(), 0700);
  const std::string launcher = (folder / "tool.desktop").string();
  std::ofstream(launcher) << "[Desktop Entry]\n";
  // The same kind of launcher with its ending in capitals, which must not slip past the check of
  // the ending.
  const std::string shouting = (folder / "TOOL.DESKTOP").string();
  std::ofstream(shouting) << "[Desktop Entry]\n";
  // A link with a harmless name that leads to the launcher, so judging by the name alone is not
  // enough.
  const std::string disguised = (folder / "page.html").string();
  std::filesystem::create_symlink(launcher, disguised);

  // Each file is tried as a file address and as a bare path. No answers are scripted, because
  // refusal has to come before any question.
  for (const std::string& address :
       {"file://" + program, program, "FILE://" + launcher, launcher, "file://" + shouting,
        shouting, "file://" + disguised, disguised}) {
    EXPECT_FALSE(Browser::Launch(address)) << address;
  }
  EXPECT_THAT(dialogs_->AskedQuestions(), IsEmpty());
  EXPECT_THAT(opener_->opened, IsEmpty());
}

TEST_F(BrowserTest, AFileAddressNamingAHostIsStillALocalPath) {
  TemporaryFolder folder;
  const std::string program = (folder / "my tool.sh").string();
  std::ofstream(program) << "#!/bin/sh\n";
  chmod(program.c_str(), 0700);
  const std::string launcher = (folder / "tool.desktop").string();
  std::ofstream(launcher) << "[Desktop Entry]\n";
  // The path in its percent-encoded form, where "my tool.sh" becomes "my%20tool.sh". Launch has to
  // decode it to find the program on disk.
  const std::string spaced =
      QUrl::fromLocalFile(QString::fromStdString(program)).path(QUrl::FullyEncoded).toStdString();

  // Whatever host is named, by name, by IPv4 or by IPv6 address, the rest is judged as a path on
  // this machine.
  for (const std::string& address : std::vector<std::string>{
           "file://localhost/bin/sh", "file://LocalHost/bin/sh", "file://127.0.0.1/bin/sh",
           "file://127.1.2.3/bin/sh", "file://[::1]/bin/sh", "file://elsewhere/bin/sh",
           "file://localhost" + spaced, "file://127.0.0.1" + launcher, "file://[::1]" + launcher}) {
    EXPECT_FALSE(Browser::Launch(address)) << address;
  }
  EXPECT_THAT(dialogs_->AskedQuestions(), IsEmpty());
  EXPECT_THAT(opener_->opened, IsEmpty());
}

TEST_F(BrowserTest, ABarePathOpensAsItsFileOnlyWhenTheUserAgrees) {
  TemporaryFolder folder;
  const std::string page = (folder / "page.html").string();
  std::ofstream(page) << "<html>";
  dialogs_->AnswerAsk({Dialogs::Button::kCancel, false});
  dialogs_->AnswerAsk({Dialogs::Button::kOK, false});

  EXPECT_FALSE(Browser::Launch(page));
  EXPECT_TRUE(Browser::Launch(page));
  // The opener gets the bare path as a file address, and only once, from the launch that was
  // agreed to.
  EXPECT_THAT(opener_->opened, ElementsAre("file://" + page));
}

}  // namespace
