// The program's windows in their order on the desktop, front to back, and
// which of them is selected: the front visible window of each layer. Regular
// windows take turns being active; floating windows stay active beside them.
// Qt does not tell the stacking order of windows on every platform, so the
// order is the one in which windows were selected.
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

  // The front visible regular window; null when none.
  static LWindow* FetchTopRegular();
  // Whether the window is the front visible window of its layer.
  static bool WindowIsSelected(const LWindow* window);
  // Front to back.
  static const std::vector<LWindow*>& GetWindows();

 private:
  static void BringToFront(LWindow* window);
};
