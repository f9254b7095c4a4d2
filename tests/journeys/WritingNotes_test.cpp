// A new user's first notes: the start screen, the first note of an empty
// outline, a child and a sibling, a text with a word in bold, then the
// document saved and opened again; a size chosen for a plain text; a word
// looked up in the dictionary on a desktop where no dictionary program takes
// it; notes pasted in the outline after several selected notes.
#include <QApplication>
#include <QListView>
#include <QWidget>
#include <functional>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/content/Content.h"
#include "model/content/StyleElement.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "views/map/MapPane.h"

namespace {

// The characters of the note's text whose runs the test picks.
std::string TextOfRuns(const Node& note, const std::function<bool(const StyleElement&)>& picked) {
  const std::string text = note.GetText();
  const Content& content = note.GetContent();
  std::string found;
  for (int i = 0; i < content.GetStyleCount(); ++i) {
    const StyleElement& run = content.GetStyle(i);
    if (!picked(run)) continue;
    const std::size_t start = std::size_t(run.Start());
    const std::size_t end =
        i + 1 < content.GetStyleCount() ? std::size_t(content.GetStyle(i + 1).Start()) : text.size();
    if (start < text.size()) found += text.substr(start, end - start);
  }
  // A paragraph break shows no face.
  std::erase(found, '\r');
  return found;
}

std::string BoldText(const Node& note) {
  return TextOfRuns(note, [](const StyleElement& run) { return (run.Face() & 1) != 0; });
}

// Chooses the entry of the desktop's font panel that shows the text: the
// bold face, or a size.
bool ChooseInTheFontPanel(const QString& entry) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    for (QListView* list : window->findChildren<QListView*>()) {
      const QAbstractItemModel* model = list->model();
      const QModelIndexList found =
          model->match(model->index(0, 0), Qt::DisplayRole, entry, 1, Qt::MatchExactly);
      if (found.isEmpty()) continue;
      list->scrollTo(found.front());
      Person::Click(list->viewport(), list->visualRect(found.front()).center());
      return true;
    }
  }
  return false;
}

// With the text window in front, the entry chosen in the font panel for its
// selection, then the window closed onto the outline of that title; what
// failed, or nothing.
std::string ChooseInTheFontPanelAndClose(Person& person, const QString& entry,
                                         const std::string& outlineTitle) {
  QWidget* textWindow = person.FrontWindow();
  if (!person.ChooseMenuItem("Edit", "Show Fonts")) return "no Show Fonts";
  if (!Person::WaitUntil([&] { return ChooseInTheFontPanel(entry); })) {
    return "no font panel with " + entry.toStdString();
  }
  textWindow->activateWindow();
  if (!Person::WaitUntil([&] { return person.FrontWindow() == textWindow; })) {
    return "the text window did not come back to the front";
  }
  person.CommandKey('w');
  if (!Person::WaitUntil([&] { return person.FrontWindowTitle() == outlineTitle; })) {
    return "the text window did not close: " + person.FrontWindowTitle();
  }
  return {};
}

// On the outline in front, a note of that name made and its text window
// brought to the front; the note, or null when a step failed.
Node* OpenTheTextOfANewNote(Person& person, const std::string& name) {
  MapPane* outline = person.FrontMapPane();
  if (outline == nullptr) return nullptr;
  const std::string outlineTitle = person.FrontWindowTitle();
  person.Press(Qt::Key_Return);
  person.Type(QString::fromStdString(name));
  person.Press(Qt::Key_Return);
  Node* note = person.OnlyDocument()->GetHypertext()->FindNodeNamed(name);
  if (note == nullptr) return nullptr;
  person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, note));
  if (!person.ChooseMenuItem("Note", "Open Selected")) return nullptr;
  const bool opened = Person::WaitUntil([&] { return person.FrontWindowTitle() != outlineTitle; });
  return opened ? note : nullptr;
}

constexpr const char* kFirstParagraph = "Plans for the year are bold";
constexpr const char* kSecondParagraph = "Then the budget.";

}  // namespace

