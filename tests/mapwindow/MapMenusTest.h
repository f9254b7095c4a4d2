// The fixture of the map menus' tests: the map pane's document and window
// (views/map/MapPaneTest.h) with the map view's menus handed to the pane, the
// program's menus and editing actions, a scripted mouse and scripted
// questions, and the user's part in a pop-up: following items by their texts,
// submenus opened on the way, and noting what the first menu showed.
//
// The window answers the badge, shape and fill menus' choices for its selection, as
// the map window does.
#pragma once

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <string>
#include <vector>

#include "actions/edits/notes/NodeEditingActions.h"
#include "foundation/seams/Questions.h"
#include "foundation/seams/SMenu.h"
#include "framework/commanders/LAttachment.h"
#include "framework/menus/Mnemonics.h"
#include "framework/menus/SMacMenu.h"
#include "framework/panes/SMouseDownEvent.h"
#include "palettes/inspector/BadgeMenu.h"
#include "palettes/inspector/FillMenu.h"
#include "mapwindow/MapMenuResources.h"
#include "mapwindow/MapPaneMenus.h"
#include "mapwindow/ShapeMenu.h"
#include "support/ScriptedMouse.h"
#include "support/ScriptedQuestions.h"
#include "views/map/MapPaneTest.h"
#include "views/map/SEvent.h"

namespace map_menus_test {

// A press on the pane at a local point, on tick 0.
inline SEvent Press(const SPoint& local, std::uint16_t modifiers = 0) {
  SMouseDownEvent event;
  event.record.what = EventRecord::kMouseDown;
  event.record.modifiers = modifiers;
  event.whereLocal = local;
  event.wherePort = local;
  return SEvent(event);
}

// A point of the pane's background, clear of every note and link.
inline const SPoint kBackground(350, 250);

// The map window's answer to the badge, shape and fill menus' choices.
class ChooserAnswers : public LAttachment {
 public:
  explicit ChooserAnswers(const MapPane* pane) : pane_(pane) {}

 protected:
  void ExecuteSelf(MessageT message, void*) override {
    const NodeVector selection = pane_->GetSelectedCells();
    SetExecuteHost(!ShapeMenu::ObeyCommand(message, selection) &&
                   !BadgeMenu::ObeyCommand(message, selection) && !FillMenu::ObeyCommand(message, selection));
  }

 private:
  const MapPane* pane_;
};

class MapMenusTest : public map_pane_test::MapPaneTest {
 protected:
  MapMenusTest() {
    MapMenuResources::Register();
    pane->SetMenus(std::make_unique<TovraMapPaneMenus>(*pane));
    view->AddAttachment(new ChooserAnswers(pane));
    mouse.Script({{SPoint(0, 0), true}});
  }
  ~MapMenusTest() override { CloseEveryPopUp(); }

  // Plays the user in the next pop-up: the items named by the path are
  // followed (each but the last opens its submenu) and the last is chosen;
  // an empty path closes the menu. The first menu is noted as Shown.
  void ThenChoose(std::vector<std::string> path) {
    shown.clear();
    QTimer::singleShot(0, [this, path] { Step(path, 0); });
  }

  // Each item as the menu showed it: "-" a separator, "(text)" disabled,
  // "text*" checked.
  static std::vector<std::string> Describe(const QMenu& menu) {
    std::vector<std::string> items;
    for (const QAction* action : menu.actions()) {
      if (action->isSeparator()) {
        items.push_back("-");
        continue;
      }
      std::string text = Mnemonics::Plain(action->text()).toStdString();
      if (action->isChecked()) text += "*";
      items.push_back(action->isEnabled() ? text : "(" + text + ")");
    }
    return items;
  }

  // The local point of a note's record.
  SPoint At(const Node* note) const { return Record(note).frame.Center(); }
  LayoutInfo* RecordOf(const Node* note) { return pane->FindInfoFor(note); }

  ScopedInstall<SMenu::Maker> menuMaker{SMacMenu::NewMaker()};
  ScriptedMouseScope mouseScope;
  ScriptedMouse& mouse = mouseScope.Mouse();
  ScopedInstall<ScriptedQuestions, Questions> questions;
  ScopedInstall<NodeEditingActions, EditingActions> editing;
  std::vector<std::string> shown;
  // The map view's menus, called directly where a test needs no click.
  TovraMapPaneMenus menus{*pane};

 private:
  void Step(const std::vector<std::string>& path, std::size_t depth) {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup == nullptr) {
      ADD_FAILURE() << "no pop-up at depth " << depth;
      return;
    }
    if (depth == 0) shown = Describe(*popup);
    if (path.empty()) {
      popup->close();
      return;
    }
    QAction* chosen = nullptr;
    for (QAction* action : popup->actions()) {
      if (!action->isSeparator() && Mnemonics::Plain(action->text()).toStdString() == path[depth]) {
        chosen = action;
      }
    }
    if (chosen == nullptr) {
      ADD_FAILURE() << "no item \"" << path[depth] << "\"";
      return CloseEveryPopUp();
    }
    popup->setActiveAction(chosen);
    const bool last = depth + 1 == path.size();
    QKeyEvent press(QEvent::KeyPress, last ? Qt::Key_Return : Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &press);
    if (!last) QTimer::singleShot(0, [this, path, depth] { Step(path, depth + 1); });
  }
  static void CloseEveryPopUp() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
};

}  // namespace map_menus_test
