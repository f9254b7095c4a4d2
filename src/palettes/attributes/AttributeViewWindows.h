// The Attributes palette's window (247) and its six panels (600 to 605), and
// the classes they are made of: the tabs and panels of the window, and each
// panel's list, fields and buttons under the numbers its code finds them by.
#pragma once

class AttributeViewWindows {
 public:
  // Registers the classes, the window, the panels and the attribute editor.
  static void Register();
};
