/*
 * Checks three buttons that take dropped sounds, scripts and files. Most tests hand mime data
 * straight to the button, through Acceptable() for the question and Receive() for the drop; one
 * sends real Qt drag events to the widget. The listener turns each broadcast into a line of text,
 * such as "3044 report.pdf", for comparison in order. A fake audio output counts plays, and the
 * dropped files are written to a temporary folder.
 */
#include "textwindow/DropButton.h"

#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/files/SFile.h"
#include "foundation/sound/AudioOutput.h"
#include "framework/PaneTest.h"
#include "framework/commanders/LListener.h"
#include "model/content/CAppleScript.h"
#include "model/content/USound.h"
#include "support/ScopedInstall.h"
#include "support/SoundFiles.h"
#include "support/TemporaryFolder.h"
#include "views/drag/DragReference.h"
#include "textwindow/FileButton.h"
#include "textwindow/ScriptButton.h"
#include "textwindow/SoundButton.h"

namespace {

// The audio output in place of the system's: what it was asked to play.
class FakeAudioOutput : public AudioOutput {
 public:
  void Play(const PCMSound& sound) override { ++plays; }
  void Stop() override {}
  int plays = 0;
};

// What the buttons broadcast: the message and what it carried.
class DropListener : public LListener {
 public:
  // The message decides the type behind the parameter, so each cast must match what the sender
  // passes with that message. The content becomes text at once, and no pointer is kept after the
  // call.
  void ListenToMessage(MessageT message, void* parameter) override {
    std::string what = std::to_string(message);
    if (message == msg_SoundDropped) {
      // A sound without data is recorded as 0 bytes.
      const Bytes* bytes = static_cast<USound*>(parameter)->GetSound();
      what += " " + std::to_string(bytes != nullptr ? bytes->size() : 0) + " bytes";
    } else if (message == msg_ScriptDropped) {
      // Taken by reference, so the script stays with the sender and is not moved out.
      auto& script = *static_cast<std::unique_ptr<CAppleScript>*>(parameter);
      what += " " + std::string(script->GetScript().begin(), script->GetScript().end());
    } else if (message == msg_FileDropped) {
      what += " " + static_cast<SFile*>(parameter)->Name();
    }
    heard.push_back(what);
  }
  std::vector<std::string> heard;
};

class DropButtonTest : public PaneTest {
 protected:
  DropButtonTest() {
    window = MakeWindow(SRect(0, 0, 400, 300));
    sound = new SoundButton(Info(3000, SRect(0, 0, 120, 30), window));
    script = new ScriptButton(Info(3001, SRect(0, 40, 120, 70), window));
    file = new FileButton(Info(3002, SRect(0, 80, 120, 110), window));
    // The list names the base type because the three pointers differ in type, and a plain braced
    // list could not be deduced.
    for (DropButton* button : std::initializer_list<DropButton*>{sound, script, file}) {
      button->AddListener(&listener);
    }
    const sound_files::Data wav = sound_files::WAV(1, 1, 22050, 16, {0x00, 0x40, 0x00, 0xC0});
    // Kept as a string so that the same bytes can be written to a file or offered as sound data.
    wavBytes.assign(wav.begin(), wav.end());
  }

  std::string Write(const std::string& name, const std::string& bytes) { return folder.Write(name, bytes).string(); }
  // What a file manager offers for the paths.
  static std::unique_ptr<QMimeData> Files(const std::vector<std::string>& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const std::string& path : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    data->setUrls(urls);
    return data;
  }
  // The size is passed along because the sound holds zero bytes, which would otherwise end the
  // data early.
  static std::unique_ptr<QMimeData> Sound(const std::string& bytes) {
    auto data = std::make_unique<QMimeData>();
    data->setData("audio/wav", QByteArray(bytes.data(), int(bytes.size())));
    return data;
  }
  static bool Acceptable(DropButton* button, const QMimeData& data) {
    return button->ItemIsAcceptable(DragReference{&data, {}, 0, 0, {}}, 1);
  }
  bool Receive(DropButton* button, const QMimeData& data) {
    return button->ReceiveDragItem(DragReference{&data, {}, 0, 0, {}}, 1, SRect());
  }

