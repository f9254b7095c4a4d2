/*
 * Runs modal dialogs through PDialog and the ready-made warning dialog, and checks which message
 * ends them. The fixture registers a dialog with a text field, OK and Cancel; Run queues the
 * user's action and then calls DoDialog until one of the two buttons answers. The action has to be
 * queued beforehand, because the test itself is held in the loop while the dialog waits.
 */
#include "framework/windows/PDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "foundation/seams/Warn.h"
#include "framework/windows/LDialogBox.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneResources.h"
#include "framework/PaneTest.h"
#include "framework/windows/StandardWindows.h"
#include "framework/windows/Window.h"

using testing::ElementsAre;

namespace {

// The modal dialog on the screen now: its window object.
LWindow* ModalDialog() {
  return LWindow::FetchWindowObject(QApplication::activeModalWidget());
}

constexpr ResIDT kNameDialog = 3300;
constexpr PaneIDT kNameField = 10;
constexpr PaneIDT kOK = 900;
constexpr PaneIDT kCancel = 901;

class DialogTest : public PaneTest {
 protected:
  DialogTest() {
    WindowResource resource;
    resource.classID = LDialogBox::class_ID;
    resource.window.title = "Name";
    resource.window.bounds = SRect(100, 100, 400, 220);
    resource.window.layer = SWindowInfo::Layer::kModal;
    // These two IDs tie keys to buttons: Return and Enter click the first, Escape and the close
    // box answer like the second. They have to match panes made by the builder.
    resource.window.defaultButton = kOK;
    resource.window.cancelButton = kCancel;
    resource.build = [](LView& window, LCommander* commander) {
      new LEditText(Info(kNameField, SRect(10, 10, 290, 35), &window), commander, 0);
      new LPushButton(Info(kOK, SRect(200, 80, 290, 105), &window), msg_OK, "OK");
      new LPushButton(Info(kCancel, SRect(100, 80, 190, 105), &window), msg_Cancel, "Cancel");
    };
    // The dialog hears just the panes listed here. A button left out would be clicked without any
    // message reaching DoDialog.
    resource.broadcasters = {kOK, kCancel};
    WindowResource::Register(kNameDialog, resource);
  }

