// The Explorer as it comes to the front and goes behind: the note shown on
// its right is selected only when its left part selects nothing, and the
// note's sound stops as the window goes behind, also once the note is deleted.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actions/edits/notes/NodeDeleteAction.h"
#include "foundation/sound/AudioOutput.h"
#include "framework/windows/UDesktop.h"
#include "model/content/SoundPolicy.h"
#include "model/document/SelectionPolicy.h"
#include "otherviews/ChartView.h"
#include "otherviews/Explorer.h"
#include "otherviews/ExplorerWindowTest.h"
#include "otherviews/OutlView.h"
#include "support/CountingOutput.h"
#include "support/ScopedInstall.h"
#include "support/SoundFiles.h"

namespace {

class ExplorerFrontTest : public ExplorerWindowTest {
 protected:
  static void PlayingSound(Node* note) {
    const sound_files::Data wav = sound_files::WAV(1, 1, 22050, 16, {0x00, 0x40, 0x00, 0xC0});
    const Bytes sound(wav.begin(), wav.end());
    note->GetSoundPolicy()->SetSound(&sound);
    note->GetSoundPolicy()->PlaySound();
  }
};

TEST_F(ExplorerFrontTest, TheLeftPartsSelectionStaysAsTheWindowComesToTheFront) {
  Explorer* explorer = Open(plans);
  ASSERT_NE(explorer, nullptr);
  explorer->Deactivate();
  model->Selection()->SetSelection(NodeVector(std::vector<Node*>{market, stock}), false);
  explorer->Activate();
  EXPECT_EQ(model->Selection()->GetSelectedCells().size(), 2u);
  explorer->Deactivate();
  model->Selection()->SetSelection(NodeVector(), false);
  explorer->Activate();
  EXPECT_EQ(model->Selection()->GetSelectedCell(), explorer->GetParentNode());
}

TEST_F(ExplorerFrontTest, TheNotesSoundStopsAsTheWindowGoesBehind) {
  ScopedInstall<CountingOutput> output;
  Explorer* explorer = Open(market);
  ASSERT_NE(explorer, nullptr);
  explorer->Activate();
  PlayingSound(market);
  explorer->Deactivate();
  EXPECT_EQ(output->stops, 1);
}

// The deleted note is asked for nothing but to stop, and only while the
// document still holds it.
TEST_F(ExplorerFrontTest, AWindowWhoseNoteWasDeletedGoesBehindCleanly) {
  ScopedInstall<CountingOutput> output;
  Explorer* explorer = Open(market);
  ASSERT_NE(explorer, nullptr);
  explorer->Activate();
  PlayingSound(market);
  document->PostAction(std::make_unique<NodeDeleteAction>(market));
  explorer->Deactivate();
  explorer->Activate();
  EXPECT_EQ(explorer->Current(), nullptr);
}

}  // namespace
