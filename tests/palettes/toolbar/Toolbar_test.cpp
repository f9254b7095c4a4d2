// The shared toolbar: one at a time by kind, kept on the screen, its buttons'
// messages turned into what the front view hears, Shift swapping pictures, the
// creation and marquee modes, closing that only hides, and the tunnels that
// park dragged links.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/commanders/LListener.h"
#include "framework/controls/LBevelButton.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LEditText.h"
#include "actions/edits/notes/NodeEditingActions.h"
#include "document/DocumentToolbar.h"
#include "document/HypertextDoc.h"
#include "framework/windows/LWindow.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "palettes/toolbar/Toolbar.h"
#include "palettes/toolbar/TovraToolbar.h"
#include "palettes/toolbar/Tunnel.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedQuestions.h"
#include "views/ViewsTest.h"

namespace {

// Logs what the toolbar broadcasts, with the text of the named-link messages.
class FrontView : public LListener {
 public:
  // Only the two messages tested here are known to carry a string, so the parameter is read for
  // them alone. Following "Alpha" is kept as 1001 "Alpha", and any other message as its bare
  // number.
  void ListenToMessage(MessageT message, void* ioParam) override {
    std::string entry = std::to_string(message);
    if (message == Toolbar::kFollowNamedLink || message == Toolbar::kNavigate) {
      entry += " \"" + *static_cast<std::string*>(ioParam) + "\"";
    }
    heard.push_back(entry);
  }
  std::vector<std::string> heard;
};

// The program has one shared toolbar, which outlasts a single call, so a test has to know which
// kind is current. Creating an unknown kind such as 0 clears it.
class ToolbarTest : public ViewsTest {
 protected:
  ToolbarTest() { TovraToolbar::Register(); }
  // This removes the shared toolbar before the next test can find it, and while front, which it
  // may still have as a listener, is alive.
  ~ToolbarTest() override { Toolbar::Create(0, nullptr); }

  // A toolbar made here is heard by front. Tests that call TovraToolbar::Create add the listener
  // themselves when they need it.
  Toolbar* Make(int kind) {
    Toolbar* toolbar = Toolbar::Create(kind, document.get());
    toolbar->AddListener(&front);
    return toolbar;
  }
  // The buttons are looked up in the toolbar's window. The result is null if the pane is missing
  // or is not a bevel button.
  static LBevelButton* Button(Toolbar* toolbar, PaneIDT pane) {
    return dynamic_cast<LBevelButton*>(toolbar->GetWindow()->FindPaneByID(pane));
  }
  // Tracking and dropping take global points, so the middle of the pane's frame is converted
  // before it is returned. A frame from 10 to 50 across gives 30.
  static SPoint CentreOf(LPane* pane) {
    SRect frame;
    pane->CalcPortFrameRect(frame);
    SPoint centre((frame.Left() + frame.Right()) / 2, (frame.Top() + frame.Bottom()) / 2);
    pane->PortToGlobalPoint(centre);
    return centre;
  }
  static EventRecord Idle(bool shift) {
    EventRecord idle;
    idle.modifiers = shift ? EventRecord::kShiftKey : 0;
    return idle;
  }
  // A length of 0 stands for a link from the whole note and is stored with a start of -1.
  // From(alpha, 3) stands for the first three characters, with a start of 0.
  LinkRecord From(Node* note, std::int32_t length = 0) {
    LinkRecord record;
    record.source = note;
    record.sourceStart = length > 0 ? 0 : -1;
    record.sourceLength = length;
    return record;
  }

