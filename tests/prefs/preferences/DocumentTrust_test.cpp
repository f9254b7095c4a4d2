/*
 * Checks the record of answers about whether a document may run, and about paths it names. The
 * record is kept as text: entries of 1 or 0, a colon and the path, joined by semicolons, with
 * special characters written as percent escapes. Most tests change a record, turn it into text and
 * read that back, so they cover the answers and the text form together.
 */
#include "prefs/preferences/DocumentTrust.h"

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"

namespace {

TEST(DocumentTrustTest, AnswersReadBackWhateverThePathHolds) {
  DocumentTrust trust("");
  // The paths hold the separator, the escape sign, a line end, a tab and UTF-8 letters, which
  // would all upset the text if written carelessly. Answers alternate, so a mix-up between
  // neighbours shows.
  const std::vector<std::string> paths = {"/home/ann/Plans.lrd", "/tmp/a;b%c.lrd",
                                          "/tmp/line\nbreak\t.lrd",
                                          "/tmp/Caf\xC3\xA9 \xE2\x80\x9Cx\xE2\x80\x9D.lrd"};
  for (std::size_t i = 0; i < paths.size(); ++i) trust.Remember(paths[i], i % 2 == 0);
  const std::string stored = trust.ToString();
  EXPECT_EQ(stored.find('\n'), std::string::npos);

  const DocumentTrust read(stored);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    EXPECT_EQ(read.Find(paths[i]), std::optional<bool>(i % 2 == 0)) << paths[i];
  }
  EXPECT_EQ(read.Find("/home/ann/Other.lrd"), std::nullopt);
}

TEST(DocumentTrustTest, AnswersAboutNamedPathsAreKeptApartFromRunning) {
  DocumentTrust trust("");
  trust.Remember("/home/ann/Plans.lrd", true);
  trust.Remember("/home/ann/Plans.lrd", "/etc", false);
  trust.Remember("/home/ann/Plans.lrd", "/home/ann/site", true);
  // A document whose own path contains a line end and "/etc". It must not be taken for the pair of
  // Plans.lrd and "/etc", whose refusal is checked below.
  trust.Remember("/home/ann/Plans.lrd\n/etc", true);

  const DocumentTrust read(trust.ToString());
  EXPECT_EQ(read.Find("/home/ann/Plans.lrd"), true);
  EXPECT_EQ(read.Find("/home/ann/Plans.lrd", "/etc"), false);
  EXPECT_EQ(read.Find("/home/ann/Plans.lrd", "/home/ann/site"), true);
  // A named path that was never asked about has no answer, even though the document itself may
  // run.
  EXPECT_EQ(read.Find("/home/ann/Plans.lrd", "/tmp"), std::nullopt);
  EXPECT_EQ(read.Find("/home/ann/Other.lrd", "/etc"), std::nullopt);
}

TEST(DocumentTrustTest, ALaterAnswerReplacesTheEarlierOne) {
  DocumentTrust trust("1:/home/ann/Plans.lrd");
  trust.Remember("/home/ann/Plans.lrd", false);
  EXPECT_EQ(trust.ToString(), "0:/home/ann/Plans.lrd");
}

// An allowing answer taken back is asked again; a refusal, or an answer about
// a named path, stays.
TEST(DocumentTrustTest, AWithdrawnAllowingAnswerIsGoneAndARefusalStays) {
  DocumentTrust trust("");
  trust.Remember("/home/ann/Plans.lrd", true);
  trust.Remember("/home/ann/Plans.lrd", "/home/ann/site", true);
  trust.Remember("/home/ann/Other.lrd", false);
  trust.Withdraw("/home/ann/Plans.lrd");
  trust.Withdraw("/home/ann/Other.lrd");
  EXPECT_EQ(trust.Find("/home/ann/Plans.lrd"), std::nullopt);
  EXPECT_EQ(trust.Find("/home/ann/Plans.lrd", "/home/ann/site"), true);
  EXPECT_EQ(trust.Find("/home/ann/Other.lrd"), false);
}

// A document made here is recorded apart from any answer: recording it drops
// an answer about running that path, and withdrawing it leaves a refusal of
// another path alone.
TEST(DocumentTrustTest, ADocumentMadeHereIsRecordedApartAndWithdrawnLikeAnAllowingAnswer) {
  DocumentTrust trust("0:/home/ann/Plans.lrd;0:/home/ann/Other.lrd");
  trust.RememberMadeHere("/home/ann/Plans.lrd");
  EXPECT_TRUE(trust.MadeHere("/home/ann/Plans.lrd"));
  // The earlier refusal is gone, but being made here is not reported as an allowing answer either.
  EXPECT_EQ(trust.Find("/home/ann/Plans.lrd"), std::nullopt);
  const DocumentTrust read(trust.ToString());
  EXPECT_TRUE(read.MadeHere("/home/ann/Plans.lrd"));
  EXPECT_FALSE(read.MadeHere("/home/ann/Other.lrd"));

  trust.Withdraw("/home/ann/Plans.lrd");
  trust.Withdraw("/home/ann/Other.lrd");
  EXPECT_FALSE(trust.MadeHere("/home/ann/Plans.lrd"));
  EXPECT_EQ(trust.ToString(), "0:/home/ann/Other.lrd");
}

TEST(DocumentTrustTest, EntriesThatDoNotReadAreDropped) {
  // Dropped in turn: an empty entry, an unknown answer x, a missing colon, the escapes %2. and %zz
  // that aren't two hex digits, and an empty path. %3B reads as a semicolon and is escaped again
  // on writing.
  const DocumentTrust trust("1:/a.lrd;;x:/b.lrd;1/c.lrd;0:/d%2.lrd;0:/e%zz.lrd;1:;0:/f%3Bg.lrd");
  EXPECT_EQ(trust.ToString(), "1:/a.lrd;0:/f%3Bg.lrd");
}

TEST(DocumentTrustTest, APathIsKnownByItsPlainForm) {
  TemporaryFolder folder;
  std::filesystem::create_directories(folder / "docs");
  std::filesystem::create_directory_symlink(folder / "docs", folder / "link");
  DocumentTrust trust("");
  // Only the folders exist, not Plans.lrd, so a path has to be resolved even when its last part is
  // missing. Dots and links lead to the same entry, but a different case is a different document.
  trust.Remember(folder / "docs" / "Plans.lrd", true);

  EXPECT_EQ(trust.Find(folder / "docs" / ".." / "docs" / "Plans.lrd"), true);
  EXPECT_EQ(trust.Find(folder / "link" / "Plans.lrd"), true);
  EXPECT_EQ(trust.Find(folder / "docs" / "plans.lrd"), std::nullopt);
}

}  // namespace
