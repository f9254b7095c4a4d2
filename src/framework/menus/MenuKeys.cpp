#include "framework/menus/MenuKeys.h"

#include <QAction>
#include <QVariant>

#include "foundation/seams/SMenu.h"
#include "platform/MenuShortcut.h"

namespace {

// What an item keeps of its key beside the shortcut Qt shows.
constexpr const char* kKey = "lorrimondKey";
constexpr const char* kGlyph = "lorrimondGlyph";
constexpr const char* kModifiers = "lorrimondModifiers";

std::vector<MenuKeys::Key>& Keys() {
  static std::vector<MenuKeys::Key> keys;
  return keys;
}

int Property(const QAction& item, const char* name) {
  return item.property(name).toInt();
}

}  // namespace

void MenuKeys::Register(std::vector<Key> keys) {
  Keys() = std::move(keys);
}

const std::vector<MenuKeys::Key>& MenuKeys::Registered() {
  return Keys();
}

const MenuKeys::Key* MenuKeys::For(CommandT command) {
  if (command == cmd_Nothing) return nullptr;
  for (const Key& key : Keys()) {
    if (key.command == command) return &key;
  }
  return nullptr;
}

void MenuKeys::Apply(QAction& item, CommandT command) {
  const Key* key = For(command);
  if (key == nullptr) return;
  item.setProperty(kKey, int(key->key));
  item.setProperty(kGlyph, int(key->glyph));
  item.setProperty(kModifiers, int(key->modifiers));
  UpdateShortcut(item);
}

void MenuKeys::SetCharacter(QAction& item, char16_t key) {
  item.setProperty(kKey, int(key));
  UpdateShortcut(item);
}

void MenuKeys::SetGlyph(QAction& item, std::int16_t glyph) {
  item.setProperty(kGlyph, int(glyph));
  UpdateShortcut(item);
}

void MenuKeys::SetModifiers(QAction& item, std::uint8_t modifiers) {
  item.setProperty(kModifiers, int(modifiers));
  UpdateShortcut(item);
}

char16_t MenuKeys::Character(const QAction& item) {
  return char16_t(Property(item, kKey));
}

// A typing key (Tab, Return, a character; Shift at most) is the focused
// pane's first: the item only shows it, and the panes that act on it send the
// item's command themselves, so a text field keeps it.
void MenuKeys::UpdateShortcut(QAction& item) {
  const auto modifiers = std::uint8_t(Property(item, kModifiers));
  const QKeySequence keys = MenuShortcut::For(Character(item), std::int16_t(Property(item, kGlyph)), modifiers);
  item.setShortcut(keys);
  const bool functionKey = !keys.isEmpty() && keys[0].key() >= Qt::Key_F1 && keys[0].key() <= Qt::Key_F35;
  const bool typing = (modifiers & SMenu::kNoCommandModifier) &&
                      !(modifiers & (SMenu::kOptionModifier | SMenu::kControlModifier)) && !functionKey;
  item.setShortcutContext(typing ? Qt::WidgetShortcut : Qt::ApplicationShortcut);
}
