// Trust given to a document that opened untitled: its path is only its
// folder's "untitled", so the answer stays with the document while it is open,
// and follows it to a file of its own only when it is saved there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/TovraDoc.h"
#include "document/TrustTest.h"
#include "prefs/preferences/DocumentTrust.h"
#include "prefs/preferences/Prefs.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCommand = "the shell command \"ls\"";

// Files of other kinds than the program's own, which open untitled.
struct Kind {
  const char* first;
  const char* second;
  const char* text;
};
const Kind kKinds[] = {
    {"Trip.opml", "Walk.opml",
     "<opml><head/><body><outline text=\"Days\"><outline text=\"Monday\"/></outline></body></opml>"},
    {"Plain.txt", "Other.txt", "just words\nand more"},
};

class UntitledTrustTest : public TrustTest {
 protected:
  TovraDoc* Write(const std::string& name, const std::string& text) {
    std::ofstream(user_.Home() / name, std::ios::binary) << text;
    return Open(user_.Home() / name);
  }
};

TEST_F(UntitledTrustTest, TheAnswerLastsWhileTheDocumentIsOpenAndNoOtherFromItsFolderGetsIt) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.first);
    Prefs::Get().trustedDocuments.clear();
    questions_->AnswerRun(true);
    TovraDoc* first = Write(kind.first, kind.text);
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->IsSpecified());
    EXPECT_TRUE(first->IsTrustedToRun(kCommand));
    EXPECT_TRUE(first->IsTrustedToRun("a fetch from https://example.com/"));
    EXPECT_TRUE(first->AttemptClose(false));

    questions_->AnswerRun(false);
    TovraDoc* second = Write(kind.second, kind.text);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsTrustedToRun(kCommand));
    EXPECT_TRUE(questions_->AllAnswered());
    EXPECT_TRUE(second->AttemptClose(false));
    EXPECT_EQ(Prefs::Get().trustedDocuments, "");
  }
  EXPECT_EQ(questions_->AskedQuestions().size(), 2 * std::size(kKinds));
}

TEST_F(UntitledTrustTest, SavedUnderItsOwnNameTheAnswerFollowsItToItsFile) {
  for (const bool allow : {true, false}) {
    SCOPED_TRACE(allow);
    Prefs::Get().trustedDocuments.clear();
    questions_->AnswerRun(allow);
    TovraDoc* imported = Write("Trip.opml", kKinds[0].text);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->IsTrustedToRun(kCommand), allow);
    const fs::path own = user_.Home() / (allow ? "Trusted.lrd" : "Refused.lrd");
    ASSERT_TRUE(imported->SaveInto(own));
    EXPECT_TRUE(imported->AttemptClose(false));

    TovraDoc* reopened = Open(own);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->IsTrustedToRun(kCommand), allow);
    EXPECT_EQ(DocumentTrust(Prefs::Get().trustedDocuments).Find(own), allow);
    EXPECT_TRUE(reopened->AttemptClose(false));
  }
  EXPECT_EQ(questions_->AskedQuestions().size(), 2u);
}

}  // namespace
