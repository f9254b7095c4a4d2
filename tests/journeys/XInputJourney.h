// The fixture of the journeys whose mouse and keys go through the X server:
// skipped where no X server can be reached, and opening a document as a
// person opens it from the file manager.
#pragma once

#include <QWidget>
#include <filesystem>
#include <string>

#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "framework/windows/Window.h"
#include "journeys/Journey.h"
#include "journeys/XServer.h"

class XInputJourney : public Journey {
 protected:
  void SetUp() override {
    std::string whyNot;
    if (!XServer::Available(whyNot)) GTEST_SKIP() << whyNot;
  }

  // Starts the program on the file and clicks on the document's window, in
  // front of the tip the program shows at start; the document, or null (and
  // a failure) when either does not happen.
  HypertextDoc* OpenInFront(const std::filesystem::path& file) {
    if (!person.Start({file.string()}) || person.OnlyDocument() == nullptr) {
      ADD_FAILURE() << "the program did not open " << file;
      return nullptr;
    }
    HypertextDoc* document = person.OnlyDocument();
    if (!XServer::BringToFront(ShownWindowOf(*document))) {
      ADD_FAILURE() << "a click did not bring the document's window to the front: " << person.FrontWindowTitle();
      return nullptr;
    }
    return document;
  }

  static QWidget* ShownWindowOf(HypertextDoc& document) {
    for (int i = 0; i < document.CountViews(); ++i) {
      const Window* shown = document.GetView(i)->GetWindow();
      if (shown != nullptr && shown->GetMacWindow()->isVisible()) return shown->GetMacWindow();
    }
    return nullptr;
  }
};
