// A map with a note selected: every item of the menu bar's Map menu and its
// submenus, the faces of the Text menu the map applies to names, and the Edit
// and View items the map window carries out itself, is enabled and does what
// it says: an edit that Undo takes back, the name edited in place, a view
// setting turned, the selection or the clipboard changed. Only items that do
// not apply to this note on a map are dimmed.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/DocumentCommands.h"
#include "document/HypertextDoc.h"
#include "framework/commanders/Commands.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"

namespace {

// The items that do not apply to one note on a map, and why.
const std::map<std::string, std::string>& NotHere() {
  static const std::map<std::string, std::string> items = {
      {"Map > Indent", "outlines only"},
      {"Map > Outdent", "outlines only"},
      {"Map > Checkboxes", "outlines only"},
      {"Map > Attribute Columns", "outlines only"},
  };
  return items;
}

std::string Plain(const QString& text) { return QString(text).remove(QLatin1Char('&')).toStdString(); }

class MapMenuItems : public Journey {
 protected:
  // What an item may change: an edit on the undo stack, the name being
  // edited, the items' check marks, the name's alignment (which the Align
  // items set without an undo, as the model's alignment does), the number of
  // notes selected, the clipboard.
  struct State {
    bool undo = false;
    bool editing = false;
    std::string marks;
    std::string alignment;
    std::size_t selected = 0;
    QStringList clipboard;
    bool operator==(const State&) const = default;
  };

  State Now(QMenu& menu) const {
    State state;
    bool usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    LCommander::GetTarget()->ProcessCommandStatus(cmd_Undo, state.undo, usesMark, mark, name);
    state.editing = map_->EditingName();
    if (note_->HasImmediate("NameAlignment")) state.alignment = note_->GetString("NameAlignment");
    state.selected = map_->GetSelectedCells().size();
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) state.clipboard = data->formats();
    emit menu.aboutToShow();
    for (const QAction* item : menu.actions()) state.marks += item->isChecked() ? "x" : "-";
    return state;
  }

  // Chooses the item with the note alone selected; what it changed is then
  // taken back, so that each item starts from the same map.
  void Try(QMenu& menu, QAction& item, const std::string& path) {
    map_->Select(note_, false, false);
    QGuiApplication::clipboard()->clear();
    emit menu.aboutToShow();
    if (!item.isEnabled()) {
      if (NotHere().count(path) == 0) ADD_FAILURE() << path << " is dimmed with a note selected";
      return;
    }
    const State before = Now(menu);
    item.trigger();
    Person::Wait(std::chrono::milliseconds(50));
    const State after = Now(menu);
    EXPECT_NE(after, before) << path << " did nothing";
    if (after.editing) map_->CancelEditor();
    if (after.undo) LCommander::GetTarget()->ProcessCommand(cmd_Undo, nullptr);
    if (after.marks != before.marks && !after.undo) item.trigger();
  }

  void TryEvery(QMenu& menu, const std::string& path) {
    emit menu.aboutToShow();
    for (QAction* item : menu.actions()) {
      if (item->isSeparator()) continue;
      const std::string itemPath = path + " > " + Plain(item->text());
      if (item->menu() != nullptr) {
        TryEvery(*item->menu(), itemPath);
      } else {
        Try(menu, *item, itemPath);
      }
    }
  }

  QMenu* MenuNamed(const std::string& title) const {
    for (QAction* action : bar_->actions()) {
      if (Plain(action->text()) == title) return action->menu();
    }
    ADD_FAILURE() << "no menu " << title;
    return nullptr;
  }

  bool Open() {
    const std::filesystem::path file =
        WriteSmallDocument("Shelf", {{"Apples", 1, 1}, {"Bread", 10, 1}, {"Cheese", 1, 10}});
    if (!person.Start({file.string()}) || person.OnlyDocument() == nullptr) return false;
    map_ = person.SwitchToMap();
    if (map_ == nullptr) return false;
    bar_ = map_->GetWidget()->window()->findChild<QMenuBar*>();
    note_ = map_->GetHypertext()->FindNodeNamed("Bread");
    return bar_ != nullptr && note_ != nullptr;
  }

