// The desktop's dialogs an application installs go with it: their font panel
// is a window of the QApplication, which main destroys right after the
// application, and nothing of Qt may be left for the exit handlers.
#include <gtest/gtest.h>

#include <QFontDialog>
#include <QPointer>
#include <memory>
#include <utility>

#include "framework/FrameworkTest.h"
#include "framework/commanders/LApplication.h"
#include "framework/menus/LMenuBar.h"
#include "framework/windows/DialogsQt.h"

namespace {

class ApplicationDialogsTest : public FrameworkTest {
 protected:
  ApplicationDialogsTest() { LMenuBar::RegisterResource(LApplication::kInitialMenuBar, {}); }
};

TEST_F(ApplicationDialogsTest, TheDesktopsDialogsAndTheirFontPanelGoWithTheApplication) {
  std::unique_ptr<Dialogs> scripted = Dialogs::Install(nullptr);
  QPointer<QFontDialog> panel;
  {
    LApplication application;
    ASSERT_TRUE(application.PrepareToRun());
    auto* desktop = dynamic_cast<DialogsQt*>(Dialogs::Installed());
    ASSERT_NE(desktop, nullptr);
    desktop->ShowFontPanel(true);
    panel = &desktop->FontPanel();
    ASSERT_TRUE(panel->isVisible());
  }
  EXPECT_EQ(Dialogs::Installed(), nullptr);
  EXPECT_TRUE(panel.isNull()) << "the font panel outlived the application";
  Dialogs::Install(std::move(scripted));
}

TEST_F(ApplicationDialogsTest, DialogsInstalledBeforeTheApplicationStayAfterIt) {
  Dialogs* before = Dialogs::Installed();
  ASSERT_NE(before, nullptr);
  {
    LApplication application;
    ASSERT_TRUE(application.PrepareToRun());
    EXPECT_EQ(Dialogs::Installed(), before);
  }
  EXPECT_EQ(Dialogs::Installed(), before);
}

}  // namespace
