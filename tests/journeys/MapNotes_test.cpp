// A document's map: notes made by double-clicks, a link dragged between them,
// a note moved, the move and the link undone and redone by their command
// keys, the window closed by its command key, then the document saved and
// opened again. A Markdown file and a folder of notes in other formats
// dropped from the file manager become notes.
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <vector>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "mapwindow/MapView.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "views/map/MapPane.h"

namespace {

constexpr int kRoom = 90;

// Points of the pane's widget at least kRoom from every note it shows, from
// the top left.
std::vector<QPoint> EmptySpots(const MapPane& pane, const Node* viewed) {
  std::vector<QRect> notes;
  for (const Node* note = viewed->Son(); note != nullptr; note = note->Brother()) {
    const LayoutInfo* info = pane.FindInfoFor(note);
    if (info == nullptr) continue;
    const QPoint topLeft = Person::OnWidget(pane, info->frame.Left(), info->frame.Top());
    const QPoint bottomRight = Person::OnWidget(pane, info->frame.Right(), info->frame.Bottom());
    notes.push_back(QRect(topLeft, bottomRight).adjusted(-kRoom, -kRoom, kRoom, kRoom));
  }
  std::vector<QPoint> spots;
  const QRect shown = pane.GetWidget()->rect().adjusted(kRoom, kRoom, -kRoom, -kRoom);
  for (int y = shown.top(); y < shown.bottom(); y += kRoom) {
    for (int x = shown.left(); x < shown.right(); x += kRoom) {
      const QPoint spot(x, y);
      bool free = true;
      for (const QRect& note : notes) free = free && !note.contains(spot);
      if (free) spots.push_back(spot);
    }
  }
  return spots;
}

std::vector<std::string> LinksFrom(Hypertext& model, const Node* note) {
  std::vector<std::string> names;
  for (const Link* link : model.Links()->ListLinksFrom(note, false)) names.push_back(link->DestNode()->Name());
  return names;
}

struct Place {
  double x;
  double y;
  bool operator==(const Place&) const = default;
};

Place PlaceOf(const Node* note) {
  return {note->GetDouble("Xpos"), note->GetDouble("Ypos")};
}

}  // namespace

TEST_F(Journey, NotesMadeLinkedAndMovedOnTheMapUndoRedoAndKeepTheirPlaces) {
  const std::filesystem::path file = person.Files() / "Map.lrd";
  MapPane* map = StartOnTheMapOfACopy(file);
  ASSERT_NE(map, nullptr);
  HypertextDoc* document = person.OnlyDocument();
  Hypertext& model = *map->GetHypertext();
  const std::string mapTitle = person.FrontWindowTitle();
  std::vector<QPoint> spots = EmptySpots(*map, model.Root());
  ASSERT_GE(spots.size(), 3u) << "no room on the map";

  // Two notes, each named as it is made.
  Node* north = person.MakeNoteOnMap(*map, spots.front(), "North");
  Node* south = person.MakeNoteOnMap(*map, spots.back(), "South");
  ASSERT_NE(north, nullptr) << Outline(model.Root());
  ASSERT_NE(south, nullptr) << Outline(model.Root());

  // A link dragged from the selected North's link widget to South, confirmed
  // in its dialog.
  person.Click(map->GetWidget(), Person::NoteOnMap(*map, north));
  const LayoutInfo* northInfo = map->FindInfoFor(north);
  ASSERT_NE(northInfo, nullptr);
  const SRect linkWidget = map->GetDrawingPolicy()->GetLinkWidgetRect(northInfo, northInfo->frame);
  EXPECT_FALSE(linkWidget.IsEmpty()) << "the selected note shows no link widget to drag from";
  const SPoint widget = linkWidget.Center();
  person.WillAcknowledgeMessage();
  Person::Drag(map->GetWidget(), Person::OnWidget(*map, widget.h, widget.v), Person::NoteOnMap(*map, south));
  EXPECT_EQ(LinksFrom(model, north), std::vector<std::string>{"South"});

  // South moved by dragging it to an empty place.
  const Place before = PlaceOf(south);
  spots = EmptySpots(*map, model.Root());
  ASSERT_FALSE(spots.empty());
  Person::Drag(map->GetWidget(), Person::NoteOnMap(*map, south), spots[spots.size() / 2]);
  const Place moved = PlaceOf(south);
  EXPECT_NE(moved, before) << "the note did not move";

  // Undone, then redone, by the keys.
  person.CommandKey('z');
  EXPECT_EQ(PlaceOf(south), before) << "Ctrl+Z did not undo the move";
  person.CommandKey('z');
  EXPECT_TRUE(LinksFrom(model, north).empty()) << "Ctrl+Z did not undo the link";
  person.CommandKey('z', true);
  EXPECT_EQ(LinksFrom(model, north), std::vector<std::string>{"South"}) << "Ctrl+Shift+Z did not redo the link";
  person.CommandKey('z', true);
  EXPECT_EQ(PlaceOf(south), moved) << "Ctrl+Shift+Z did not redo the move";

  // Ctrl+W closes the map; the first window is left.
  person.CommandKey('w');
  EXPECT_TRUE(Person::WaitUntil([&] {
    const std::vector<std::string> titles = person.WindowTitles();
    return std::find(titles.begin(), titles.end(), mapTitle) == titles.end();
  })) << "Ctrl+W left the map window open";
  ASSERT_EQ(person.Documents().size(), 1u);

  person.Save();
  EXPECT_FALSE(document->IsModified()) << "Ctrl+S did not save";
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Hypertext& again = *reopened->GetHypertext();
  Node* northAgain = again.FindNodeNamed("North");
  Node* southAgain = again.FindNodeNamed("South");
  ASSERT_NE(northAgain, nullptr);
  ASSERT_NE(southAgain, nullptr);
  EXPECT_EQ(LinksFrom(again, northAgain), std::vector<std::string>{"South"});
  EXPECT_EQ(PlaceOf(southAgain), moved);
}

