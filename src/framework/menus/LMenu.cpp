/*
 * Turns a registered menu description into QActions and carries commands between them and the
 * current target. The actions hold the command number in their data and the submenu number in
 * dynamic properties, while an item's own number is just its position and shifts with insertions
 * and removals. Before the menu opens, AboutToShow brings the items' status up to date; a
 * triggered action goes through ItemChosen, which asks for the status once more before it sends
 * the command. Both do nothing until LMenuBar has set menuBar_.
 */
#include "framework/menus/LMenu.h"

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "foundation/core/Failure.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuKeys.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/Mnemonics.h"

namespace {

constexpr char kSubmenuProperty[] = "lorrimondSubmenu";
constexpr char kSubmenuOwnedProperty[] = "lorrimondSubmenuInstalledByOwner";

// Qt reads "&" as a mnemonic mark and a tab as the start of a shortcut text.
QString Literal(const std::string& text) {
  // Doubling the mark makes Qt draw one: "Cut & Paste" is stored as "Cut && Paste" and shown with
  // a single "&".
  QString literal = QString::fromStdString(text);
  literal.replace(QLatin1Char('&'), QLatin1String("&&"));
  literal.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return literal;
}

// The text shown with the item's underlined letter, when it has one.
void ShowText(QAction& action, const std::string& text) {
  Mnemonics::SetText(action, Mnemonics::Plain(Literal(text)));
}

bool HasItems(const QMenu& menu) {
  const QList<QAction*> actions = menu.actions();
  return std::any_of(actions.begin(), actions.end(), [](const QAction* action) { return !action->isSeparator(); });
}

}  // namespace

// A count rather than a flag, so the end of an inner pop-up does not cancel the hold of an outer
// one.
int LMenu::sPopupsOpen = 0;

LMenu::LMenu(ResIDT menuId) : LMenu(menuId, std::string()) {
  const MenuResource* resource = MenuResource::Find(menuId);
  ThrowIfNil(resource, "menu resource missing");
  menu_->setTitle(Literal(resource->title));
  for (const MenuResource::Item& item : resource->items) {
    if (item.text == "-") {
      InsertSeparator(CountItems());
      continue;
    }
    // Before this call CountItems() is the last item, so the new one goes to the end; after it,
    // the same call gives the new item's own number for SetSubmenuID.
    InsertCommandNoMetachars(item.text, item.command, CountItems());
    if (item.submenu != 0) SetSubmenuID(CountItems(), item.submenu, item.submenuInstalledByOwner);
  }
  const QList<QAction*> actions = menu_->actions();
  Mnemonics::Give(std::vector<QAction*>(actions.begin(), actions.end()));
}

LMenu::LMenu(ResIDT menuId, const std::string& title)
    : menuId_(menuId), menu_(std::make_unique<QMenu>(Literal(title))) {
  // The connection has no receiver object to end it, so it lasts as long as the QMenu, which this
  // object owns.
  QObject::connect(menu_.get(), &QMenu::aboutToShow, [this] { AboutToShow(); });
}

LMenu::~LMenu() {
  // This must run while menu_ still exists, since RemoveMenu drops the bar's pointer to this menu,
  // relinks the submenus and refills the bars.
  if (menuBar_ != nullptr) menuBar_->RemoveMenu(this);
}

int LMenu::CountItems() const {
  return int(menu_->actions().size());
}

QAction* LMenu::GetItemAction(int index) const {
  const QList<QAction*> actions = menu_->actions();
  return index >= 1 && index <= actions.size() ? actions[index - 1] : nullptr;
}

CommandT LMenu::CommandFromIndex(int index) const {
  const QAction* action = GetItemAction(index);
  if (action == nullptr) return cmd_Nothing;
  CommandT command = action->data().toInt();
  if (command == cmd_UseMenuItem) command = cmd_Nothing;
  // Only an item without a command in a menu with a positive number gets a synthetic command: item
  // 3 of menu 130 yields the one for (130, 3). It follows the position, so removing item 2 turns
  // that item's command into the one for (130, 2).
  if (command != cmd_Nothing || menuId_ <= 0) return command;
  return LCommander::SyntheticCommandForMenuItem(menuId_, index);
}

int LMenu::IndexFromCommand(CommandT command) const {
  const int count = CountItems();
  for (int index = 1; index <= count; ++index) {
    if (CommandFromIndex(index) == command) return index;
  }
  return 0;
}

ResIDT LMenu::GetSubmenuID(int index) const {
  const QAction* action = GetItemAction(index);
  return action != nullptr ? ResIDT(action->property(kSubmenuProperty).toInt()) : ResIDT(0);
}