  TemporaryFolder folder;
  ScopedInstall<FakeAudioOutput> output;
  LWindow* window = nullptr;
  SoundButton* sound = nullptr;
  ScriptButton* script = nullptr;
  FileButton* file = nullptr;
  DropListener listener;
  std::string wavBytes;
};

TEST_F(DropButtonTest, EachButtonTakesItsOwnKindOfFile) {
  // The sound button refuses drops while it may not be edited, so this must come before the table
  // of cases.
  sound->CanEdit(true);
  const struct {
    const char* name;
    bool sound, script, file;
  } cases[] = {
      {"beep.wav", true, false, true},     {"beep.AIFF", true, false, true},
      {"old.snd", true, false, true},      {"tune.scpt", false, true, true},
      {"tune.applescript", false, true, true}, {"README", false, true, true},
      {"notes.txt", false, false, true},   {"photo.png", false, false, true},
  };
  for (const auto& c : cases) {
    // Every file gets the same WAV bytes, so the name alone makes the difference: photo.png is
    // refused as a sound although it holds one. Case does not matter, as in beep.AIFF, and a name
    // without an extension, README, passes as a script.
    const auto data = Files({Write(c.name, wavBytes)});
    EXPECT_EQ(Acceptable(sound, *data), c.sound) << c.name;
    EXPECT_EQ(Acceptable(script, *data), c.script) << c.name;
    EXPECT_EQ(Acceptable(file, *data), c.file) << c.name;
  }
  // Folders go to the file button only.
  const auto folderDrag = Files({folder.Path().string()});
  EXPECT_TRUE(Acceptable(file, *folderDrag));
  EXPECT_FALSE(Acceptable(script, *folderDrag));
  EXPECT_FALSE(Acceptable(sound, *folderDrag));
  // Text and links are no files.
  QMimeData text;
  text.setText("just words");
  for (DropButton* button : std::initializer_list<DropButton*>{sound, script, file}) {
    EXPECT_FALSE(Acceptable(button, text));
  }
}

TEST_F(DropButtonTest, AReadOnlyNotesSoundButtonRefusesSoundsButItsScriptButtonTakesScripts) {
  const auto wavFile = Files({Write("beep.wav", wavBytes)});
  const auto dragged = Sound(wavBytes);
  sound->CanEdit(false);
  script->CanEdit(false);
  EXPECT_FALSE(Acceptable(sound, *wavFile));
  EXPECT_FALSE(Acceptable(sound, *dragged));
  // The temporary data lives until the end of the whole statement, long enough for the reference
  // made from it.
  EXPECT_TRUE(Acceptable(script, *Files({Write("tune.scpt", "script bytes")})));
  sound->CanEdit(true);
  // The same data is refused and then taken, so the refusal came from the edit setting alone.
  EXPECT_TRUE(Acceptable(sound, *wavFile));
  EXPECT_TRUE(Acceptable(sound, *dragged));
}

TEST_F(DropButtonTest, DroppedSoundsAreBroadcastAndPlayedOnce) {
  sound->CanEdit(true);
  EXPECT_TRUE(Receive(sound, *Files({Write("beep.wav", wavBytes)})));
  EXPECT_TRUE(Receive(sound, *Sound(wavBytes)));
  const std::string size = std::to_string(wavBytes.size());
  // Both ways in, a file and raw sound data, give the same message with the full size.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"3022 " + size + " bytes", "3022 " + size + " bytes"}));
  EXPECT_EQ(output->plays, 2);
  // A sound file that holds no sound is refused and leaves nothing behind.
  listener.heard.clear();
  // The name would pass, so the refusal has to come from reading the content. The missing file
  // fails at reading too.
  EXPECT_FALSE(Receive(sound, *Files({Write("fake.wav", "not a sound at all")})));
  EXPECT_FALSE(Receive(sound, *Files({(folder / "missing.wav").string()})));
  EXPECT_TRUE(listener.heard.empty());
  EXPECT_EQ(output->plays, 2);
}

TEST_F(DropButtonTest, ADroppedScriptIsBroadcastAndNamesTheButton) {
  EXPECT_TRUE(Receive(script, *Files({Write("tune.scpt", "compiled")})));
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"3025 compiled"}));
  EXPECT_EQ(script->GetTitle(), "Script: tune.scpt");
  listener.heard.clear();
  // An empty script file is refused at the drop, with no broadcast.
  EXPECT_FALSE(Receive(script, *Files({Write("empty.scpt", "")})));
  EXPECT_TRUE(listener.heard.empty());
  // Taking the script away puts the prompt back in place of the file's name.
  script->HasScript(false);
  EXPECT_EQ(script->GetTitle(), "Script: (drop script here)");
}

TEST_F(DropButtonTest, ADroppedFileOrFolderIsBroadcast) {
  EXPECT_TRUE(Receive(file, *Files({Write("report.pdf", "%PDF")})));
  EXPECT_TRUE(Receive(file, *Files({folder.Path().string()})));
  // A folder is announced by the last part of its path.
  EXPECT_EQ(listener.heard,
            (std::vector<std::string>{"3044 report.pdf", "3044 " + folder.Path().filename().string()}));
}

TEST_F(DropButtonTest, OnlyAButtonAHundredPixelsWideShowsItsTitle) {
  // The limit lies between the two widths: at 100 the title shows, at 99 it is empty. The file is
  // set after the resize, so its title meets the new width.
  for (const int width : {100, 99}) {
    file->ResizeFrameTo(width, 30, false);
    file->Set(SFile(Write("report.pdf", "")));
    EXPECT_EQ(file->GetTitle(), width == 100 ? "File: report.pdf" : "") << width;
  }
}

