// The fixture of the Explorer's tests: the map window fixture's document with
// the windows the Explorer shows registered, and the Explorer opened as the
// document's command opens it on a note.
#pragma once

#include "document/ViewWindows.h"
#include "framework/windows/UDesktop.h"
#include "mapwindow/MapWindowTest.h"
#include "model/document/SelectionPolicy.h"
#include "otherviews/ChartView.h"
#include "otherviews/Explorer.h"
#include "otherviews/OutlView.h"
#include "textwindow/TovraTextSpace.h"

class ExplorerWindowTest : public MapWindowTest {
 protected:
  static constexpr CommandT cmd_Explorer = 1508;

  ExplorerWindowTest() {
    TovraTextSpace::Register();
    OutlView::Register();
    ChartView::Register();
    Explorer::Register();
  }
  ~ExplorerWindowTest() override {
    for (const char* name : {"Explorer", "TovraTextSpace", "TextSpace", "OutlView", "TovraOutlineView", "ChartView",
                             "TovraChartView"}) {
      ViewWindows::Register(name, {});
    }
  }

  // The Explorer the command opened with the note selected, or null.
  Explorer* Open(Node* note) {
    model->Selection()->SetSelection(note, false);
    document->ProcessCommand(cmd_Explorer);
    for (LWindow* window : UDesktop::GetWindows()) {
      if (auto* explorer = dynamic_cast<Explorer*>(window)) return explorer;
    }
    return nullptr;
  }
};
