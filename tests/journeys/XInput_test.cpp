// The program on a desktop with a window manager, its mouse and keys going
// through the X server: a user attribute defined in its dialog, notes dragged
// in the outline and on the map, a quick click on the map's empty space, the
// map dragged by a link's line, the
// outline's arrows and Tab after a click on a row, the Links, Explorer and
// Paths windows painted, and the Note and File menus' submenus entered from
// the keyboard. Menu items are found by their commands; what was done is read
// from the saved document.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "document/DocumentCommands.h"
#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "framework/windows/Window.h"
#include "journeys/Journey.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/BuiltInPrototypes.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LinkInfo.h"
#include "map/MapItem.h"
#include "model/links/Link.h"
#include "framework/commanders/Commands.h"
#include "views/ViewCommands.h"
#include "views/map/MapPane.h"

namespace {

constexpr std::chrono::milliseconds kPaintPatience{8000};
// A dialog is answered well inside the patience a person has with it.
constexpr std::chrono::milliseconds kDialogPaintPatience{3000};

std::string Plain(const QString& text) {
  QString plain = text;
  plain.remove(QLatin1Char('&'));
  return plain.toStdString();
}

// The item of the command in the menu, or in one of its submenus.
QAction* ItemOf(const QMenu& menu, int command) {
  for (QAction* action : menu.actions()) {
    if (!action->isSeparator() && action->menu() == nullptr && action->data().toInt() == command) return action;
    if (action->menu() != nullptr && ItemOf(*action->menu(), command) != nullptr) return action;
  }
  return nullptr;
}

// The title in the window's menu bar of the menu that holds the command.
QAction* TitleOf(QMenuBar& bar, int command) {
  for (QAction* title : bar.actions()) {
    if (title->menu() != nullptr && ItemOf(*title->menu(), command) != nullptr) return title;
  }
  return nullptr;
}

// A point of the note's row or box in the pane: across from its left edge,
// down as the fraction of its height.
QPoint InNote(const MapPane& pane, const Node* note, int across, double down) {
  const LayoutInfo* info = pane.FindInfoFor(note);
  if (info == nullptr) return {-1, -1};
  const SRect& frame = info->frame;
  return Person::OnWidget(pane, frame.Left() + across, frame.Top() + int(frame.Height() * down));
}

std::string Selected(Hypertext& model) {
  const Node* note = model.Selection()->GetSelectedCell();
  return note != nullptr ? note->Name() : "none";
}

class XInput : public XInputJourney {
 protected:
  // Opens the pantry in front and brings its map to the front; null, with a
  // failure, when either does not happen.
  MapPane* OpenPantryOnTheMap(const std::filesystem::path& file) {
    if (OpenInFront(file) == nullptr) return nullptr;
    MapPane* map = person.SwitchToMap();
    if (map == nullptr) ADD_FAILURE() << "the pantry shows no map";
    return map;
  }

  // Opens the pantry in front, on its outline; the outline's pane, or null
  // (with a failure) when it does not show.
  MapPane* OpenPantryOnTheOutline(const std::filesystem::path& file) {
    if (OpenInFront(file) == nullptr) return nullptr;
    MapPane* outline = person.FrontMapPane();
    if (outline == nullptr) ADD_FAILURE() << "no outline in front: " << person.FrontWindowTitle();
    return outline;
  }

  // Clicks the note's row in the outline; whether the note is then the one
  // selected (a failure names the one that is).
  static bool ClickRow(MapPane& outline, const std::string& name) {
    Hypertext& model = *outline.GetHypertext();
    XServer::Click(outline.GetWidget(), InNote(outline, model.FindNodeNamed(name), 30, 0.5));
    const bool chosen = Person::WaitUntil([&] { return Selected(model) == name; });
    if (!chosen) ADD_FAILURE() << "the click on " << name << " selected " << Selected(model);
    return chosen;
  }

  // The only document's outline comes to read `expected`, and reads so once
  // the document is saved with Ctrl+S and opened again.
  void ExpectOutlineKept(const std::filesystem::path& file, const std::string& expected) {
    const HypertextDoc* document = person.OnlyDocument();
    ASSERT_NE(document, nullptr);
    const Node* root = document->GetHypertext()->Root();
    EXPECT_TRUE(Person::WaitUntil([&] { return Outline(root) == expected; })) << Outline(root);
    HypertextDoc* reopened = SaveByKeyAndReopen(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Outline(reopened->GetHypertext()->Root()), expected);
  }

