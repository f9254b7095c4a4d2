// The menus from the keyboard, through the X server and a window manager:
// Alt and each title's underlined letter opens that menu (and never
// type-selects a note on the map), F10 opens the first and the arrows move
// along the bar, and a letter typed in an open menu chooses its item. Every
// window keeps its own menu bar whole while another window is in front.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "framework/windows/Window.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "textwindow/TovraTextSpace.h"

namespace {

class XInputMenuKeys : public XInputJourney {
 protected:
  // The program on the map of a copy of the test document, its window in
  // front of the tip of the day, the note selected by a click; the window's
  // menu bar, or null with a failure.
  QMenuBar* OnTheMapWithTheNoteSelected(const std::string& name) {
    const std::filesystem::path file = person.Files() / "Menus.lrd";
    std::filesystem::copy_file(std::filesystem::path(TEST_DOCUMENTS) / "Designators.lrd", file);
    if (OpenInFront(file) == nullptr) return nullptr;
    map_ = person.SwitchToMap();
    if (map_ == nullptr) return nullptr;
    QWidget* window = map_->GetWidget()->window();
    auto* bar = window->findChild<QMenuBar*>();
    note_ = map_->GetHypertext()->FindNodeNamed(name);
    if (bar == nullptr || note_ == nullptr) {
      ADD_FAILURE() << "no menu bar, or no note " << name;
      return nullptr;
    }
    XServer::Click(map_->GetWidget(), Person::NoteOnMap(*map_, note_));
    if (!Person::WaitUntil([&] { return person.FrontWindow() == window && Selected() == note_; })) {
      ADD_FAILURE() << "a click did not select " << name << " in the window in front";
      return nullptr;
    }
    return bar;
  }

  Node* Selected() const { return map_->GetHypertext()->Selection()->GetSelectedCell(); }

  static QChar LetterOf(const QAction& title) {
    const QKeySequence key = QKeySequence::mnemonic(title.text());
    return key.isEmpty() ? QChar() : QChar(int(key[0].key())).toLower();
  }

  static std::string Title(const QAction& title) { return QString(title.text()).remove(QLatin1Char('&')).toStdString(); }

