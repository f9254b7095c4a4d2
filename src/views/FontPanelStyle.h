// The desktop's font panel as the panes of views see it: the map pane and the
// note text pane push the style under their selection into it, so that the
// panel follows the selection. The panel's bridge lives above the views
// (textwindow's FontWindow) and installs itself here; with none installed the
// panes say nothing.
#pragma once

#include <memory>

struct TextStyle;

class FontPanelStyle {
 public:
  virtual ~FontPanelStyle() = default;

  virtual bool IsVisible() const = 0;
  // Shows the style in the panel.
  virtual void Set(const TextStyle& style) = 0;

  // Installs the bridge used from now on (null: none); returns the previous one.
  static std::unique_ptr<FontPanelStyle> Install(std::unique_ptr<FontPanelStyle> bridge);
  static FontPanelStyle* Installed();
};