  // Saves the only document with Ctrl+S through the X server and opens the
  // file again; null, with a failure, when either does not happen.
  HypertextDoc* SaveByKeyAndReopen(const std::filesystem::path& file) {
    XServer::Key("ctrl+s");
    if (!Person::WaitUntil([&] { return !person.OnlyDocument()->IsModified(); })) {
      ADD_FAILURE() << "Ctrl+S did not save";
      return nullptr;
    }
    return person.Reopen(file);
  }

  std::filesystem::path Pantry() {
    return WriteSmallDocument("Pantry", {{"Apples", 1, 1}, {"Bread", 10, 1}, {"Cheese", 1, 10}}, {{"see", 0, 1}});
  }

  // Opens the menu of the window in front that holds the command by a click
  // on its title; the menu, or null.
  QMenu* OpenMenuHolding(int command) {
    QWidget* front = person.FrontWindow();
    QMenuBar* bar = front != nullptr ? front->findChild<QMenuBar*>() : nullptr;
    QAction* title = bar != nullptr ? TitleOf(*bar, command) : nullptr;
    if (title == nullptr) {
      ADD_FAILURE() << "no menu of \"" << person.FrontWindowTitle() << "\" holds the command " << command;
      return nullptr;
    }
    XServer::Click(bar, bar->actionGeometry(title).center());
    QMenu* menu = title->menu();
    if (!Person::WaitUntil([menu] { return menu->isVisible(); })) {
      ADD_FAILURE() << "the menu " << Plain(title->text()) << " did not open";
      return nullptr;
    }
    return menu;
  }

  // Chooses the command's item from the menu bar of the window in front.
  bool ChooseCommand(int command) {
    QMenu* menu = OpenMenuHolding(command);
    QAction* item = menu != nullptr ? ItemOf(*menu, command) : nullptr;
    if (item == nullptr || !item->isEnabled()) {
      if (menu != nullptr) XServer::Key("Escape");
      return false;
    }
    XServer::Click(menu, menu->actionGeometry(item).center());
    return Person::WaitUntil([menu] { return !menu->isVisible(); });
  }

  static QAbstractButton* ButtonIn(QWidget& window, const std::string& text) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (button->isVisible() && Plain(button->text()) == text) return button;
    }
    return nullptr;
  }

  // The field on the same line as the label and right of it.
  static QLineEdit* FieldBeside(QWidget& window, const std::string& label) {
    for (QWidget* name : window.findChildren<QWidget*>()) {
      const QByteArray text = name->property("text").toString().toUtf8();
      if (!name->isVisible() || qobject_cast<QLineEdit*>(name) != nullptr || text.toStdString() != label) continue;
      const QPoint at = name->mapTo(&window, name->rect().center());
      for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        const QPoint centre = field->mapTo(&window, field->rect().center());
        if (field->isVisible() && centre.x() > at.x() && std::abs(centre.y() - at.y()) <= 12) return field;
      }
    }
    return nullptr;
  }

  // Where the note's row or box shows in the window in front's pane.
  static QPoint NoteIn(MapPane& pane, const Node* note) { return Person::NoteOnMap(pane, note); }
};

// Runs the step once a pop-up menu shows: a pop-up runs a loop of its own
// from the click that opens it.
void WhenMenuPopsUp(const std::function<void(QMenu&)>& step) {
  auto* watch = new QTimer(QApplication::instance());
  watch->setInterval(10);
  QObject::connect(watch, &QTimer::timeout, [watch, step] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return;
    watch->stop();
    watch->deleteLater();
    step(*menu);
  });
  watch->start();
}

}  // namespace

