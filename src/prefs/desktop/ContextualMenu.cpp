/*
 * Runs one pop-up of a menu and remembers what was chosen. Track passes the work to the shared
 * ContextualMenuMac under an arrow cursor and stores the menu and item it reports; ChosenCommand
 * then turns an item number into the menu's command.
 */
#include "prefs/desktop/ContextualMenu.h"

#include <QCursor>
#include <QGuiApplication>

#include "foundation/seams/SMouse.h"
#include "framework/panes/SMouseDownEvent.h"
#include "prefs/desktop/ContextualMenuMac.h"

namespace {

// The arrow cursor while a menu is up.
class StArrowCursor {
 public:
  StArrowCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
  ~StArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
  StArrowCursor(const StArrowCursor&) = delete;
  StArrowCursor& operator=(const StArrowCursor&) = delete;
};

}  // namespace

ContextualMenu::ContextualMenu(SMenu* menu) : menu_(menu), platform_(ContextualMenuMac::Shared()) {}

ContextualMenu::~ContextualMenu() = default;

int ContextualMenu::Track(SPoint point, ResIDT textTraitsID, bool force) {
  // Cleared before the early returns, so a call that pops nothing up does not leave the previous
  // choice behind.
  chosenMenu_ = 0;
  chosenItem_ = 0;
  if (menu_ == nullptr) return 0;
  SPoint mouse;
  if (!force && !SMouse::IsDown(mouse, 0)) return 0;
  const StArrowCursor arrow;
  short menuID = 0;
  short item = 0;
  platform_->HandlePopupMenuSelect(menu_, point, 1, textTraitsID, menuID, item);
  chosenMenu_ = menuID;
  chosenItem_ = item;
  return item;
}

CommandT ContextualMenu::ChosenCommand(int item) const {
  if (menu_ == nullptr || item == 0) return cmd_Nothing;
  return menu_->GetCommand(item);
}

bool ContextualMenu::IsStaticCommand(CommandT command) const {
  return platform_->IsStaticCommand(command);
}

bool ContextualMenu::CheckMouseMoved(const SMouseDownEvent& event, int limit) {
  return ContextualMenuMac::Shared()->CheckMouseMoved(event, limit);
}
