// The system's sound recorder: installed with the platform; where the machine
// has no sound input (as on a build server) the user is told and nothing is
// recorded; the dialog over an input it cannot use records nothing.
#include "platform/SoundRecorderQt.h"

#include <gtest/gtest.h>

#include <QMediaDevices>
#include <QPushButton>

#include "platform/GuiApplication.h"
#include "platform/PlatformFactoryQt.h"
#include "platform/SoundRecordingDialog.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace {

TEST(SoundRecorderQtTest, ThePlatformInstallsTheSystemsRecorder) {
  PlatformFactoryQt::InstallPlatform();
  EXPECT_NE(dynamic_cast<SoundRecorderQt*>(SoundRecorder::Installed()), nullptr);
}

TEST(SoundRecorderQtTest, WithoutASoundInputTheUserIsToldAndNothingIsRecorded) {
  EnsureGuiApplication();
  if (!QMediaDevices::defaultAudioInput().isNull()) GTEST_SKIP() << "this machine has a sound input";
  ScopedInstall<ScriptedDialogs, Dialogs> dialogs;
  SoundRecorderQt recorder;
  EXPECT_FALSE(recorder.Record(SPoint(15, 15), 4194304).has_value());
  ASSERT_EQ(dialogs->Warnings().size(), 1u);
  EXPECT_EQ(dialogs->Warnings()[0], "There is no sound input to record from.");
}

TEST(SoundRecorderQtTest, TheDialogOverNoInputRecordsNothing) {
  EnsureGuiApplication();
  SoundRecordingDialog dialog(QAudioDevice(), 1000);
  EXPECT_FALSE(dialog.CanRecord());
  dialog.Record();
  dialog.Stop();
  EXPECT_TRUE(dialog.Recording().samples.empty());
  int enabled = 0;
  for (const QPushButton* button : dialog.findChildren<QPushButton*>()) enabled += button->isEnabled();
  EXPECT_EQ(enabled, 1) << "only Cancel";
}

}  // namespace