TEST_F(Journey, ANewUsersFirstNotesWithTheirTextAreThereWhenTheDocumentOpensAgain) {
  HypertextDoc* document = StartOnANewDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  MapPane* outline = person.FrontMapPane();
  ASSERT_NE(outline, nullptr) << "the window in front: " << person.FrontWindowTitle();
  const std::string outlineTitle = person.FrontWindowTitle();
  EXPECT_EQ(Outline(model.Root()), "");

  // The first note of the empty outline, named in place.
  person.Press(Qt::Key_Return);
  person.Type("Plans");
  person.Press(Qt::Key_Return);
  ASSERT_EQ(Outline(model.Root()), "Plans");
  Node* plans = model.Root()->Son();
  // The title says, the desktop's way, that there are changes to save.
  const std::string shown = person.FrontWindowShownTitle();
  EXPECT_EQ(shown, outlineTitle + "*");

  // A child of it, and a sibling.
  person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, plans));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "New Child"));
  person.Type("Budget");
  person.Press(Qt::Key_Return);
  EXPECT_EQ(Outline(model.Root()), "Plans(Budget)");
  person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, plans));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "New Sibling"));
  person.Type("Stock");
  person.Press(Qt::Key_Return);
  EXPECT_EQ(Outline(model.Root()), "Plans(Budget) Stock");

  // The first note's text window: two paragraphs, then the last word of the first made bold.
  person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, plans));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Open Selected"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() != outlineTitle; }))
      << "no text window came to the front";
  EXPECT_NE(person.FrontWindowTitle().find("Plans"), std::string::npos) << person.FrontWindowTitle();
  person.Type(kFirstParagraph);
  person.Press(Qt::Key_Return);
  person.Type(kSecondParagraph);
  // Back to the end of the first line, and its last word selected: a word
  // typed after a bold one would be bold too.
  person.Press(Qt::Key_Home, Qt::ControlModifier);
  person.Press(Qt::Key_End);
  for (int i = 0; i < 4; ++i) person.Press(Qt::Key_Left, Qt::ShiftModifier);
  ASSERT_EQ(ChooseInTheFontPanelAndClose(person, QStringLiteral("Bold"), outlineTitle), "");
  EXPECT_EQ(plans->GetText(), std::string(kFirstParagraph) + "\r" + kSecondParagraph);
  EXPECT_EQ(BoldText(*plans), "bold");

  const std::filesystem::path file = person.Files() / "First.lrd";
  person.Save(file);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(document->IsModified());
  EXPECT_NE(Contents(file).find("Budget"), std::string::npos);
  EXPECT_EQ(person.FrontWindowShownTitle().find('*'), std::string::npos) << person.FrontWindowShownTitle();

  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Hypertext& again = *reopened->GetHypertext();
  EXPECT_EQ(Outline(again.Root()), "Plans(Budget) Stock");
  ASSERT_NE(again.Root()->Son(), nullptr);
  EXPECT_EQ(again.Root()->Son()->GetText(), std::string(kFirstParagraph) + "\r" + kSecondParagraph);
  EXPECT_EQ(BoldText(*again.Root()->Son()), "bold");
  EXPECT_TRUE(person.Messages().empty()) << person.Messages().front();
}

// A size chosen in the font panel for a plain text leaves it plain, in the
// families whose upright face has a name of its own ("Book").
TEST_F(Journey, ASizeChosenInTheFontPanelKeepsTheTextPlain) {
  ASSERT_NE(StartOnANewDocument(), nullptr);
  const std::string outlineTitle = person.FrontWindowTitle();
  Node* sizes = OpenTheTextOfANewNote(person, "Sizes");
  ASSERT_NE(sizes, nullptr) << "no text window of a new note: " << person.FrontWindowTitle();
  person.Type("Plain words");
  person.Press(Qt::Key_Home, Qt::ShiftModifier);
  ASSERT_EQ(ChooseInTheFontPanelAndClose(person, QStringLiteral("14"), outlineTitle), "");
  EXPECT_EQ(TextOfRuns(*sizes, [](const StyleElement& run) { return run.Size() == 14; }),
            "Plain words");
  EXPECT_EQ(TextOfRuns(*sizes, [](const StyleElement& run) { return run.Face() != 0; }), "")
      << "the size came with a face";
}

TEST_F(Journey, AWordLookedUpWhereNoDictionaryProgramTakesItSaysSo) {
  ASSERT_NE(StartOnANewDocument(), nullptr);
  ASSERT_NE(OpenTheTextOfANewNote(person, "Words"), nullptr)
      << "no text window of a new note: " << person.FrontWindowTitle();
  person.Type("serendipity");
  person.Press(Qt::Key_Home, Qt::ShiftModifier);

  // This desktop has no program for dictionary addresses.
  person.WillAcknowledgeMessage();
  ASSERT_TRUE(person.ChooseMenuItem("Text", "Look Up in Dictionary"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); })) << "nothing was said";
  ASSERT_EQ(person.Messages().size(), 1u);
  EXPECT_NE(person.Messages().front().find("no dictionary program is installed"), std::string::npos)
      << person.Messages().front();
  EXPECT_NE(person.Messages().front().find("serendipity"), std::string::npos) << person.Messages().front();
}

// Notes pasted in the outline with several notes selected go after the one
// that comes last in the outline, whichever was clicked last.
TEST_F(Journey, NotesPastedInTheOutlineGoAfterTheLastSelectedNote) {
  HypertextDoc* document = StartOnANewDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  MapPane* outline = person.FrontMapPane();
  ASSERT_NE(outline, nullptr) << person.FrontWindowTitle();
  TypeNotesIntoTheOutline({"Plans", "Stock", "Tools"});
  Node* plans = model.FindNodeNamed("Plans");
  Node* stock = model.FindNodeNamed("Stock");
  ASSERT_NE(plans, nullptr);
  ASSERT_NE(stock, nullptr);
  ASSERT_EQ(Outline(model.Root()), "Plans Stock Tools");

  Person::Click(outline->GetWidget(), Person::NoteOnMap(*outline, plans));
  person.CommandKey('c');
  Person::Click(outline->GetWidget(), Person::NoteOnMap(*outline, stock));
  Person::Click(outline->GetWidget(), Person::NoteOnMap(*outline, plans), Qt::ShiftModifier);
  ASSERT_EQ(model.Selection()->GetSelectedCells().size(), 2u);
  person.CommandKey('v');
  EXPECT_EQ(Outline(model.Root()), "Plans Stock Plans Tools");
  person.CommandKey('z');
  EXPECT_EQ(Outline(model.Root()), "Plans Stock Tools");
}
