/*
 * Lets the program address a QMenu's actions by 1-based index or by command number. Item turns an
 * index into an action and answers null outside the range, which the methods taking an index treat
 * as nothing to do or an empty answer. Qt cannot hold all that an item needs, so its literal text,
 * key, glyph, modifiers and mark are stored as properties on the QAction; several wrappers over
 * one menu therefore see the same state. GetHandle guards access to the menu, so these calls throw
 * once the menu is gone.
 */
#include "platform/SMacMenu.h"

#include <QAction>
#include <QFontDatabase>
#include <QIcon>
#include <QMenu>
#include <QString>
#include <QVariant>
#include <algorithm>

#include "foundation/Failure.h"
#include "foundation/MenuResource.h"
#include "foundation/SIcon.h"
#include "foundation/SNoMenu.h"
#include "platform/MenuShortcut.h"
#include "platform/SIconQt.h"
#include "platform/SMacMenuBar.h"

namespace {
// What an item keeps beside its Qt state.
constexpr const char* kText = "lorrimondText";
constexpr const char* kKey = "lorrimondKey";
constexpr const char* kGlyph = "lorrimondGlyph";
constexpr const char* kModifiers = "lorrimondModifiers";
constexpr const char* kMark = "lorrimondMark";
constexpr const char* kMenuId = "lorrimondMenuId";

constexpr const char* kSeparatorText = "-";
// An item text may not begin with a hyphen: it would read as a separator.
constexpr const char* kEnDash = "\xE2\x80\x93";

// Qt reads "&" as a mnemonic mark and a tab as the start of the shortcut text.
QString DisplayText(const std::string& text) {
  // Doubling makes "R&D" into "R&&D", which Qt shows as "R&D" with no letter underlined.
  QString display = QString::fromStdString(text);
  display.replace(QLatin1Char('&'), QLatin1String("&&"));
  display.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return display;
}

int Property(const QAction* item, const char* name) {
  return item->property(name).toInt();
}
}  // namespace

std::unique_ptr<SMenu> SMacMenu::Create(QMenu* menu) {
  if (menu == nullptr) return std::make_unique<SNoMenu>();
  return std::make_unique<SMacMenu>(menu, false);
}

std::unique_ptr<SMenu> SMacMenu::FromResource(short menuId) {
  const MenuResource* resource = MenuResource::Find(menuId);
  if (resource == nullptr) return nullptr;
  auto* menu = new QMenu(QString::fromStdString(resource->title));
  menu->setProperty(kMenuId, int(menuId));
  // The wrapper takes the menu over before the items go in, so an exception on the way still
  // deletes it.
  auto wrapper = std::make_unique<SMacMenu>(menu, true);
  for (const MenuItemResource& item : resource->items) {
    // Insert makes an ordinary item of whatever text it gets, so separators have to be sorted out
    // here.
    if (item.text == kSeparatorText) {
      wrapper->AddSeparator();
      continue;
    }
    // Inserting after the last item appends, and since indices start at 1, the count read
    // afterwards is the new item's index.
    wrapper->Insert(item.text, item.command, wrapper->GetCount());
    wrapper->SetModifiers(wrapper->GetCount(), item.modifiers);
    wrapper->SetCommandKey(wrapper->GetCount(), item.key);
  }
  return wrapper;
}

std::unique_ptr<SMenu> SMacMenu::FromMenuBar(short menuId) {
  const SMacMenuBar* bar = SMacMenuBar::Current();
  QMenu* menu = bar ? bar->Fetch(menuId) : nullptr;
  // Create would answer an SNoMenu for null, so a missing menu is reported here first.
  if (menu == nullptr) return nullptr;
  return Create(menu);
}

// The menu must not be null. A property that was never set converts to 0.
short SMacMenu::MenuId(const QMenu* menu) {
  return short(menu->property(kMenuId).toInt());
}

SMacMenu::SMacMenu(QMenu* menu, bool owns) : menu_(menu), owns_(owns) {}

SMacMenu::~SMacMenu() {
  // If Qt has already deleted the menu, the pointer is null and the delete does nothing.
  if (owns_) delete menu_.data();
}

QMenu* SMacMenu::GetHandle() const {
  return ThrowIfNil(menu_.data(), "menu wrapper without a platform menu");
}

QAction* SMacMenu::Item(int index) const {
  const QList<QAction*> items = GetHandle()->actions();
  if (index < 1 || index > items.size()) return nullptr;
  return items[index - 1];
}