TEST_F(XInput, AUserAttributeIsDefinedThroughItsDialog) {
  const std::filesystem::path file = Pantry();
  ASSERT_NE(OpenInFront(file), nullptr);
  ASSERT_TRUE(ChooseCommand(cmd_Attributes));
  // The palette by its name: on a busy desktop it may show before it is made active.
  QWidget* palette = person.WindowTitled(
      [](const std::string& title) { return EndsWith(title, ": Attributes"); }, "of the Attributes palette");
  ASSERT_NE(palette, nullptr);
  auto* tabs = palette->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  int user = 0;
  while (user < tabs->count() && tabs->tabText(user) != "User") ++user;
  ASSERT_LT(user, tabs->count());
  XServer::Click(tabs, tabs->tabRect(user).center());
  QAbstractButton* make = ButtonIn(*palette, "New\u2026");
  ASSERT_NE(make, nullptr);

  // The dialog takes one step at a time: it updates itself between them.
  bool painted = false;
  person.WillAnswer([&painted](QWidget& dialog) {
    painted = Person::WaitUntil([&dialog] { return XServer::Painted(&dialog); }, kDialogPaintPatience);
    QLineEdit* name = FieldBeside(dialog, "Name:");
    if (name == nullptr) return false;
    XServer::Click(name, name->rect().center());
    XServer::Type("Effort");
    return true;
  });
  person.WillAnswer([](QWidget& dialog) {
    QAbstractButton* type = ButtonIn(dialog, "string");
    if (type == nullptr) return false;
    WhenMenuPopsUp([](QMenu& types) {
      for (QAction* action : types.actions()) {
        if (Plain(action->text()) == "number") XServer::Click(&types, types.actionGeometry(action).center());
      }
    });
    XServer::Click(type, type->rect().center());
    return true;
  });
  person.WillAnswer([](QWidget& dialog) {
    QLineEdit* value = FieldBeside(dialog, "Default:");
    if (value == nullptr || ButtonIn(dialog, "number") == nullptr) return false;
    XServer::Click(value, value->rect().center());
    XServer::Type("3");
    return true;
  });
  person.WillAnswer([](QWidget& dialog) {
    QAbstractButton* ok = ButtonIn(dialog, "OK");
    if (ok == nullptr || !ok->isEnabled()) return false;
    XServer::Click(ok, ok->rect().center());
    return true;
  });
  XServer::Click(make, make->rect().center());
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll() && QApplication::activeModalWidget() == nullptr; },
                                std::chrono::milliseconds(20000)));
  EXPECT_TRUE(painted) << "the Attribute dialog showed black";

  HypertextDoc* reopened = SaveByKeyAndReopen(file);
  ASSERT_NE(reopened, nullptr);
  const Attribute* effort = reopened->GetHypertext()->Attributes()->GetAttribute("Effort");
  ASSERT_TRUE(effort->IsValid());
  EXPECT_EQ(effort->GetType(), 2) << "a number";
  EXPECT_EQ(effort->GetDefaultValueAsString(), "3");
}

namespace {

// The note's frame on the screen.
QRect OnScreen(const MapPane& map, const Node* note) {
  const LayoutInfo* info = map.FindInfoFor(note);
  if (info == nullptr) return {};
  const QPoint topLeft = map.GetWidget()->mapToGlobal(Person::OnWidget(map, info->frame.Left(), info->frame.Top()));
  return QRect(topLeft, QSize(info->frame.Width(), info->frame.Height()));
}

// How many pixels of two pictures of the same size differ.
int Differing(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return count;
}

}  // namespace

// The desktop's drag enters the outline where it starts, over the dragged
// row itself, and must be let in there to reach the row it is dropped on.
TEST_F(XInput, ANoteDraggedWithThePointerMovesInTheOutline) {
  const std::filesystem::path file = Pantry();
  MapPane* outline = OpenPantryOnTheOutline(file);
  ASSERT_NE(outline, nullptr);
  Hypertext& model = *outline->GetHypertext();
  ASSERT_EQ(Outline(model.Root()), "Apples Bread Cheese");

  // Cheese onto the upper half of Apples' row goes above it.
  XServer::Drag(outline->GetWidget(), InNote(*outline, model.FindNodeNamed("Cheese"), 30, 0.5),
                InNote(*outline, model.FindNodeNamed("Apples"), 30, 0.2));
  ExpectOutlineKept(file, "Cheese Apples Bread");
}

