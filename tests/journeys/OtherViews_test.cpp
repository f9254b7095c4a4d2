// The treemap, the Iris and the word cloud: opened from the View menu, by
// Control-E typed twice and from the Note menu; a note dropped into another
// box of the treemap and a note dragged on the Iris, each undone and redone
// as one step by its command keys; the document saved and opened again. The
// word cloud of a large document waits for its word profiles.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/Window.h"
#include "journeys/Journey.h"
#include "map/LayoutInfo.h"
#include "mapwindow/MapView.h"
#include "model/document/Hypertext.h"
#include "otherviews/CloudPane.h"
#include "otherviews/CloudView.h"
#include "views/map/MapPane.h"

namespace {

struct Place {
  double radius;
  double angle;
  bool operator==(const Place&) const = default;
};

Place IrisPlaceOf(const Node* note) {
  return {note->GetDouble("IrisRadius"), note->GetDouble("IrisAngle")};
}

// The window of the document in front, or null.
LWindow* FrontView(Person& person) {
  HypertextDoc* document = person.OnlyDocument();
  if (document == nullptr) return nullptr;
  for (int i = 0; i < document->CountViews(); ++i) {
    const Window* window = document->GetView(i)->GetWindow();
    if (window != nullptr && window->GetMacWindow() == person.FrontWindow()) return window->AsLWindow();
  }
  return nullptr;
}

// The word cloud window in front, or null.
CloudView* FrontCloud(Person& person) {
  return dynamic_cast<CloudView*>(FrontView(person));
}

// Chooses the note in the pane, then Note > Word Cloud; the cloud shown in
// the window that comes, or null (and a failure) when none does.
CloudPane* WordCloudOf(Person& person, MapPane& pane, const Node* note) {
  Person::Click(pane.GetWidget(), Person::NoteOnMap(pane, note));
  if (!person.ChooseMenuItem("Note", "Word Cloud") ||
      !Person::WaitUntil([&] { return person.FrontWindowTitle() == "Word Cloud: " + note->Name(); })) {
    ADD_FAILURE() << "no word cloud of " << note->Name() << ": " << person.FrontWindowTitle();
    return nullptr;
  }
  CloudView* cloud = FrontCloud(person);
  return cloud != nullptr ? cloud->ShownPane() : nullptr;
}

// Chooses the note in the pane, then View > that kind, and waits for a window
// of that title; answers whether it came.
bool ViewNoteAs(Person& person, MapPane& pane, const Node* note, const char* kind, const std::string& title) {
  Person::Click(pane.GetWidget(), Person::NoteOnMap(pane, note));
  return person.ChooseMenuItem("View", kind) &&
         Person::WaitUntil([&] { return person.FrontWindowTitle() == title; });
}

}  // namespace

