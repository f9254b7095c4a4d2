// A person previews a note's page from the Note menu, changes how the note
// exports in the window's panels and its template pop-up, exports the page,
// then exports the document's text from the File menu through its preview,
// choosing the program's outline template; the files hold what the previews
// showed, and the document saves the settings and opens again with them. A
// person also chooses the document's templates in its settings, where a font
// not installed here shows by its name and stays. A document
// made and saved here uses its export folder when opened again, where one
// another program wrote is asked about; the previews scroll by the X
// server's wheel, the HTML view opening with the note's text in sight.
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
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

bool ShowsLabel(const QWidget& window, const QString& text) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->isVisible() && label->text() == text) return true;
  }
  return false;
}

bool ShowsButton(const QWidget* window, const QString& text) {
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->text() == text) return true;
  }
  return false;
}

// The HTML view of the note chosen on the map, once it shows in front; null
// (and a failure) when it does not.
HTMLView* OpenHTMLView(Person& person, HypertextDoc& document, MapPane& map, const Node* note) {
  Person::Click(map.GetWidget(), Person::NoteOnMap(map, note));
  if (!person.ChooseMenuItem("Note", "HTML View") ||
      !Person::WaitUntil([&] { return person.FrontWindowTitle() == "HTML: " + note->Name(); })) {
    ADD_FAILURE() << "no HTML view of " << note->Name() << ": " << person.FrontWindowTitle();
    return nullptr;
  }
  return dynamic_cast<HTMLView*>(document.FindView(HTMLView::kKind, nullptr));
}

// The questions asked about the path as a received document's.
std::size_t AskedAbout(const Person& person, const fs::path& path) {
  std::size_t asked = 0;
  for (const std::string& message : person.Messages()) {
    if (message.find("was not made on this computer") != std::string::npos &&
        message.find(path.string()) != std::string::npos) {
      ++asked;
    }
  }
  return asked;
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
  HypertextDoc* reopened = SaveAsAndReopen("Garden saved.lrd");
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

  HypertextDoc* reopened = SaveAsAndReopen("Garden saved.lrd");
  ASSERT_NE(reopened, nullptr);
  const DocumentPrefs& kept = reopened->GetHypertext()->GetPreferences();
  EXPECT_EQ(kept.GetString("ExportTemplatePath"), "/Templates/Brief");
  EXPECT_EQ(fs::path(kept.GetString("ExportTextTemplatePath")).filename(), "outline");
}

// A document names a map font not installed here: its settings show the
// font's name, marked, and OK leaves the font as it was, saved and opened again.
TEST_F(Journey, ADocumentsFontNotInstalledHereShowsByNameInItsSettingsAndStays) {
  std::string text = SmallDocument("Trip", {{"Harbour", 1, 1}});
  text.insert(text.rfind("</lorrimond>"), "<preferences >\n<MapFont > Gill Sans</MapFont>\n</preferences>\n");
  const fs::path file = person.Files() / "Trip.lrd";
  std::ofstream(file, std::ios::binary) << text;
  ASSERT_TRUE(person.Start({file.string()}));
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);

  std::vector<std::string> buttons;
  person.WillAnswer([](QWidget& settings) { return Person::ClickTab(settings, "Map"); });
  // Read once the map's pane shows.
  person.WillAnswer([&buttons](QWidget& settings) {
    if (!ShowsLabel(settings, "Map font:")) return false;
    for (const QAbstractButton* button : settings.findChildren<QAbstractButton*>()) {
      if (button->isVisible()) buttons.push_back(button->text().toStdString());
    }
    return true;
  });
  person.WillClickButton("OK");
  ASSERT_TRUE(person.ChooseMenuItem("File", "Document Settings\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  EXPECT_THAT(buttons, testing::Contains("Gill Sans (not installed)"));
  EXPECT_EQ(document->GetHypertext()->GetPreferences().GetString("MapFont"), "Gill Sans");

  HypertextDoc* reopened = SaveAsAndReopen("Trip saved.lrd");
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetHypertext()->GetPreferences().GetString("MapFont"), "Gill Sans");
}