// The note follows the pointer while it is dragged and lands keeping the
// point it was grabbed by under the pointer.
TEST_F(XInput, ANoteDraggedWithThePointerMovesOnTheMap) {
  const std::filesystem::path file = Pantry();
  MapPane* map = OpenPantryOnTheMap(file);
  ASSERT_NE(map, nullptr);
  Node* bread = map->GetHypertext()->FindNodeNamed("Bread");
  const QPoint from = Person::NoteOnMap(*map, bread) + QPoint(12, 4);
  const QPoint by(0, 160);
  const double yBefore = bread->GetDouble("Ypos");
  const QRect before = OnScreen(*map, bread);

  // What the screen shows where the note is to land, before and while the
  // button is still held there.
  QWidget* window = map->GetWidget()->window();
  const QRect landing = before.translated(by).translated(-window->mapToGlobal(QPoint(0, 0)));
  const QImage still = XServer::Shown(window).copy(landing);
  const QPoint end = map->GetWidget()->mapToGlobal(from + by);
  QImage during;
  QTimer watch;
  watch.setInterval(15);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (during.isNull() && QCursor::pos() == end) during = XServer::Shown(window).copy(landing);
  });
  watch.start();
  XServer::Drag(map->GetWidget(), from, from + by);
  watch.stop();
  EXPECT_TRUE(Person::WaitUntil([&] { return bread->GetDouble("Ypos") > yBefore; }))
      << "Bread stayed at " << bread->GetDouble("Ypos");
  ASSERT_FALSE(during.isNull()) << "the pointer never rested where the drag ends";
  EXPECT_GT(Differing(still, during), landing.width() * landing.height() / 3)
      << "nothing followed the pointer to where Bread lands";
  const QRect after = OnScreen(*map, bread);
  EXPECT_LE((after.topLeft() - before.translated(by).topLeft()).manhattanLength(), 2)
      << "Bread landed at " << after.x() << "," << after.y() << ", not " << before.translated(by).x() << ","
      << before.translated(by).y();
  const double yMoved = bread->GetDouble("Ypos");

  HypertextDoc* reopened = SaveByKeyAndReopen(file);
  ASSERT_NE(reopened, nullptr);
  ASSERT_NE(reopened->GetHypertext()->FindNodeNamed("Bread"), nullptr);
  EXPECT_EQ(reopened->GetHypertext()->FindNodeNamed("Bread")->GetDouble("Ypos"), yMoved);
}

// A quick click on the map's empty space chooses nothing; only a press held
// there opens the map's menu. The click's release is already queued when the
// press is handled, as after a person's quick hand.
TEST_F(XInput, AClickOnTheMapsEmptySpaceChoosesNothingAndOpensNoMenu) {
  MapPane* map = OpenPantryOnTheMap(Pantry());
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  XServer::Click(map->GetWidget(), NoteIn(*map, model.FindNodeNamed("Bread")));
  ASSERT_TRUE(Person::WaitUntil([&] { return Selected(model) == "Bread"; })) << Selected(model);

  // A menu that opened would hold the program in its loop: the watch closes it.
  bool menuOpened = false;
  QTimer watch;
  watch.setInterval(50);
  QObject::connect(&watch, &QTimer::timeout, [&menuOpened] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      menuOpened = true;
      popup->close();
    }
  });
  watch.start();
  // Below Bread and right of Cheese: no note there.
  const QPoint empty(NoteIn(*map, model.FindNodeNamed("Bread")).x(), NoteIn(*map, model.FindNodeNamed("Cheese")).y());
  XServer::Click(map->GetWidget(), empty);
  EXPECT_TRUE(Person::WaitUntil([&] { return Selected(model) == "none"; })) << Selected(model);
  // Past the time a press held still takes to open the menu.
  QTest::qWait(int(map->HoldDelay() * 1000 / 60) + 500);
  EXPECT_FALSE(menuOpened) << "a quick click opened the map's menu";
}

