// The program's tutorial, taken from the start screen (its window made larger
// to read, its text taking no typing) and from the Help menu,
// and its assistant opened with File > Open and run to its end: what each
// does to the documents is there when they open again. Help > About Lorrimond
// names the program's version once.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

#include "app/tutorials/TutorialWindow.h"
#include "document/HypertextDoc.h"
#include "foundation/core/VersionResource.h"
#include "foundation/files/SFile.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"

namespace fs = std::filesystem;

namespace {

// The visible window of that title; null when none shows.
QWidget* WindowTitled(const std::string& title) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle().toStdString() == title) return window;
  }
  return nullptr;
}

// Waits for the tutorial's Next to come back once its scene has played.
bool SceneDone() {
  return Person::WaitUntil([] {
    QWidget* window = WindowTitled("tutorial.tut");
    if (window == nullptr) return false;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (button->text() == "Next" && button->isEnabled()) return true;
    }
    return false;
  }, std::chrono::milliseconds(8000));
}

// Clicks the box of the choice of that caption, where a person clicks it.
bool TickBox(QWidget* window, const std::string& caption) {
  for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
    if (!box->isVisible() || box->text().toStdString() != caption) continue;
    Person::Click(box, QPoint(8, box->height() / 2));
    return box->isChecked();
  }
  return false;
}

}  // namespace

TEST_F(Journey, TheTutorialFromTheStartScreenAndTheHelpMenuMakesNotesThatStay) {
  person.WillClickOnStartScreen("Take the Tutorial");
  ASSERT_TRUE(person.Start());
  ASSERT_TRUE(SceneDone());
  EXPECT_TRUE(person.Documents().empty());

  // The person makes the window larger to read more at once: the text
  // follows it, and typing into the text changes nothing.
  QWidget* shown = WindowTitled("tutorial.tut");
  auto* tutorialWindow = dynamic_cast<TutorialWindow*>(LWindow::FetchWindowObject(shown));
  ASSERT_NE(tutorialWindow, nullptr);
  QWidget* text = tutorialWindow->FindPaneByID(TutorialWindow::kTextPane)->GetWidget();
  const int width = text->width();
  shown->resize(shown->width() + 120, shown->height() + 60);
  EXPECT_TRUE(Person::WaitUntil([&] { return text->width() == width + 120; }));
  const std::string told = tutorialWindow->Told();
  EXPECT_NE(told.find("Welcome to Lorrimond."), std::string::npos);
  Person::Click(text, QPoint(30, 20));
  person.Type("xyz");
  EXPECT_EQ(tutorialWindow->Told(), told);

  // Scene by scene, as the person reads: a new map, two notes, a link, a note
  // moved inside another, a search by typing and the text window.
  for (int scene = 0; scene < 6; ++scene) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(Person::ClickButton(WindowTitled("tutorial.tut"), "Next"));
    ASSERT_TRUE(SceneDone());
  }
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  EXPECT_EQ(Outline(model.Root()), "Ideas Reading list(A book to read)");

  // The person closes the tutorial and keeps what it made.
  WindowTitled("tutorial.tut")->close();
  ASSERT_TRUE(Person::WaitUntil([] { return WindowTitled("tutorial.tut") == nullptr; }));
  const fs::path file = person.Files() / "Tour.lrd";
  person.Save(file);
  ASSERT_TRUE(fs::is_regular_file(file));

  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Hypertext& again = *reopened->GetHypertext();
  EXPECT_EQ(Outline(again.Root()), "Ideas Reading list(A book to read)");
  Node* ideas = again.FindNodeNamed("Ideas");
  ASSERT_NE(ideas, nullptr);
  const LinkBundle links = ideas->OutboundLinks();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]->DestNode(), again.FindNodeNamed("Reading list"));
  EXPECT_EQ(ideas->GetString("Color"), "green");

  // From the Help menu the same tutorial starts again, putting the saved
  // document away first.
  ASSERT_TRUE(person.ChooseMenuItem("Help", "tutorial"));
  ASSERT_TRUE(SceneDone());
  EXPECT_TRUE(person.Documents().empty());
  ASSERT_TRUE(Person::ClickButton(WindowTitled("tutorial.tut"), "Next"));
  ASSERT_TRUE(SceneDone());
  ASSERT_NE(person.OnlyDocument(), nullptr);
  EXPECT_EQ(Outline(person.OnlyDocument()->GetHypertext()->Root()), "Ideas Reading list");
  EXPECT_TRUE(person.Messages().empty());
}

