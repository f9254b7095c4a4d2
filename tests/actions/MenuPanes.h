// A window for the tests of the controllers of dialog controls, with the
// pane access of a dialog: controls made with Info() are found by their IDs.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <memory>

#include "framework/panes/EPane.h"
#include "framework/windows/LWindow.h"

namespace menu_panes {

// Made before the pane access that looks into it.
struct OwnedWindow {
  static SWindowInfo Bounds() {
    SWindowInfo info;
    info.bounds = SRect(0, 0, 500, 300);
    return info;
  }
  std::unique_ptr<LWindow> window = std::make_unique<LWindow>(Bounds(), nullptr);
};

}  // namespace menu_panes

class MenuPanes : private menu_panes::OwnedWindow, public EPane {
 public:
  MenuPanes() : EPane(window.get()) {}
  ~MenuPanes() override {
    window.reset();
    // Widgets of deleted panes go once Qt gets back to them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  SPaneInfo Info(PaneIDT paneID, const SRect& frame) const {
    SPaneInfo info;
    info.paneID = paneID;
    info.frame = frame;
    info.superView = window.get();
    return info;
  }
};