void LMenu::InsertCommandNoMetachars(const std::string& text, CommandT command, int afterIndex) {
  QAction* action = InsertAction(afterIndex);
  action->setText(Literal(text));
  action->setData(command);
  action->setShortcutContext(Qt::ApplicationShortcut);
  MenuKeys::Apply(*action, command);
  QObject::connect(action, &QAction::triggered, [this, action] { ItemChosen(action); });
}

void LMenu::InsertSeparator(int afterIndex) {
  QAction* action = InsertAction(afterIndex);
  action->setSeparator(true);
  action->setEnabled(false);
}

void LMenu::RemoveItem(int index) {
  QAction* action = GetItemAction(index);
  if (action == nullptr) return;
  // removeAction only takes the action out of the menu; without the delete it would live on as a
  // child of the QMenu.
  menu_->removeAction(action);
  delete action;
}

void LMenu::RemoveCommand(CommandT command) {
  // When no item has the command the index is 0, for which RemoveItem does nothing.
  RemoveItem(IndexFromCommand(command));
}

std::string LMenu::GetItemText(int index) const {
  const QAction* action = GetItemAction(index);
  return action != nullptr ? Mnemonics::Plain(action->text()).toStdString() : std::string();
}

void LMenu::SetItemText(int index, const std::string& text) {
  if (QAction* action = GetItemAction(index)) ShowText(*action, text);
}

void LMenu::UpdateCommandStatus(LCommander* target) {
  // Asking for a status may change menus (a menu rebuilt while the menus are
  // updated): count again each time and keep only actions that still exist.
  for (int index = 1; index <= CountItems(); ++index) {
    const QPointer<QAction> action = GetItemAction(index);
    if (action->isSeparator()) continue;
    const QMenu* submenu = action->menu();
    if (submenu != nullptr && action->data().toInt() == cmd_Nothing) {
      // Without a command of its own the item is there to enter its submenu,
      // by the mouse or the keys; the submenu's items have their own status.
      action->setEnabled(target != nullptr && HasItems(*submenu));
      continue;
    }
    bool enabled = false;
    bool usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    if (target != nullptr) {
      target->ProcessCommandStatus(CommandFromIndex(index), enabled, usesMark, mark, name);
    }
    // The status call may have deleted this action; the QPointer is null then, and the loop goes
    // on with the next index.
    if (action == nullptr) continue;
    action->setEnabled(enabled);
    if (usesMark) {
      action->setCheckable(true);
      action->setChecked(mark != 0);
    }
    if (!name.empty()) ShowText(*action, name);
  }
}

QAction* LMenu::InsertAction(int afterIndex) {
  auto* action = new QAction(menu_.get());
  // Qt inserts before an action, so this looks up the item after `afterIndex`: 2 finds item 3, 0
  // or less finds item 1, and past the end it finds null, which makes insertAction append.
  QAction* before = GetItemAction(std::max(afterIndex, 0) + 1);
  menu_->insertAction(before, action);
  return action;
}

int LMenu::IndexOf(const QAction* action) const {
  const int position = int(menu_->actions().indexOf(action));
  // indexOf gives -1 for an action that is not in the menu, which becomes 0, the number for no
  // item.
  return position + 1;
}

bool LMenu::MakesSubmenu(int index) const {
  const QAction* action = GetItemAction(index);
  // A submenu number other than 0 implies that the action exists, so the order of the two tests
  // keeps a null action from being read.
  return GetSubmenuID(index) != 0 && !action->property(kSubmenuOwnedProperty).toBool();
}

void LMenu::SetSubmenuID(int index, ResIDT submenuId, bool installedByOwner) {
  QAction* action = GetItemAction(index);
  if (action == nullptr) return;
  action->setProperty(kSubmenuProperty, submenuId);
  action->setProperty(kSubmenuOwnedProperty, installedByOwner);
}

void LMenu::AboutToShow() {
  if (menuBar_ == nullptr) return;
  Guarded([this] { UpdateCommandStatus(LCommander::GetTarget()); });
}

void LMenu::ItemChosen(QAction* action) {
  if (menuBar_ == nullptr || sPopupsOpen > 0) return;
  Guarded([this, action] {
    LCommander* target = LCommander::GetTarget();
    // Looked up at the time of the choice, because items may have been inserted or removed since
    // the action was connected.
    const int index = IndexOf(action);
    if (target == nullptr || index == 0) return;
    // A key equivalent may fire an item whose status is out of date: ask again.
    const CommandT command = CommandFromIndex(index);
    bool enabled = false;
    bool usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    target->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    if (!enabled) return;
    target->ProcessCommand(command, nullptr);
    // The command may have changed what other items should show, so their status is marked for
    // renewal after it has run.
    LCommander::SetUpdateCommandStatus(true);
  });
}
