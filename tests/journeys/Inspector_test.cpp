// The Inspector from the Note menu: three notes made on the map each given a
// colour of their own, then chosen together and given one fill colour, border
// width, shadow, bold name and line spacing with the mouse and keys, a badge
// stamped from the Inspector's stamp tab with Return and from Quick Stamp
// (which says it is stamping meanwhile), each change undone note by note,
// and what remains found in the saved document once it is opened again.
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QTabBar>
#include <QWidget>
#include <vector>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "views/map/MapPane.h"

namespace {

constexpr const char* kMenuItem = "Inspector";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Counts the times a widget is shown.
struct ShowsCounted : QObject {
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++count;
    return false;
  }
};

// The visible window whose title ends so; null when none.
QWidget* WindowEnding(const std::string& end) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && EndsWith(window->windowTitle().toStdString(), end)) return window;
  }
  return nullptr;
}

// Clicks the tab of that title in the window.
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

// Clicks the box of the check box of that title, where a click takes.
bool ClickCheckBox(QWidget* window, const QString& title) {
  for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
    if (!box->isVisible() || box->text() != title) continue;
    Person::Click(box, QPoint(box->height() / 2, box->height() / 2));
    return true;
  }
  return false;
}

// Whether a label of the window reads the text.
bool ShowsLabel(const QWidget& window, const QString& text) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->isVisible() && label->text() == text) return true;
  }
  return false;
}

std::vector<std::string> Values(const std::vector<Node*>& notes, const char* attribute) {
  std::vector<std::string> values;
  for (const Node* note : notes) values.push_back(note->GetString(attribute));
  return values;
}

}  // namespace