// The item becomes a child of the menu but is not yet in its list; the caller has to add it.
// Remove relies on that parent to know which items to delete. The text goes into a property
// because the displayed form has its ampersands and tabs changed.
QAction* SMacMenu::NewItem(const std::string& text) const {
  auto* item = new QAction(GetHandle());
  const std::string cut = MenuText(text);
  item->setText(DisplayText(cut));
  item->setProperty(kText, QByteArray::fromStdString(cut));
  return item;
}

int SMacMenu::GetCount() const {
  return int(GetHandle()->actions().size());
}

std::string SMacMenu::GetString(int index) const {
  const QAction* item = Item(index);
  if (item == nullptr) return {};
  if (item->isSeparator()) return kSeparatorText;
  const QVariant text = item->property(kText);
  if (text.isValid()) return text.toByteArray().toStdString();
  // Items not made by NewItem, such as a submenu's own, have only Qt's text, so the doubled
  // ampersands are turned back.
  return item->text().replace(QLatin1String("&&"), QLatin1String("&")).toStdString();
}

void SMacMenu::Clear() {
  // Goes from last to first, because removing an item shifts the later ones down.
  for (int index = GetCount(); index >= 1; --index) Remove(index);
}

void SMacMenu::Remove(int index) {
  QAction* item = Item(index);
  if (item == nullptr) return;
  GetHandle()->removeAction(item);
  // A submenu's own item belongs to the submenu.
  if (item->parent() == GetHandle()) delete item;
}

void SMacMenu::AddFonts() {
  for (const QString& family : QFontDatabase::families()) {
    if (!QFontDatabase::isPrivateFamily(family))
      GetHandle()->addAction(NewItem(family.toStdString()));
  }
}

int SMacMenu::FindCommand(CommandT command) const {
  const QList<QAction*> items = GetHandle()->actions();
  for (int i = 0; i < items.size(); ++i) {
    // Items without data are passed over; toInt would give 0 for them and match command 0. The
    // first match wins.
    const QVariant data = items[i]->data();
    if (data.isValid() && data.toInt() == command) return i + 1;
  }
  return 0;
}

void SMacMenu::EnableCommand(CommandT command, bool on) {
  if (const int index = FindCommand(command); index != 0) Enable(index, on);
}

void SMacMenu::SetCommandKey(int index, char16_t key) {
  // The comma keeps both calls under the one condition, so a missing item is never touched.
  if (QAction* item = Item(index)) item->setProperty(kKey, int(key)), UpdateShortcut(item);
}

void SMacMenu::SetCommandGlyph(int index, std::int16_t glyph) {
  if (QAction* item = Item(index)) item->setProperty(kGlyph, int(glyph)), UpdateShortcut(item);
}

char16_t SMacMenu::GetCommandKey(int index) const {
  const QAction* item = Item(index);
  return item ? char16_t(Property(item, kKey)) : 0;
}

void SMacMenu::SetModifiers(int index, std::uint8_t modifiers) {
  if (QAction* item = Item(index)) {
    item->setProperty(kModifiers, int(modifiers));
    UpdateShortcut(item);
  }
}

// Works the shortcut out anew from all three stored values, so key, glyph and modifiers can be set
// in any order. One that was never set counts as 0.
void SMacMenu::UpdateShortcut(QAction* item) const {
  item->setShortcut(MenuShortcut::For(char16_t(Property(item, kKey)),
                                      std::int16_t(Property(item, kGlyph)),
                                      std::uint8_t(Property(item, kModifiers))));
}

// Replaces the whole style rather than adding to it: Bold after Italic leaves the item bold only.
// Starting from the item's own font keeps its family and size, and condensed wins when both width
// bits are set.
void SMacMenu::SetStyle(int index, std::uint8_t face) {
  QAction* item = Item(index);
  if (item == nullptr) return;
  QFont font = item->font();
  font.setBold(face & kBold);
  font.setItalic(face & kItalic);
  font.setUnderline(face & kUnderline);
  font.setStretch(face & kCondense ? QFont::Condensed
                  : face & kExtend ? QFont::Expanded
                                   : QFont::Unstretched);
  item->setFont(font);
}

