// The font panel bridge (FontWindow) as the views' panes reach it: what they
// push through FontPanelStyle goes to the one FontWindow. The application
// installs it at start-up.
#pragma once

#include "views/FontPanelStyle.h"

class FontWindowStyle : public FontPanelStyle {
 public:
  // Installs a FontWindowStyle as the panes' font panel.
  static void Install();

  bool IsVisible() const override;
  void Set(const TextStyle& style) override;
};