  FrontView front;
};

TEST_F(ToolbarTest, OneToolbarAtATimeByKind) {
  Toolbar* small = Make(2);
  // The parked link serves as a mark. An equal pointer alone would not prove that the toolbar was
  // kept, since a new one could be given the same address.
  small->AddToTunnel(From(alpha));
  EXPECT_EQ(Toolbar::Create(2, document.get()), small);
  EXPECT_EQ(small->ParkedLink().source, alpha) << "made again, it would have emptied its tunnel";
  // While an earlier kind is up, the own toolbar's maker returns that one instead of replacing it.
  EXPECT_EQ(TovraToolbar::Create(document.get()), small);

  EXPECT_EQ(Toolbar::Create(4, document.get()), nullptr);
  EXPECT_EQ(Toolbar::Get(), nullptr) << "no kind 4 exists to be made again";
  EXPECT_EQ(ToolbarUpdater::Installed(), nullptr);

  // Nothing is installed at this point, so the same call that returned the small toolbar above now
  // makes the own one.
  Toolbar* own = TovraToolbar::Create(document.get());
  EXPECT_NE(dynamic_cast<TovraToolbar*>(own), nullptr);
  EXPECT_EQ(ToolbarUpdater::Installed(), own);
  EXPECT_NE(Toolbar::Get(1), own) << "the earlier product's documents replace it";
}

TEST_F(ToolbarTest, TheOwnToolbarMadeAfterAnEarlierKindWentGivesWayToThatKind) {
  // The toolbar is deleted directly, not through Create, so the kind it had must not linger and be
  // taken for the kind of the next toolbar.
  delete Make(2);
  Toolbar* own = TovraToolbar::Create(document.get());
  ASSERT_NE(dynamic_cast<TovraToolbar*>(own), nullptr);
  Toolbar* small = Toolbar::Create(2, document.get());
  EXPECT_NE(small, nullptr);
  // A null cast shows that a real toolbar of kind 2 was made. The line before rules out that it is
  // null because nothing was made.
  EXPECT_EQ(dynamic_cast<TovraToolbar*>(small), nullptr) << "the own toolbar was taken for kind 2";
}

// The commander a toolbar was made under goes, and the toolbar with it: the
// next toolbar asked for is not made under the commander that went.
TEST_F(ToolbarTest, NoToolbarIsMadeUnderACommanderThatWent) {
  for (const int kind : {1, 2, 3}) {
    SCOPED_TRACE(kind);
    auto* commander = new LCommander(nullptr);
    ASSERT_NE(Toolbar::Create(kind, commander), nullptr);
    // The toolbar goes with its commander, and the shared pointer has to be cleared too, or the
    // next pass would be handed a toolbar that no longer exists.
    delete commander;
    EXPECT_EQ(Toolbar::Get(), nullptr);
  }
}

TEST_F(ToolbarTest, ADocumentShowsTheProgramsToolbarAsItsPreferenceSays) {
  // Installing an empty maker returns the one that was there, which the end of the test puts back
  // for whatever runs later.
  const DocumentToolbar::Maker previous = DocumentToolbar::Install({});
  document->ShowToolbar();
  EXPECT_EQ(Toolbar::Get(), nullptr) << "no maker, no toolbar";

  TovraToolbar::InstallMaker();
  Toolbar* first = nullptr;
  // Hiding and showing again have to work on the same toolbar, so the preference goes from true to
  // false and back.
  for (const bool visible : {true, false, true}) {
    document->GetPreferences().toolbarVisible = visible;
    document->ShowToolbar();
    ASSERT_NE(dynamic_cast<TovraToolbar*>(Toolbar::Get()), nullptr);
    if (first == nullptr) first = Toolbar::Get();
    EXPECT_EQ(Toolbar::Get(), first) << "one toolbar serves every document";
    EXPECT_EQ(ToolbarUpdater::ToolbarIsVisible(), visible);
  }
  document->GetPreferences().toolbarVisible = false;
  // A changed preference reaches the toolbar already made, without another call of ShowToolbar.
  document->UpdatePreferences();
  EXPECT_FALSE(ToolbarUpdater::ToolbarIsVisible());
  DocumentToolbar::Install(previous);
}

TEST_F(ToolbarTest, ButtonsBecomeMessagesToTheFrontView) {
  struct Case {
    MessageT received;
    bool shift;
    std::vector<std::string> heard;
  };
  // Shift selects the second meaning of a button: the note tool sends 1022 without it and 1027
  // with it. Creation and tunnel clicks are dealt with inside the toolbar and reach nobody else,
  // while a message it does not know, such as 4242, is passed on as it is.
  const std::vector<Case> cases = {
      {Toolbar::kBackButton, false, {"1049 \"\""}},
      {Toolbar::kBackButton, true, {"1002"}},
      {Toolbar::kNoteTool, false, {"1022"}},
      {Toolbar::kNoteTool, true, {"1027"}},
      {Toolbar::kZoomTool, true, {"1040"}},
      {Toolbar::kZoomTool, false, {"1041"}},
      {Toolbar::kLinkTool, false, {"1025"}},
      {Toolbar::kYesButton, false, {"1001 \"yes\""}},
      {Toolbar::kNoButton, false, {"1001 \"no\""}},
      {Toolbar::kCreateOn, false, {}},
      {Toolbar::kTunnelClicked, false, {}},
      {4242, false, {"4242"}},
  };
  Toolbar* toolbar = Make(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received);
    front.heard.clear();
    unsigned char shift = c.shift ? 1 : 0;
    // The Shift state arrives as a message of its own ahead of the button's, and the toolbar
    // applies it to what follows. It is sent in every case, so no state is left over from the case
    // before.
    toolbar->ListenToMessage(Toolbar::kShiftClick, &shift);
    toolbar->ListenToMessage(c.received, nullptr);
    EXPECT_EQ(front.heard, c.heard);
  }
}

