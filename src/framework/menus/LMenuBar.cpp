#include "framework/menus/LMenuBar.h"

#include <algorithm>
#include <map>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "foundation/core/Failure.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/Mnemonics.h"
#include "framework/windows/LWindow.h"

namespace {

std::map<ResIDT, std::vector<ResIDT>>& Resources() {
  static std::map<ResIDT, std::vector<ResIDT>> resources;
  return resources;
}

constexpr char kF10Name[] = "lorrimondF10";

// Every window keeps a bar of its own on this desktop: the bar of a window
// behind keeps the menus it showed in front, whatever the window in front
// installs and removes meanwhile. A bar of no window always follows.
bool Follows(const QMenuBar& bar) {
  const LWindow* window = LWindow::FetchWindowObject(&bar);
  return window == nullptr || window->IsActive();
}

// F10 opens the bar's first menu, as on the Linux desktops.
void OpenFirstMenuOnF10(QMenuBar& bar) {
  if (bar.findChild<QShortcut*>(kF10Name, Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &bar);
  f10->setObjectName(kF10Name);
  QObject::connect(f10, &QShortcut::activated, &bar, [&bar] {
    const QList<QAction*> titles = bar.actions();
    if (!titles.isEmpty()) bar.setActiveAction(titles.first());
  });
}

}  // namespace

LMenuBar* LMenuBar::sCurrent = nullptr;

LMenuBar::LMenuBar() {
  sCurrent = this;
}

LMenuBar::LMenuBar(ResIDT menuBarId) : LMenuBar() {
  const auto resource = Resources().find(menuBarId);
  ThrowIfNot(resource != Resources().end(), "menu bar resource missing");
  for (ResIDT menuId : resource->second) MakeMenu(menuId, 0);
}

LMenuBar::~LMenuBar() {
  if (sCurrent == this) sCurrent = nullptr;
  for (const Installed& installed : menus_) installed.menu->menuBar_ = nullptr;
  menus_.clear();
}

void LMenuBar::RegisterResource(ResIDT menuBarId, std::vector<ResIDT> menuIds) {
  Resources()[menuBarId] = std::move(menuIds);
}

void LMenuBar::InstallMenu(LMenu* menu, ResIDT beforeId) {
  if (menu == nullptr || IsInstalled(menu)) return;
  const bool hierarchical = beforeId == kHierarchical;
  auto position = menus_.end();
  if (!hierarchical && beforeId != 0) {
    position = std::find_if(menus_.begin(), menus_.end(), [beforeId](const Installed& installed) {
      return !installed.hierarchical && installed.menu->GetMenuID() == beforeId;
    });
  }
  menus_.insert(position, Installed{menu, hierarchical});
  menu->menuBar_ = this;
  LinkSubmenus();
  FillBars();
}

void LMenuBar::RemoveMenu(LMenu* menu) {
  auto position = std::find_if(menus_.begin(), menus_.end(), [menu](const Installed& installed) {
    return installed.menu == menu;
  });
  if (position == menus_.end()) return;
  menus_.erase(position);
  menu->menuBar_ = nullptr;
  LinkSubmenus();
  FillBars();
}

std::vector<LMenu*> LMenuBar::InstalledMenus() const {
  std::vector<LMenu*> menus;
  for (const Installed& installed : menus_) {
    if (!installed.hierarchical) menus.push_back(installed.menu);
  }
  for (const Installed& installed : menus_) {
    if (installed.hierarchical) menus.push_back(installed.menu);
  }
  return menus;
}

LMenu* LMenuBar::FetchMenu(ResIDT menuId) const {
  for (const Installed& installed : menus_) {
    if (installed.menu->GetMenuID() == menuId) return installed.menu;
  }
  return nullptr;
}

CommandT LMenuBar::FindCommand(ResIDT menuId, int item) const {
  const LMenu* menu = FetchMenu(menuId);
  return menu != nullptr ? menu->CommandFromIndex(item) : cmd_Nothing;
}

LMenu* LMenuBar::FindMenuItem(CommandT command, int& item) const {
  for (const Installed& installed : menus_) {
    item = installed.menu->IndexFromCommand(command);
    if (item != 0) return installed.menu;
  }
  item = 0;
  return nullptr;
}

void LMenuBar::UpdateMenus(LCommander* target) {
  // A status may install or remove menus: work from a copy.
  std::vector<LMenu*> menus;
  for (const Installed& installed : menus_) menus.push_back(installed.menu);
  for (LMenu* menu : menus) {
    if (IsInstalled(menu)) menu->UpdateCommandStatus(target);
  }
}

void LMenuBar::AttachTo(QMenuBar* bar) {
  if (bar == nullptr) return;
  bars_.erase(std::remove(bars_.begin(), bars_.end(), nullptr), bars_.end());
  // Attached again as its window comes to the front: shown anew.
  if (std::find(bars_.begin(), bars_.end(), bar) == bars_.end()) bars_.emplace_back(bar);
  OpenFirstMenuOnF10(*bar);
  FillBar(*bar);
}

void LMenuBar::MakeMenu(ResIDT menuId, ResIDT beforeId) {
  if (FetchMenu(menuId) != nullptr) return;
  owned_.push_back(std::make_unique<LMenu>(menuId));
  LMenu* menu = owned_.back().get();
  InstallMenu(menu, beforeId);
  for (int index = 1; index <= menu->CountItems(); ++index) {
    if (menu->MakesSubmenu(index)) MakeMenu(menu->GetSubmenuID(index), kHierarchical);
  }
}

bool LMenuBar::IsInstalled(const LMenu* menu) const {
  return std::any_of(menus_.begin(), menus_.end(),
                     [menu](const Installed& installed) { return installed.menu == menu; });
}

void LMenuBar::LinkSubmenus() {
  for (const Installed& installed : menus_) {
    LMenu* menu = installed.menu;
    for (int index = 1; index <= menu->CountItems(); ++index) {
      const ResIDT submenuId = menu->GetSubmenuID(index);
      if (submenuId == 0) continue;
      const LMenu* submenu = FetchMenu(submenuId);
      menu->GetItemAction(index)->setMenu(submenu != nullptr ? submenu->GetQMenu() : nullptr);
    }
  }
}

void LMenuBar::FillBars() {
  for (const QPointer<QMenuBar>& bar : bars_) {
    if (bar != nullptr && Follows(*bar)) FillBar(*bar);
  }
}

void LMenuBar::FillBar(QMenuBar& bar) const {
  std::vector<QMenu*> shown;
  std::vector<QString> titles;
  for (const Installed& installed : menus_) {
    if (installed.hierarchical) continue;
    shown.push_back(installed.menu->GetQMenu());
    titles.push_back(Mnemonics::Plain(shown.back()->title()));
  }
  // Each title's letter is its own among the bar's titles.
  const std::vector<QChar> letters = Mnemonics::Choose(titles);
  QList<QAction*> wanted;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i]->setTitle(Mnemonics::Marked(titles[i], letters[i]));
    wanted.push_back(shown[i]->menuAction());
  }
  // A bar that shows these menus already is left alone: one of them may be
  // opening under the click that brought its window to the front.
  // (Compared item by item: Qt's own comparison hands memcmp the null data of
  // an empty list.)
  const QList<QAction*> current = bar.actions();
  if (std::equal(current.begin(), current.end(), wanted.begin(), wanted.end())) return;
  bar.clear();
  for (QMenu* menu : shown) bar.addMenu(menu);
}
