// An opened document refreshes the notes that fetch themselves from the
// network, once the user trusts it with that; refused, it fetches nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "framework/FrameworkTest.h"
#include "prefs/preferences/Prefs.h"
#include "support/FakeNetworkServices.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedQuestions.h"

namespace {

class TovraDocNetworkTest : public FrameworkTest {
 protected:
  // The isolated home, the scripted questions and the fake network are members, so they are
  // already in place when this body runs. The destructor body runs before they go, so both ends of
  // a test work under them.
  TovraDocNetworkTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
  }
  ~TovraDocNetworkTest() override {
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  // Opens a document whose note "Feed" fetches its URL and "Quiet" does not.
  std::unique_ptr<TovraDoc> Open(const std::string& name) {
    // The stream is a temporary that closes at the end of its statement, so the whole text is on
    // disk before the document reads it.
    const std::filesystem::path path = user_.Home() / name;
    std::ofstream(path)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" >\n"
           "<item ID=\"1\" Creator=\"me\" ><attribute name=\"Name\" >Desk</attribute>\n"
           "<item ID=\"2\" Creator=\"me\" ><attribute name=\"Name\" >Feed</attribute>\n"
           "<attribute name=\"URL\" >https://example.org/feed</attribute>\n"
           "<attribute name=\"AutoFetch\" >true</attribute></item>\n"
           "<item ID=\"3\" Creator=\"me\" ><attribute name=\"Name\" >Quiet</attribute>\n"
           "<attribute name=\"URL\" >https://example.org/quiet</attribute></item>\n"
           "</item>\n</lorrimond>\n";
    auto document = std::make_unique<TovraDoc>(nullptr);
    // An EXPECT, because a fatal assertion cannot be used in a function that returns a value; a
    // failed open is reported and the document still handed back.
    EXPECT_TRUE(document->Open(path, false));
    return document;
  }

  IsolatedUser user_;
  ScopedInstall<ScriptedQuestions> questions_;
  ScopedInstall<FakeNetworkServices> network_;
};

// The calls that fetch, without those of documents replaced or closed.
std::vector<std::string> Fetches(const std::vector<std::string>& calls) {
  std::vector<std::string> fetches;
  for (const std::string& call : calls) {
    // Searching backwards from position 0 matches only at the start, so "Fetch Feed" is kept and a
    // call that merely contains the word is not.
    if (call.rfind("Fetch ", 0) == 0) fetches.push_back(call);
  }
  return fetches;
}

TEST_F(TovraDocNetworkTest, AnOpenedDocumentFetchesItsNotesOnceTrusted) {
  // The answer is scripted before Open because the question comes up while the document opens.
  questions_->AnswerRun(true);
  std::unique_ptr<TovraDoc> trusted = Open("Trusted.lrd");
  // "Quiet" has a URL too but no AutoFetch, so its absence shows that an address alone starts
  // nothing.
  EXPECT_EQ(Fetches(network_->calls), std::vector<std::string>{"Fetch Feed"});
  EXPECT_EQ(questions_->AskedQuestions().size(), 1u);
}

TEST_F(TovraDocNetworkTest, AnOpenedDocumentRefusedFetchesNothing) {
  questions_->AnswerRun(false);
  std::unique_ptr<TovraDoc> refused = Open("Refused.lrd");
  EXPECT_TRUE(Fetches(network_->calls).empty());
  // One recorded question shows that the user's refusal stopped the fetch, rather than the
  // document having nothing to fetch.
  EXPECT_EQ(questions_->AskedQuestions().size(), 1u);
}

}  // namespace