TEST_F(ToolbarTest, TypedNamesAreFollowedOnlyAtAReturn) {
  Toolbar* toolbar = Make(1);
  auto* field = dynamic_cast<LEditText*>(toolbar->GetWindow()->FindPaneByID(Toolbar::kTextField));
  ASSERT_NE(field, nullptr);
  field->SetText("Alpha");
  toolbar->ListenToMessage(Toolbar::kTextChanged, nullptr);
  EXPECT_EQ(front.heard, std::vector<std::string>{});
  // The text up to the first Return is the name. "Alpha\rBeta\r" therefore follows Alpha once, and
  // Beta is discarded when the field is cleared.
  field->SetText("Alpha\rBeta\r");
  toolbar->ListenToMessage(Toolbar::kTextChanged, nullptr);
  EXPECT_EQ(front.heard, std::vector<std::string>{"1001 \"Alpha\""});
  EXPECT_EQ(field->GetText(), "");
}

TEST_F(ToolbarTest, TheButtonsMessagesReachTheToolbarWithTheirShiftState) {
  Toolbar* toolbar = Make(3);
  // Here no Shift message is sent by hand. The button has to report the state itself for the
  // toolbar to arrive at 1041, the meaning without Shift.
  Button(toolbar, Toolbar::kZoomButton)->SimulateHotSpotClick();
  Button(toolbar, 25)->SimulateHotSpotClick();
  EXPECT_EQ(front.heard, (std::vector<std::string>{"1041", "1025"}));
}

TEST_F(ToolbarTest, CreationModeSetsBothButtonsWithoutHearingThem) {
  Toolbar* toolbar = Make(3);
  auto* create = dynamic_cast<LControl*>(toolbar->GetWindow()->FindPaneByID(Toolbar::kCreateButton));
  auto* arrow = dynamic_cast<LControl*>(toolbar->GetWindow()->FindPaneByID(Toolbar::kArrowButton));
  EXPECT_FALSE(toolbar->IsCreating());
  // The arrow starts pressed, being the mode in which nothing is created.
  EXPECT_EQ(arrow->GetValue(), 1);
  toolbar->ListenToMessage(Toolbar::kCreateOn, nullptr);
  EXPECT_TRUE(toolbar->IsCreating());
  EXPECT_EQ(create->GetValue(), 1);
  EXPECT_EQ(arrow->GetValue(), 0);
  // The arrow's own click turns creation off again.
  Button(toolbar, Toolbar::kArrowButton)->SimulateHotSpotClick();
  EXPECT_FALSE(toolbar->IsCreating());
  EXPECT_EQ(create->GetValue(), 0);
  // The toolbar changes both buttons' values itself, and neither those changes nor the click may
  // reach the front view as commands.
  EXPECT_EQ(front.heard, std::vector<std::string>{});
}

