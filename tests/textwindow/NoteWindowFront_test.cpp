// A note window coming to the front selects its note in the document when
// nothing is selected there, so that the palettes follow it, and brings the Font and Size menus only where its
// note can be edited; going behind, it stops its note's sound, also once the
// note is deleted.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actions/edits/notes/NodeDeleteAction.h"
#include "foundation/sound/AudioOutput.h"
#include "model/content/SoundPolicy.h"
#include "model/document/SelectionPolicy.h"
#include "support/CountingOutput.h"
#include "support/ScopedInstall.h"
#include "support/SoundFiles.h"
#include "textwindow/NoteWindowBase.h"
#include "textwindow/TovraTextSpace.h"
#include "views/FontMenu.h"

namespace {

class NoteWindowFrontTest : public NoteWindowBase {
 protected:
  TovraTextSpace* OpenWindow(Node* note) {
    return dynamic_cast<TovraTextSpace*>(TovraTextSpace::CreateTextSpace(model, note, document, true, 0));
  }
  std::vector<Node*> Selected() const {
    const NodeVector selected = model->Selection()->GetSelectedCells();
    return std::vector<Node*>(selected.begin(), selected.end());
  }

  // Gives the note a sound and plays it, as its window does where "SoundOn" asks.
  void PlayingSound(Node* note) {
    const sound_files::Data wav = sound_files::WAV(1, 1, 22050, 16, {0x00, 0x40, 0x00, 0xC0});
    const Bytes sound(wav.begin(), wav.end());
    note->GetSoundPolicy()->SetSound(&sound);
    note->GetSoundPolicy()->PlaySound();
  }
};

TEST_F(NoteWindowFrontTest, AWindowComingToTheFrontSelectsItsNoteOnlyWhenNothingIsSelected) {
  TovraTextSpace* window = OpenWindow(plans);
  ASSERT_NE(window, nullptr);
  const struct {
    const char* what;
    std::vector<Node*> before;
    std::vector<Node*> after;
  } cases[] = {
      {"nothing selected", {}, {plans}},
      {"other notes selected", {market, draft}, {market, draft}},
      {"its note among others", {plans, market}, {plans, market}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    window->Deactivate();
    model->Selection()->SetSelection(NodeVector(c.before), false);
    window->Activate();
    EXPECT_EQ(Selected(), c.after);
  }
}

TEST_F(NoteWindowFrontTest, TheFontAndSizeMenusComeOnlyWhereTheNoteCanBeEdited) {
  // Another window keeps the document open while each note window closes.
  ASSERT_NE(OpenWindow(market), nullptr);
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only" : "editable");
    document->GetPreferences().readOnly = readOnly;
    TovraTextSpace* window = OpenWindow(plans);
    ASSERT_NE(window, nullptr);
    window->Deactivate();
    const int fonts = FontMenu::InstallCount();
    window->Activate();
    EXPECT_EQ(FontMenu::InstallCount(), fonts + (readOnly ? 0 : 1));
    window->Deactivate();
    EXPECT_EQ(FontMenu::InstallCount(), fonts);
    window->DoClose();
  }
  document->GetPreferences().readOnly = false;
}

TEST_F(NoteWindowFrontTest, TheNotesSoundStopsWhenItsWindowGoesBehind) {
  ScopedInstall<CountingOutput> output;
  // Another window keeps the document open while the note's closes.
  ASSERT_NE(OpenWindow(market), nullptr);
  TovraTextSpace* window = OpenWindow(plans);
  ASSERT_NE(window, nullptr);
  window->Activate();
  PlayingSound(plans);
  window->Deactivate();
  EXPECT_EQ(output->stops, 1);
}

// The window closes once its note is deleted: going, it asks the note it
// showed for nothing more than to stop.
TEST_F(NoteWindowFrontTest, AWindowWhoseNoteWasDeletedGoesCleanly) {
  ScopedInstall<CountingOutput> output;
  ASSERT_NE(OpenWindow(market), nullptr);
  TovraTextSpace* window = OpenWindow(draft);
  ASSERT_NE(window, nullptr);
  window->Activate();
  PlayingSound(draft);
  document->PostAction(std::make_unique<NodeDeleteAction>(draft));
  EXPECT_EQ(document->FindView(TextSpace::kKind, draft), nullptr) << "the window stayed open";
  EXPECT_GE(output->stops, 1);
}

}  // namespace
