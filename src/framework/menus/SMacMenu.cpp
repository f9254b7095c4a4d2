/*
 * Carries out SMenu's operations on an LMenu and its Qt menu, with items numbered from 1 and
 * separators counted. GetHandle, behind Item and GetCount, throws when the Qt menu is gone;
 * FrameworkMenu returns null instead, on which Insert, the command lookups and the menu bar calls
 * do nothing. Both rest on watched_, which Qt nulls when the QMenu is destroyed. Appending,
 * inserting and clearing go through virtual methods, so a subclass can redirect them to another
 * menu.
 */
#include "framework/menus/SMacMenu.h"

#include <QAction>
#include <QFontDatabase>
#include <QIcon>
#include <QString>
#include <QVariant>
#include <algorithm>

#include "foundation/core/Failure.h"
#include "foundation/drawing/SIcon.h"
#include "foundation/seams/SNoMenu.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuKeys.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/Mnemonics.h"
#include "platform/SIconQt.h"

namespace {
// What an item keeps beside its Qt state.
constexpr const char* kMark = "lorrimondMark";

// What GetString answers for a separator and what Add(text) takes for one, so a separator read
// from one menu can be added to another.
constexpr const char* kSeparatorText = "-";
constexpr const char* kEnDash = "\xE2\x80\x93";

// Qt reads a tab as the start of the shortcut text.
QString DisplayText(const std::string& text) {
  QString display = QString::fromStdString(SMenu::MenuText(text));
  display.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return display;
}

int Property(const QAction* item, const char* name) {
  return item->property(name).toInt();
}

class MenuMaker : public SMenu::Maker {
 public:
  std::unique_ptr<SMenu> Create(short menuId) override { return SMacMenu::FromResource(menuId); }
  std::unique_ptr<SMenu> FromMenuBar(short menuId) override {
    return SMacMenu::FromMenuBar(menuId);
  }
};
}  // namespace

std::unique_ptr<SMenu> SMacMenu::Create(LMenu* menu) {
  if (menu == nullptr) return std::make_unique<SNoMenu>();
  return std::make_unique<SMacMenu>(menu, false);
}

std::unique_ptr<SMenu> SMacMenu::FromResource(ResIDT menuId) {
  // Checked first, so that no LMenu is made for an unregistered number.
  if (MenuResource::Find(menuId) == nullptr) return nullptr;
  return std::make_unique<SMacMenu>(new LMenu(menuId), true);
}

std::unique_ptr<SMenu> SMacMenu::FromMenuBar(ResIDT menuId) {
  const LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
  LMenu* menu = bar ? bar->FetchMenu(menuId) : nullptr;
  if (menu == nullptr) return nullptr;
  return Create(menu);
}

std::unique_ptr<SMenu::Maker> SMacMenu::NewMaker() {
  return std::make_unique<MenuMaker>();
}

SMacMenu::SMacMenu(LMenu* menu, bool owns)
    : menu_(menu), watched_(menu ? menu->GetQMenu() : nullptr), owns_(owns) {}

SMacMenu::~SMacMenu() {
  // The raw menu_ can't tell that its LMenu is gone; a null watched_ stands for that and prevents
  // a second delete.
  if (owns_ && !watched_.isNull()) delete menu_;
}

QMenu* SMacMenu::GetHandle() const {
  return ThrowIfNil(watched_.data(), "menu wrapper without a menu");
}

LMenu* SMacMenu::FrameworkMenu() const {
  return watched_.isNull() ? nullptr : menu_;
}

// Null means only a number outside the items; without a menu the call throws from GetHandle.
QAction* SMacMenu::Item(int index) const {
  const QList<QAction*> items = GetHandle()->actions();
  if (index < 1 || index > items.size()) return nullptr;
  return items[index - 1];
}

// Only the first character can change: "-Draft" gets a dash, "A-B" stays as it is.
std::string SMacMenu::NeverSeparator(const std::string& text) {
  std::string literal = text;
  if (!literal.empty() && literal.front() == '-') literal.replace(0, 1, kEnDash);
  return literal;
}

void SMacMenu::AppendText(const std::string& text) {
  LMenu* menu = ThrowIfNil(FrameworkMenu(), "menu wrapper without a menu");
  menu->InsertCommandNoMetachars(MenuText(text), cmd_Nothing, menu->CountItems());
}

void SMacMenu::AppendSeparator() {
  LMenu* menu = ThrowIfNil(FrameworkMenu(), "menu wrapper without a menu");
  menu->InsertSeparator(menu->CountItems());
}

int SMacMenu::GetCount() const {
  return int(GetHandle()->actions().size());
}

std::string SMacMenu::GetString(int index) const {
  const QAction* item = Item(index);
  if (item == nullptr) return {};
  if (item->isSeparator()) return kSeparatorText;
  // The mnemonic mark is taken out, so an item shown from "Save &As" reads "Save As".
  return Mnemonics::Plain(item->text()).toStdString();
}

