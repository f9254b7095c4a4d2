// The fixture of the journeys whose mouse and keys go through the X server:
// skipped where no X server can be reached, and opening a document as a
// person opens it from the file manager.
#pragma once

#include <QMenuBar>
#include <QPoint>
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
    if (!person.Start({file.string()})) {
      ADD_FAILURE() << "the program did not start";
      return nullptr;
    }
    HypertextDoc* document = person.OnlyDocument();
    QWidget* window = nullptr;
    for (int i = 0; document != nullptr && i < document->CountViews() && window == nullptr; ++i) {
      const Window* shown = document->GetView(i)->GetWindow();
      if (shown != nullptr && shown->GetMacWindow()->isVisible()) window = shown->GetMacWindow();
    }
    QMenuBar* bar = window != nullptr ? window->findChild<QMenuBar*>() : nullptr;
    if (bar == nullptr) {
      ADD_FAILURE() << "the document shows no window";
      return nullptr;
    }
    XServer::Click(bar, QPoint(bar->width() - 10, bar->height() / 2));
    if (!Person::WaitUntil([&] { return person.FrontWindow() == window; })) {
      ADD_FAILURE() << "a click did not bring the document's window to the front: " << person.FrontWindowTitle();
      return nullptr;
    }
    return document;
  }
};