TEST_F(ToolbarTest, ShiftSwapsThePicturesOfTwoButtonsAtTheNextIdlePass) {
  Toolbar* toolbar = Make(2);
  EXPECT_EQ(Button(toolbar, Toolbar::kNoteButton)->GetDescriptor(), "Note");
  // The pictures follow the modifiers of the idle event, so they change when SpendTime runs. Both
  // buttons change in the same pass.
  toolbar->SpendTime(Idle(true));
  EXPECT_EQ(Button(toolbar, Toolbar::kNoteButton)->GetDescriptor(), "Child Note");
  EXPECT_EQ(Button(toolbar, Toolbar::kZoomButton)->GetDescriptor(), "Zoom In");
  toolbar->SpendTime(Idle(false));
  EXPECT_EQ(Button(toolbar, Toolbar::kZoomButton)->GetDescriptor(), "Zoom Out");
}

TEST_F(ToolbarTest, StoredPlacesAreKeptOnTheScreen) {
  Toolbar* toolbar = Make(1);
  toolbar->ShowSelf();
  const SPoint before = Toolbar::Location();
  // A stored place with a top of 0 is ignored, even though its left edge is usable.
  Toolbar::MoveTo(100, 0);
  EXPECT_EQ(Toolbar::Location(), before) << "a top of 0 means no place was stored";
  Toolbar::MoveTo(100, 120);
  EXPECT_EQ(Toolbar::Location(), SPoint(100, 120));
  Toolbar::MoveTo(30000, 30000);
  EXPECT_EQ(Toolbar::Location(), SPoint(100, 120)) << "off every screen";

  struct Case {
    SRect bounds;
    std::int16_t h, v;
    std::int16_t wantH, wantV;
    bool changed;
  };
  const SRect available(0, 30, 800, 600);
  // The area is 800 wide and ends at 600. A toolbar of 200 by 40 at 700, 590 would reach 900 and
  // 630, so it is moved to 800 - 200 = 600 and 600 - 40 = 560. A left of 5 is moved in to 20,
  // while a top of 10 is left alone although the area starts at 30.
  const std::vector<Case> cases = {
      {SRect(0, 0, 200, 40), 100, 100, 100, 100, false},
      {SRect(0, 0, 200, 40), 5, 100, 20, 100, true},
      {SRect(0, 0, 200, 40), 700, 590, 600, 560, true},
      {SRect(0, 0, 200, 40), 100, 10, 100, 10, false},
  };
  for (const Case& c : cases) {
    // FitToArea writes the corrected place back into its arguments, so each case is copied first.
    std::int16_t h = c.h;
    std::int16_t v = c.v;
    EXPECT_EQ(Toolbar::FitToArea(c.bounds, available, h, v), c.changed);
    EXPECT_EQ(SPoint(h, v), SPoint(c.wantH, c.wantV));
  }
}

TEST_F(ToolbarTest, ClosingTheWindowOnlyHidesTheToolbar) {
  Toolbar* toolbar = Make(1);
  toolbar->ShowSelf();
  EXPECT_TRUE(Toolbar::ToolbarIsVisible());
  toolbar->GetWindow()->AttemptClose();
  EXPECT_EQ(Toolbar::Get(), toolbar);
  EXPECT_FALSE(Toolbar::ToolbarIsVisible());
  // The front view hears 1214 when the toolbar is shown and 1213 when closing hides it.
  EXPECT_EQ(front.heard, (std::vector<std::string>{"1214", "1213"}));
}