void SMacMenu::Clear() {
  // From the last down, since a removal renumbers the items after it: of three, going up would
  // remove the first, then the old third, and miss the old second.
  for (int index = GetCount(); index >= 1; --index) Remove(index);
}

void SMacMenu::Remove(int index) {
  if (LMenu* menu = FrameworkMenu()) menu->RemoveItem(index);
}

void SMacMenu::AddFonts() {
  for (const QString& family : QFontDatabase::families()) {
    // AppendText rather than Add, so that no family name can be read as a separator.
    if (!QFontDatabase::isPrivateFamily(family)) AppendText(family.toStdString());
  }
}

int SMacMenu::FindCommand(CommandT command) const {
  const LMenu* menu = FrameworkMenu();
  return menu ? menu->IndexFromCommand(command) : 0;
}

void SMacMenu::EnableCommand(CommandT command, bool on) {
  // 0 stands for no such command, as item numbers start at 1.
  if (const int index = FindCommand(command); index != 0) Enable(index, on);
}

void SMacMenu::SetCommandKey(int index, char16_t key) {
  if (QAction* item = Item(index)) MenuKeys::SetCharacter(*item, key);
}

void SMacMenu::SetCommandGlyph(int index, std::int16_t glyph) {
  if (QAction* item = Item(index)) MenuKeys::SetGlyph(*item, glyph);
}

char16_t SMacMenu::GetCommandKey(int index) const {
  const QAction* item = Item(index);
  return item ? MenuKeys::Character(*item) : 0;
}

void SMacMenu::SetModifiers(int index, std::uint8_t modifiers) {
  if (QAction* item = Item(index)) MenuKeys::SetModifiers(*item, modifiers);
}

// Sets the whole style: a bit missing from face turns its attribute off, while family and size
// stay. With both kCondense and kExtend the condensed form wins.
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
  // The character itself is kept for GetMark, since the check that Qt shows can't tell marks
  // apart.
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
  // An index past the end means the last item: with three items, 7 changes item 3. In an empty
  // menu this asks for item 0 and finds none.
  QAction* item = Item(std::min(index, GetCount()));
  // Going through Mnemonics keeps the item's letter and marks it in the new text if it occurs
  // there.
  if (item != nullptr && !item->isSeparator()) Mnemonics::SetText(*item, DisplayText(text));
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
  const LMenu* menu = FrameworkMenu();
  return menu ? menu->CommandFromIndex(index) : 0;
}

void SMacMenu::Italic(int index) {
  SetStyle(index, kItalic);
}

// Replaces the style rather than adding to it, so an item made italic before is then only bold.
void SMacMenu::Bold(int index) {
  SetStyle(index, kBold);
}

void SMacMenu::Plain(int index) {
  SetStyle(index, 0);
}

void SMacMenu::SetIcon(int index, const SIcon* icon) {
  // An icon of another implementation counts as none, and the empty QIcon then clears the item's
  // icon.
  const auto* impl = icon ? dynamic_cast<const SIconQt*>(icon->Get()) : nullptr;
  SetIcon(index, impl ? impl->Icon() : QIcon());
}

void SMacMenu::SetIcon(int index, const QIcon& image) {
  if (QAction* item = Item(index)) item->setIcon(image);
}

// Unlike Add(text), this makes no separator: a lone "-" becomes a dash and still gets the command.
void SMacMenu::Add(const std::string& text, CommandT command) {
  Insert(NeverSeparator(text), command, GetCount());
}

void SMacMenu::AddUTF(const std::string& text, CommandT command) {
  Add(text, command);
}

void SMacMenu::Insert(const std::string& text, CommandT command, int afterIndex) {
  if (LMenu* menu = FrameworkMenu()) menu->InsertCommandNoMetachars(MenuText(text), command, afterIndex);
}

void SMacMenu::Install(short beforeMenuId) {
  LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
  if (bar != nullptr && FrameworkMenu() != nullptr) bar->InstallMenu(FrameworkMenu(), beforeMenuId);
}

// Takes the whole menu out of the current menu bar, unlike Remove(int), which removes one item.
void SMacMenu::Remove() {
  LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
  if (bar != nullptr && FrameworkMenu() != nullptr) bar->RemoveMenu(FrameworkMenu());
}

void SMacMenu::RemoveCommand(CommandT command) {
  if (LMenu* menu = FrameworkMenu()) menu->RemoveCommand(command);
}

void SMacMenu::Add(const std::string& text) {
  // Only a text that is exactly "-" makes a separator; "-Draft" goes to AppendText unchanged.
  if (text == kSeparatorText)
    AppendSeparator();
  else
    AppendText(text);
}

void SMacMenu::AddUTF(const std::string& text) {
  Add(text);
}

void SMacMenu::AddSeparator() {
  Add(kSeparatorText);
  // The separator just added is last, so the count is its number.
  Disable(GetCount());
}
