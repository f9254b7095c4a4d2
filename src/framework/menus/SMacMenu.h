// The program's menus behind SMenu: a wrapper of one of the framework's menus
// (LMenu), whose items are QActions carrying their command numbers. Item
// attributes (texts, keys, marks, styles, icons, enabling) are set on the Qt
// menu; commands, insertion and the menu bar go through the LMenu. The wrapper
// may own the LMenu (a menu made from a menu resource) or only point at it; it
// notices when a menu it does not own goes away, and then throws 'nilP' like a
// wrapper made over nothing.
#pragma once

#include <QPointer>
#include <memory>

#include <QMenu>

#include "foundation/seams/SMenu.h"
#include "framework/commanders/Commands.h"

class LMenu;
class QAction;
class QIcon;

class SMacMenu : public SMenu {
 public:
  // A wrapper over menu, not owning it; an SNoMenu for null.
  static std::unique_ptr<SMenu> Create(LMenu* menu);
  // A new LMenu made from the menu resource of that number, owned by the
  // wrapper; null when there is no such resource.
  static std::unique_ptr<SMenu> FromResource(ResIDT menuId);
  // A wrapper of the menu of that number in the current menu bar; null when
  // there is no menu bar or no such menu.
  static std::unique_ptr<SMenu> FromMenuBar(ResIDT menuId);
  // The maker that, installed, makes SMenu::Create and SMenu::FromMenuBar answer
  // with these menus.
  static std::unique_ptr<SMenu::Maker> NewMaker();

  SMacMenu(LMenu* menu, bool owns);
  // Deletes the LMenu when owning it.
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
  // The framework's menu; null when there is none (or it has gone).
  LMenu* FrameworkMenu() const;

 protected:
  // The item at index; null when there is none.
  QAction* Item(int index) const;
  // Appends an item without a command (its text literal) or a separator.
  virtual void AppendText(const std::string& text);
  virtual void AppendSeparator();
  // The text with a leading hyphen shown as an en dash, so that it is never read
  // as a separator.
  static std::string NeverSeparator(const std::string& text);

 private:
  LMenu* menu_;
  // The LMenu's Qt menu, watched to notice the LMenu go.
  QPointer<QMenu> watched_;
  bool owns_;
};