TEST_F(ToolbarTest, TheTunnelFollowsItsSourceNote) {
  Toolbar* toolbar = Make(2);
  LBevelButton* tunnel = Button(toolbar, Toolbar::kTunnelButton);
  EXPECT_FALSE(tunnel->IsEnabled());
  LinkRecord record = From(alpha);
  // This toolbar has a single tunnel, so the link is parked without regard to the point. The own
  // toolbar, tested below, does look at where the link is dropped.
  toolbar->MakeLink(SPoint(), record);
  EXPECT_EQ(tunnel->GetDescriptor(), "Alpha");
  EXPECT_TRUE(tunnel->IsEnabled());
  alpha->SetName("Alpha 2");
  Toolbar::Update(alpha);
  EXPECT_EQ(tunnel->GetDescriptor(), "Alpha 2");
  alpha->Hide(true);
  // The update names beta, not the hidden note. The toolbar has to check what it has parked and
  // not just the note it is told about.
  Toolbar::Update(beta);
  EXPECT_EQ(toolbar->ParkedLink().source, nullptr);
  EXPECT_FALSE(tunnel->IsEnabled());
  delete alpha;  // out of the tree since it was hidden
}

TEST_F(ToolbarTest, TovraTunnelsParkLinksDroppedOnThem) {
  auto* toolbar = dynamic_cast<TovraToolbar*>(TovraToolbar::Create(document.get()));
  ASSERT_NE(toolbar, nullptr);
  toolbar->ShowSelf();
  // The tunnels are panes 26, 27 and 28. Taking the middle one shows that a drop goes by its place
  // and not simply to the first tunnel.
  Tunnel* second = toolbar->GetTunnel(27);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->IsEmpty());
  EXPECT_EQ(second->GetDescriptor(), "-empty-");
  // The value is the reverse of what one might expect: 1 while the tunnel is empty, 0 once it
  // holds a link.
  EXPECT_EQ(second->GetValue(), 1);

  LinkRecord record = From(beta);
  const SPoint over = CentreOf(second);
  EXPECT_TRUE(toolbar->TrackingLink(over, record));
  EXPECT_TRUE(second->IsHighlighted());
  // A point 200 lower lies outside every tunnel, so moving there has to take away the highlight
  // that the point before had set.
  EXPECT_FALSE(toolbar->TrackingLink(SPoint(over.h, over.v + 200), record));
  EXPECT_FALSE(second->IsHighlighted());

  toolbar->MakeLink(SPoint(over.h, over.v + 200), record);
  EXPECT_TRUE(second->IsEmpty()) << "dropped outside every tunnel";
  toolbar->MakeLink(over, record);
  EXPECT_EQ(second->GetDescriptor(), "Beta");
  EXPECT_EQ(second->GetValue(), 0);
  EXPECT_TRUE(toolbar->GetTunnel(26)->IsEmpty());
  // The highlight is cleared when tracking ends, apart from whether the drop was taken.
  toolbar->EndLinkTracking();
  EXPECT_FALSE(second->IsHighlighted());

  beta->Hide(true);
  Toolbar::Update(alpha);
  EXPECT_TRUE(second->IsEmpty());
  delete beta;  // out of the tree since it was hidden
}

