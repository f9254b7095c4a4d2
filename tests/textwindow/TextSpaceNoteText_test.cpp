// A note's text windows show the note's current text however it changed
// (another window of the note, a rule) and write back only what they changed
// themselves; writing back keeps the styles of a text that held NUL or ETX;
// making a link from the selection shows the note again without reading it
// anew; the windows read their document's preferences; typed text dates the
// note's last change; a note's sound plays as its window comes to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sound/AudioOutput.h"
#include "framework/commanders/LCommander.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/content/Content.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/content/SoundPolicy.h"
#include "prefs/desktop/Browser.h"
#include "support/CountingOutput.h"
#include "support/RecordingOpener.h"
#include "support/FakeCreationDialogs.h"
#include "support/ScopedInstall.h"
#include "support/SoundFiles.h"
#include "textwindow/AbstractTitlePane.h"
#include "textwindow/NoteWindowBase.h"
#include "textwindow/TovraTextSpace.h"
#include "views/ViewCommands.h"
#include "views/text/QnsWTextView.h"
#include "model/links/LinkBundle.h"

namespace {

class NoteTextWindowsTest : public NoteWindowBase {
 protected:
  NoteTextWindowsTest() { AgentActionLanguage::Install(); }

  // Another text window of the note, as a second view of it.
  TovraTextSpace* OpenWindow(Node* note) {
    return dynamic_cast<TovraTextSpace*>(
        TovraTextSpace::CreateTextSpace(model, note, document, true, 0));
  }
  // The window comes to the front and goes behind again.
  static void ActivateAndDeactivate(TovraTextSpace* window) {
    window->Activate();
    window->Deactivate();
  }
  static std::string Shown(TovraTextSpace* window) { return window->GetQnsWTextView()->Text(); }

  ScopedInstall<RecordingOpener, Browser::Opener> opener_{std::make_unique<RecordingOpener>()};
};

TEST_F(NoteTextWindowsTest, TwoWindowsOfOneNoteShowEachOthersEditsAndKeepThem) {
  TovraTextSpace* first = OpenWindow(plans);
  TovraTextSpace* second = OpenWindow(plans);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);

  TypeAtEnd(first, U" grow");
  ActivateAndDeactivate(first);
  EXPECT_EQ(plans->GetText(), "The plans grow");
  EXPECT_EQ(Shown(second), "The plans grow");
  ActivateAndDeactivate(second);
  EXPECT_EQ(plans->GetText(), "The plans grow") << "the second window wrote its old text back";

  TypeAtEnd(second, U" fast");
  ActivateAndDeactivate(second);
  EXPECT_EQ(Shown(first), "The plans grow fast");
  ActivateAndDeactivate(first);
  EXPECT_EQ(plans->GetText(), "The plans grow fast");
}

// The window that goes behind and comes to the front again shows the text
// selected as it was, whether it wrote an edit back or had none.
TEST_F(NoteTextWindowsTest, AWindowComingToTheFrontKeepsItsSelection) {
  TovraTextSpace* window = OpenWindow(plans);
  ASSERT_NE(window, nullptr);
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "after an edit" : "without an edit");
    window->Activate();
    if (typed) TypeAtEnd(window, U"!");
    window->SelectText(4, 5);
    window->Deactivate();
    window->Activate();
    EXPECT_EQ(window->GetTextSelection().Start(), 4);
    EXPECT_EQ(window->GetTextSelection().Length(), 5u);
    window->Deactivate();
  }
  EXPECT_EQ(plans->GetText(), "The plans!");
}

// New Note Here in a note's window makes a note of the selected text, linked
// from it; with no text selected, a new note as in any view.
TEST_F(NoteTextWindowsTest, NewNoteHereTakesTheSelectedText) {
  ScopedInstall<FakeCreationDialogs> creation;
  TovraTextSpace* window = OpenWindow(plans);
  ASSERT_NE(window, nullptr);
  window->Activate();
  window->SelectText(4, 5);
  ASSERT_TRUE(window->ObeyCommand(cmd_NewNoteHere, nullptr));
  Node* made = model->FindNodeNamed("plans");
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(plans->OutboundLinks().size(), 1u);
  EXPECT_EQ(plans->OutboundLinks()[0]->DestNode(), made);
  EXPECT_TRUE(creation->shown.empty());

  // Without a selection, the note dialog of a new note is asked.
  window->SelectText(2, 0);
  ASSERT_TRUE(window->ObeyCommand(cmd_NewNoteHere, nullptr));
  EXPECT_EQ(creation->shown.size(), 1u);
  EXPECT_EQ(plans->OutboundLinks().size(), 1u);
  window->Deactivate();
}

TEST_F(NoteTextWindowsTest, TextARuleSetsShowsInTheOpenWindowAndStays) {
  TovraTextSpace* window = OpenWindow(plans);
  ASSERT_NE(window, nullptr);
  window->SelectText(4, 0);
  plans->Set("Rule", std::string("$Text=\"Plans rewritten by a rule\""));
  plans->RunRule();
  ASSERT_EQ(plans->GetText(), "Plans rewritten by a rule");
  EXPECT_EQ(Shown(window), "Plans rewritten by a rule");
  EXPECT_EQ(window->GetTextSelection().Start(), 4) << "the selection stays where it was";
  ActivateAndDeactivate(window);
  EXPECT_EQ(plans->GetText(), "Plans rewritten by a rule");
}

