// The platform's menu behind SMenu: a QMenu whose items are QActions, each
// carrying its command number as its data. The wrapper may own the QMenu (a menu
// made from a menu resource) or only point at it; it notices when a QMenu it does
// not own goes away, and then throws 'nilP' like a wrapper made over nothing.
#pragma once

#include <QPointer>
#include <memory>

#include "foundation/SMenu.h"

class QAction;
class QIcon;
#include <QMenu>

class SMacMenu : public SMenu {
 public:
  // A wrapper over menu, not owning it; an SNoMenu for null.
  static std::unique_ptr<SMenu> Create(QMenu* menu);
  // A new menu made from the menu resource of that number, owned by the wrapper
  // and carrying the number; null when there is no such resource.
  static std::unique_ptr<SMenu> FromResource(short menuId);
  // A wrapper of the menu of that number in the menu bar; null when there is no
  // menu bar or no such menu.
  static std::unique_ptr<SMenu> FromMenuBar(short menuId);
  // The number a menu was made with; 0 for other menus.
  static short MenuId(const QMenu* menu);

  SMacMenu(QMenu* menu, bool owns);
  // Deletes the menu when owning it.
  ~SMacMenu() override;

  int GetCount() const override;
  std::string GetString(int index) const override;
  void Clear() override;
  void Remove(int index) override;
  void AddFonts() override;
  int FindCommand(CommandT command) const override;
  void EnableCommand(CommandT command, bool on) override;
  void SetCommandKey(int index, char16_t key) override;
  void SetCommandGlyph(int index, std::int16_t glyph) override;
  char16_t GetCommandKey(int index) const override;
  void SetStyle(int index, std::uint8_t face) override;
  void SetModifiers(int index, std::uint8_t modifiers) override;
  void SetMark(int index, char16_t mark) override;
  char16_t GetMark(int index) const override;
  void SetText(int index, const std::string& text) override;
  void Enable(int index) override;
  void Disable(int index) override;
  bool IsEnabled(int index) const override;
  CommandT GetCommand(int index) const override;
  void Italic(int index) override;
  void Bold(int index) override;
  void Plain(int index) override;
  void SetIcon(int index, const SIcon* icon) override;
  // Shows an image as the item's icon (none for a null icon).
  void SetIcon(int index, const QIcon& image);
  void Add(const std::string& text, CommandT command) override;
  void AddUTF(const std::string& text, CommandT command) override;
  void Insert(const std::string& text, CommandT command, int afterIndex) override;
  void Install(short beforeMenuId) override;
  void Remove() override;
  void RemoveCommand(CommandT command) override;
  void Add(const std::string& text) override;
  void AddUTF(const std::string& text) override;
  void AddSeparator() override;
  using SMenu::Enable;

  // The Qt menu; throws Failure 'nilP' when there is none.
  virtual QMenu* GetHandle() const;
  // The Qt menu, null when there is none.
  QMenu* GetMac() const { return menu_; }

 protected:
  // The item at index; null when there is none.
  QAction* Item(int index) const;
  // A new item of the menu with the text taken literally.
  QAction* NewItem(const std::string& text) const;
  // The text with a leading hyphen shown as an en dash, so that it is never read
  // as a separator.
  static std::string NeverSeparator(const std::string& text);

 private:
  void UpdateShortcut(QAction* item) const;

  QPointer<QMenu> menu_;
  bool owns_;
};
