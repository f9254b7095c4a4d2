// A note's name edited where it shows, through the X server and a window
// manager, in the outline and on the map: Ctrl+Shift+Return, Map > Edit Name
// in Place and a press held still on the selected note's name each open the
// editor on it, and what is typed there renames the note.
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyleHints>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "framework/windows/Window.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "map/LayoutInfo.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "views/map/MapPane.h"

namespace {

// The editor opens after the hold delay, the map's edit delay and the
// double-click time: some two seconds of a still press.
constexpr std::chrono::milliseconds kHeldPatience{6000};

std::string Plain(const QString& text) { return QString(text).remove(QLatin1Char('&')).toStdString(); }

class XInputNameInPlace : public XInputJourney {
 protected:
  // The shelf's document on the outline it opens on, in front of the tip of
  // the day; the outline's pane, or null with a failure.
  MapPane* OpenShelf() {
    const std::filesystem::path file = WriteSmallDocument("Shelf", {{"Apples", 1, 1}, {"Bread", 10, 1}});
    HypertextDoc* document = OpenInFront(file);
    if (document == nullptr) return nullptr;
    model_ = document->GetHypertext();
    bread_ = model_->FindNodeNamed("Bread");
    if (person.FrontMapPane() == nullptr) {
      ADD_FAILURE() << "the shelf's outline is not in front: " << person.FrontWindowTitle();
      return nullptr;
    }
    return person.FrontMapPane();
  }

  // The middle of the note's name, as the pane shows it.
  static QPoint OnName(const MapPane& pane, const Node* note) {
    const LayoutInfo* info = pane.FindInfoFor(note);
    if (info == nullptr) return {-1, -1};
    return Person::OnWidget(pane, info->titleRect.Left() + 10, info->titleRect.Center().v);
  }

  bool SelectByClick(MapPane& pane, Node* note) {
    XServer::Click(pane.GetWidget(), OnName(pane, note));
    return Person::WaitUntil([&] { return model_->Selection()->GetSelectedCell() == note; }) &&
           !pane.EditingName();
  }

  // Types at the end of the name being edited and commits it.
  void TypeAndCommit(const QString& text) {
    XServer::Type(text);
    XServer::Key(QStringLiteral("Return"));
  }

  // Clicks the menu bar's title, then the item, through the X server.
  static bool ChooseThroughTheServer(MapPane& pane, const std::string& menu, const std::string& item) {
    QMenuBar* bar = pane.GetWidget()->window()->findChild<QMenuBar*>();
    for (QAction* title : bar->actions()) {
      if (Plain(title->text()) != menu) continue;
      XServer::Click(bar, bar->actionGeometry(title).center());
      QMenu* opened = title->menu();
      if (!Person::WaitUntil([&] { return opened->isVisible(); })) return false;
      for (QAction* action : opened->actions()) {
        if (Plain(action->text()) != item) continue;
        if (!action->isEnabled()) return false;
        XServer::Click(opened, opened->actionGeometry(action).center());
        return true;
      }
    }
    return false;
  }

  Hypertext* model_ = nullptr;
  Node* bread_ = nullptr;
};

TEST_F(XInputNameInPlace, TheKeyAndTheMapMenusItemEditTheSelectedName) {
  MapPane* pane = OpenShelf();
  ASSERT_NE(pane, nullptr);
  for (const char* view : {"outline", "map"}) {
    if (std::string(view) == "map") {
      pane = person.SwitchToMap();
      ASSERT_NE(pane, nullptr);
    }
    ASSERT_TRUE(SelectByClick(*pane, bread_)) << view;
    const std::string name = bread_->Name();
    XServer::Key(QStringLiteral("ctrl+shift+Return"));
    ASSERT_TRUE(Person::WaitUntil([&] { return pane->EditingName(); })) << "Ctrl+Shift+Return in the " << view;
    TypeAndCommit(QStringLiteral(" loaf"));
    EXPECT_EQ(bread_->Name(), name + " loaf") << view;

    ASSERT_TRUE(ChooseThroughTheServer(*pane, "Map", "Edit Name in Place")) << view;
    ASSERT_TRUE(Person::WaitUntil([&] { return pane->EditingName(); })) << "Map > Edit Name in Place in the " << view;
    TypeAndCommit(QStringLiteral("s"));
    EXPECT_EQ(bread_->Name(), name + " loafs") << view;
  }
}

TEST_F(XInputNameInPlace, APressHeldStillOnTheSelectedNameEditsIt) {
  MapPane* pane = OpenShelf();
  ASSERT_NE(pane, nullptr);
  const struct {
    const char* view;
    const char* name;
  } steps[] = {{"outline", "Rye"}, {"map", "Spelt"}};
  for (const auto& [view, name] : steps) {
    if (std::string(view) == "map") {
      pane = person.SwitchToMap();
      ASSERT_NE(pane, nullptr);
    }
    ASSERT_TRUE(SelectByClick(*pane, bread_)) << view;
    // A second press, not the second half of a double click.
    Person::Wait(std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100));
    XServer::Press(pane->GetWidget(), OnName(*pane, bread_));
    const bool editing = Person::WaitUntil([&] { return pane->EditingName(); }, kHeldPatience);
    XServer::Release();
    ASSERT_TRUE(editing) << "a held press in the " << view;
    // Letting the button go leaves the editor open.
    EXPECT_TRUE(pane->EditingName()) << view;
    // The caret is where the press was; the whole name is typed over.
    XServer::Key(QStringLiteral("ctrl+a"));
    TypeAndCommit(QString::fromUtf8(name));
    EXPECT_EQ(bread_->Name(), name) << view;
  }
}

}  // namespace