  MapPane* map_ = nullptr;
  Node* note_ = nullptr;
};

TEST_F(XInputMenuKeys, AltAndEachTitlesLetterOpensItsMenu) {
  QMenuBar* bar = OnTheMapWithTheNoteSelected("Inbox");
  ASSERT_NE(bar, nullptr);
  std::set<QChar> letters;
  for (QAction* title : bar->actions()) {
    const QChar letter = LetterOf(*title);
    ASSERT_FALSE(letter.isNull()) << Title(*title) << " has no underlined letter";
    EXPECT_TRUE(letters.insert(letter).second) << Title(*title) << " shares its letter";
    XServer::Key(QStringLiteral("alt+") + letter);
    EXPECT_TRUE(Person::WaitUntil([&] { return title->menu()->isVisible(); }))
        << "Alt+" << QString(letter).toStdString() << " did not open " << Title(*title);
    XServer::Key(QStringLiteral("Escape"));
    ASSERT_TRUE(Person::WaitUntil([&] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(Selected(), note_) << "Alt+" << QString(letter).toStdString() << " chose a note";
  }
}

TEST_F(XInputMenuKeys, F10OpensTheFirstMenuAndTheArrowsMoveAlongTheBar) {
  QMenuBar* bar = OnTheMapWithTheNoteSelected("Inbox");
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> titles = bar->actions();
  ASSERT_GE(titles.size(), 2);
  XServer::Key(QStringLiteral("F10"));
  ASSERT_TRUE(Person::WaitUntil([&] { return titles[0]->menu()->isVisible(); })) << "F10 opened no menu";
  XServer::Key(QStringLiteral("Right"));
  EXPECT_TRUE(Person::WaitUntil([&] { return titles[1]->menu()->isVisible(); }))
      << "Right did not move to " << Title(*titles[1]);
  XServer::Key(QStringLiteral("Escape"));
  XServer::Key(QStringLiteral("Escape"));
  EXPECT_TRUE(Person::WaitUntil([&] { return QApplication::activePopupWidget() == nullptr; }));
}

// Alt+M opens the Map menu; the letter of Edit Name in Place then edits the
// selected note's name where it shows.
TEST_F(XInputMenuKeys, AnItemIsChosenByItsLetterInTheOpenMenu) {
  QMenuBar* bar = OnTheMapWithTheNoteSelected("Inbox");
  ASSERT_NE(bar, nullptr);
  QAction* mapTitle = nullptr;
  for (QAction* title : bar->actions()) {
    if (Title(*title) == "Map") mapTitle = title;
  }
  ASSERT_NE(mapTitle, nullptr);
  XServer::Key(QStringLiteral("alt+") + LetterOf(*mapTitle));
  ASSERT_TRUE(Person::WaitUntil([&] { return mapTitle->menu()->isVisible(); }));
  QAction* edit = nullptr;
  for (QAction* item : mapTitle->menu()->actions()) {
    if (Title(*item) == "Edit Name in Place") edit = item;
  }
  ASSERT_NE(edit, nullptr);
  ASSERT_FALSE(LetterOf(*edit).isNull());
  XServer::Key(QString(LetterOf(*edit)));
  EXPECT_TRUE(Person::WaitUntil([&] { return map_->EditingName(); })) << "the name is not being edited";
  XServer::Key(QStringLiteral("Escape"));
}

// The map's and the outline's menu bars list View and Stamps while the map,
// a note's window or the Attributes palette is in front; the map's View menu
// opens under a click while the note's window is in front.
TEST_F(XInputMenuKeys, TheMapsAndOutlinesMenuBarsStayWholeWhateverWindowIsInFront) {
  ASSERT_NE(OnTheMapWithTheNoteSelected("Inbox"), nullptr);
  QWidget* map = map_->GetWidget()->window();
  QWidget* outline = person.WindowTitled(
      [](const std::string& title) { return title.rfind("Outline", 0) == 0; }, "of the outline");
  ASSERT_NE(outline, nullptr);
  ASSERT_NE(person.WindowNamed(Person::TitleOf(*map)), nullptr);
  const auto titles = [](const QWidget* window) {
    std::set<std::string> shown;
    for (const QAction* title : window->findChild<QMenuBar*>()->actions()) shown.insert(Title(*title));
    return shown;
  };
  const auto expectWhole = [&](const std::string& front) {
    for (const QWidget* window : {map, outline}) {
      const std::set<std::string> shown = titles(window);
      EXPECT_EQ(shown.count("View"), 1u) << Person::TitleOf(*window) << " lost View while " << front << " is in front";
      EXPECT_EQ(shown.count("Stamps"), 1u) << Person::TitleOf(*window) << " lost Stamps while " << front << " is in front";
    }
  };
  expectWhole("the map");

  TovraTextSpace* note = OpenNoteWindow(*map_, note_);
  ASSERT_NE(note, nullptr);
  expectWhole("the note's window");

  QMenuBar* bar = map->findChild<QMenuBar*>();
  QAction* view = nullptr;
  for (QAction* title : bar->actions()) {
    if (Title(*title) == "View") view = title;
  }
  ASSERT_NE(view, nullptr);
  // The note's window, still in front, is moved off the map's bar, as a
  // person moves it to reach the bar behind.
  QWidget* noteWindow = note->GetMacWindow();
  const int barBottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
  noteWindow->move(noteWindow->x(), barBottom + 40);
  ASSERT_TRUE(Person::WaitUntil([&] { return noteWindow->frameGeometry().top() > barBottom; }))
      << "the note's window stays over the map's bar";
  ASSERT_NE(person.WindowNamed(Person::TitleOf(*noteWindow)), nullptr);
  XServer::Click(bar, bar->actionGeometry(view).center());
  EXPECT_TRUE(Person::WaitUntil([&] { return view->menu()->isVisible(); })) << "the map's View menu did not open";
  XServer::Key(QStringLiteral("Escape"));
  ASSERT_TRUE(Person::WaitUntil([&] { return QApplication::activePopupWidget() == nullptr; }));

  ASSERT_NE(person.WindowNamed(Person::TitleOf(*note->GetMacWindow())), nullptr);
  ASSERT_TRUE(person.ChooseMenuItem("Window", "Attributes Palette"));
  expectWhole("the Attributes palette");
}

}  // namespace