TEST_F(Journey, TheInspectorChangesTheLookOfSelectedNotesOneUndoableStepAtATime) {
  MapPane* map = StartOnTheMapOfANewDocument();
  ASSERT_NE(map, nullptr);
  std::vector<Node*> notes;
  for (const char* name : {"Ann", "Bob", "Cy"}) {
    notes.push_back(person.MakeNoteOnMap(*map, QPoint(80 + 160 * int(notes.size()), 80), name));
    ASSERT_NE(notes.back(), nullptr) << name;
  }

  // The Inspector follows the note chosen on the map; each gets a colour of its own.
  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, notes[0]));
  ASSERT_TRUE(person.ChooseMenuItem("Note", kMenuItem));
  ASSERT_TRUE(Person::WaitUntil([&] { return WindowEnding(" : Ann") != nullptr; }));
  QWidget* inspector = WindowEnding(" : Ann");
  const std::vector<std::string> colours = {"red", "green", "blue"};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    Person::Click(map->GetWidget(), Person::NoteOnMap(*map, notes[i]));
    ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(inspector->windowTitle().toStdString(), notes[i]->Name()); }));
    ASSERT_TRUE(Person::ChooseFromPopup(*inspector, colours[i]));
  }
  EXPECT_EQ(Values(notes, "Color"), colours);

  // All three, chosen on the map with Control held.
  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, notes[0]));
  for (std::size_t i = 1; i < notes.size(); ++i) {
    Person::Click(map->GetWidget(), Person::NoteOnMap(*map, notes[i]), Qt::ControlModifier);
  }
  ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(inspector->windowTitle().toStdString(), " : 3 selected notes"); }))
      << inspector->windowTitle().toStdString();

  ASSERT_TRUE(Person::ChooseFromPopup(*inspector, "yellow"));
  EXPECT_EQ(Values(notes, "Color"), std::vector<std::string>(3, "yellow"));
  ASSERT_TRUE(person.ChooseMenuItem("Edit", "Undo Color"));
  EXPECT_EQ(Values(notes, "Color"), colours) << "each note's own colour back";
  ASSERT_TRUE(person.ChooseMenuItem("Edit", "Redo Color"));

  ASSERT_TRUE(ClickTab(inspector, "Border"));
  ASSERT_TRUE(Person::ChooseFromPopup(*inspector, "4"));
  EXPECT_EQ(Values(notes, "Border"), std::vector<std::string>(3, "4"));

  // The shadow's distance takes effect with Return.
  ASSERT_TRUE(ClickTab(inspector, "Shadow"));
  ASSERT_TRUE(Person::FillField(*inspector, "Distance:", "20"));
  person.Press(Qt::Key_Return);
  EXPECT_EQ(Values(notes, "ShadowDistance"), std::vector<std::string>(3, "20"));

  ASSERT_TRUE(ClickTab(inspector, "Name"));
  ASSERT_TRUE(ClickCheckBox(inspector, "Bold"));
  EXPECT_EQ(Values(notes, "NameBold"), std::vector<std::string>(3, "true"));

  ASSERT_TRUE(ClickTab(inspector, "Text"));
  ASSERT_TRUE(Person::ChooseFromPopup(*inspector, "150%"));
  EXPECT_EQ(Values(notes, "LineSpacing"), std::vector<std::string>(3, "150"));

  // A badge stamped from the stamp tab, with Return; Undo takes it from all three.
  ASSERT_TRUE(ClickTab(inspector, "Stamp"));
  ASSERT_TRUE(Person::ChooseFromPopup(*inspector, "Appearance"));
  ASSERT_TRUE(Person::ChooseFromPopup(*inspector, "Badge"));
  ASSERT_TRUE(Person::FillField(*inspector, "Value:", "flag"));
  person.Press(Qt::Key_Return);
  EXPECT_EQ(Values(notes, "Badge"), std::vector<std::string>(3, "flag"));
  ASSERT_TRUE(person.ChooseMenuItem("Edit", "Undo Stamp"));
  EXPECT_EQ(Values(notes, "Badge"), std::vector<std::string>(3, ""));

  // Quick Stamp, from the Note menu, on the three notes still chosen.
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Quickstamp"));
  ASSERT_TRUE(Person::WaitUntil([&] { return WindowEnding("Quick Stamp") != nullptr; }));
  QWidget* quickStamp = WindowEnding("Quick Stamp");
  ASSERT_TRUE(Person::ChooseFromPopup(*quickStamp, "Appearance"));
  ASSERT_TRUE(Person::ChooseFromPopup(*quickStamp, "Badge"));
  ASSERT_TRUE(Person::FillField(*quickStamp, "Value:", "star"));
  // "Stamping…" shows at the foot of the palette while the stamp is applied.
  QLabel* stamping = nullptr;
  for (QLabel* label : quickStamp->findChildren<QLabel*>()) {
    if (label->text() == QString::fromUtf8("Stamping\u2026")) stamping = label;
  }
  ASSERT_NE(stamping, nullptr);
  EXPECT_FALSE(stamping->isVisible());
  ShowsCounted shows;
  stamping->installEventFilter(&shows);
  ASSERT_TRUE(Person::ClickButton(quickStamp, "Apply"));
  EXPECT_EQ(Values(notes, "Badge"), std::vector<std::string>(3, "star"));
  EXPECT_EQ(shows.count, 1);
  EXPECT_FALSE(stamping->isVisible());
  EXPECT_TRUE(Person::WaitUntil([&] { return ShowsLabel(*quickStamp, "star"); })) << "Quick Stamp shows no shared value";
  // Undo and Redo: Quick Stamp shows the value the notes have.
  person.CommandKey('z');
  EXPECT_EQ(Values(notes, "Badge"), std::vector<std::string>(3, ""));
  EXPECT_TRUE(Person::WaitUntil([&] { return !ShowsLabel(*quickStamp, "star"); }))
      << "Quick Stamp still shows the value Undo took back";
  person.CommandKey('z', true);
  EXPECT_EQ(Values(notes, "Badge"), std::vector<std::string>(3, "star"));
  EXPECT_TRUE(Person::WaitUntil([&] { return ShowsLabel(*quickStamp, "star"); })) << "Redo did not show";

  const std::filesystem::path file = person.Files() / "Inspected.lrd";
  person.Save(file);
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Hypertext& again = *reopened->GetHypertext();
  for (const char* name : {"Ann", "Bob", "Cy"}) {
    const Node* note = again.FindNodeNamed(name);
    ASSERT_NE(note, nullptr) << name;
    EXPECT_EQ(note->GetString("Color"), "yellow") << name;
    EXPECT_EQ(note->GetString("Border"), "4") << name;
    EXPECT_EQ(note->GetString("ShadowDistance"), "20") << name;
    EXPECT_EQ(note->GetString("NameBold"), "true") << name;
    EXPECT_EQ(note->GetString("LineSpacing"), "150") << name;
    EXPECT_EQ(note->GetString("Badge"), "star") << name;
  }
}