  // Runs the dialog until OK or Cancel, doing `user` once it runs.
  static MessageT Run(PDialog& dialog, std::function<void()> user) {
    // The timer fires once DoDialog handles events, so the action meets a dialog that is already
    // running. An action that leads to neither OK nor Cancel leaves the loop below running
    // forever.
    QTimer::singleShot(0, std::move(user));
    MessageT message = msg_Nothing;
    while (message != msg_OK && message != msg_Cancel) message = dialog.DoDialog();
    return message;
  }
};

TEST_F(DialogTest, TheLoopRunsUntilAButtonOfTheDialogBroadcasts) {
  PDialog dialog(kNameDialog, nullptr);
  dialog.SetEditText(kNameField, std::string("Untitled"));
  dialog.Show();
  EXPECT_TRUE(dialog.GetDialog()->IsVisible());
  EXPECT_EQ(dialog.DoDialog(), msg_Nothing);  // nothing happened within the tick
  const MessageT message = Run(dialog, [&] {
    dialog.SetEditText(kNameField, std::string("Ideas"));
    dialog.GetControl(kOK)->SimulateHotSpotClick();
  });
  EXPECT_EQ(message, msg_OK);
  EXPECT_EQ(dialog.GetEditText(kNameField), "Ideas");
}

// A dialog waiting for the user wakes the program a few times a second, not
// at every frame, so that it leaves the processor asleep.
TEST_F(DialogTest, ADialogWaitingForTheUserLetsTheProgramSleep) {
  PDialog dialog(kNameDialog, nullptr);
  dialog.Show();
  QElapsedTimer waited;
  waited.start();
  int passes = 0;
  while (waited.elapsed() < 1000) {
    EXPECT_EQ(dialog.DoDialog(), msg_Nothing);
    ++passes;
  }
  // Five passes in 1000 ms mean that a call to DoDialog waits about 200 ms on average when nothing
  // happens.
  EXPECT_LE(passes, 5);
}

TEST_F(DialogTest, ReturnClicksTheDefaultButtonAndEscapeTheCancelButton) {
  PDialog dialog(kNameDialog, nullptr);
  dialog.Show();
  // One dialog serves several runs in this test: a button's message ends the loop but leaves the
  // window in place.
  EXPECT_EQ(Run(dialog, [&] { Type(dialog.GetDialog(), Qt::Key_Return); }), msg_OK);
  EXPECT_EQ(Run(dialog, [&] { Type(dialog.GetDialog(), Qt::Key_Escape); }), msg_Cancel);
  EXPECT_EQ(
      Run(dialog, [&] { Type(dialog.GetDialog(), Qt::Key_Period, ".", Qt::ControlModifier); }),
      msg_Cancel);
  // Typing into the field leaves the dialog running.
  dialog.SwitchTargetTo(kNameField);
  EXPECT_EQ(Run(dialog,
                [&] {
                  Type(dialog.GetDialog(), Qt::Key_A, "a");
                  Type(dialog.GetDialog(), Qt::Key_Enter);
                }),
            msg_OK);
  EXPECT_EQ(dialog.GetEditText(kNameField), "a");
}

TEST_F(DialogTest, TheCloseBoxCancelsAndLeavesTheWindowToTheDialog) {
  PDialog dialog(kNameDialog, nullptr);
  dialog.Show();
  EXPECT_EQ(Run(dialog, [&] { dialog.GetDialog()->GetMacWindow()->close(); }), msg_Cancel);
  // Finding a pane after the close box was used shows that the window still exists; it goes with
  // the PDialog.
  EXPECT_EQ(dialog.GetDialog()->FindPaneByID(kNameField)->GetPaneID(), kNameField);
}

TEST_F(DialogTest, TheDialogsPlaceIsRememberedWhenItLiesOnTheScreen) {
  PDialog dialog(kNameDialog, nullptr);
  std::int32_t h = 0;
  std::int32_t v = 0;
  dialog.RecordWindowPosition(h, v);
  EXPECT_EQ(h, 100);
  EXPECT_EQ(v, 100);
  // Both places are refused, so the position remains the 100, 100 of the resource's bounds. A
  // place that is accepted, such as 30, 40 below, is read back as it was given.
  dialog.SetWindowPosition(-1, -1);    // nothing remembered yet
  dialog.SetWindowPosition(5000, 40);  // off the screen
  dialog.RecordWindowPosition(h, v);
  EXPECT_EQ(h, 100);
  EXPECT_EQ(v, 100);
  dialog.SetWindowPosition(30, 40);
  dialog.RecordWindowPosition(h, v);
  EXPECT_EQ(h, 30);
  EXPECT_EQ(v, 40);
  dialog.SetWindowSize(320, 140);
  EXPECT_EQ(dialog.GetDialog()->GetFrame(), SRect(0, 0, 320, 140));
  dialog.SetDescriptor("Rename");
  EXPECT_EQ(dialog.GetDialog()->GetDescriptor(), "Rename");
}

TEST_F(DialogTest, ListeningToAPaneBringsItsMessagesIntoTheLoop) {
  WindowResource resource = *WindowResource::Find(kNameDialog);
  // With an empty list nothing is linked when the dialog is made. The changed copy replaces the
  // resource under its number, and the next fixture registers the full one again.
  resource.broadcasters.clear();
  WindowResource::Register(kNameDialog, resource);
  PDialog dialog(kNameDialog, nullptr);
  dialog.Show();
  // Without this link the click on Cancel would go unheard and Run would not return.
  dialog.ListenTo(kCancel);
  EXPECT_EQ(Run(dialog, [&] { dialog.GetControl(kCancel)->SimulateHotSpotClick(); }), msg_Cancel);
}

TEST_F(DialogTest, TheWarningDialogShowsItsTextUntilOKIsPressed) {
  std::string shown;
  // Queued before the call below, which does not return until the dialog is dismissed. The text is
  // copied out first, as Return ends the dialog and its panes with it.
  QTimer::singleShot(0, [&] {
    LWindow* dialog = ModalDialog();
    ASSERT_NE(dialog, nullptr);
    shown = dynamic_cast<LStaticText*>(dialog->FindPaneByID(kWarningTextPane))->GetText();
    Type(dialog, Qt::Key_Return);
  });
  RunWarningDialog("Unable to save: you may be out of memory or disk space.");
  EXPECT_EQ(shown, "Unable to save: you may be out of memory or disk space.");
  EXPECT_EQ(ModalDialog(), nullptr);
  RunWarningDialog("");  // shows nothing, and so returns at once
}

TEST_F(DialogTest, WarnGoesThroughTheInstalledDialogs) {
  warn("The file is locked.");
  warn("");
  warn(std::string("Another."));
  // Two entries for three calls: the empty text is dropped before it reaches the dialogs. C
  // strings and std::string are both accepted.
  EXPECT_THAT(dialogs_->Warnings(), ElementsAre("The file is locked.", "Another."));
}

}  // namespace
