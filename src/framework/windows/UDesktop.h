// The program's windows in their order on the desktop, front to back, and
// which of them is selected: the front visible window of each layer. Regular
// windows take turns being active; floating windows stay active beside them.
// Qt does not tell the stacking order of windows on every platform, so the
// order is the one in which windows were selected or sent behind. A collapsed
// (minimized) window is in front of nothing.
#pragma once

#include <vector>

class LWindow;

class UDesktop {
 public:
  // Windows join at the back when made and leave when deleted.
  static void AddWindow(LWindow* window);
  static void RemoveWindow(LWindow* window);

  // Shows the window, brings it to the front of its layer and activates it;
  // a regular or modal window deactivates the regular window it replaces.
  static void SelectDeskWindow(LWindow* window);
  // The window was activated by the user (Qt's activation): the same order
  // and states as selecting it, without raising it again.
  static void WindowActivated(LWindow* window);

  // Moves the window behind all others; an active window gives the activation
  // to the regular window now in front.
  static void SendBehind(LWindow* window);

  // While the desktop is deactivated (StDesktopDeactivator), no regular window
  // is active: windows selected meanwhile only change their order. When the
  // outermost deactivation ends, the front regular window is selected.
  static void Deactivate();
  static void Activate();
  static bool IsDeactivated() { return sDeactivations > 0; }

  // The front visible, expanded regular window; null when none.
  static LWindow* FetchTopRegular();
  // The next visible, expanded regular window behind the window; null when none.
  static LWindow* FetchNextRegular(const LWindow* window);
  // Whether the window is the front visible window of its layer.
  static bool WindowIsSelected(const LWindow* window);
  // Front to back.
  static const std::vector<LWindow*>& GetWindows();

 private:
  static void BringToFront(LWindow* window);

  static int sDeactivations;
};
