/*
 * Keeps one ordered list of installed menus and mirrors it into the attached Qt menu bars.
 * Install, Remove and Attach change the lists and leave it to Refresh to rebuild the bars, so
 * entries_ alone decides the order. Menus and bars are held by QPointer without being owned; those
 * deleted elsewhere turn null and are skipped or dropped.
 */
#include "platform/SMacMenuBar.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace {
SMacMenuBar*& TheMenuBar() {
  static SMacMenuBar* bar = nullptr;
  return bar;
}
}  // namespace

SMacMenuBar::SMacMenuBar() {
  TheMenuBar() = this;
}

SMacMenuBar::~SMacMenuBar() {
  // When a newer menu bar has taken over, destroying the older one leaves the newer current.
  if (TheMenuBar() == this) TheMenuBar() = nullptr;
}

SMacMenuBar* SMacMenuBar::Current() {
  return TheMenuBar();
}

void SMacMenuBar::Install(QMenu* menu, short menuId, short beforeId) {
  if (menu == nullptr) return;
  std::erase_if(entries_, [](const Entry& entry) { return entry.menu.isNull(); });
  const auto installed = [menu](const Entry& entry) { return entry.menu == menu; };
  if (std::any_of(entries_.begin(), entries_.end(), installed)) return;
  const bool shown = beforeId != -1;
  auto before = std::find_if(entries_.begin(), entries_.end(), [beforeId](const Entry& entry) {
    return entry.shown && entry.id == beforeId;
  });
  // An unknown number has already left the search at the end. With 1, 2 and 3 shown, installing 9
  // before 2 gives 1, 9, 2, 3.
  if (!shown || beforeId == 0) before = entries_.end();
  entries_.insert(before, Entry{menuId, menu, shown});
  Refresh();
}

void SMacMenuBar::Remove(QMenu* menu) {
  std::erase_if(entries_,
                [menu](const Entry& entry) { return entry.menu.isNull() || entry.menu == menu; });
  Refresh();
}

QMenu* SMacMenuBar::Fetch(short menuId) const {
  for (const Entry& entry : entries_) {
    // Submenus are found too, as shown is not looked at; the earliest entry wins if numbers
    // repeat.
    if (entry.id == menuId && !entry.menu.isNull()) return entry.menu;
  }
  return nullptr;
}

std::vector<short> SMacMenuBar::Shown() const {
  std::vector<short> ids;
  for (const Entry& entry : entries_) {
    if (entry.shown && !entry.menu.isNull()) ids.push_back(entry.id);
  }
  return ids;
}

void SMacMenuBar::Attach(QMenuBar* bar) {
  if (bar == nullptr) return;
  bars_.emplace_back(bar);
  Refresh();
}

void SMacMenuBar::Refresh() {
  std::erase_if(bars_, [](const QPointer<QMenuBar>& bar) { return bar.isNull(); });
  for (const QPointer<QMenuBar>& bar : bars_) {
    // Each bar is emptied first, since adding to what it holds could not put a menu in the middle.
    bar->clear();
    for (const Entry& entry : entries_) {
      if (entry.shown && !entry.menu.isNull()) bar->addMenu(entry.menu);
    }
  }
}
