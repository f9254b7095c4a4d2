/*
 * Forwards the panes' calls to FontWindow's static functions; Set makes the bridge if there is
 * none yet, IsVisible does not.
 */
#include "textwindow/FontWindowStyle.h"

#include <memory>

#include "foundation/drawing/SFont.h"
#include "textwindow/FontWindow.h"

void FontWindowStyle::Install() {
  FontPanelStyle::Install(std::make_unique<FontWindowStyle>());
}

bool FontWindowStyle::IsVisible() const {
  return FontWindow::IsVisible();
}

void FontWindowStyle::Set(const TextStyle& style) {
  FontWindow::Set(style);
}
