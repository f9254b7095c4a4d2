/*
 * Sends numbered commands and messages to a map view and checks what they do to the notes.
 * FindCommandStatus says whether a command is enabled and under what name, ObeyCommand carries it
 * out, and ListenToMessage takes what panes and buttons report. They work on the model's
 * selection, so the tests set it with Select first, which replaces the one before. Results are
 * read from the notes, from the log of windows asked for, and from recorders that stand in for the
 * weblog, the sound input and the desktop. Edits are checked with a single Undo, which has to take
 * back the whole command.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

#include <string>
#include <vector>

#include "document/TovraClipReader.h"
#include "document/TovraClipWriter.h"
#include "document/ViewWindows.h"
#include "foundation/seams/SScrap.h"
#include "foundation/seams/ScrapFlavors.h"
#include "foundation/sound/SoundRecorder.h"
#include "model/content/SoundPolicy.h"
#include "model/seams/WeblogServices.h"
#include "support/ScopedInstall.h"
#include "views/CommandsTest.h"
#include "views/HypertextView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace commands_test {
namespace {

// The text window's maker is registered, so the commands that open text
// windows may be enabled; the outline's is not.
class ViewCommandsTest : public CommandsTest {
 protected:
  // A maker that returns no window is enough, because the status of a command depends on a maker
  // being registered and not on what it makes.
  ViewCommandsTest() {
    Preferences().allowViews = true;
    ViewWindows::Register("TextSpace", [](HypertextDoc&, Node*) { return nullptr; });
  }
  // The registry is static and outlives the fixture, so the entry is emptied here. Otherwise tests
  // that run later would find text windows registered.
  ~ViewCommandsTest() override { ViewWindows::Register("TextSpace", {}); }

  struct Status {
    bool enabled = false;
    std::string name;
  };
  // usesMark goes in as true, so the check below passes only if the view itself sets it to false.
  // enabled goes in as false, so a command the view leaves alone reads as disabled.
  Status StatusOf(CommandT command) {
    Status status;
    bool usesMark = true;
    std::uint16_t mark = 0;
    view->FindCommandStatus(command, status.enabled, usesMark, mark, status.name);
    EXPECT_FALSE(usesMark) << command;
    return status;
  }
};

// One locked note is enough to reach every name of the lock command: beta alone gives "Lock",
// alpha alone "Unlock", and the two together "Change lock". With nothing selected the name is
// still "Lock", but the command is disabled.
TEST_F(ViewCommandsTest, EachCommandIsEnabledAndNamedByTheSelection) {
  alpha->SetBoolean("Lock", true);
  struct Case {
    CommandT command;
    std::vector<Node*> selection;
    bool enabled;
    std::string name;
  };
  const std::vector<Case> cases = {
      {1231, {}, false, "Lock"},
      {1231, {beta}, true, "Lock"},
      {1231, {alpha}, true, "Unlock"},
      {1231, {alpha, beta}, true, "Change lock"},
      {1042, {beta}, true, ""},
      {1042, {}, false, ""},
      {1045, {beta}, true, ""},
      {1046, {}, false, ""},
      {1067, {alpha}, true, ""},
      {1067, {beta}, false, ""},
      {1068, {alpha}, true, ""},
      {1068, {gamma}, false, ""},
      {1072, {beta}, true, ""},
      {1072, {root}, false, ""},
      {1073, {beta}, true, ""},
      {1073, {alpha, beta}, false, ""},
      {1205, {beta}, false, ""},
      {1008, {alpha, beta}, true, ""},
      {1008, {}, false, ""},
      {1009, {beta}, false, ""},
      {5003, {beta}, false, ""},
      {1206, {beta}, false, ""},
      {1210, {}, true, ""},
      {1220, {}, false, ""},
      {1223, {}, true, ""},
      {1500, {beta}, true, ""},
      {1500, {root}, false, ""},
  };
  for (const Case& each : cases) {
    Select(each.selection);
    const Status status = StatusOf(each.command);
    EXPECT_EQ(status.enabled, each.enabled) << each.command << " with "
                                            << each.selection.size() << " selected";
    EXPECT_EQ(status.name, each.name) << each.command;
  }
}

// Answers whether documents can post as the test says and records each call.
class RecordingWeblog : public WeblogServices {
 public:
  bool CanPost(const Hypertext*) override { return canPost; }
  void PostToWeblog(Hypertext*) override { calls.push_back("post"); }
  void GetRecentPosts(Hypertext*) override { calls.push_back("recent"); }

  bool canPost = false;
  std::vector<std::string> calls;
};

// Both commands need a document that can post. Posting needs a selection as well, while fetching
// recent posts does not.
TEST_F(ViewCommandsTest, WeblogCommandsNeedAnAccountAndPostingASelection) {
  ScopedInstall<RecordingWeblog> weblog;
  struct Case {
    bool canPost;
    std::vector<Node*> selection;
    bool post;
    bool recent;
  };
  const std::vector<Case> cases = {
      {false, {beta}, false, false},
      {true, {}, false, true},
      {true, {beta}, true, true},
      {true, {alpha, gamma}, true, true},
  };
  for (const Case& each : cases) {
    weblog->canPost = each.canPost;
    Select(each.selection);
    EXPECT_EQ(StatusOf(1225).enabled, each.post) << each.selection.size() << " selected";
    EXPECT_EQ(StatusOf(1226).enabled, each.recent) << each.selection.size() << " selected";
  }
  // The last case leaves posting allowed and two notes selected, which these commands rely on.
  // PostToWeblog gets the document and not a note, so two selected notes still make one call.
  EXPECT_TRUE(view->ObeyCommand(1225, nullptr));
  EXPECT_TRUE(view->ObeyCommand(1226, nullptr));
  EXPECT_THAT(weblog->calls, ElementsAre("post", "recent"));
}

// The limit includes 50: the first fifty notes leave the command enabled, and the one after them
// disables it.
TEST_F(ViewCommandsTest, TextWindowsOpenForAtMostFiftySelectedNotes) {
  std::vector<Node*> notes;
  for (int i = 0; i < 51; ++i) notes.push_back(Note("N" + std::to_string(i), elsewhere, i, 0));
  Select(std::vector<Node*>(notes.begin(), notes.begin() + 50));
  EXPECT_TRUE(StatusOf(1008).enabled);
  Select(notes);
  EXPECT_FALSE(StatusOf(1008).enabled);
}

// Task is selected first but lies inside Alpha, so Beta, a direct child of the viewed Projects,
// wins. With no direct child selected, the first selected note is taken, and with nothing selected
// the viewed note itself.
TEST_F(ViewCommandsTest, TheTargetIsTheFirstSelectedNoteDirectlyInTheViewedNote) {
  Select({task, beta});
  EXPECT_EQ(view->CommandTarget(), beta);
  Select({task});
  EXPECT_EQ(view->CommandTarget(), task);
  Select({});
  EXPECT_EQ(view->CommandTarget(), projects);
}

// Both notes start unlocked, so the toggle locks both. One Undo unlocks both, so the command must
// make one action for the whole selection and not one for each note.
TEST_F(ViewCommandsTest, TheLockCommandTogglesTheSelectionUndoably) {
  Select({alpha, beta});
  EXPECT_TRUE(view->ObeyCommand(1231, nullptr));
  EXPECT_TRUE(alpha->IsLocked());
  EXPECT_TRUE(beta->IsLocked());
  Undo();
  EXPECT_FALSE(alpha->IsLocked());
  EXPECT_FALSE(beta->IsLocked());
}

TEST_F(ViewCommandsTest, TheAliasCommandAliasesTheSelectionUndoably) {
  Select({beta});
  EXPECT_TRUE(view->ObeyCommand(1500, nullptr));
  ASSERT_EQ(beta->Aliases().size(), 1u);
  Undo();
  EXPECT_THAT(Children(projects), ElementsAre("Alpha", "Beta", "Gamma"));
}

// The maker opens nothing and returns null, so the command must cope with a window that could not
// be made and still go on to the next note.
TEST_F(ViewCommandsTest, TheOpenCommandOpensTheSelectedNotesTextWindows) {
  Select({alpha, gamma});
  EXPECT_TRUE(view->ObeyCommand(1008, nullptr));
  EXPECT_THAT(log, ElementsAre("open 5 Alpha", "open 5 Gamma"));
}

// Each message starts from the state the last one left. Message 3007 makes Alpha the viewed note;
// 6 goes back up to Projects and selects Alpha, the note just left; 7 moves the selection on to
// its next sibling, Beta. The log holds only Gamma's window, so none of the earlier messages asked
// for one.
TEST_F(ViewCommandsTest, PanesAndButtonsSteerTheCommandPolicy) {
  Select({alpha});
  view->ListenToMessage(3007, alpha);
  EXPECT_EQ(view->GetParentNode(), alpha);

  view->ListenToMessage(6, nullptr);
  EXPECT_EQ(view->GetParentNode(), projects);
  EXPECT_EQ(view->GetSelectedCell(), alpha);

  view->ListenToMessage(7, nullptr);
  EXPECT_EQ(view->GetSelectedCell(), beta);

  view->ListenToMessage(3000, gamma);
  EXPECT_THAT(log, ElementsAre("open 5 Gamma"));
}

// The message carries a pointer to the number of the chosen menu item. Both launches go through
// the same recorder, so the single entry shows that the local program was refused and the web
// address let through.
TEST_F(ViewCommandsTest, TheFileButtonOpensTheNotesFileOnlyUnderTheAddressRules) {
  Select({beta});
  const std::int32_t launch = 1;
  beta->Set("File", "/bin/sh");
  view->ListenToMessage(3045, const_cast<std::int32_t*>(&launch));
  beta->Set("File", "https://example.com/");
  view->ListenToMessage(3045, const_cast<std::int32_t*>(&launch));
  EXPECT_THAT(opener->opened, ElementsAre("https://example.com/"));

  const std::int32_t clear = 3;
  view->ListenToMessage(3045, const_cast<std::int32_t*>(&clear));
  EXPECT_EQ(beta->GetString("File"), "");
}

// A border width is reported only when the notes agree: 2 and 2 give 2, while 2 and 3 give 0,
// which stands for a mixed selection.
TEST_F(ViewCommandsTest, MenuTextsAndStyleQueriesReadTheSelection) {
  beta->SetLong("Border", 2);
  gamma->SetLong("Border", 3);
  alpha->SetLong("Border", 2);
  NodeVector twoAndThree;
  twoAndThree.push_back(beta);
  twoAndThree.push_back(gamma);
  NodeVector twoAndTwo;
  twoAndTwo.push_back(beta);
  twoAndTwo.push_back(alpha);
  EXPECT_EQ(view->BorderWidthOf(twoAndThree), 0);
  EXPECT_EQ(view->BorderWidthOf(twoAndTwo), 2);

  Select({});
  bool enabled = false;
  // Starts as false, so the true expected below has to come from the call.
  bool usesMark = false;
  std::uint16_t mark = 1;
  view->EnablePatternChoice("plain", enabled, usesMark, mark);
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(usesMark);
}

}  // namespace
}  // namespace commands_test

namespace commands_test {
namespace {

// Answers the recording it was given, or nothing, and remembers where and
// how much it was asked to record.
class FakeRecorder : public SoundRecorder {
 public:
  // Nothing at all stands for a failed or cancelled recording, while an empty vector is a
  // recording without data. The view has to tell both apart from a real one.
  std::optional<std::vector<std::uint8_t>> Record(SPoint where, std::size_t capacity) override {
    ++asked;
    at = where;
    room = capacity;
    return answer;
  }
  std::optional<std::vector<std::uint8_t>> answer;
  int asked = 0;
  SPoint at;
  std::size_t room = 0;
};

// The old sound may be replaced only by a recording that has data. In a read-only document the
// recorder must not even be asked, since the user would record something that could not be kept.
TEST_F(ViewCommandsTest, TheSoundButtonRecordsANewSoundOnlyWhenTheDocumentIsEditable) {
  ScopedInstall<FakeRecorder, SoundRecorder> recorder;
  const Bytes before = {9, 9};
  const Bytes recorded = {1, 2, 3};
  struct Case {
    const char* what;
    bool editable;
    std::optional<Bytes> answer;
    bool asked;
    const Bytes* sound;
  };
  const Case cases[] = {
      {"a recording", true, recorded, true, &recorded},
      {"a failed or cancelled recording", true, std::nullopt, true, &before},
      {"an empty recording", true, Bytes(), true, &before},
      {"a read-only document", false, recorded, false, &before},
  };
  SRect bounds;
  view->GetGlobalBounds(bounds);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Select({beta});
    view->SetSound(&before);
    // Set only after SetSound has given the note its earlier sound, and taken back right after the
    // message, so that each case starts from an editable document.
    Preferences().readOnly = !c.editable;
    recorder->asked = 0;
    recorder->answer = c.answer;
    const std::int32_t record = 8;
    view->ListenToMessage(3020, const_cast<std::int32_t*>(&record));
    Preferences().readOnly = false;
    EXPECT_EQ(recorder->asked, c.asked ? 1 : 0);
    EXPECT_TRUE(beta->GetSoundPolicy()->HasSound(c.sound));
    // Without a call, the place and the capacity are left over from an earlier case and say
    // nothing about this one.
    if (!c.asked) continue;
    // The recorder may fill at most 4 * 1024 * 1024 bytes. Its place is 15 to the right of and 15
    // below the view's top left corner, in global coordinates.
    EXPECT_EQ(recorder->room, 4194304u);
    EXPECT_EQ(recorder->at, SPoint(bounds.Left() + 15, bounds.Top() + 15));
  }
}

// Copying and pasting happen under different selections, so the sound has to be held somewhere
// other than in the selected note. Clearing removes the sound but leaves Gamma with a sound policy
// that can still be asked.
TEST_F(ViewCommandsTest, TheSoundButtonCopiesASoundFromOneNoteToAnother) {
  const Bytes sound = {1, 2, 3, 4};
  Select({beta});
  view->SetSound(&sound);
  const std::int32_t copy = 4;
  view->ListenToMessage(3020, const_cast<std::int32_t*>(&copy));

  Select({gamma});
  const std::int32_t paste = 5;
  view->ListenToMessage(3020, const_cast<std::int32_t*>(&paste));
  ASSERT_NE(gamma->GetSoundPolicy(), nullptr);
  EXPECT_TRUE(gamma->GetSoundPolicy()->HasSound(&sound));

  const std::int32_t clear = 6;
  view->ListenToMessage(3020, const_cast<std::int32_t*>(&clear));
  EXPECT_FALSE(gamma->GetSoundPolicy()->HasSound());
}

}  // namespace
}  // namespace commands_test

namespace commands_test {
namespace {

// A cancelled dialog makes no note: the next sibling that was there before is
// not taken for a new one and keeps its name.
TEST_F(ViewCommandsTest, ACancelledNewSiblingRenamesNothing) {
  creation->answers.push_back({.confirmed = false});
  view->CreateSiblingFor(alpha, "Fresh");
  EXPECT_THAT(Children(projects), ElementsAre("Alpha", "Beta", "Gamma"));
  // The dialog did come up once, so the unchanged names are the result of cancelling and not of a
  // command that did nothing. Beta is the sibling after Alpha that would have become "Fresh".
  EXPECT_EQ(creation->shown.size(), 1u);
}

// Names the model doesn't know are dropped and the others keep their order, joined again with
// semicolons. Without a note the answer is an empty string.
TEST_F(ViewCommandsTest, KeyAttributesKeepOnlyTheModelsAttributes) {
  alpha->Set("KeyAttributes", "Width;NoSuchThing;Color");
  EXPECT_EQ(view->KeyAttributesFor(alpha), "Width;Color");
  EXPECT_EQ(view->KeyAttributesFor(nullptr), "");
}

}  // namespace
}  // namespace commands_test

namespace commands_test {
namespace {

// Notes copied in another document come back under the view's insertion
// point, as one edit that undo takes out whole.
class ViewPasteTest : public ViewCommandsTest {
 protected:
  // The third argument is the sibling to follow, and null puts the note first. This gives Red,
  // with Leaf inside it, and then Green.
  ViewPasteTest() {
    Node* red = source->MakeNode("Red", source->Root(), nullptr, 0, 0);
    source->MakeNode("Leaf", red, nullptr, 0, 0);
    source->MakeNode("Green", source->Root(), red, 0, 0);
  }
  // Only Red and Green are selected, the second added to the first. Leaf is not, and has to travel
  // along as part of Red.
  void CopyFromSource() {
    source->Selection()->SetSelection(source->Root()->Son(), false);
    source->Selection()->SetSelection(source->Root()->Son()->Brother(), true);
    source->Copy();
  }
  // The clipboard is emptied first, so that an empty flavor leaves nothing on it and no data from
  // an earlier call can be pasted.
  static void PutOnClipboard(const std::string& flavor, const std::string& data) {
    SScrap scrap;
    scrap.Clear();
    if (!flavor.empty()) scrap.AddFlavor(scrap.Identifier(1), flavor, data);
  }

  ScopedInstall<TovraClipWriter, ClipWriter> writer;
  ScopedInstall<TovraClipReader, ClipReader> reader;
  std::unique_ptr<HypertextDoc> other = std::make_unique<HypertextDoc>(nullptr);
  Hypertext* source = other->GetHypertext();
};

// Pasted notes follow the selected note as siblings. Where there is nothing to follow, they go in
// as first children: with no selection, with a selection outside the viewed note, or with the
// root, which has no siblings. The order of selecting doesn't count, so {beta, alpha} still pastes
// after Beta.
TEST_F(ViewPasteTest, CopiedNotesGoWhereTheSelectionSaysAndUndoTakesThemOut) {
  struct Case {
    std::vector<Node*> selection;
    Node* container;
    std::vector<std::string> after;
  };
  const std::vector<Case> cases = {
      {{gamma}, projects, {"Alpha", "Beta", "Gamma", "Red", "Green"}},
      {{alpha}, projects, {"Alpha", "Red", "Green", "Beta", "Gamma"}},
      // Several selected: after the last of them in the outline.
      {{beta, alpha}, projects, {"Alpha", "Beta", "Red", "Green", "Gamma"}},
      {{gamma, beta}, projects, {"Alpha", "Beta", "Gamma", "Red", "Green"}},
      {{}, projects, {"Red", "Green", "Alpha", "Beta", "Gamma"}},
      // Outside the viewed container: first in it.
      {{elsewhere}, projects, {"Red", "Green", "Alpha", "Beta", "Gamma"}},
      {{root}, root, {"Red", "Green", "Projects", "Elsewhere"}},
  };
  for (const Case& each : cases) {
    CopyFromSource();
    Select(each.selection);
    const std::vector<std::string> before = Children(each.container);
    ASSERT_TRUE(StatusOf(14).enabled);
    EXPECT_TRUE(view->ObeyCommand(14, nullptr));
    EXPECT_EQ(Children(each.container), each.after) << each.selection.size();
    Node* red = model->FindNodeNamed("Red");
    ASSERT_NE(red, nullptr);
    EXPECT_THAT(Children(red), ElementsAre("Leaf"));
    // Puts the children back as they were, which this case checks and the next one relies on: a
    // leftover Red would also be found by name there.
    Undo();
    EXPECT_EQ(Children(each.container), before);
  }
  // The source document still has both notes after all the pastes, so pasting makes copies and
  // moves nothing.
  EXPECT_EQ(Children(other->GetHypertext()->Root()), (std::vector<std::string>{"Red", "Green"}));
}

// The paste command is enabled only when the clipboard holds something it can turn into notes;
// neither an empty clipboard nor data of flavor "PNGf" will do. Plain text becomes one note after
// the selected one, named by its first sentence: "Buy milk. And bread." gives "Buy milk."
TEST_F(ViewPasteTest, TextBecomesOneNoteAndOtherClipboardsCannotBePasted) {
  PutOnClipboard("", "");
  EXPECT_FALSE(StatusOf(14).enabled);
  PutOnClipboard("PNGf", "not text");
  EXPECT_FALSE(StatusOf(14).enabled);

  PutOnClipboard(ScrapFlavors::kUTF8PlainText, "Buy milk. And bread.");
  Select({beta});
  ASSERT_TRUE(StatusOf(14).enabled);
  view->ObeyCommand(14, nullptr);
  EXPECT_THAT(Children(projects), ElementsAre("Alpha", "Beta", "Buy milk.", "Gamma"));
  Undo();
  EXPECT_THAT(Children(projects), ElementsAre("Alpha", "Beta", "Gamma"));
}

}  // namespace
}  // namespace commands_test