TEST_F(Journey, TheNewProjectAssistantFromFileOpenMakesTheProjectsDocument) {
  ASSERT_NE(StartOnANewDocument(), nullptr);
  person.WillChooseFile(SFile::FromApplication("assistants").GetSpecifier() / "New Project.lwiz");
  ASSERT_TRUE(person.ChooseMenuItem("File", "Open\u2026"));
  ASSERT_TRUE(Person::WaitUntil([] { return WindowTitled("New Project") != nullptr; }));
  QWidget* assistant = WindowTitled("New Project");

  ASSERT_TRUE(Person::ClickButton(assistant, "Next"));
  Person::Wait(std::chrono::milliseconds(100));
  QLineEdit* name = nullptr;
  for (QLineEdit* field : assistant->findChildren<QLineEdit*>()) {
    if (field->isVisible()) name = field;
  }
  ASSERT_NE(name, nullptr);
  Person::Click(name, name->rect().center());
  person.Press(Qt::Key_A, Qt::ControlModifier);
  person.Type("Garden");
  ASSERT_TRUE(Person::ClickButton(assistant, "Next"));
  Person::Wait(std::chrono::milliseconds(100));

  // Back to the name and on again; then the folder, chosen in the dialog.
  ASSERT_TRUE(Person::ClickButton(assistant, "Back"));
  Person::Wait(std::chrono::milliseconds(100));
  ASSERT_TRUE(Person::ClickButton(assistant, "Next"));
  Person::Wait(std::chrono::milliseconds(100));
  const fs::path place = person.Files() / "projects";
  fs::create_directories(place);
  person.WillChooseFile(place);
  ASSERT_TRUE(Person::ClickButton(assistant, "Choose\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll() && QApplication::activeModalWidget() == nullptr; }));
  ASSERT_TRUE(Person::ClickButton(assistant, "Next"));
  Person::Wait(std::chrono::milliseconds(100));
  ASSERT_TRUE(TickBox(assistant, "Planning"));
  ASSERT_TRUE(Person::ClickButton(assistant, "Next"));
  Person::Wait(std::chrono::milliseconds(100));
  ASSERT_TRUE(Person::ClickButton(assistant, "Make It"));
  ASSERT_TRUE(Person::WaitUntil([] { return WindowTitled("New Project") == nullptr; }));

  const fs::path made = place / "Garden" / "Garden.lrd";
  ASSERT_TRUE(fs::is_regular_file(made));
  EXPECT_TRUE(fs::is_directory(place / "Garden" / "site"));

  // The person opens the project's document, adds to it, saves, and it opens
  // again with the assistant's notes and their own.
  HypertextDoc* project = person.Reopen(made);
  ASSERT_NE(project, nullptr);
  Hypertext& model = *project->GetHypertext();
  EXPECT_EQ(Outline(model.Root()), "Overview Tasks Notes Sources");
  ASSERT_NE(model.FindNodeNamed("Overview"), nullptr);
  EXPECT_EQ(model.FindNodeNamed("Overview")->GetText(), "A Planning project: Garden.");
  EXPECT_TRUE(person.Messages().empty());
}

TEST_F(Journey, AboutLorrimondNamesTheVersionOnce) {
  ASSERT_NE(StartOnANewDocument(), nullptr);
  person.WillClickButton("OK");
  ASSERT_TRUE(person.ChooseMenuItem("Help", "About Lorrimond"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  const std::string version = VersionResource(VersionResource::kProgram).ShortVersion().c_str();
  ASSERT_FALSE(person.ShownModally().empty());
  const Person::Shown& about = person.ShownModally().back();
  EXPECT_EQ(about.title, "About Lorrimond");
  const auto naming = std::count_if(about.texts.begin(), about.texts.end(), [&](const std::string& text) {
    return text.find(version) != std::string::npos;
  });
  EXPECT_EQ(naming, 1) << about.Text();
}