TEST_F(DropButtonTest, IconsAndMenusFollowTheContent) {
  // Three icons follow each other: kIcon with content, + 1 while a drop is over the button, + 2
  // when empty.
  EXPECT_EQ(sound->GetIconID(), SoundButton::kIcon + 2);  // the empty look
  sound->HasSound(true);
  EXPECT_EQ(sound->GetIconID(), SoundButton::kIcon);
  // These items need a sound and are disabled again once it is gone.
  for (const int item : {1, 4, 6}) EXPECT_TRUE(sound->IsMenuItemEnabled(item)) << item;
  sound->HiliteDropArea();
  EXPECT_EQ(sound->GetIconID(), SoundButton::kIcon + 1);
  sound->UnhiliteDropArea();
  // Leaving the drop area returns to the look with content, not to the empty one.
  EXPECT_EQ(sound->GetIconID(), SoundButton::kIcon);
  sound->HasSound(false);
  for (const int item : {1, 4, 6}) EXPECT_FALSE(sound->IsMenuItemEnabled(item)) << item;

  // Clear and record only while the note may change.
  for (const bool editable : {false, true}) {
    sound->CanEdit(editable);
    // The signal is sent by hand, as opening the menu would do, so that the items are brought up
    // to date with the edit setting.
    emit sound->GetMacMenuH()->aboutToShow();
    EXPECT_EQ(sound->IsMenuItemEnabled(8), editable);
  }

  file->Set(SFile(Write("report.pdf", "")));
  // With a file the first item carries its name; without one it falls back to the plain words and
  // is disabled.
  file->HasFile(true);
  EXPECT_EQ(file->GetMenuItemText(1), "Open report.pdf");
  EXPECT_TRUE(file->IsMenuItemEnabled(3));
  file->HasFile(false);
  EXPECT_EQ(file->GetMenuItemText(1), "Open...");
  EXPECT_FALSE(file->IsMenuItemEnabled(1));
  EXPECT_EQ(file->GetTitle(), "(drop files or folders)");
}

// Each look of each button has an icon, from the desktop's theme or else the
// style's own: a desktop without the theme's icons shows no blank buttons.
TEST_F(DropButtonTest, EveryLookOfEveryButtonHasAnIcon) {
  const auto iconShown = [](const DropButton* button) {
    // The cast gives null for a widget that is no tool button, and that counts as having no icon.
    const auto* widget = qobject_cast<const QToolButton*>(button->GetWidget());
    return widget != nullptr && !widget->icon().isNull();
  };
  for (DropButton* button : std::initializer_list<DropButton*>{sound, script, file}) {
    SCOPED_TRACE(button->GetNormalIcon());
    // Sets the normal icon outright, so the first look is checked without waiting for a change of
    // content.
    button->SetIcon(button->GetNormalIcon());
    EXPECT_TRUE(iconShown(button)) << "empty";
    button->HiliteDropArea();
    EXPECT_TRUE(iconShown(button)) << "a drop over it";
    button->UnhiliteDropArea();
  }
  // The second round repeats the check with content, since each button then shows another icon.
  sound->HasSound(true);
  script->HasScript(true);
  file->HasFile(true);
  for (DropButton* button : std::initializer_list<DropButton*>{sound, script, file}) {
    EXPECT_TRUE(iconShown(button)) << button->GetNormalIcon() << " with content";
  }
}

TEST_F(DropButtonTest, AChosenMenuItemIsBroadcastAndLeftUnmarked) {
  script->HasScript(true);
  std::int32_t chosen = 0;
  // Writes into the test's own variable, and only for the script menu's message, so other
  // broadcasts leave it at 0.
  struct Choice : LListener {
    explicit Choice(std::int32_t& chosen) : chosen_(chosen) {}
    void ListenToMessage(MessageT message, void* parameter) override {
      if (message == msg_ScriptMenu) chosen_ = *static_cast<std::int32_t*>(parameter);
    }
    std::int32_t& chosen_;
  } choice(chosen);
  script->AddListener(&choice);
  // Qt counts actions from 0 and the menu counts items from 1, so index 2 is item 3.
  script->GetMacMenuH()->actions()[2]->trigger();
  EXPECT_EQ(chosen, 3);
  // 0 stands for no current item: the choice is reported but not kept as a mark.
  EXPECT_EQ(script->GetCurrentMenuItem(), 0);
}

TEST_F(DropButtonTest, ADropThroughTheDesktopReachesTheButton) {
  window->Show();
  QWidget* widget = file->GetWidget();
  const auto data = Files({Write("report.pdf", "%PDF")});
  // Qt sends an enter event ahead of a drop, and the test keeps that order, because the
  // highlighted icon comes from entering.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &enter);
  EXPECT_TRUE(enter.isAccepted());
  EXPECT_EQ(file->GetIconID(), FileButton::kIcon + 1);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"3044 report.pdf"}));
  // The drop ends the highlight and returns to the empty look. The broadcast alone does not give
  // the button content; that takes a call to HasFile().
  EXPECT_EQ(file->GetIconID(), FileButton::kIcon + 2);

  // Text is refused on entering.
  QMimeData text;
  text.setText("words");
  QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &refused);
  EXPECT_FALSE(refused.isAccepted());
}

}  // namespace