void SMacMenu::SetMark(int index, char16_t mark) {
  QAction* item = Item(index);
  if (item == nullptr) return;
  // The character itself is kept for GetMark, as Qt's check state cannot tell one mark from
  // another.
  item->setProperty(kMark, int(mark));
  // Qt shows one kind of mark: every mark shows as a check.
  item->setCheckable(mark != 0);
  item->setChecked(mark != 0);
}

char16_t SMacMenu::GetMark(int index) const {
  const QAction* item = Item(index);
  return item ? char16_t(Property(item, kMark)) : 0;
}

void SMacMenu::SetText(int index, const std::string& text) {
  // An index past the end means the last item: with 5 items, index 9 changes the fifth. In an
  // empty menu this looks up 0 and finds nothing.
  QAction* item = Item(std::min(index, GetCount()));
  if (item == nullptr || item->isSeparator()) return;
  const std::string cut = MenuText(text);
  item->setText(DisplayText(cut));
  item->setProperty(kText, QByteArray::fromStdString(cut));
}

void SMacMenu::Enable(int index) {
  if (QAction* item = Item(index)) item->setEnabled(true);
}

void SMacMenu::Disable(int index) {
  if (QAction* item = Item(index)) item->setEnabled(false);
}

bool SMacMenu::IsEnabled(int index) const {
  const QAction* item = Item(index);
  return item != nullptr && item->isEnabled();
}

CommandT SMacMenu::GetCommand(int index) const {
  // An item without a command answers 0, the same as a missing item.
  const QAction* item = Item(index);
  return item ? CommandT(item->data().toInt()) : 0;
}

void SMacMenu::Italic(int index) {
  SetStyle(index, kItalic);
}

void SMacMenu::Bold(int index) {
  SetStyle(index, kBold);
}

void SMacMenu::Plain(int index) {
  SetStyle(index, 0);
}

void SMacMenu::SetIcon(int index, const SIcon* icon) {
  // A null icon, or one with another kind of implementation behind it, ends as an empty QIcon and
  // clears the item's icon.
  const auto* impl = icon ? dynamic_cast<const SIconQt*>(icon->Get()) : nullptr;
  SetIcon(index, impl ? impl->Icon() : QIcon());
}

void SMacMenu::SetIcon(int index, const QIcon& image) {
  if (QAction* item = Item(index)) item->setIcon(image);
}

std::string SMacMenu::NeverSeparator(const std::string& text) {
  std::string literal = text;
  if (!literal.empty() && literal.front() == '-') literal.replace(0, 1, kEnDash);
  return literal;
}

// A text of "-" becomes an ordinary item showing an en dash here, while the Add without a command
// makes a separator of it.
void SMacMenu::Add(const std::string& text, CommandT command) {
  Insert(NeverSeparator(text), command, GetCount());
}

void SMacMenu::AddUTF(const std::string& text, CommandT command) {
  Add(text, command);
}

void SMacMenu::Insert(const std::string& text, CommandT command, int afterIndex) {
  QMenu* menu = GetHandle();
  QAction* item = NewItem(text);
  item->setData(QVariant(command));
  const QList<QAction*> items = menu->actions();
  // As the list counts from 0, items[after] is the item following number afterIndex. With 3 items,
  // 1 makes the new one the second, 0 or less puts it first, and 3 or more appends it.
  const int after = std::max(afterIndex, 0);
  if (after >= items.size())
    menu->addAction(item);
  else
    menu->insertAction(items[after], item);
}

// The menu is installed under the number stored on it, 0 if it did not come from a resource.
// Without a menu bar nothing happens.
void SMacMenu::Install(short beforeMenuId) {
  if (SMacMenuBar* bar = SMacMenuBar::Current()) {
    bar->Install(GetHandle(), MenuId(GetHandle()), beforeMenuId);
  }
}

void SMacMenu::Remove() {
  if (SMacMenuBar* bar = SMacMenuBar::Current()) bar->Remove(GetHandle());
}

void SMacMenu::RemoveCommand(CommandT command) {
  if (const int index = FindCommand(command); index != 0) Remove(index);
}

void SMacMenu::Add(const std::string& text) {
  if (text == kSeparatorText)
    GetHandle()->addSeparator();
  else
    GetHandle()->addAction(NewItem(text));
}

void SMacMenu::AddUTF(const std::string& text) {
  Add(text);
}

void SMacMenu::AddSeparator() {
  Add(kSeparatorText);
  // Add has just put the separator last, so the count is its index.
  Disable(GetCount());
}
