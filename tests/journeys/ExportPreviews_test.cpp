// A person previews a note's page from the Note menu, changes how the note
// exports in the window's panels and its template pop-up, exports the page,
// then exports the document's text from the File menu through its preview,
// choosing the program's outline template; the files hold what the previews
// showed, and the document saves the settings and opens again with them. A
// person also chooses the document's templates in its settings.
#include <QTabBar>
#include <QWidget>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "model/seams/DocumentPrefs.h"
#include "prefs/preferences/Prefs.h"
#include "support/GardenDocument.h"
#include "views/export/HTMLView.h"
#include "views/export/SmoothTextView.h"
#include "views/text/HTMLPane.h"

namespace fs = std::filesystem;

namespace {

bool ClickTab(QWidget* window, const QString& title) {
  auto* tabs = window->findChild<QTabBar*>();
  if (tabs == nullptr) return false;
  for (int tab = 0; tab < tabs->count(); ++tab) {
    if (tabs->tabText(tab) != title) continue;
    Person::Click(tabs, tabs->tabRect(tab).center());
    return true;
  }
  return false;
}

std::string Shown(ListedView* view) {
  if (auto* html = dynamic_cast<HTMLView*>(view)) return html->Preview()->GetText();
  if (auto* text = dynamic_cast<SmoothTextView*>(view)) return text->Preview()->GetText();
  return {};
}

}  // namespace

TEST_F(Journey, APersonPreviewsANotesPageChangesHowItExportsAndExportsTheDocumentsText) {
  const fs::path file = person.Files() / "Garden.lrd";
  std::ofstream(file, std::ios::binary) << garden_document::WithTemplate();
  ASSERT_TRUE(person.Start({file.string()}));
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  Node* garden = model.FindNodeNamed("Garden");
  MapPane* map = person.SwitchToMap();
  ASSERT_NE(map, nullptr);
  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, garden));

  // The page of the selected note, as the export writes it.
  ASSERT_TRUE(person.ChooseMenuItem("Note", "HTML View"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == "HTML: Garden"; }))
      << person.FrontWindowTitle();
  QWidget* window = person.FrontWindow();
  ListedView* html = document->FindView(HTMLView::kKind, nullptr);
  ASSERT_NE(html, nullptr);
  EXPECT_NE(Shown(html).find("<img src=\"Garden.jpg\""), std::string::npos) << Shown(html);
  EXPECT_NE(Shown(html).find("garden plan</p>"), std::string::npos) << Shown(html);

  // Its paragraphs marked up otherwise: the field is saved as the person
  // turns to another panel, and the preview follows.
  ASSERT_TRUE(ClickTab(window, "Paragraphs"));
  ASSERT_TRUE(Person::FillField(*window, "First paragraph start:", "<p class=\"bed\">"));
  ASSERT_TRUE(ClickTab(window, "Export"));
  EXPECT_TRUE(Person::WaitUntil([&] { return Shown(html).find("<p class=\"bed\">The") != std::string::npos; }))
      << Shown(html);

  // The page exported into a folder the person chooses holds what showed.
  const fs::path site = person.Files() / "site";
  fs::create_directories(site);
  person.WillChooseFile(site);
  ASSERT_TRUE(Person::ClickButton(window, "Export"));
  ASSERT_TRUE(Person::WaitUntil([&] { return fs::exists(site / "Garden.html"); }));
  EXPECT_EQ(Contents(site / "Garden.html"), Shown(html));

  // The template note chosen from the pop-up makes the page.
  ASSERT_TRUE(Person::ChooseFromPopup(*window, "/Templates/Brief"));
  EXPECT_TRUE(Person::WaitUntil([&] { return Shown(html) == "[Garden]"; })) << Shown(html);

  // The document's text, from the File menu, through the program's outline.
  ASSERT_TRUE(person.ChooseMenuItem("File", "Export as Text\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle().rfind("Text: ", 0) == 0; }))
      << person.FrontWindowTitle();
  QWidget* preview = person.FrontWindow();
  ListedView* text = document->FindView(SmoothTextView::kKind, nullptr);
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(Person::ChooseFromPopup(*preview, "outline"));
  EXPECT_TRUE(Person::WaitUntil([&] { return Shown(text).find("Roses need sun") != std::string::npos; }))
      << Shown(text);
  const fs::path exported = person.Files() / "garden.txt";
  person.WillChooseFile(exported);
  ASSERT_TRUE(Person::ClickButton(preview, "Export to File\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return fs::exists(exported); }));
  EXPECT_EQ(Contents(exported), Shown(text));
  EXPECT_TRUE(person.Messages().empty()) << person.Messages().front();

  // The document keeps the note's settings and its text template.
  const fs::path saved = person.Files() / "Garden saved.lrd";
  person.WillChooseFile(saved);
  ASSERT_TRUE(person.ChooseMenuItem("File", "Save As\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return fs::exists(saved); }));
  HypertextDoc* reopened = person.Reopen(saved);
  ASSERT_NE(reopened, nullptr);
  Node* again = reopened->GetHypertext()->FindNodeNamed("Garden");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetString("HTMLFirstParagraphStart"), "<p class=\"bed\">");
  EXPECT_EQ(again->GetString("HTMLExportTemplate"), "/Templates/Brief");
  EXPECT_EQ(fs::path(reopened->GetHypertext()->GetPreferences().GetString("ExportTextTemplatePath")).filename(),
            "outline");
}

// A person chooses the document's HTML template, a template note, and its
// text template, one of the program's, from the template pop-ups of the
// document's settings; the document keeps both and opens again with them.
TEST_F(Journey, APersonChoosesTheDocumentsExportTemplatesInItsSettings) {
  const fs::path file = person.Files() / "Garden.lrd";
  std::ofstream(file, std::ios::binary) << garden_document::WithTemplate();
  ASSERT_TRUE(person.Start({file.string()}));
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);

  person.WillAnswer([](QWidget& settings) { return ClickTab(&settings, "HTML"); });
  person.WillAnswer([](QWidget& settings) { return Person::ChooseFromPopup(settings, "/Templates/Brief"); });
  person.WillAnswer([](QWidget& settings) { return ClickTab(&settings, "Export"); });
  person.WillAnswer([](QWidget& settings) { return Person::ChooseFromPopup(settings, "outline"); });
  person.WillClickButton("OK");
  ASSERT_TRUE(person.ChooseMenuItem("File", "Document Settings\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  const Hypertext& model = *document->GetHypertext();
  EXPECT_EQ(model.GetPreferences().GetString("ExportTemplatePath"), "/Templates/Brief");
  EXPECT_EQ(fs::path(model.GetPreferences().GetString("ExportTextTemplatePath")).filename(), "outline");
  ASSERT_EQ(person.ShownModally().size(), 1u) << "the settings alone, nothing else asked or said";
  EXPECT_EQ(person.ShownModally().front().title, "Document Preferences");

  const fs::path saved = person.Files() / "Garden saved.lrd";
  person.WillChooseFile(saved);
  ASSERT_TRUE(person.ChooseMenuItem("File", "Save As\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return fs::exists(saved); }));
  HypertextDoc* reopened = person.Reopen(saved);
  ASSERT_NE(reopened, nullptr);
  const DocumentPrefs& kept = reopened->GetHypertext()->GetPreferences();
  EXPECT_EQ(kept.GetString("ExportTemplatePath"), "/Templates/Brief");
  EXPECT_EQ(fs::path(kept.GetString("ExportTextTemplatePath")).filename(), "outline");
}