// A person makes a document, chooses its export folder in the HTML view,
// saves it, closes it and opens it again from File > Open: its HTML view
// shows the note's page and uses the folder without asking about it. A
// document another program wrote, naming the same folder, is asked about.
TEST_F(Journey, ADocumentSavedHereUsesItsExportFolderUnaskedWhereAnotherProgramsIsAsked) {
  MapPane* map = StartOnTheMapOfANewDocument();
  ASSERT_NE(map, nullptr);
  Node* plan = person.MakeNoteOnMap(*map, QPoint(80, 60), "Plan");
  ASSERT_NE(plan, nullptr);
  ASSERT_NE(OpenHTMLView(person, *person.OnlyDocument(), *map, plan), nullptr);
  const fs::path site = person.Files() / "site";
  fs::create_directories(site);
  person.WillChooseFile(site);
  ASSERT_TRUE(Person::ClickButton(person.FrontWindow(), "--choose a folder--"));
  ASSERT_TRUE(Person::WaitUntil([&] { return ShowsButton(person.FrontWindow(), "site"); }));
  const fs::path file = person.Files() / "Plans.lrd";
  person.Save(file);
  ASSERT_TRUE(fs::exists(file));
  person.WindowNamed(Person::TitleOf(*map->GetWidget()->window()));
  ASSERT_TRUE(person.ChooseMenuItem("File", "Close File \"Plans\"")) << person.FrontWindowTitle();
  ASSERT_TRUE(Person::WaitUntil([&] { return person.Documents().empty(); }));

  // Opened again, its page shows with the folder, and nothing was asked.
  const auto openFromTheFileMenu = [&](const fs::path& path) -> MapPane* {
    person.WillChooseFile(path);
    if (!person.ChooseMenuItem("File", "Open\u2026") ||
        !Person::WaitUntil([&] { return person.Documents().size() == 1; })) {
      ADD_FAILURE() << "File > Open did not open " << path << " from " << person.FrontWindowTitle();
      return nullptr;
    }
    return person.SwitchToMap();
  };
  map = openFromTheFileMenu(file);
  ASSERT_NE(map, nullptr);
  plan = map->GetHypertext()->FindNodeNamed("Plan");
  ASSERT_NE(plan, nullptr);
  HTMLView* html = OpenHTMLView(person, *person.OnlyDocument(), *map, plan);
  ASSERT_NE(html, nullptr);
  EXPECT_TRUE(Person::WaitUntil([&] { return Shown(html).find("Plan") != std::string::npos; })) << Shown(html);
  EXPECT_TRUE(ShowsButton(person.FrontWindow(), "site"));
  EXPECT_EQ(AskedAbout(person, site), 0u);
  EXPECT_TRUE(person.Messages().empty()) << person.Messages().front();
  ASSERT_TRUE(person.ChooseMenuItem("File", "Close File \"Plans\""));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.Documents().empty(); }));

  // A document another program wrote, naming the folder: the person is
  // asked before its page may use it, and refuses.
  std::string written = SmallDocument("Received", {{"Plan", 2, 2}});
  written.insert(written.rfind("</lorrimond>"),
                 "<preferences >\n<ExportFolder > " + site.string() + "</ExportFolder>\n</preferences>\n");
  const fs::path received = person.Files() / "Received.lrd";
  std::ofstream(received, std::ios::binary) << written;
  map = openFromTheFileMenu(received);
  ASSERT_NE(map, nullptr);
  plan = map->GetHypertext()->FindNodeNamed("Plan");
  ASSERT_NE(plan, nullptr);
  person.WillClickButton("Don't Allow");
  ASSERT_NE(OpenHTMLView(person, *person.OnlyDocument(), *map, plan), nullptr);
  EXPECT_TRUE(person.AnsweredAll());
  EXPECT_EQ(AskedAbout(person, site), 1u);
  EXPECT_TRUE(ShowsButton(person.FrontWindow(), "--choose a folder--"));
}

