// What a window with a text sidebar gives the sidebar: filling the attribute
// section, the window's note text pane, and hearing the sidebar's colour.
#pragma once

class PColor;
class QnsWTextView;

class SidebarHolder {
 public:
  virtual ~SidebarHolder() = default;
  virtual void UpdateAttributeList() = 0;
  virtual QnsWTextView* GetQnsWTextView() = 0;
  virtual void SetBackground(const PColor& color) = 0;
};
