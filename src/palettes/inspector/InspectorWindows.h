// The Inspector's window (256) with its six panels (650 to 655), and the
// Quick Stamp palette's window (244): the classes they are made of and each
// control under the number its code finds it by.
#pragma once

class InspectorWindows {
 public:
  // Registers the Inspector's classes, window and panels.
  static void Register();
  // Registers the Quick Stamp palette's class and window.
  static void RegisterQuickStamp();
};