// While a window holds edits of its own, they stay in it and go into the
// note when it writes back.
TEST_F(NoteTextWindowsTest, AWindowHoldingEditsKeepsThemThroughAChangeElsewhere) {
  TovraTextSpace* window = OpenWindow(plans);
  ASSERT_NE(window, nullptr);
  TypeAtEnd(window, U" mine");
  plans->SetText("From elsewhere");
  EXPECT_EQ(Shown(window), "The plans mine");
  window->Inscribe();
  EXPECT_EQ(plans->GetText(), "The plans mine");
}

// What the user typed dates the note's last change; a window written back
// without an edit leaves the date alone.
TEST_F(NoteTextWindowsTest, TypedTextDatesTheNotesLastChange) {
  plans->Set("Modified", Value::ForDate(std::int64_t{1000}));
  TovraTextSpace* window = OpenWindow(plans);
  ASSERT_NE(window, nullptr);
  window->Inscribe();
  EXPECT_EQ(plans->Modified().GetNew(), 1000);
  TypeAtEnd(window, U" change");
  window->Inscribe();
  EXPECT_GT(plans->Modified().GetNew(), 1000);
}

TEST_F(NoteTextWindowsTest, NulAndEtxBecomeSpacesAndTheStylesStay) {
  plans->SetText(std::string("Bold\0and\3plain", 14));
  StyleElement bold = plans->GetContent().GetStyle(0);
  bold.SetFace(1);
  StyleElement plain = bold;
  plain.SetFace(0);
  plain.SetStart(4);
  plans->GetContent().SetStyle(std::vector<StyleElement>{bold, plain}, 1.0, PColor::Black());
  TovraTextSpace* window = OpenWindow(plans);
  ASSERT_NE(window, nullptr);
  TypeAtEnd(window, U"!");
  window->Inscribe();
  EXPECT_EQ(plans->GetText(), "Bold and plain!");
  const Content& content = plans->GetContent();
  ASSERT_GE(content.GetStyleCount(), 2);
  EXPECT_TRUE(content.GetStyle(0).Bold());
  EXPECT_EQ(content.GetStyle(1).Start(), 4);
  EXPECT_FALSE(content.GetStyle(1).Bold());
}

// A link made from the selected text writes the text back and shows the note
// again; that is no new reading of it.
TEST_F(NoteTextWindowsTest, ALinkFromTheSelectionNeitherCountsAReadingNorRunsTheRuleNorOpensTheAddress) {
  plans->Set("URL", std::string("https://example.org/plans"));
  plans->SetBoolean("ViewInBrowser", true);
  plans->Set("Rule", std::string("$Badge=$Badge+\"r\""));
  plans->Set("Badge", std::string(""));
  TovraTextSpace* window = OpenWindow(plans);
  ASSERT_NE(window, nullptr);
  const long readings = plans->GetLong("ReadCount");
  const std::string badge = plans->GetString("Badge");
  const std::size_t opened = opener_->opened.size();
  EXPECT_EQ(opened, 1u);

  window->SelectText(4, 5);
  window->LinkSelectionTo(draft);
  ASSERT_EQ(model->Links()->ListLinksFrom(plans, false).size(), 1u);
  EXPECT_EQ(plans->GetLong("ReadCount"), readings);
  EXPECT_EQ(plans->GetString("Badge"), badge);
  EXPECT_EQ(opener_->opened.size(), opened);
  EXPECT_EQ(window->GetTextSelection().Start(), 4);
  EXPECT_EQ(window->GetTextSelection().Length(), 5u);
}

// A note's sound plays as a window comes to it where "SoundOn" asks, once,
// and stops as the window leaves it for another note or closes.
TEST_F(NoteTextWindowsTest, ANotesSoundPlaysAsItsWindowComesToItAndStopsAsItLeaves) {
  ScopedInstall<CountingOutput> output;
  const sound_files::Data wav = sound_files::WAV(1, 1, 22050, 16, {0x00, 0x40, 0x00, 0xC0});
  const Bytes sound(wav.begin(), wav.end());
  plans->GetSoundPolicy()->SetSound(&sound);
  // Another window keeps the document open while the note's windows close.
  ASSERT_NE(OpenWindow(draft), nullptr);
  struct Case {
    bool soundOn;
    int plays;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.soundOn);
    output->plays = output->stops = 0;
    document->GetPreferences().soundOn = c.soundOn;
    TovraTextSpace* window = OpenWindow(plans);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(output->plays, c.plays);
    TypeAtEnd(window, U"!");
    window->Inscribe();
    window->UpdateAfterInscribe();
    EXPECT_EQ(output->plays, c.plays);
    if (!c.soundOn) {
      window->DoClose();
      continue;
    }
    window->DoGoTo(market, 0);
    EXPECT_EQ(output->stops, 1);
    window->DoGoTo(plans, 0);
    EXPECT_EQ(output->plays, 2);
    // Going to the note may take the window behind a moment, which stops
    // the sound before it plays again: only the stop on closing is counted.
    const int stops = output->stops;
    window->DoClose();
    EXPECT_EQ(output->stops, stops + 1);
  }
}

TEST_F(NoteTextWindowsTest, TheWindowReadsItsDocumentsPreferences) {
  document->GetPreferences().titleSize = 3;
  ASSERT_NE(Prefs::Get().GetLong("TitleSize"), 3);
  plans->SetBoolean("ShowTitle", true);
  TovraTextSpace* window = OpenWindow(plans);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetPreferences(), &document->GetPreferences());
  EXPECT_EQ(window->GetTitlePane()->TextSize(), 3 * 12 + 2);
  EXPECT_EQ(window->GetTitlePane()->View()->GetFrame().Height(), 3 * 12 + 12);
}

}  // namespace