// A press on a link's line chooses the link and grabs the map as on its
// empty space: dragged, the map pans under the pointer.
TEST_F(XInput, TheMapDraggedByALinksLinePans) {
  MapPane* map = OpenPantryOnTheMap(Pantry());
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(Person::WaitUntil([map] { return !map->GetLinks().empty(); })) << "the link is not drawn";
  const LinkInfo* see = map->GetLinks().front();
  const Link* link = see->link;
  ASSERT_NE(link, nullptr);
  const int middle = (see->path.Count() - 1) / 2;
  const SPoint a = see->path[middle], b = see->path[middle + 1];
  const QPoint from = Person::OnWidget(*map, (a.h + b.h) / 2, (a.v + b.v) / 2);
  ASSERT_EQ(map->FindNodeAt(SPoint((a.h + b.h) / 2, (a.v + b.v) / 2), true).note, nullptr)
      << "a note lies on the line";
  const Node* apples = map->GetHypertext()->FindNodeNamed("Apples");
  const QPoint shownBefore = Person::NoteOnMap(*map, apples);
  const SPoint scrolledBefore = map->GetScrollPosition();

  XServer::Drag(map->GetWidget(), from, from - QPoint(0, 80));
  EXPECT_TRUE(Person::WaitUntil([&] { return map->GetScrollPosition().v > scrolledBefore.v; }))
      << "the map did not pan";
  EXPECT_LE((Person::NoteOnMap(*map, apples) - (shownBefore - QPoint(0, 80))).manhattanLength(), 2)
      << "Apples did not follow the pointer up";
  EXPECT_EQ(map->SelectedLink(), link) << "the press chose no link";
}

TEST_F(XInput, TheOutlinesArrowsAndTabActAfterAClickOnARow) {
  const std::filesystem::path file = Pantry();
  MapPane* outline = OpenPantryOnTheOutline(file);
  ASSERT_NE(outline, nullptr);
  Hypertext& model = *outline->GetHypertext();
  ASSERT_TRUE(ClickRow(*outline, "Bread"));
  const struct {
    const char* key;
    const char* selected;
  } steps[] = {{"Down", "Cheese"}, {"Up", "Bread"}, {"Up", "Apples"}, {"Down", "Bread"}};
  for (const auto& step : steps) {
    XServer::Key(step.key);
    EXPECT_TRUE(Person::WaitUntil([&] { return Selected(model) == step.selected; }))
        << step.key << " selected " << Selected(model) << ", not " << step.selected;
  }
  XServer::Key("Tab");
  ExpectOutlineKept(file, "Apples(Bread) Cheese");
}

// With only a note's Info window left open, View > Map opens the map with
// the keyboard on the map: Space opens the selected note's text, and no
// pop-up of the window opens its list.
TEST_F(XInput, AfterViewMapFromAnInfoWindowSpaceOpensTheSelectedNotesText) {
  MapPane* outline = OpenPantryOnTheOutline(Pantry());
  ASSERT_NE(outline, nullptr);
  Hypertext& model = *outline->GetHypertext();
  const QPointer<QWidget> outlineWindow = person.FrontWindow();
  ASSERT_TRUE(ClickRow(*outline, "Bread"));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Get Info"));
  QWidget* info = person.WindowTitled([](const std::string& title) { return title == "Info: Bread"; }, "of the Info window");
  ASSERT_NE(info, nullptr);
  ASSERT_NE(person.WindowNamed(Person::TitleOf(*outlineWindow)), nullptr);
  XServer::Key("ctrl+w");
  ASSERT_TRUE(Person::WaitUntil([&] { return outlineWindow.isNull() || !outlineWindow->isVisible(); }))
      << "the outline stayed open";
  ASSERT_TRUE(XServer::BringToFront(info));

  ASSERT_TRUE(person.ChooseMenuItem("View", "Map"));
  MapPane* map = nullptr;
  ASSERT_TRUE(Person::WaitUntil([&] {
    map = person.FrontMapPane();
    return map != nullptr && QApplication::activeWindow() == map->GetWidget()->window();
  })) << person.FrontWindowTitle();
  ASSERT_EQ(Selected(model), "Bread");
  XServer::Key("space");
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Space opened a pop-up's list";
  EXPECT_NE(person.WindowTitled([](const std::string& title) { return EndsWith(title, "Bread") && title != "Info: Bread"; },
                                "of Bread's text"),
            nullptr);
  if (QApplication::activePopupWidget() != nullptr) XServer::Key("Escape");
}

