// Export as HTML through the document's own command, of a document that names
// no template of its own: the program's built-in template writes a site whose
// pages show each note's title, text, pictures and links, and whose every
// address leads to a file the export wrote.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "foundation/files/SFile.h"
#include "framework/FrameworkTest.h"
#include "framework/TestCommander.h"
#include "prefs/preferences/Prefs.h"
#include "support/Contents.h"
#include "support/IsolatedUser.h"
#include "support/ReadDocument.h"

namespace {

namespace fs = std::filesystem;

constexpr CommandT kExportHTML = 1021;

class ExportAsHTML : public FrameworkTest {
 protected:
  ExportAsHTML() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
    const fs::path path = user_.Home() / "Site.lrd";
    std::ofstream(path, std::ios::binary) << ReadDocument::Fixture("Site.lrd");
    SFile file = SFile::At(path);
    document = TovraDoc::Create(&application, file, false);
    fs::create_directories(site);
  }
  ~ExportAsHTML() override {
    if (!application.GetSubCommanders().empty()) delete document;
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  void Export() {
    dialogs_->AnswerChooseFolder(site);
    EXPECT_TRUE(document->ProcessCommand(kExportHTML));
  }

  // Every file the export wrote, by its path inside the export folder.
  std::set<std::string> Written() const {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(site)) {
      if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), site).generic_string());
    }
    return files;
  }

  // The files a page's addresses (href and src) lead to, by path inside the
  // export folder; an address within the page leads to the page itself.
  std::set<std::string> Addresses(const std::string& page) const {
    static const std::regex address("(?:href|src)=\"([^\"]*)\"", std::regex::icase);
    const std::string text = Contents(site / page);
    std::set<std::string> targets;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), address);
         match != std::sregex_iterator(); ++match) {
      const std::string url = (*match)[1].str();
      const std::string file = url.substr(0, url.find('#'));
      const fs::path target = file.empty() ? site / page : (site / page).parent_path() / file;
      targets.insert(fs::relative(target.lexically_normal(), site).generic_string());
    }
    return targets;
  }

  IsolatedUser user_;
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  TovraDoc* document = nullptr;
  fs::path site = user_.Home() / "Site";
};

TEST_F(ExportAsHTML, TheBuiltInTemplateWritesASiteWhoseEveryAddressLeadsToAWrittenFile) {
  ASSERT_NE(document, nullptr);
  Export();
  EXPECT_TRUE(dialogs_->Warnings().empty());
  const std::set<std::string> written = Written();
  EXPECT_EQ(written, (std::set<std::string>{"Welcome.html", "Welcome.jpg", "Welcome/Aboutus.html",
                                            "Welcome/Aboutus/Team.html", "Welcome/Aboutus/Team.jpg",
                                            "Garden.html"}));
  for (const std::string& file : written) {
    if (!file.ends_with(".html")) continue;
    for (const std::string& target : Addresses(file)) {
      EXPECT_TRUE(written.contains(target)) << file << " leads to " << target;
    }
  }

  // Each page shows its note's title and text, its pictures and its links.
  struct Page {
    std::string file;
    std::vector<std::string> shows;
    std::vector<std::string> leadsTo;
  };
  for (const Page& page : std::vector<Page>{
           {"Welcome.html",
            {"<h1>Welcome</h1>", "Start with the ", ">garden plans</a>", "A second paragraph."},
            {"Welcome.jpg", "Garden.html", "Welcome/Aboutus.html"}},
           {"Welcome/Aboutus.html",
            {"<h1>About us</h1>", "Who we are."},
            {"Welcome.html", "Welcome/Aboutus/Team.html"}},
           {"Welcome/Aboutus/Team.html",
            {"<h1>Team</h1>", "Ann and Bo."},
            {"Welcome/Aboutus/Team.jpg", "Welcome/Aboutus.html", "Garden.html"}},
           {"Garden.html", {"<h1>Garden</h1>", "Beds &amp; paths."}, {"Welcome/Aboutus/Team.html"}},
       }) {
    const std::string text = Contents(site / page.file);
    for (const std::string& shown : page.shows) {
      EXPECT_NE(text.find(shown), std::string::npos) << page.file << " lacks " << shown;
    }
    const std::set<std::string> targets = Addresses(page.file);
    for (const std::string& target : page.leadsTo) {
      EXPECT_TRUE(targets.contains(target)) << page.file << " does not lead to " << target;
    }
  }
  for (const char* picture : {"Welcome.jpg", "Welcome/Aboutus/Team.jpg"}) {
    EXPECT_EQ(Contents(site / picture).substr(0, 3), "\xFF\xD8\xFF") << picture << " is no JPEG";
  }
}

TEST_F(ExportAsHTML, ExportingAgainLeavesUnchangedFilesAlone) {
  ASSERT_NE(document, nullptr);
  Export();
  ASSERT_TRUE(Written().contains("Welcome/Aboutus/Team.jpg"));
  const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const std::string& file : Written()) fs::last_write_time(site / file, old);
  Export();
  for (const std::string& file : Written()) {
    EXPECT_EQ(fs::last_write_time(site / file), old) << file << " was written again";
  }
}

TEST_F(ExportAsHTML, AMissingTemplateIsSaidOnceAndLeavesThePagesAsTheyWere) {
  ASSERT_NE(document, nullptr);
  Export();
  std::map<std::string, std::string> before;
  for (const std::string& file : Written()) before[file] = Contents(site / file);
  document->GetPreferences().exportTemplatePath = "gone.html";
  Export();
  EXPECT_EQ(dialogs_->Warnings(),
            std::vector<std::string>{
                "The export template \"gone.html\" could not be found; nothing was written with it."});
  std::map<std::string, std::string> after;
  for (const std::string& file : Written()) after[file] = Contents(site / file);
  EXPECT_EQ(after, before);
}

// A template file outside the program's folders that the document, read from
// a file, names is asked about before it is read; refused, the export says so,
// not that it is missing, and leaves the pages as they were.
TEST_F(ExportAsHTML, ATemplateTheDocumentNamesIsAskedAboutAndARefusalIsSaidSo) {
  ASSERT_NE(document, nullptr);
  Export();
  std::map<std::string, std::string> before;
  for (const std::string& file : Written()) before[file] = Contents(site / file);
  const fs::path secret = user_.Root().Write("outside/secret.html", "<html>secret ^title^</html>");
  document->GetPreferences().exportTemplatePath = secret.string();
  questions_->AnswerUsePath(false);
  Export();
  EXPECT_EQ(questions_->AskedQuestions(),
            (std::vector<ScriptedQuestions::Asked>{
                {"AskToUsePath", "Site: export template " + secret.string()}}));
  EXPECT_EQ(dialogs_->Warnings(),
            std::vector<std::string>{
                "The export template \"secret.html\" was not allowed; nothing was written with it."});
  std::map<std::string, std::string> after;
  for (const std::string& file : Written()) after[file] = Contents(site / file);
  EXPECT_EQ(after, before);
  EXPECT_TRUE(questions_->AllAnswered());
}

}  // namespace
