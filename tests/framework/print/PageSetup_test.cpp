// File > Page Setup…: the application answers it at any time, and the paper
// the person chooses there is the one every print job after it uses.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <memory>

#include "framework/FrameworkTest.h"
#include "framework/commanders/Commands.h"
#include "framework/commanders/LApplication.h"
#include "framework/menus/LMenuBar.h"
#include "framework/print/PrintJob.h"
#include "support/ScopedInstall.h"

namespace {

// The page setup in place of the desktop's: the person turns the page to
// A5 landscape, then confirms or cancels.
class ChoosingPageSetup : public PrintJob::Dialog {
 public:
  bool Confirm(PrintJob&, int) override { return false; }
  bool SetUpPage(QPageLayout& layout, QWidget*) override {
    ++shown;
    layout.setPageSize(QPageSize(QPageSize::A5));
    layout.setOrientation(QPageLayout::Landscape);
    return confirm;
  }
  bool confirm = true;
  int shown = 0;
};

// Puts back the paper that was chosen before the test.
class PageSetupTest : public FrameworkTest {
 protected:
  PageSetupTest() { LMenuBar::RegisterResource(LApplication::kInitialMenuBar, {}); }
  ~PageSetupTest() override {
    class Restoring : public PrintJob::Dialog {
     public:
      explicit Restoring(QPageLayout layout) : layout_(std::move(layout)) {}
      bool Confirm(PrintJob&, int) override { return false; }
      bool SetUpPage(QPageLayout& layout, QWidget*) override {
        layout = layout_;
        return true;
      }
      QPageLayout layout_;
    };
    ScopedInstall<Restoring, PrintJob::Dialog> restoring(std::make_unique<Restoring>(before_));
    PrintJob::SetUpPage();
  }

  static bool IsA5Landscape(const QPageLayout& layout) {
    return layout.pageSize().id() == QPageSize::A5 && layout.orientation() == QPageLayout::Landscape;
  }

  QPageLayout before_ = PrintJob().PageLayout();
  ScopedInstall<ChoosingPageSetup, PrintJob::Dialog> dialog_;
};

TEST_F(PageSetupTest, TheCommandIsEnabledAndOpensThePageSetup) {
  LApplication application;
  ASSERT_TRUE(application.PrepareToRun());
  bool enabled = false;
  bool usesMark = false;
  std::uint16_t mark = 0;
  std::string name;
  application.FindCommandStatus(cmd_PageSetup, enabled, usesMark, mark, name);
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(application.ObeyCommand(cmd_PageSetup, nullptr));
  EXPECT_EQ(dialog_->shown, 1);
}

TEST_F(PageSetupTest, ThePaperChosenHoldsForEveryJobAfterItAndACancelChangesNothing) {
  ASSERT_FALSE(IsA5Landscape(PrintJob().PageLayout()));
  dialog_->confirm = false;
  EXPECT_FALSE(PrintJob::SetUpPage());
  EXPECT_FALSE(IsA5Landscape(PrintJob().PageLayout())) << "a cancelled page setup changed the paper";

  dialog_->confirm = true;
  EXPECT_TRUE(PrintJob::SetUpPage());
  for (int job = 0; job < 2; ++job) {
    const PrintJob printing;
    EXPECT_TRUE(IsA5Landscape(printing.PageLayout())) << "job " << job;
    EXPECT_GT(printing.AdjustedPaperRect().width(), printing.AdjustedPaperRect().height());
  }
}

}  // namespace
