// A document exported as HTML with no template of its own: the built-in
// template writes a site whose pages show each note's title, text and
// picture and link to one another, every address in them leading to a file
// written; a template that cannot be found is reported, not written into the
// pages; a page file planted as a link is named and the rest written, and no
// file outside the folder is written through a link. Then the document saved
// and opened again.
#include <QRegularExpression>
#include <QString>
#include <functional>
#include <vector>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "support/GardenDocument.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Pages(const fs::path& site) {
  std::vector<fs::path> pages;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(site)) {
    if (entry.path().extension() == ".html" || entry.path().extension() == ".htm") pages.push_back(entry.path());
  }
  return pages;
}

// The addresses of the page's links and pictures that name files of the site.
std::vector<std::string> LocalAddresses(const std::string& page) {
  static const QRegularExpression address(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                          QRegularExpression::CaseInsensitiveOption);
  std::vector<std::string> addresses;
  QRegularExpressionMatchIterator found = address.globalMatch(QString::fromStdString(page));
  while (found.hasNext()) {
    QString target = found.next().captured(1);
    target = target.left(target.indexOf(QLatin1Char('#')) < 0 ? target.size() : target.indexOf(QLatin1Char('#')));
    if (target.isEmpty() || target.contains(QLatin1Char(':'))) continue;
    addresses.push_back(target.toStdString());
  }
  return addresses;
}

// What a browser shows of a page: its text without the markup, each run of
// blanks and line breaks one space.
std::string Visible(const std::string& page) {
  static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return QString::fromStdString(page).remove(markup).replace(blanks, QStringLiteral(" ")).toStdString();
}

}  // namespace

class HtmlExportJourney : public Journey {
 protected:
  // Opens the document as the file manager does and exports it through the
  // File menu into a new folder (what `plant` puts there first), reading a
  // message when one is expected; answers the folder.
  fs::path Export(const std::string& name, const std::string& ownTemplate, bool message,
                  const std::function<void(const fs::path&)>& plant = {}) {
    const std::string templateValue =
        ownTemplate.empty() ? "" : "<attribute name=\"HTMLExportTemplate\" >" + ownTemplate + "</attribute>\n";
    return ExportDocument(name, garden_document::Xml(templateValue), "Garden(Roses) Tools", message, plant);
  }
  // The same for a document of that text, whose outline opens as given.
  fs::path ExportDocument(const std::string& name, const std::string& text, const std::string& outline,
                          bool message, const std::function<void(const fs::path&)>& plant = {}) {
    const fs::path file = person.Files() / (name + ".lrd");
    std::ofstream(file, std::ios::binary) << text;
    const fs::path site = person.Files() / (name + " site");
    fs::create_directories(site);
    if (plant) plant(site);
    EXPECT_TRUE(person.Start({file.string()}));
    HypertextDoc* document = person.OnlyDocument();
    EXPECT_TRUE(document != nullptr && Outline(document->GetHypertext()->Root()) == outline)
        << "the document did not open as written: "
        << (document != nullptr ? Outline(document->GetHypertext()->Root()) : std::string());
    person.WillChooseFile(site);
    if (message) person.WillAcknowledgeMessage();
    EXPECT_TRUE(person.ChooseMenuItem("File", "Export as HTML\u2026"));
    EXPECT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
    person.ForgetAnswers();
    Person::Wait(std::chrono::milliseconds(200));
    return site;
  }
};

TEST_F(HtmlExportJourney, TheBuiltInTemplateWritesASiteWhosePagesShowTheNotesAndLeadToEachOther) {
  const fs::path site = Export("Garden", "", false);
  EXPECT_TRUE(person.Messages().empty()) << person.Messages().front();
  const std::vector<fs::path> pages = Pages(site);
  ASSERT_FALSE(pages.empty()) << "no page was written";

  bool titled = false, texted = false, pictured = false, linked = false;
  for (const fs::path& page : pages) {
    SCOPED_TRACE(page.string());
    const std::string html = Contents(page);
    EXPECT_EQ(html.find("template not found"), std::string::npos);
    titled = titled || html.find("Garden") != std::string::npos;
    // The garden's picture stands inside its text, where the note holds it.
    texted = texted || Visible(html).find("The garden plan") != std::string::npos;
    pictured = pictured || html.find("<img") != std::string::npos;
    for (const std::string& address : LocalAddresses(html)) {
      const fs::path target = page.parent_path() / address;
      EXPECT_TRUE(fs::exists(target)) << address << " leads nowhere";
      linked = linked || (html.find("See") != std::string::npos && target.extension() == ".html" &&
                          Visible(Contents(target)).find("The garden plan") != std::string::npos);
    }
  }
  EXPECT_TRUE(titled) << "no page shows the title";
  EXPECT_TRUE(texted) << "no page shows the text";
  EXPECT_TRUE(pictured) << "no page shows the picture";
  EXPECT_TRUE(linked) << "no page links to the garden's page";

  // The document itself is unchanged by the export; it saves and opens again.
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  HypertextDoc* reopened = SaveAsAndReopen("Garden saved.lrd");
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(Outline(reopened->GetHypertext()->Root()), "Garden(Roses) Tools");
}