// A map never scrolled, saved and opened again, shows its notes where they
// were, not an empty part of the map.
TEST_F(Journey, AReopenedMapShowsItsNotesWhereTheyWere) {
  const std::filesystem::path file = person.Files() / "Map.lrd";
  MapPane* map = StartOnTheMapOfACopy(file);
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  std::vector<QPoint> spots = EmptySpots(*map, model.Root());
  ASSERT_FALSE(spots.empty()) << "no room on the map";
  ASSERT_NE(person.MakeNoteOnMap(*map, spots.front(), "North"), nullptr);
  const QPoint shown = Person::NoteOnMap(*map, model.FindNodeNamed("North"));
  const SPoint scroll = map->GetScrollPosition();
  person.Save();

  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  auto* view = dynamic_cast<MapView*>(reopened->FindView(1, nullptr));
  ASSERT_NE(view, nullptr) << "the map did not open again";
  MapPane* again = view->Pane();
  ASSERT_TRUE(Person::WaitUntil([&] { return again->FindInfoFor(reopened->GetHypertext()->FindNodeNamed("North")) != nullptr; }));
  EXPECT_EQ(Person::NoteOnMap(*again, reopened->GetHypertext()->FindNodeNamed("North")), shown);
  EXPECT_EQ(again->GetScrollPosition(), scroll);
}

// A note made on the map and left with Escape while it is being named goes
// at once by an undoable removal: Undo brings it back, a second Undo takes
// back its making, and the edit before stays.
TEST_F(Journey, ANewNoteLeftWithEscapeGoesAndUndoBringsItBack) {
  MapPane* map = StartOnTheMapOfACopy(person.Files() / "Map.lrd");
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  std::vector<QPoint> spots = EmptySpots(*map, model.Root());
  ASSERT_FALSE(spots.empty()) << "no room on the map";
  // A note before, so that an Undo too many would show.
  ASSERT_NE(person.MakeNoteOnMap(*map, spots.front(), "Kept"), nullptr);
  const std::string kept = Outline(model.Root());
  const int notes = model.Root()->ChildCount();
  Person::DoubleClick(map->GetWidget(), spots.back());
  ASSERT_EQ(model.Root()->ChildCount(), notes + 1) << "the double-click made no note";
  person.Type("Half");
  person.Press(Qt::Key_Escape);
  EXPECT_EQ(Outline(model.Root()), kept) << "Escape left the unnamed note";
  person.CommandKey('z');
  EXPECT_EQ(model.Root()->ChildCount(), notes + 1) << "Undo did not bring the removed note back";
  EXPECT_NE(model.FindNodeNamed("Kept"), nullptr) << "Undo took back the edit before";
  person.CommandKey('z');
  EXPECT_EQ(Outline(model.Root()), kept) << "the second Undo did not take back the note's making";
}

// The file manager names each file by its address, whatever its name says.
TEST_F(Journey, AMarkdownFileAndAFolderOfNotesDroppedFromTheFileManagerBecomeNotes) {
  const std::filesystem::path plan = person.Files() / "plan.md";
  std::ofstream(plan) << "# Plan\n\n* sow the beans\n";
  const std::filesystem::path folder = person.Files() / "Garden";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "beds.csv") << "bed,crop\n1,beans\n";
  std::ofstream(folder / "diary.org") << "* Sown\n";
  std::ofstream(folder / "tool.bin", std::ios::binary) << std::string("\0\1\2", 3);
  MapPane* map = StartOnTheMapOfANewDocument();
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  std::vector<QPoint> spots = EmptySpots(*map, model.Root());
  ASSERT_GE(spots.size(), 2u) << "no room on the map";
  const auto address = [](const std::filesystem::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString();
  };

  Person::DropFromElsewhere(map->GetWidget(), spots.front(), {address(plan)});
  ASSERT_TRUE(Person::WaitUntil([&] { return model.FindNodeNamed("plan.md") != nullptr; }))
      << Outline(model.Root());
  EXPECT_EQ(model.FindNodeNamed("plan.md")->GetText(), "# Plan\r\r* sow the beans\r");
  Person::DropFromElsewhere(map->GetWidget(), spots.back(), {address(folder)});
  ASSERT_TRUE(Person::WaitUntil([&] { return model.FindNodeNamed("diary.org") != nullptr; }))
      << Outline(model.Root());
  EXPECT_EQ(Outline(model.Root()), "plan.md beds.csv diary.org");

  const std::filesystem::path file = person.Files() / "Dropped.lrd";
  person.Save(file);
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Hypertext& again = *reopened->GetHypertext();
  EXPECT_EQ(Outline(again.Root()), "plan.md beds.csv diary.org");
  ASSERT_NE(again.FindNodeNamed("beds.csv"), nullptr);
  EXPECT_EQ(again.FindNodeNamed("beds.csv")->GetText(), "bed,crop\r1,beans\r");
  EXPECT_TRUE(person.Messages().empty()) << person.Messages().front();
}
