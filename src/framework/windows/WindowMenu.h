// The Window menu of the menu bar (menu 133): its fixed items send the front
// window behind the others, bring every listed window to the front, minimize
// the front window and show or hide the toolbar; after them comes one item per
// open view window, which brings that window to the front and is checked while
// it is the front one. Listed window i is the (i+1)th item after the fixed
// ones and carries the command 2000 + i; the list keeps the order in which
// windows were added or updated.
//
// The list and the menu are process-wide: a WindowMenu is only a handle that
// callers make where they need one (the view windows' manager as windows open,
// close, come to the front or change their titles; the application for command
// status and commands). Without a menu 133 in the menu bar nothing is listed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/commanders/Commands.h"

class HypertextDoc;
class LWindow;
class SMenu;
class Window;

class WindowMenu {
 public:
  static constexpr ResIDT kMenuID = 133;

  static constexpr CommandT kToggleToolbar = 1005;
  static constexpr CommandT kSendBehind = 1069;
  static constexpr CommandT kBringAllToFront = 1084;
  static constexpr CommandT kMinimize = 1227;
  // A fixed item that this menu enables but leaves to the commander chain.
  static constexpr CommandT kPassedOn = 1230;
  // The command of the first listed window; the others follow it.
  static constexpr CommandT kFirstWindowCommand = 2000;

  // Initialize.
  WindowMenu();

  // Finds the menu in the menu bar unless it is known. A menu that went with its
  // menu bar is forgotten, with the windows it listed.
  void Initialize();
  // A listed window goes to the end of the list and of the menu, with its
  // current title; an unlisted one stays unlisted.
  void Update(Window* window);
  // Clear, then lists the windows from the last to the first.
  void Rebuild(const std::vector<Window*>& windows);
  // Takes every window item out of the menu and empties the list.
  void Clear();
  // Lists a window the menu may show (CanShow) that is not listed yet.
  void Add(Window* window);
  // Unlists the window; the windows after it move up one place.
  void Remove(Window* window);
  bool Has(const Window* window) const;
  // Regular windows only: no palettes, no dialogs.
  bool CanShow(const Window* window) const;

  // The status of the menu's own commands; others are left untouched.
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) const;
  // Carries out the menu's own commands; false for any other (kPassedOn, a
  // window no longer listed), which the caller passes on.
  bool ObeyCommand(CommandT command, void* param);
  bool IsWindowMenuCommand(CommandT command) const;

  int GetCount() const;
  // The listed windows showing a view of the document; all of them for null.
  int CountWindowsFor(const HypertextDoc* document) const;
  // The menu; null when the menu bar has none.
  SMenu* GetMenu() const;
  std::vector<Window*> GetWindowList() const;
  // 0 for a window that is not listed.
  CommandT GetCommandFor(const Window* window) const;
  // Null for a command that is no listed window's.
  Window* GetWindowFor(CommandT command) const;

  bool CanMinimize() const;
  // Collapses the front regular window.
  void Minimize();
  // Collapses (or expands) a window that can be collapsed.
  void Minimize(LWindow* window, bool collapse);
  // Sends the front regular window behind the others.
  void SendBehind();
  // There are two regular windows in sight at least.
  bool CanSendBehind() const;
  void ToggleToolbar();
  bool ToolbarIsVisible() const;
  // Brings every listed window to the front, the first listed in front of the
  // others, and then the window that was in front back before them all.
  void BringAllToFront();

 private:
  static std::unique_ptr<SMenu>& Menu();
  static std::vector<Window*>& List();
  // Appends the item of listed window i.
  static void AppendItem(std::size_t index);
  static bool MenuIsGone();
};