TEST_F(Journey, TheTreemapIrisAndWordCloudOpenFromTheMenusAndKeysAndTheirEditsUndo) {
  const std::filesystem::path file = person.Files() / "Projects.lrd";
  std::filesystem::copy_file(std::filesystem::path(TEST_DOCUMENTS) / "Projects.lrd", file);
  MapPane* map = StartOnTheMapOf(file);
  ASSERT_NE(map, nullptr);
  HypertextDoc* document = person.OnlyDocument();
  Hypertext& model = *map->GetHypertext();
  Node* projects = model.FindNodeNamed("Projects");
  ASSERT_NE(projects, nullptr);
  ASSERT_EQ(Outline(projects), "Alpha Beta Gamma");

  // View > Treemap on the selected Projects: its children in boxes.
  ASSERT_TRUE(ViewNoteAs(person, *map, projects, "Treemap", "Treemap: Projects")) << person.FrontWindowTitle();
  MapPane* treemap = person.FrontMapPane();
  ASSERT_NE(treemap, nullptr);
  Node* gamma = model.FindNodeNamed("Gamma");
  const LayoutInfo* box = treemap->FindInfoFor(projects);
  ASSERT_NE(box, nullptr);
  ASSERT_NE(treemap->FindInfoFor(gamma), nullptr);

  // Gamma dropped on the left end of Projects' title strip: the first slot.
  const QPoint firstSlot = Person::OnWidget(*treemap, box->frame.Left() + 4, box->frame.Top() + 6);
  Person::Drag(treemap->GetWidget(), Person::NoteOnMap(*treemap, gamma), firstSlot);
  EXPECT_EQ(Outline(projects), "Gamma Alpha Beta") << "the drop did not reorder the boxes";
  person.CommandKey('z');
  EXPECT_EQ(Outline(projects), "Alpha Beta Gamma") << "Ctrl+Z did not undo the drop";
  person.CommandKey('z', true);
  EXPECT_EQ(Outline(projects), "Gamma Alpha Beta") << "Ctrl+Shift+Z did not redo the drop";

  // Control-E twice on the selected Alpha opens its Iris.
  Node* alpha = model.FindNodeNamed("Alpha");
  Node* beta = model.FindNodeNamed("Beta");
  Person::Click(treemap->GetWidget(), Person::NoteOnMap(*treemap, alpha));
  person.Press(Qt::Key_E, Qt::MetaModifier);
  person.Press(Qt::Key_E, Qt::MetaModifier);
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == "Iris View: Alpha"; }))
      << person.FrontWindowTitle();
  MapPane* iris = person.FrontMapPane();
  ASSERT_NE(iris, nullptr);
  ASSERT_NE(iris->FindInfoFor(beta), nullptr) << "Alpha's sibling is not on the rings";

  // Beta dragged further out on the Iris keeps its place in two values, one step.
  const Place before = IrisPlaceOf(beta);
  const QPoint from = Person::NoteOnMap(*iris, beta);
  const QPoint centre = Person::NoteOnMap(*iris, alpha);
  Person::Drag(iris->GetWidget(), from, from + (from - centre) / 3);
  const Place dragged = IrisPlaceOf(beta);
  EXPECT_NE(dragged, before) << "the drag did not move Beta";
  person.CommandKey('z');
  EXPECT_EQ(IrisPlaceOf(beta), before) << "Ctrl+Z did not undo the drag in one step";
  person.CommandKey('z', true);
  EXPECT_EQ(IrisPlaceOf(beta), dragged) << "Ctrl+Shift+Z did not redo the drag";

  // Note > Word Cloud on the selected Alpha; the mouse over a word lights it.
  CloudPane* words = WordCloudOf(person, *iris, alpha);
  ASSERT_NE(words, nullptr);
  ASSERT_TRUE(Person::WaitUntil([&] { return !words->Cloud().Lines().empty(); }));
  std::optional<CloudWord> name;
  for (const CloudLine& line : words->Cloud().Lines()) {
    for (const CloudWord& word : line.words) {
      if (word.text == "alpha") name = word;
    }
  }
  ASSERT_TRUE(name.has_value()) << "the cloud leaves out the note's name";
  // The mouse moved over the word as the display tells a widget of it.
  QWidget* pane = words->GetWidget();
  const QPoint over = Person::OnWidget(*words, name->x + 3, name->y - 3);
  QMouseEvent move(QEvent::MouseMove, over, pane->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(pane, &move);
  EXPECT_TRUE(Person::WaitUntil([&] { return words->Hovered() == "alpha"; }))
      << "pointing at the word did not light it";

  person.Save();
  EXPECT_FALSE(document->IsModified()) << "Ctrl+S did not save";
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Hypertext& again = *reopened->GetHypertext();
  ASSERT_NE(again.FindNodeNamed("Projects"), nullptr);
  EXPECT_EQ(Outline(again.FindNodeNamed("Projects")), "Gamma Alpha Beta");
  Node* betaAgain = again.FindNodeNamed("Beta");
  ASSERT_NE(betaAgain, nullptr);
  EXPECT_EQ(IrisPlaceOf(betaAgain), dragged);
}