// A parked link must not outlive its document: once the document closes, the
// next change anywhere, or a click on the tunnel, would read its freed note.
TEST_F(ToolbarTest, ClosingADocumentEmptiesTheTunnelsHoldingItsNotes) {
  // Each run makes a second document, lets the caller park links to or from its note Far, and
  // closes it again. The rename and update of alpha then make the toolbar go through whatever it
  // still holds.
  const auto closeOther = [this](const std::function<void(Node* far, Node* near)>& park) {
    auto other = std::make_unique<HypertextDoc>(nullptr);
    Hypertext* otherModel = other->GetHypertext();
    Node* far = otherModel->MakeNode("Far", otherModel->Root(), nullptr, 0, 0);
    park(far, alpha);
    // The document takes Far with it, so from here on the pointer given to park must not be used.
    other.reset();
    alpha->SetName("Alpha again");
    Toolbar::Update(alpha);
  };

  Toolbar* earlier = Make(2);
  closeOther([&](Node* far, Node*) { earlier->AddToTunnel(From(far)); });
  EXPECT_EQ(earlier->ParkedLink().source, nullptr);
  EXPECT_FALSE(Button(earlier, Toolbar::kTunnelButton)->IsEnabled());
  // With the tunnel emptied, the click has to come back without reading a note.
  earlier->DoTunnel();

  // The earlier toolbar has to go first, because TovraToolbar::Create would return it and the cast
  // would give null.
  Toolbar::Create(0, nullptr);
  auto* toolbar = dynamic_cast<TovraToolbar*>(TovraToolbar::Create(document.get()));
  ASSERT_NE(toolbar, nullptr);
  toolbar->ShowSelf();
  // The three links cover the three cases: tunnel 26 has its source in the closed document, 27
  // only its destination, and 28 has no tie to it and must survive.
  closeOther([&](Node* far, Node* near) {
    LinkRecord toFar = From(near);
    toFar.dest = far;
    LinkRecord fromFar = From(far);
    LinkRecord fromNear = From(near);
    toolbar->MakeLink(CentreOf(toolbar->GetTunnel(26)), fromFar);
    toolbar->MakeLink(CentreOf(toolbar->GetTunnel(27)), toFar);
    toolbar->MakeLink(CentreOf(toolbar->GetTunnel(28)), fromNear);
  });
  EXPECT_TRUE(toolbar->GetTunnel(26)->IsEmpty());
  EXPECT_TRUE(toolbar->GetTunnel(27)->IsEmpty()) << "its destination was in the closed document";
  EXPECT_EQ(toolbar->GetTunnel(28)->GetDescriptor(), "Alpha again") << "this document's link stays";
}

