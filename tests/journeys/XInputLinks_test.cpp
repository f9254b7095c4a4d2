// Links on the map and in the Paths window through the X server: a click on
// a link's line or label chooses the link, a right-click there opens the
// link menu (not the map's), and a path chosen in Note > Paths lists the notes
// on it.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/Window.h"
#include "journeys/Journey.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "map/LinkInfo.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "palettes/attributes/PanelList.h"
#include "palettes/browsers/PathView.h"
#include "views/map/MapPane.h"
#include "views/map/NodeList.h"

namespace {

// Each test starts from one small document that the fixture writes, opens and switches to its map.
// Links and list rows are turned into points on a widget, which the X server then clicks. What a
// click does is polled for with WaitUntil rather than read straight after it, and the step for a
// pop-up menu has to be set up before the click that opens the menu.
class XInputLinks : public XInputJourney {
 protected:
  // The painting's map, in front.
  MapPane* OpenThePaintingsMap() {
    // The link's two numbers index the notes from 0, so "supports" runs from Budget (0) to Buy
    // paint (1), and Brushes stays off it.
    const std::filesystem::path file = WriteSmallDocument(
        "Painting", {{"Budget", 1, 1}, {"Buy paint", 14, 1}, {"Brushes", 1, 12}}, {{"supports", 0, 1}});
    if (OpenInFront(file) == nullptr) return nullptr;
    MapPane* map = person.SwitchToMap();
    if (map == nullptr) return nullptr;
    // The outcome of the wait is dropped: a map that never lists a link is still returned, and
    // Supports then gives null.
    Person::WaitUntil([map] { return !map->GetLinks().empty(); });
    return map;
  }

  static const LinkInfo* Supports(const MapPane& map) {
    for (const LinkInfo* info : map.GetLinks()) {
      // An entry may carry no link, so that is checked before its name is read.
      if (info->link != nullptr && info->link->Name() == "supports") return info;
    }
    return nullptr;
  }
  // The middle of the link's line, on the pane's widget.
  static QPoint OnTheLine(const MapPane& map, const LinkInfo& link) {
    // A path of n points has n - 1 segments. With 2 points this gives 0, the only segment; with 4
    // it gives 1, the segment between points 1 and 2. The path needs at least two points, as the
    // next one is read too.
    const int middle = (link.path.Count() - 1) / 2;
    const SPoint a = link.path[middle], b = link.path[middle + 1];
    return Person::OnWidget(map, (a.h + b.h) / 2, (a.v + b.v) / 2);
  }
};

// Runs the step once a pop-up menu shows: a pop-up runs a loop of its own
// from the click that opens it.
void WhenMenuPopsUp(const std::function<void(QMenu&)>& step) {
  // The timer must outlive this call, so the application owns it. Whatever the step captures by
  // reference must still exist when the menu shows.
  auto* watch = new QTimer(QApplication::instance());
  watch->setInterval(10);
  QObject::connect(watch, &QTimer::timeout, [watch, step] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return;
    // Stopped before the step runs, so that the step happens once. Deletion is deferred because
    // this code runs inside the timer's own signal.
    watch->stop();
    watch->deleteLater();
    step(*menu);
  });
  watch->start();
}

TEST_F(XInputLinks, AClickChoosesALinkAndARightClickOpensItsMenu) {
  MapPane* map = OpenThePaintingsMap();
  ASSERT_NE(map, nullptr) << person.FrontWindowTitle();
  const LinkInfo* supports = Supports(*map);
  ASSERT_NE(supports, nullptr) << "the link is not drawn";
  Hypertext& model = *map->GetHypertext();

  // Budget is selected first so that the later check can show that choosing the link clears the
  // note selection.
  XServer::Click(map->GetWidget(), Person::NoteOnMap(*map, model.FindNodeNamed("Budget")));
  ASSERT_TRUE(Person::WaitUntil([&] { return !map->GetSelectedCells().empty(); }));
  XServer::Click(map->GetWidget(), OnTheLine(*map, *supports));
  EXPECT_TRUE(Person::WaitUntil([&] { return map->SelectedLink() == supports->link; })) << "the click chose no link";
  EXPECT_TRUE(map->GetSelectedCells().empty()) << "Budget stayed selected beside the link";

  std::vector<std::string> shown;
  WhenMenuPopsUp([&shown](QMenu& menu) {
    for (const QAction* action : menu.actions()) {
      // Qt writes a literal ampersand in an action's text as two, so "A && B" is compared as "A &
      // B".
      if (!action->isSeparator()) shown.push_back(action->text().replace("&&", "&").toStdString());
    }
    menu.close();
  });
  // The link is looked up again, so the point comes from the entry the map holds after the earlier
  // clicks.
  XServer::RightClick(map->GetWidget(), OnTheLine(*map, *Supports(*map)));
  ASSERT_TRUE(Person::WaitUntil([&] { return !shown.empty(); })) << "no menu opened";
  EXPECT_NE(std::find(shown.begin(), shown.end(), "supports -> Buy paint"), shown.end())
      << testing::PrintToString(shown);
  EXPECT_EQ(std::find(shown.begin(), shown.end(), "Brushes"), shown.end())
      << "the map's menu opened: " << testing::PrintToString(shown);
}

TEST_F(XInputLinks, APathChosenInThePathsWindowListsItsNotes) {
  MapPane* map = OpenThePaintingsMap();
  ASSERT_NE(map, nullptr) << person.FrontWindowTitle();
  XServer::Click(map->GetWidget(), Person::NoteOnMap(*map, map->GetHypertext()->FindNodeNamed("Budget")));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Paths"));
  ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), "Paths"); }))
      << person.FrontWindowTitle();
  auto* paths = dynamic_cast<PathView*>(LWindow::FetchWindowObject(person.FrontWindow()));
  ASSERT_NE(paths, nullptr);
  auto* pathList = paths->Get<PanelList>(PathView::kPathList);
  auto* notes = paths->Get<NodeList>(PathView::kNoteList);
  ASSERT_EQ(pathList->CountRows(), 1u);
  ASSERT_EQ(pathList->GetText(1), "supports");
  SRect row;
  // Cells count from 1, row first, so this is the first row's rectangle; the click lands just
  // inside its top left corner.
  pathList->GetLocalCellRect({1, 1}, row);
  XServer::Click(pathList->GetWidget(), Person::OnWidget(*pathList, row.Left() + 20, row.Top() + 5));
  ASSERT_TRUE(Person::WaitUntil([&] { return pathList->GetSelectedRow() == 1u; })) << "the row was not chosen";
  // Reads the rows afresh at every poll; the comparison also fixes their order, Budget before Buy
  // paint.
  const auto listed = [&] {
    std::vector<std::string> names;
    for (std::uint32_t at = 1; at <= notes->CountRows(); ++at) {
      const Node* note = notes->GetNode({at, 1});
      names.push_back(note != nullptr ? note->Name() : "(none)");
    }
    return names;
  };
  EXPECT_TRUE(Person::WaitUntil([&] { return listed() == std::vector<std::string>{"Budget", "Buy paint"}; }))
      << testing::PrintToString(listed());
}

}  // namespace