// The message comes once the pages are written, and the person reads it and
// presses Return.
TEST_F(HtmlExportJourney, ATemplateThatCannotBeFoundIsReportedAndWrittenIntoNoPage) {
  const fs::path site = Export("Lost", (person.Files() / "no such template.html").string(), true);
  const std::vector<std::string> messages = person.Messages();
  ASSERT_EQ(messages.size(), 1u) << "the missing template was not reported once";
  EXPECT_NE(messages.front().find("template \"" + (person.Files() / "no such template.html").string() +
                                  "\" could not be found"),
            std::string::npos)
      << messages.front();
  ASSERT_FALSE(Pages(site).empty()) << "the notes got no pages";
  for (const fs::path& page : Pages(site)) {
    EXPECT_EQ(Contents(page).find("template not found"), std::string::npos) << page;
  }

  HypertextDoc* reopened = SaveAsAndReopen("Lost saved.lrd");
  ASSERT_NE(reopened, nullptr);
  Node* garden = reopened->GetHypertext()->FindNodeNamed("Garden");
  ASSERT_NE(garden, nullptr);
  EXPECT_EQ(garden->GetString("HTMLExportTemplate"), (person.Files() / "no such template.html").string());
}

TEST_F(HtmlExportJourney, APageThatIsAPlantedLinkIsNamedAndTheOtherPagesAreWritten) {
  const fs::path diary = person.Files() / "diary.txt";
  const fs::path letter = person.Files() / "letter.txt";
  std::ofstream(diary) << "my diary";
  std::ofstream(letter) << "my letter";
  const fs::path site = Export("Planted", "", true, [&](const fs::path& folder) {
    fs::create_symlink(diary, folder / "Tools.html");
    fs::create_hard_link(letter, folder / "Garden.html");
  });
  const std::vector<std::string> messages = person.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages.front().find("\"Tools.html\": it is a symbolic link"), std::string::npos) << messages.front();
  EXPECT_EQ(Contents(diary), "my diary");
  EXPECT_EQ(Contents(letter), "my letter");
  EXPECT_NE(Visible(Contents(site / "Garden.html")).find("The garden plan"), std::string::npos);
  EXPECT_TRUE(fs::is_symlink(site / "Tools.html"));
}

namespace {

// A prototype at the top, a note and its alias, a container whose note
// inherits from the prototype, and an agent gathering that note.
std::string ErrandsDocument() {
  const auto item = [](int id, const std::string& name, const std::string& more) {
    return "<item ID=\"" + std::to_string(id) + "\" Creator=\"me\" >\n<attribute name=\"Name\" >" + name +
           "</attribute>\n" + more;
  };
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n" +
         item(100, "root", "") + item(1, "Task", "<attribute name=\"IsPrototype\" >true</attribute>\n</item>\n") +
         item(2, "Budget", "<text >Money for paint</text>\n</item>\n") +
         "<item ID=\"3\" Creator=\"me\" >\n<attribute name=\"Alias\" >2</attribute>\n</item>\n" +
         item(4, "Chores", item(5, "Buy paint", "<text >Red</text>\n</item>\n") + "</item>\n") +
         "<agent ID=\"6\" Creator=\"me\" >\n<attribute name=\"Name\" >Shopping</attribute>\n"
         "<attribute name=\"AgentQuery\" >$Prototype==&quot;Task&quot;</attribute>\n"
         "<item ID=\"7\" Creator=\"me\" >\n<attribute name=\"Alias\" >5</attribute>\n</item>\n</agent>\n</item>\n"
         "<links >\n"
         "<link name=\"prototype\" sourceid=\"1\" sourcecreator=\"me\" sstart=\"-1\" slen=\"0\" style=\"0\" "
         "destid=\"5\" destcreator=\"me\" />\n</links>\n</lorrimond>\n";
}

}  // namespace

// The agent's match, the alias and the prototype each lead to a page that was
// written, and the site's home link leads to its first page, not the prototype.
TEST_F(HtmlExportJourney, ASiteOfAnAgentAliasesAndAPrototypeLeadsOnlyToPagesItWrote) {
  const fs::path site = ExportDocument("Errands", ErrandsDocument(), "Task Budget Budget Chores(Buy paint) Shopping(Buy paint)", false);
  EXPECT_TRUE(person.Messages().empty()) << person.Messages().front();
  const std::vector<fs::path> pages = Pages(site);
  ASSERT_FALSE(pages.empty()) << "no page was written";
  static const QRegularExpression home(QStringLiteral("class=\"site\" href=\"([^\"]*)\""));
  for (const fs::path& page : pages) {
    SCOPED_TRACE(page.string());
    const std::string html = Contents(page);
    for (const std::string& address : LocalAddresses(html)) {
      EXPECT_TRUE(fs::is_regular_file(page.parent_path() / address)) << address << " leads nowhere";
    }
    const QRegularExpressionMatch link = home.match(QString::fromStdString(html));
    ASSERT_TRUE(link.hasMatch()) << "the page has no home link";
    const fs::path target = page.parent_path() / link.captured(1).toStdString();
    if (link.captured(1) != QStringLiteral("#")) {
      EXPECT_NE(Visible(Contents(target)).find("Money for paint"), std::string::npos)
          << "home leads to " << link.captured(1).toStdString();
    }
  }
  // The agent lists its match, leading to the page of the note it stands for.
  const std::string shopping = Contents(site / "Shopping.html");
  EXPECT_NE(shopping.find("href=\"Chores/Buypaint.html\""), std::string::npos) << shopping;
}