TEST_F(XInput, TheLinksExplorerAndPathsWindowsShowPainted) {
  MapPane* outline = OpenPantryOnTheOutline(Pantry());
  ASSERT_NE(outline, nullptr);
  QWidget* outlineWindow = person.FrontWindow();
  Hypertext& model = *outline->GetHypertext();

  for (const int command : {cmd_Links, cmd_Explorer, cmd_Paths}) {
    XServer::Click(outline->GetWidget(), InNote(*outline, model.FindNodeNamed("Apples"), 30, 0.5));
    ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindow() == outlineWindow; }));
    ASSERT_TRUE(ChooseCommand(command)) << command;
    ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindow() != outlineWindow; })) << command;
    const QPointer<QWidget> opened = person.FrontWindow();
    const std::string title = person.FrontWindowTitle();
    EXPECT_TRUE(Person::WaitUntil([opened] { return XServer::Painted(opened); }, kPaintPatience))
        << "\"" << title << "\" showed black";
    XServer::Key("ctrl+w");
    ASSERT_TRUE(Person::WaitUntil([&opened] { return opened == nullptr || !opened->isVisible(); }))
        << "\"" << title << "\" stayed open";
  }
}

TEST_F(XInput, SubmenusAreEnteredFromTheKeyboard) {
  const std::filesystem::path file = Pantry();
  HypertextDoc* document = OpenInFront(file);
  ASSERT_NE(document, nullptr);

  // Note > Built-in Prototypes > Person, by the arrows and Return.
  QMenu* notes = OpenMenuHolding(BuiltInPrototypes::cmd_PersonPrototype);
  ASSERT_NE(notes, nullptr);
  QAction* prototypes = ItemOf(*notes, BuiltInPrototypes::cmd_PersonPrototype);
  for (int i = 0; i < notes->actions().size() && notes->activeAction() != prototypes; ++i) XServer::Key("Down");
  ASSERT_EQ(notes->activeAction(), prototypes);
  XServer::Key("Right");
  QMenu* submenu = prototypes->menu();
  ASSERT_TRUE(Person::WaitUntil([submenu] { return submenu->isVisible() && submenu->activeAction() != nullptr; }))
      << "the submenu did not open from the keyboard";
  QAction* person_ = ItemOf(*submenu, BuiltInPrototypes::cmd_PersonPrototype);
  for (int i = 0; i < submenu->actions().size() && submenu->activeAction() != person_; ++i) XServer::Key("Down");
  ASSERT_EQ(submenu->activeAction(), person_);
  XServer::Key("Return");
  Hypertext& model = *document->GetHypertext();
  EXPECT_TRUE(Person::WaitUntil([&] { return model.FindNodeNamed("Person") != nullptr; })) << Outline(model.Root());

  // File > Open Recent, which lists the document, entered the same way.
  QMenu* files = OpenMenuHolding(cmd_SaveAs);
  ASSERT_NE(files, nullptr);
  QAction* recent = nullptr;
  for (QAction* action : files->actions()) {
    QMenu* inner = action->menu();
    if (inner == nullptr) continue;
    for (const QAction* item : inner->actions()) {
      if (Plain(item->text()).find("Pantry") != std::string::npos) recent = action;
    }
  }
  ASSERT_NE(recent, nullptr) << "no submenu of the File menu lists Pantry";
  for (int i = 0; i < files->actions().size() && files->activeAction() != recent; ++i) XServer::Key("Down");
  ASSERT_EQ(files->activeAction(), recent);
  XServer::Key("Right");
  QMenu* recentFiles = recent->menu();
  EXPECT_TRUE(Person::WaitUntil([recentFiles] { return recentFiles->isVisible() && recentFiles->activeAction() != nullptr; }))
      << "Open Recent did not open from the keyboard";
  XServer::Key("Escape");
  XServer::Key("Escape");

  HypertextDoc* reopened = SaveByKeyAndReopen(file);
  ASSERT_NE(reopened, nullptr);
  EXPECT_NE(reopened->GetHypertext()->FindNodeNamed("Person"), nullptr) << Outline(reopened->GetHypertext()->Root());
}
