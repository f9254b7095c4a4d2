/*
 * Pops up a Qt menu at a point and translates the chosen QAction back into a menu number and a
 * 1-based item number. HandlePopupMenuSelect borrows the menu's font for the pop-up, runs it, and
 * has Locate search the menu and its submenus for the action. Press tracking is left to SMouse,
 * and one instance is shared through a weak pointer.
 */
#include "prefs/desktop/ContextualMenuMac.h"

#include <QAction>
#include <QMenu>

#include "foundation/core/Failure.h"
#include "foundation/seams/SMouse.h"
#include "foundation/seams/SMouseImpl.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/SMacMenu.h"
#include "framework/panes/SMouseDownEvent.h"
#include "platform/Port.h"
#include "prefs/desktop/TextTraits.h"

namespace {

// The menu's font replaced by the text traits' for one pop-up.
class StMenuFont {
 public:
  // The menu's own font is saved before anything changes and put back by the destructor. An empty
  // family or a size of 0 in the traits keeps that part of the menu's font; the size is in pixels.
  StMenuFont(QMenu* menu, const TextTraits* traits) : menu_(menu), saved_(menu->font()) {
    if (traits == nullptr) return;
    QFont font = saved_;
    if (!traits->style.font.empty()) font.setFamily(QString::fromStdString(traits->style.font));
    if (traits->style.size > 0) font.setPixelSize(int(traits->style.size));
    menu_->setFont(font);
  }
  ~StMenuFont() { menu_->setFont(saved_); }
  StMenuFont(const StMenuFont&) = delete;
  StMenuFont& operator=(const StMenuFont&) = delete;

 private:
  QMenu* menu_;
  QFont saved_;
};

// Finds the chosen action in the menu (numbered menuID) or in the submenus its
// items open; `menu` tells the numbers of those submenus when it is known.
bool Locate(const QMenu* qmenu, ResIDT menuID, const LMenu* menu, const QAction* chosen,
            short& chosenMenu, short& chosenItem) {
  // The list includes separators, so they count in the item numbers: a choice at index 2 is item
  // 3.
  const QList<QAction*> actions = qmenu->actions();
  for (int index = 0; index < actions.size(); ++index) {
    if (actions[index] == chosen) {
      chosenMenu = menuID;
      chosenItem = short(index + 1);
      return true;
    }
  }
  // Submenus are searched only after this level has no match. The recursive call passes no LMenu,
  // so a choice two or more levels down is reported with menu number 0, though its item number is
  // still right.
  for (int index = 0; index < actions.size(); ++index) {
    const QMenu* submenu = actions[index]->menu();
    if (submenu == nullptr) continue;
    const ResIDT submenuID = menu != nullptr ? menu->GetSubmenuID(index + 1) : ResIDT(0);
    if (Locate(submenu, submenuID, nullptr, chosen, chosenMenu, chosenItem)) return true;
  }
  return false;
}

}  // namespace

std::shared_ptr<ContextualMenuMac> ContextualMenuMac::Shared() {
  // A weak pointer keeps the instance from outliving its last holder; the next call after that
  // makes a new one.
  static std::weak_ptr<ContextualMenuMac> shared;
  std::shared_ptr<ContextualMenuMac> held = shared.lock();
  if (held == nullptr) {
    held = std::make_shared<ContextualMenuMac>();
    shared = held;
  }
  return held;
}

bool ContextualMenuMac::CheckMouseMoved(const SMouseDownEvent& event, int limit) {
  if (event.record.Has(EventRecord::kControlKey)) return false;
  // A limit of 0 or less selects the default: with a double-click time of 30 ticks the press is
  // followed for 60.
  const std::uint32_t ticks = limit > 0 ? std::uint32_t(limit) : 2 * SMouse::DoubleClickTime();
  SPoint where;
  return SMouse::Impl().FollowPress(event.whereLocal, event.record.desktopWhen, ticks, where) ==
         SMouseImpl::PressEnd::kDragged;
}

bool ContextualMenuMac::IsStaticCommand(CommandT command) {
  ResIDT menuID = 0;
  int item = 0;
  // The menu number and item are only needed to make the call; the answer is all that is used.
  return !LCommander::IsSyntheticCommand(command, menuID, item);
}

int ContextualMenuMac::HandlePopupMenuSelect(SMenu* menu, SPoint point, short item,
                                             ResIDT textTraitsID, short& chosenMenu,
                                             short& chosenItem) {
  chosenMenu = 0;
  chosenItem = 0;
  // The cast gives null both for a null menu and for one of another class, so the check below
  // covers the two cases.
  const auto* platformMenu = dynamic_cast<const SMacMenu*>(menu);
  ThrowIfNil(platformMenu, "contextual menu without a platform menu");
  QMenu* qmenu = platformMenu->GetHandle();
  const LMenu* lmenu = platformMenu->FrameworkMenu();

  const SPoint origin = Port::Current().GlobalOrigin();
  // Qt wants screen coordinates: a port origin with h 100 and a point with h 10 give 110.
  const QPoint global(origin.h + point.h, origin.v + point.v);
  const QList<QAction*> actions = qmenu->actions();
  // Qt places this action at the point. An item outside the menu gives null, and then the menu's
  // top left corner goes there.
  QAction* under = item >= 1 && item <= actions.size() ? actions[item - 1] : nullptr;
  QAction* chosen = nullptr;
  {
    const StMenuFont font(qmenu, TextTraits::Find(textTraitsID));
    const LMenu::StPopup open;
    try {
      chosen = qmenu->exec(global, under);
    } catch (const Failure&) {
      // A Failure during the pop-up counts as no choice, the same as dismissing the menu: both
      // outputs stay 0.
      chosen = nullptr;
    }
  }
  if (chosen != nullptr) {
    Locate(qmenu, lmenu != nullptr ? lmenu->GetMenuID() : ResIDT(0), lmenu, chosen, chosenMenu,
           chosenItem);
  }
  return chosenItem;
}
