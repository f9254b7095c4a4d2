// Trust in the folder and templates a document's preferences name, across a
// save and an opening through the program's own format: what the person set
// in a document made here is used again without a question, a path refused
// stays refused, and a document from elsewhere is asked about, saved here or
// not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/TovraDoc.h"
#include "document/TrustTest.h"
#include "export/templates/STemplateFile.h"
#include "foundation/files/SFile.h"
#include "prefs/preferences/DocumentTrust.h"
#include "prefs/preferences/Prefs.h"

namespace fs = std::filesystem;
using testing::IsEmpty;

namespace {

class SavedHereTrustTest : public TrustTest {
 protected:
  SavedHereTrustTest() {
    fs::create_directories(site_);
    std::ofstream(page_) << "<html>^title^</html>";
    std::ofstream(text_) << "^title^";
  }

  // A new document whose preferences name the user's folder and templates,
  // saved there and closed.
  void MakeAndSave(const fs::path& path) {
    TovraDoc* made = TovraDoc::Create(&application);
    ASSERT_NE(made, nullptr);
    Prefs& prefs = made->GetPreferences();
    prefs.SetExportFolder(SFile::At(site_));
    prefs.SetExportTemplate(SFile::At(page_));
    prefs.SetExportTextTemplate(SFile::At(text_));
    ASSERT_TRUE(made->SaveInto(path));
    EXPECT_TRUE(made->AttemptClose(false));
  }

  const fs::path site_ = user_.Home() / "site";
  const fs::path page_ = user_.Home() / "page.html";
  const fs::path text_ = user_.Home() / "outline.txt";
};

TEST_F(SavedHereTrustTest, ADocumentMadeAndSavedHereUsesWhatItsPreferencesNameWhenOpenedAgain) {
  const fs::path path = user_.Home() / "Mine.lrd";
  MakeAndSave(path);

  TovraDoc* reopened = Open(path);
  ASSERT_NE(reopened, nullptr);
  const Prefs& prefs = reopened->GetPreferences();
  EXPECT_EQ(prefs.GetExportFolder(), SFile::At(site_));
  EXPECT_EQ(prefs.GetExportTemplateFile(), SFile::At(page_));
  EXPECT_EQ(prefs.GetExportTextTemplateFile(), SFile::At(text_));
  EXPECT_EQ(STemplateFile::HTMLTemplate(reopened->GetHypertext()), SFile::At(page_));
  EXPECT_TRUE(reopened->IsTrustedToRun("the shell command \"ls\""));
  EXPECT_THAT(questions_->AskedQuestions(), IsEmpty());
  EXPECT_TRUE(reopened->AttemptClose(false));
}

TEST_F(SavedHereTrustTest, AReceivedDocumentSavedHereIsStillAskedAndAFolderItRefusedStaysRefused) {
  const fs::path path = user_.Home() / "Received.lrd";
  MakeAndSave(path);
  // Another computer's answers: none about this file here.
  Prefs::Get().trustedDocuments.clear();

  questions_->AnswerUsePath(false);
  TovraDoc* received = Open(path);
  ASSERT_NE(received, nullptr);
  EXPECT_NE(received->GetPreferences().GetExportFolder(), SFile::At(site_));
  EXPECT_EQ(questions_->AskedQuestions().size(), 1u);
  ASSERT_TRUE(received->SaveInto(path));
  EXPECT_NE(received->GetPreferences().GetExportFolder(), SFile::At(site_));
  EXPECT_TRUE(received->AttemptClose(false));

  TovraDoc* reopened = Open(path);
  ASSERT_NE(reopened, nullptr);
  EXPECT_NE(reopened->GetPreferences().GetExportFolder(), SFile::At(site_));
  EXPECT_EQ(DocumentTrust(Prefs::Get().trustedDocuments).Find(path, site_), false);
  // Saving it here allowed none of the paths it names: the template is asked
  // about before it is used.
  questions_->AnswerUsePath(false);
  EXPECT_NE(reopened->GetPreferences().GetExportTemplateFile(), SFile::At(page_));
  EXPECT_TRUE(questions_->AllAnswered());
  EXPECT_EQ(questions_->AskedQuestions().size(), 2u);
  EXPECT_TRUE(reopened->AttemptClose(false));
}

}  // namespace