// A treemap and a chart opened on a leaf note: the window's up button, and
// View > Up to Container, show the note's container.
TEST_F(Journey, TheTreemapAndTheChartGoUpFromALeafNoteToItsContainer) {
  const std::filesystem::path file = person.Files() / "Projects.lrd";
  std::filesystem::copy_file(std::filesystem::path(TEST_DOCUMENTS) / "Projects.lrd", file);
  MapPane* map = StartOnTheMapOf(file);
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  Node* projects = model.FindNodeNamed("Projects");
  Node* alpha = model.FindNodeNamed("Alpha");
  ASSERT_NE(alpha, nullptr);
  ASSERT_EQ(alpha->Son(), nullptr);
  ASSERT_TRUE(ViewNoteAs(person, *map, projects, "Treemap", "Treemap: Projects")) << person.FrontWindowTitle();
  MapPane* treemap = person.FrontMapPane();
  ASSERT_NE(treemap, nullptr);

  // The chart of the selected Alpha, then View > Up to Container.
  ASSERT_TRUE(ViewNoteAs(person, *treemap, alpha, "Chart", "Chart: Alpha")) << person.FrontWindowTitle();
  ASSERT_TRUE(person.ChooseMenuItem("View", "Up to Container"));
  EXPECT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == "Chart: Projects"; }))
      << person.FrontWindowTitle();

  // The treemap of Alpha, then its up button.
  MapPane* chart = person.FrontMapPane();
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(ViewNoteAs(person, *chart, alpha, "Treemap", "Treemap: Alpha")) << person.FrontWindowTitle();
  LWindow* window = FrontView(person);
  ASSERT_NE(window, nullptr);
  LPane* up = window->FindPaneByID(MapView::upButtonID);
  ASSERT_NE(up, nullptr);
  SRect frame;
  up->CalcLocalFrameRect(frame);
  Person::Click(up->GetWidget(), Person::OnWidget(*up, frame.Center().h, frame.Center().v));
  EXPECT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == "Treemap: Projects"; }))
      << person.FrontWindowTitle();
}

// A document of many notes, opened from a file: its map shows before the
// notes' word profiles are built. A word cloud opened meanwhile says it waits
// for them, and fills in once idle time has built them all.
TEST_F(Journey, TheWordCloudOfALargeDocumentWaitsForItsWordProfilesThenFillsIn) {
  constexpr int kNotes = 3000;
  const std::filesystem::path file = person.Files() / "Library.lrd";
  {
    std::ofstream out(file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
        << "<item ID=\"1\" Creator=\"test\" >\n<attribute name=\"Name\" >Library</attribute>\n";
    for (int id = 2; id < kNotes + 2; ++id) {
      out << "<item ID=\"" << id << "\" Creator=\"test\" >\n<attribute name=\"Name\" >"
          << (id == 2 ? std::string("Orchard") : "Shelf " + std::to_string(id)) << "</attribute>\n"
          << "<attribute name=\"Xpos\" >" << 2 + 6 * (id % 40) << "</attribute>\n"
          << "<attribute name=\"Ypos\" >" << 2 + 3 * (id / 40) << "</attribute>\n<text >";
      for (int word = 0; word < 40; ++word) out << "apple" << (id * 7 + word) % 500 << " pear ";
      out << "</text>\n</item>\n";
    }
    out << "</item>\n</lorrimond>\n";
  }
  MapPane* map = StartOnTheMapOf(file);
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  Node* orchard = model.FindNodeNamed("Orchard");
  ASSERT_NE(orchard, nullptr);

  CloudPane* words = WordCloudOf(person, *map, orchard);
  ASSERT_NE(words, nullptr);
  // How far idle time has come by now depends on the machine.
  if (!model.ProfilesReady()) {
    EXPECT_TRUE(words->WaitingForProfiles());
    EXPECT_TRUE(words->Cloud().Lines().empty()) << "the cloud drew words before the profiles were built";
  }
  EXPECT_TRUE(Person::WaitUntil([&] { return !words->Cloud().Lines().empty(); }, std::chrono::seconds(60)))
      << model.WaitingProfiles() << " notes still wait for their word profiles";
  EXPECT_TRUE(model.ProfilesReady());
  EXPECT_FALSE(words->WaitingForProfiles());
}