TEST_F(ToolbarTest, TheWebTunnelTakesLinksFromSelectedTextOnly) {
  auto* toolbar = dynamic_cast<TovraToolbar*>(TovraToolbar::Create(document.get()));
  Tunnel* web = toolbar->GetTunnel(TovraToolbar::kWebTunnel);
  ASSERT_NE(web, nullptr);
  struct Case {
    const char* what;
    LinkRecord record;
    bool takes;
  };
  // A link needs a source, selected text, and a note other than the root. The root is given a
  // selection of three characters, so it can be refused only for being the root.
  const std::vector<Case> cases = {
      {"selected text", From(alpha, 3), true},
      {"a whole note", From(alpha), false},
      {"the root note", From(root, 3), false},
      {"no source", LinkRecord(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(web->IsLinkAcceptable(c.record), c.takes);
  }
  // A link given through Set is held even though IsLinkAcceptable refuses it. That check is for
  // the caller to make.
  web->Set(From(alpha));
  EXPECT_EQ(web->GetDescriptor(), "Web") << "its title never changes";
  EXPECT_EQ(toolbar->GetWebTunnel().source, alpha);
}

TEST_F(ToolbarTest, ALinkFromSelectedTextOnTheWebTunnelAsksForAWebLinkAndMakesIt) {
  // The scripted questions answer in place of the dialog, and the editing actions are installed so
  // that an accepted link can really be made.
  ScopedInstall<ScriptedQuestions> questions;
  ScopedInstall<NodeEditingActions, EditingActions> editing;
  auto* toolbar = dynamic_cast<TovraToolbar*>(TovraToolbar::Create(document.get()));
  Tunnel* web = toolbar->GetTunnel(TovraToolbar::kWebTunnel);

  // The answer is prepared before the link is set, because Set asks its question at once.
  questions->AnswerEditTypedLink(Questions::LinkChoice::kCancel);
  web->Set(From(alpha, 3));
  EXPECT_TRUE(model->Links()->ListWebLinksFrom(alpha, false).empty()) << "cancelled";

  questions->AnswerEditTypedLink(Questions::LinkChoice::kOK);
  web->Set(From(alpha, 3));
  const LinkBundle made = model->Links()->ListWebLinksFrom(alpha, false);
  ASSERT_EQ(made.size(), 1u);
  // The scripted answer accepts the link without typing an address, so the URL is still the bare
  // scheme.
  EXPECT_EQ(made[0]->URL(), "http://");
  // The cast to Linked gives both sides the same pointer type. A web link has no note to lead to,
  // and the root stands as its destination.
  EXPECT_EQ(made[0]->Dest(), static_cast<Linked*>(root));
}

TEST_F(ToolbarTest, TheMarqueeAndArrowExcludeEachOther) {
  auto* toolbar = dynamic_cast<TovraToolbar*>(TovraToolbar::Create(document.get()));
  toolbar->AddListener(&front);
  EXPECT_FALSE(toolbar->IsMarquee());
  Button(toolbar, TovraToolbar::kMarqueeButton)->SimulateHotSpotClick();
  EXPECT_TRUE(toolbar->IsMarquee());
  // Choosing the marquee releases the arrow, and the arrow's click below ends the marquee in turn.
  EXPECT_EQ(dynamic_cast<LControl*>(Button(toolbar, Toolbar::kArrowButton))->GetValue(), 0);
  Button(toolbar, Toolbar::kArrowButton)->SimulateHotSpotClick();
  EXPECT_FALSE(toolbar->IsMarquee());
  Button(toolbar, 31)->SimulateHotSpotClick();
  Button(toolbar, 32)->SimulateHotSpotClick();
  // The clicks on the marquee and the arrow are missing from the list: they change the toolbar's
  // mode and are not passed on. Only panes 31 and 32 are heard.
  EXPECT_EQ(front.heard, (std::vector<std::string>{"1207", "1208"}));
}

// Every control of a toolbar says what it is for when the pointer rests on
// it; the tunnels, titled "-empty-" while nothing is parked, most of all.
TEST_F(ToolbarTest, EveryButtonHasAHelpTagAndEmptyTunnelsShowPressed) {
  for (const int kind : {1, 2, 3}) {
    Toolbar* toolbar = Make(kind);
    for (const PaneIDT pane : {PaneIDT(Toolbar::kTextField), 11, 12, 13, 20, 21, 23, 24, 25, 26}) {
      // The kinds do not all have the same panes, so one that is absent is skipped here. The own
      // toolbar below must have each pane in its list.
      if (LPane* found = toolbar->GetWindow()->FindPaneByID(pane)) {
        EXPECT_FALSE(found->GetWidget()->toolTip().isEmpty()) << "kind " << kind << ", pane " << pane;
      }
    }
  }
  Toolbar::Create(0, nullptr);
  auto* toolbar = dynamic_cast<TovraToolbar*>(TovraToolbar::Create(document.get()));
  ASSERT_NE(toolbar, nullptr);
  for (const PaneIDT pane : {PaneIDT(Toolbar::kTextField), PaneIDT(11), PaneIDT(Toolbar::kArrowButton),
                             PaneIDT(TovraToolbar::kMarqueeButton), PaneIDT(Toolbar::kNoteButton), PaneIDT(25),
                             PaneIDT(Toolbar::kZoomButton), PaneIDT(31), PaneIDT(32), PaneIDT(26), PaneIDT(27),
                             PaneIDT(28), PaneIDT(TovraToolbar::kWebTunnel)}) {
    LPane* found = toolbar->GetWindow()->FindPaneByID(pane);
    ASSERT_NE(found, nullptr) << pane;
    EXPECT_FALSE(found->GetWidget()->toolTip().isEmpty()) << "pane " << pane;
  }
  for (const PaneIDT pane : {26, 27, 28}) {
    Tunnel* tunnel = toolbar->GetTunnel(pane);
    ASSERT_NE(tunnel, nullptr);
    EXPECT_EQ(tunnel->GetDescriptor(), "-empty-");
    // The pressed look is read from the Qt button itself, so the test covers what the user sees
    // and not only the tunnel's value.
    auto* shown = qobject_cast<QAbstractButton*>(tunnel->GetWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isChecked()) << "an empty tunnel shows pressed";
  }
}

}  // namespace