  MapPane* map_ = nullptr;
  QMenuBar* bar_ = nullptr;
  Node* note_ = nullptr;
};

TEST_F(MapMenuItems, EveryItemOfTheMapMenuIsEnabledForASelectedNoteAndTakesEffect) {
  ASSERT_TRUE(Open());
  // Too small for its name across and down, so that Grow to Fit has
  // something to grow each way: a size that stays makes no edit.
  note_->SetName("Bread from the baker at the corner, sliced thin");
  note_->SetDouble("Width", 2);
  note_->SetDouble("Height", 1);
  QMenu* map = MenuNamed("Map");
  ASSERT_NE(map, nullptr);
  TryEvery(*map, "Map");
}

// Align is for the one selected note: with two notes selected its row and
// each of its items are dimmed.
TEST_F(MapMenuItems, AlignIsDimmedForTwoSelectedNotes) {
  ASSERT_TRUE(Open());
  QMenu* map = MenuNamed("Map");
  ASSERT_NE(map, nullptr);
  QAction* row = nullptr;
  for (QAction* item : map->actions()) {
    if (Plain(item->text()) == "Align") row = item;
  }
  ASSERT_TRUE(row != nullptr && row->menu() != nullptr) << "no Map > Align";
  Node* apples = map_->GetHypertext()->FindNodeNamed("Apples");
  ASSERT_NE(apples, nullptr);
  map_->Select(note_, false, false);
  map_->Select(apples, false, true);
  ASSERT_EQ(map_->GetSelectedCells().size(), 2u);
  emit map->aboutToShow();
  EXPECT_FALSE(row->isEnabled()) << "Map > Align is enabled with two notes selected";
  emit row->menu()->aboutToShow();
  for (const QAction* item : row->menu()->actions()) {
    EXPECT_FALSE(item->isEnabled()) << "Map > Align > " << Plain(item->text()) << " is enabled with two notes selected";
  }
}

TEST_F(MapMenuItems, TheTextMenusFacesApplyToTheSelectedNotesName) {
  ASSERT_TRUE(Open());
  QMenu* text = MenuNamed("Text");
  ASSERT_NE(text, nullptr);
  for (QAction* item : text->actions()) {
    const std::string name = Plain(item->text());
    if (name == "Bold" || name == "Strikethrough") Try(*text, *item, "Text > " + name);
  }
}

// Cut, Copy, Paste (of what Copy put there), Clear, Duplicate and Select All
// in the Edit menu; Copy Map Image in the View menu.
TEST_F(MapMenuItems, TheEditAndViewItemsTheMapCarriesOutTakeEffect) {
  ASSERT_TRUE(Open());
  const std::map<std::string, std::vector<std::string>> items = {
      {"Edit", {"Cut", "Copy", "Paste", "Clear", "Duplicate", "Select All"}},
      {"View", {"Copy Map Image"}}};
  for (const auto& [title, names] : items) {
    QMenu* menu = MenuNamed(title);
    ASSERT_NE(menu, nullptr);
    for (const std::string& name : names) {
      emit menu->aboutToShow();
      QAction* item = nullptr;
      for (QAction* action : menu->actions()) {
        if (Plain(action->text()) == name) item = action;
      }
      ASSERT_NE(item, nullptr) << title << " > " << name;
      if (name == "Paste") {
        // What Copy puts on the clipboard.
        map_->Select(note_, false, false);
        LCommander::GetTarget()->ProcessCommand(cmd_Copy, nullptr);
        const State before = Now(*menu);
        item->trigger();
        Person::Wait(std::chrono::milliseconds(50));
        EXPECT_TRUE(Now(*menu).undo && !before.undo) << "Paste pasted nothing";
        LCommander::GetTarget()->ProcessCommand(cmd_Undo, nullptr);
        continue;
      }
      Try(*menu, *item, title + " > " + name);
    }
  }
  EXPECT_EQ(Outline(map_->GetHypertext()->Root()), "Apples Bread Cheese");
}

}  // namespace
