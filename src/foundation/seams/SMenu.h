// SMenu is the portable menu through which the program builds and changes every
// menu: popups of dialogs and palettes, context menus, the font, colour, style,
// template and attribute menus, the window menu and the recent-file menus. A menu
// is a list of items numbered from 1 (0 and below stand for no item); an item has
// a UTF-8 text of at most 255 bytes, a command number, a command key with
// modifiers or a key glyph, a mark, a text style, an icon and an enabled state.
//
// The program's menus (SMacMenu, over the framework's menus) are made by the
// factories below through the installed Maker; SNoMenu stands wherever a menu was
// asked for and none exists. The defaults here are those of a menu that holds
// nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class SIcon;

// The number that the commander chain dispatches for a menu item.
using CommandT = std::int32_t;

class SMenu {
 public:
  // Text style bits of SetStyle.
  static constexpr std::uint8_t kBold = 1;
  static constexpr std::uint8_t kItalic = 2;
  static constexpr std::uint8_t kUnderline = 4;
  static constexpr std::uint8_t kOutline = 8;
  static constexpr std::uint8_t kShadow = 16;
  static constexpr std::uint8_t kCondense = 32;
  static constexpr std::uint8_t kExtend = 64;

  // Modifier bits of SetModifiers: Shift, Option (Alt), Control, and no Command
  // key (Ctrl here) with the others.
  static constexpr std::uint8_t kShiftModifier = 1;
  static constexpr std::uint8_t kOptionModifier = 2;
  static constexpr std::uint8_t kControlModifier = 4;
  static constexpr std::uint8_t kNoCommandModifier = 8;

  // The command of an item that stands for its place in its menu: the item's
  // number tells which one was chosen.
  static constexpr CommandT kUseMenuItem = -1;

  // The check mark of SetMark; 0 is no mark.
  static constexpr char16_t kCheckMark = 0x12;

  // The most bytes of an item's text; longer texts are cut at a character.
  static constexpr std::size_t kMaxTextBytes = 255;

  // Makes the menus of Create and FromMenuBar. The framework installs its own
  // when the application starts; without one there are no such menus.
  class Maker {
   public:
    virtual ~Maker() = default;
    virtual std::unique_ptr<SMenu> Create(short menuId) = 0;
    virtual std::unique_ptr<SMenu> FromMenuBar(short menuId) = 0;

    // Installs the maker used from now on (null: none); returns the one it replaces.
    static std::unique_ptr<Maker> Install(std::unique_ptr<Maker> maker);
    // The installed maker; null when there is none.
    static Maker* Installed();
  };

  // A new menu made from the menu resource of that number, owning it; null when
  // there is no such resource (or no maker).
  static std::unique_ptr<SMenu> Create(short menuId);
  // A wrapper of the menu of that number in the menu bar, not owning it; null
  // when there is no menu bar or no such menu (or no maker).
  static std::unique_ptr<SMenu> FromMenuBar(short menuId);

  virtual ~SMenu() = default;

  virtual int GetCount() const = 0;
  virtual std::string GetString(int index) const = 0;
  // The first item whose text is exactly text; 0 when none.
  virtual int IndexOf(const std::string& text) const;
  virtual bool Has(const std::string& text) const { return IndexOf(text) != 0; }
  virtual void Clear() {}
  virtual void Remove(int index) {}
  // Appends one item per installed font family.
  virtual void AddFonts() {}
  // The first item carrying the command; 0 when none.
  virtual int FindCommand(CommandT command) const { return 0; }
  virtual void EnableCommand(CommandT command, bool on) {}
  virtual void SetCommandKey(int index, char16_t key) {}
  // A key glyph stands for a key without a character (arrows, function keys...).
  virtual void SetCommandGlyph(int index, std::int16_t glyph) {}
  virtual char16_t GetCommandKey(int index) const { return 0; }
  virtual void SetStyle(int index, std::uint8_t face) {}
  virtual void SetModifiers(int index, std::uint8_t modifiers) {}
  virtual void SetMark(int index, char16_t mark) {}
  virtual char16_t GetMark(int index) const { return 0; }
  // Changes the text of the item, or of the last item when index is beyond it.
  virtual void SetText(int index, const std::string& text) {}
  virtual void Enable(int index) {}
  virtual void Disable(int index) {}
  virtual bool IsEnabled(int index) const { return true; }
  virtual CommandT GetCommand(int index) const { return 0; }
  virtual void Italic(int index) {}
  virtual void Bold(int index) {}
  virtual void Plain(int index) {}
  // Shows the icon (or none, for null or an icon that was not read) on the item.
  virtual void SetIcon(int index, const SIcon* icon) {}
  virtual void SetCommandText(CommandT command, const std::string& text);
  // Appends an item with a command; the text is taken literally, and a leading
  // hyphen is shown as an en dash so that the item never becomes a separator.
  virtual void Add(const std::string& text, CommandT command) {}
  // The same; menus take UTF-8 already.
  virtual void AddUTF(const std::string& text, CommandT command) {}
  // Inserts an item after the item afterIndex (0: first; beyond the last: at the
  // end); the text is taken literally.
  virtual void Insert(const std::string& text, CommandT command, int afterIndex) {}
  // Puts the menu in the menu bar before the menu of that number (at the end
  // when there is none; -1: known as a submenu, shown in no bar).
  virtual void Install(short beforeMenuId) {}
  // Takes the menu out of the menu bar.
  virtual void Remove() {}
  virtual void RemoveCommand(CommandT command) {}
  // Appends an item without a command; the lone text "-" makes a separator line.
  virtual void Add(const std::string& text) {}
  virtual void AddUTF(const std::string& text) {}
  // Appends a separator, disabled.
  virtual void AddSeparator() {}
  // The current item of a popup menu.
  virtual void SetCurrentItem(int index) {}
  virtual void SetCurrentItem(const std::string& text);
  virtual int GetCurrentItem() const { return 0; }
  virtual void Enable(int index, bool on);

  // The text cut to kMaxTextBytes (through PString), never inside a character.
  static std::string MenuText(const std::string& text);
};
