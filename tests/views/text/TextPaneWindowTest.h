// The fixture of the plain text pane's tests: a shown window under a test
// application, holding one text pane that is the keyboard target.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

#include "framework/PaneTest.h"
#include "framework/TestCommander.h"
#include "views/text/WTextView.h"

class TextPaneWindowTest : public PaneTest {
 protected:
  TextPaneWindowTest() {
    window = MakeWindow(SRect(100, 100, 420, 340));
    application = std::make_unique<TestCommander>(nullptr, "application", log);
    window->SetSuperCommander(application.get());
    pane = new WTextView(Info(1, SRect(10, 10, 310, 210), window), SViewInfo{}, STextViewInfo{}, window);
    pane->FinishCreate();
    window->Show();
    LCommander::SwitchTarget(pane);
  }
  ~TextPaneWindowTest() override { window->SetSuperCommander(nullptr); }

  // The pane drawn on magenta.
  QImage Render() {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    pane->Draw(painter);
    return image;
  }

  std::unique_ptr<TestCommander> application;
  LWindow* window = nullptr;
  WTextView* pane = nullptr;
};