namespace {

// A note of a long text, "The garden plan" and a line for each bed.
std::string LongGarden() {
  std::string text = "The garden plan\n";
  for (int bed = 1; bed <= 150; ++bed) text += "Bed " + std::to_string(bed) + " holds roses\n";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"test\" >\n<attribute name=\"Name\" >Beds</attribute>\n"
         "<item ID=\"2\" Creator=\"test\" >\n<attribute name=\"Name\" >Garden</attribute>\n"
         "<attribute name=\"Xpos\" >2</attribute>\n<attribute name=\"Ypos\" >2</attribute>\n"
         "<text >" + text + "</text>\n</item>\n</item>\n</lorrimond>\n";
}

std::int32_t Scrolled(const HTMLPane* pane) { return pane->GetScrollPosition().v; }

// Whether the preview's text at the offset shows inside the pane, as the
// window shows it on the screen.
bool InSight(HTMLPane* pane, std::int32_t offset) {
  SPoint point;
  std::int16_t height = 0;
  pane->GetPoint(offset, 0, point, height);
  pane->LocalToPortPoint(point);
  SRect frame;
  pane->CalcPortFrameRect(frame);
  const QWidget* window = pane->GetWidget()->window();
  const QRect onScreen(window->mapToGlobal(QPoint(0, 0)), window->size());
  return frame.Contains(SRect(point.h, point.v, point.h + 1, point.v + height)) &&
         window->screen()->geometry().contains(onScreen);
}

class XInputExportPreviews : public XInputJourney {
 protected:
  // Turns the X server's wheel over the middle of the preview's text: down,
  // then back up to the top; a failure where the text did not follow.
  static void Wheel(HTMLPane* pane) {
    QWidget* text = pane->GetWidget();
    ASSERT_GT(pane->GetImageSize().height, pane->GetFrame().Height()) << "the text fits: nothing to scroll";
    ASSERT_EQ(Scrolled(pane), 0);
    SPoint top;
    std::int16_t line = 0;
    pane->GetPoint(0, 0, top, line);
    XServer::Wheel(text, text->rect().center(), 1);
    EXPECT_TRUE(Person::WaitUntil([&] { return Scrolled(pane) > 0; })) << "the wheel turned down did not scroll";
    EXPECT_GE(Scrolled(pane), line) << "a notch moved the text less than a line";
    const std::int32_t down = Scrolled(pane);
    XServer::Wheel(text, text->rect().center(), 3);
    EXPECT_TRUE(Person::WaitUntil([&] { return Scrolled(pane) > down; })) << "further notches did not scroll on";
    XServer::Wheel(text, text->rect().center(), -20);
    EXPECT_TRUE(Person::WaitUntil([&] { return Scrolled(pane) == 0; })) << "turned up, it stopped at " << Scrolled(pane);
  }
};

}  // namespace

// The HTML view opens on a note's page with the note's own text in sight;
// the X server's wheel over the page scrolls it, and over the text export
// preview too.
TEST_F(XInputExportPreviews, TheWheelScrollsBothPreviewsAndTheHTMLViewOpensOnTheNotesText) {
  const fs::path file = person.Files() / "Beds.lrd";
  std::ofstream(file, std::ios::binary) << LongGarden();
  HypertextDoc* document = OpenInFront(file);
  ASSERT_NE(document, nullptr);
  MapPane* map = person.SwitchToMap();
  ASSERT_NE(map, nullptr);
  Node* garden = map->GetHypertext()->FindNodeNamed("Garden");
  ASSERT_NE(garden, nullptr);

  HTMLView* html = OpenHTMLView(person, *document, *map, garden);
  ASSERT_NE(html, nullptr);
  HTMLPane* page = html->Preview();
  const std::size_t text = page->GetText().find("The garden plan");
  ASSERT_NE(text, std::string::npos) << page->GetText();
  EXPECT_TRUE(InSight(page, std::int32_t(text))) << "the note's text is out of sight at the window's opening size";
  Wheel(page);

  person.WindowNamed(Person::TitleOf(*map->GetWidget()->window()));
  XServer::Click(map->GetWidget(), Person::NoteOnMap(*map, garden));
  ASSERT_TRUE(person.ChooseMenuItem("File", "Export as Text\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle().rfind("Text: ", 0) == 0; }))
      << person.FrontWindowTitle();
  QWidget* preview = person.FrontWindow();
  auto* exported = dynamic_cast<SmoothTextView*>(document->FindView(SmoothTextView::kKind, nullptr));
  ASSERT_NE(exported, nullptr);
  ASSERT_TRUE(Person::ChooseFromPopup(*preview, "outline"));
  ASSERT_TRUE(Person::WaitUntil([&] { return Shown(exported).find("Bed 150 holds") != std::string::npos; }))
      << Shown(exported);
  Wheel(exported->Preview());
}
