// Mouse-downs on the map pane played through a scripted mouse: what a press
// does by part code, modifiers and click count (select, edit in place, drag,
// open a menu, open or enter the note), the drag threshold, the widgets, and
// the drags that follow the mouse until release.
#include <gtest/gtest.h>

#include <QMimeData>
#include <algorithm>
#include <memory>
#include <optional>

#include "actions/edits/undo/CMultipleUndoer.h"
#include "actions/edits/notes/NodeEditingActions.h"
#include "foundation/drawing/QuickdrawDC.h"
#include "framework/commanders/Commands.h"
#include "framework/commanders/LListener.h"
#include "framework/panes/LDragTask.h"
#include "framework/panes/SMouseDownEvent.h"
#include "map/MapItem.h"
#include "map/PartCode.h"
#include "model/content/Content.h"
#include "model/content/Picture.h"
#include "support/PictureBytes.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedMouse.h"
#include "views/drag/Drag.h"
#include "views/drag/DragReference.h"
#include "views/drag/DragSenders.h"
#include "views/map/EditRequest.h"
#include "views/map/FakeNameEditor.h"
#include "views/map/MapMenus.h"
#include "views/map/MapPaneTest.h"
#include "views/map/SEvent.h"

namespace map_pane_test {
namespace {

// Writes down each menu the pane opens, with the note it opens over.
class RecordingMenus : public MapMenus {
 public:
  // The log is held by reference and belongs to the test, so it must outlive every menu call the
  // pane makes through this object.
  explicit RecordingMenus(std::vector<std::string>& log) : log_(log) {}
  void DoItemMenu(const SPoint&, LayoutInfo* info, bool) override { Log("item menu", info); }
  void DoLinkMenu(const SPoint&, LayoutInfo* info, bool) override { Log("link menu", info); }
  void DoBadgeMenu(const SPoint&, LayoutInfo* info) override { Log("badge menu", info); }
  void DoPrototypeMenu(const SPoint&, LayoutInfo* info) override { Log("prototype menu", info); }
  // Answers by the Control key alone and logs nothing itself. The entry a Control press leaves in
  // the log comes from one of the menu methods above.
  bool DoContextualMenu(const SEvent& event) override { return event.ControlKey(); }

 private:
  // Both the record and its note are dereferenced without a check, so a menu must be opened over a
  // note. An entry reads like "item menu Alpha".
  void Log(const std::string& what, const LayoutInfo* info) {
    log_.push_back(what + " " + info->note->GetString("Name"));
  }
  std::vector<std::string>& log_;
};

// Writes down what the pane broadcasts, with the note.
class Broadcasts : public LListener {
 public:
  explicit Broadcasts(std::vector<std::string>& log) : log_(log) {}
  void ListenToMessage(MessageT message, void* parameter) override {
    // The parameter is taken to be a Node with no check of its type, so the pane must broadcast
    // only notes or null here. Null leaves the number followed by a space and no name.
    const auto* note = static_cast<const Node*>(parameter);
    log_.push_back(std::to_string(message) + " " + (note != nullptr ? note->GetString("Name") : ""));
  }

 private:
  std::vector<std::string>& log_;
};

constexpr std::uint16_t kCommand = EventRecord::kCommandKey;
constexpr std::uint16_t kShift = EventRecord::kShiftKey;
constexpr std::uint16_t kControl = EventRecord::kControlKey;

// Menus, broadcasts and drags all write to the one outcome list, so a test can compare the whole
// effect of a press, in order, with a list of strings. Time is under the test's control as well:
// it moves when the mouse is looked at and when Idle is called.
class MapPaneClicksTest : public MapPaneTest {
 protected:
  MapPaneClicksTest() {
    // Each look at the mouse moves the clock on by one tick. A wait that polls a mouse held still
    // can then run out; with a clock that stood still it would go on for good.
    mouse.OnLook([this] { clock.Clock().AdvanceTicks(1); });
    pane->SetEditor(&editor);
    pane->SetMenus(std::make_unique<RecordingMenus>(outcome));
    pane->AddListener(&broadcasts);
    // The runner stands in for the desktop's drag: it notes which note is dragged and reports that
    // nobody took it, so the note stays where it is. The sender is used without a null check, so
    // only note drags may reach this runner. The runner it replaces is kept for the destructor.
    previousRunner = LDragTask::InstallRunner([this](LDragTask& task, const QMimeData&) {
      const auto* sender = dynamic_cast<NoteDragSender*>(&task);
      outcome.push_back("drag " + sender->DraggedNode()->GetString("Name"));
      return Qt::IgnoreAction;
    });
    Select(nullptr);
  }
  ~MapPaneClicksTest() override {
    // The runner is shared by the whole class LDragTask, not held by the pane. Putting the earlier
    // one back also drops a runner that a test installed itself, whose captures end with that
    // test.
    LDragTask::InstallRunner(previousRunner);
    // The editor is a member of this fixture and is destroyed before the base class's part, so the
    // pane has to let go of it first.
    pane->SetEditor(nullptr);
  }

  // Replaces the selection, or clears it with null. Tests that add to the selection call the
  // pane's own Select with true as the last argument.
  void Select(Node* note) { pane->Select(note, false, false); }

  // A point of the note that hits the part.
  SPoint PointWithPart(const Node* note, int part) {
    // Away from the corners first, where a selected note has its handles.
    SRect inner = Record(note).frame;
    inner.Inset(20, 20);
    SRect outer = Record(note).frame;
    // The second area reaches 20 pixels beyond the frame, for parts that lie on the edge or
    // outside the note.
    outer.Inflate(20, 20);
    // The inner area is searched first, row by row from the top left, and the first hit wins. A
    // note under 40 pixels high or wide has no points left in the inner area, so the search goes
    // straight on to the outer one.
    for (const SRect& area : {inner, outer}) {
      for (std::int32_t v = area.Top(); v < area.Bottom(); ++v) {
        for (std::int32_t h = area.Left(); h < area.Right(); ++h) {
          // Both the note and the part must match, since another note nearby can have the same
          // part within the outer area.
          const MapItem item = pane->FindNodeAt(SPoint(h, v), true);
          if (item.note == note && item.part == part) return SPoint(h, v);
        }
      }
    }
    // A fatal assertion can't be used in a function that returns a value. The failure is recorded
    // and the centre returned, so the caller runs on with a point that may hit another part.
    ADD_FAILURE() << "no part " << part << " on " << note->GetString("Name");
    return Record(note).frame.Center();
  }

  SPoint PortOf(SPoint local) const {
    // The conversion changes the point in place, which is why the parameter is taken by value.
    static_cast<const LView*>(pane)->LocalToPortPoint(local);
    return local;
  }
  // The mouse steps, in the pane's local points.
  static ScriptedMouse::Step At(SPoint local, bool down = true) { return {local, down}; }

  // Presses at the local point; the mouse then follows the steps (local
  // points), and the last step holds.
  void Script(std::vector<ScriptedMouse::Step> steps) {
    // The steps are a copy, so the caller's list stays in local points and can be played again.
    // The conversion is made now, with the pane's present scroll position.
    for (ScriptedMouse::Step& step : steps) step.where = PortOf(step.where);
    mouse.Script(std::move(steps));
  }
  // The script has to be in place before ClickSelf, because the pane follows the mouse inside that
  // call. The press point is not one of the steps: the first step is what the pane sees when it
  // first looks after the press.
  void Press(SPoint at, std::vector<ScriptedMouse::Step> steps, int clicks = 1,
             std::uint16_t modifiers = 0) {
    Script(std::move(steps));
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.record.modifiers = modifiers;
    event.record.when = STime::Ticks();
    event.whereLocal = at;
    event.wherePort = PortOf(at);
    event.clickCount = clicks;
    pane->ClickSelf(event);
  }
  // The pane's idle calls while the mouse keeps to its script, for a while.
  void Idle(std::uint32_t ticks) {
    // The clock moves before the check, so a request that falls due within these ticks is acted on
    // in this call. There is one check per call, however many ticks pass.
    clock.Clock().AdvanceTicks(ticks);
    pane->CheckEditRequest();
  }

  ScopedInstall<NodeEditingActions, EditingActions> editing;
  ScriptedMouseScope mouseScope;
  // Members are built in the order they are declared, so the scope must stay above this reference
  // to its mouse.
  ScriptedMouse& mouse = mouseScope.Mouse();
  FakeNameEditor editor;
  std::vector<std::string> outcome;
  // Takes a reference to the list above, which is therefore declared first.
  Broadcasts broadcasts{outcome};
  LDragTask::Runner previousRunner;
};

TEST_F(MapPaneClicksTest, APressActsByPartModifiersAndClickCount) {
  // What the mouse does after the press: up at the first look, down for good, or six pixels to the
  // right and then up.
  enum Hold { kRelease, kHoldStill, kMoveAway };
  struct Case {
    const char* what;
    int part;
    int clicks;
    std::uint16_t modifiers;
    Hold hold;
    // The full list expected, in order; an empty one means that no menu, broadcast or drag took
    // place.
    std::vector<std::string> outcome;
    bool selected;
    bool edits;
  };
  const std::vector<Case> cases = {
      {"title held still", PartCode::kTitle, 1, 0, kHoldStill, {}, true, true},
      {"title released", PartCode::kTitle, 1, 0, kRelease, {}, true, false},
      {"title, Shift held", PartCode::kTitle, 1, kShift, kHoldStill, {}, true, false},
      {"title, Command held", PartCode::kTitle, 1, kCommand, kHoldStill, {}, true, false},
      {"title double", PartCode::kTitle, 2, 0, kRelease, {"3000 Alpha"}, false, false},
      {"body double", PartCode::kBody, 2, 0, kRelease, {"3007 Alpha"}, false, false},
      {"body held still", PartCode::kBody, 1, 0, kHoldStill, {"item menu Alpha"}, true, false},
      {"body released", PartCode::kBody, 1, 0, kRelease, {}, true, false},
      {"body, Control", PartCode::kBody, 1, kControl, kRelease, {"item menu Alpha"}, true, false},
      {"title double, Control", PartCode::kTitle, 2, kControl, kRelease, {"item menu Alpha"}, true,
       false},
      {"title dragged", PartCode::kTitle, 1, 0, kMoveAway, {"drag Alpha"}, true, false},
      {"body dragged", PartCode::kBody, 1, 0, kMoveAway, {"drag Alpha"}, true, false},
  };
  for (const Case& c : cases) {
    Select(nullptr);
    editor.Cancel();
    outcome.clear();
    // Looked up after the selection is cleared, so that a selected note's handles and widgets
    // can't cover the part.
    const SPoint at = PointWithPart(alpha, c.part);
    // Holding still is a single step with the button down: the last step holds, so the button
    // never comes up. Six pixels to the right is enough to start a drag.
    const std::vector<ScriptedMouse::Step> steps =
        c.hold == kRelease     ? std::vector{At(at, false)}
        : c.hold == kHoldStill ? std::vector{At(at)}
                               : std::vector{At(at + SPoint(6, 0)), At(at + SPoint(6, 0), false)};
    Press(at, steps, c.clicks, c.modifiers);
    // 200 ticks is well past the edit delay of 90, so an edit still waiting would open here. That
    // gives the cases expecting no editor their weight.
    Idle(200);
    EXPECT_EQ(outcome, c.outcome) << c.what;
    EXPECT_EQ(alpha->IsSelected(), c.selected) << c.what;
    EXPECT_EQ(editor.current, c.edits ? alpha : nullptr) << c.what;
    if (c.edits) {
      EXPECT_TRUE(editor.showing) << c.what;
      // The editor gets the press point relative to the top left of the title, not in the pane's
      // coordinates.
      EXPECT_EQ(editor.caretAt, at - Record(alpha).titleRect.TopLeft()) << c.what;
    }
    pane->CloseEditor(false);
  }
}

TEST_F(MapPaneClicksTest, AnEditRequestFiresOnlyForAPressHeldStillPastItsDelay) {
  const SPoint at = PointWithPart(alpha, PartCode::kTitle);
  // The map's edit delay of 60 ticks and the double-click time of 30.
  EXPECT_EQ(MapPane::EditRequest::DelayTime(pane), 90u);
  struct Case {
    SPoint movedBy;
    bool opens;
  };
  // The creep allowed is lopsided: two pixels left and up still opens the editor, two pixels right
  // or down does not, and neither does three to the left. This fits a square from -2 up to but not
  // including 2 around the press.
  for (const Case& c : {Case{SPoint(0, 0), true}, Case{SPoint(-2, -2), true},
                        Case{SPoint(2, 0), false}, Case{SPoint(0, 2), false},
                        Case{SPoint(-3, 0), false}}) {
    Select(nullptr);
    editor.Cancel();
    // Held still through the hold delay; then the mouse creeps.
    Press(at, {At(at)});
    // Without a request waiting, the cases that expect no editor would pass without testing
    // anything.
    ASSERT_NE(pane->PendingEditRequest(), nullptr);
    Script({At(at + c.movedBy)});
    pane->DontEditIfMoved(at + c.movedBy);
    // 100 ticks takes the request past its delay of 90, so a request that survived the move opens
    // the editor now.
    Idle(100);
    EXPECT_EQ(editor.current == alpha, c.opens) << c.movedBy.h << "," << c.movedBy.v;
    // The request is gone either way, whether it opened the editor or was dropped for the move.
    EXPECT_EQ(pane->PendingEditRequest(), nullptr);
    pane->CloseEditor(false);
  }
  // Released before the due time: nothing opens.
  Select(nullptr);
  Press(at, {At(at)});
  Script({At(at, false)});
  // Only one tick is added, so it is the release that ends the request and not its delay.
  Idle(1);
  EXPECT_EQ(pane->PendingEditRequest(), nullptr);
  EXPECT_EQ(editor.current, nullptr);
}

TEST_F(MapPaneClicksTest, APressBecomesADragOnlyOnceItLeavesTheThresholdSquare) {
  const SPoint at = PointWithPart(alpha, PartCode::kTitle);
  struct Case {
    SPoint by;
    bool drags;
  };
  // The square runs from -4 up to but not including 4: four pixels left or up is still a click,
  // while four right or down, or five left or up, is a drag.
  for (const Case& c : {Case{SPoint(-4, 0), false}, Case{SPoint(0, -4), false},
                        Case{SPoint(4, 0), true}, Case{SPoint(0, 4), true},
                        Case{SPoint(-5, 0), true}, Case{SPoint(0, -5), true}}) {
    outcome.clear();
    Press(at, {At(at + c.by), At(at + c.by, false)});
    EXPECT_EQ(outcome == std::vector<std::string>{"drag Alpha"}, c.drags)
        << c.by.h << "," << c.by.v;
  }
  // A locked note is not dragged: the map scrolls instead.
  alpha->SetBoolean("Lock", true);
  outcome.clear();
  // Ten pixels is well outside the square, so only the lock keeps this press from becoming a drag.
  Press(at, {At(at + SPoint(10, 0)), At(at + SPoint(10, 0), false)});
  EXPECT_TRUE(outcome.empty());
}

TEST_F(MapPaneClicksTest, LocksAreUndoableAndStickyPinsAreNot) {
  const MapItem item = pane->FindNodeAt(Record(alpha).frame.Center(), true);
  const SEvent event(SMouseDownEvent{});
  pane->ClickOnLock(event, item);
  EXPECT_TRUE(alpha->IsLocked());
  ASSERT_TRUE(document->ProcessCommand(cmd_Undo));
  EXPECT_FALSE(alpha->IsLocked());

  pane->ClickOnSticky(event, item);
  EXPECT_TRUE(alpha->IsSticky());
  pane->ClickOnSticky(event, item);
  EXPECT_FALSE(alpha->IsSticky());
}

// A note left without a name goes, unless it holds something: text, or only
// pictures.
TEST_F(MapPaneClicksTest, ANoteLeftWithoutANameGoesOnlyWhenItHoldsNothing) {
  enum Holds { kNothing, kText, kPicture };
  for (const Holds holds : {kNothing, kText, kPicture}) {
    Node* note = model->MakeNode("", root, root->YoungestSon(), 12, 12);
    if (holds == kText) note->SetText("a word");
    if (holds == kPicture) {
      note->GetContent().AddPicture(0, SRect(0, 0, 5, 5), Picture(picture_bytes::PICT(0, 0, 5, 5)),
                                    false);
    }
    pane->Layout(false);
    pane->EditName(note, 0, "Name");
    // Emptying the text and closing with true plays a user who accepts a blank name.
    editor.text.clear();
    pane->CloseEditor(true);
    bool kept = false;
    for (const Node* child = root->Son(); child != nullptr; child = child->Brother()) {
      // Only the pointers are compared. The note may be gone by now, so it must not be
      // dereferenced.
      kept = kept || child == note;
    }
    EXPECT_EQ(kept, holds != kNothing) << "holding " << holds;
  }
}

// The lock shows on a selected note as the locked or the unlocked picture,
// and a click on it turns the lock.
TEST_F(MapPaneClicksTest, ASelectedNoteShowsItsLockAndAClickOnItTurnsIt) {
  // The note is made large enough to have room for the lock; the check for an empty widget below
  // guards this.
  Place(alpha, 1, 1, 3, 2);
  pane->Layout(false);
  Select(alpha);
  const auto* policy = dynamic_cast<const TovraMapDrawingPolicy*>(pane->GetDrawingPolicy());
  ASSERT_NE(policy, nullptr);
  const SRect widget = policy->GetLockWidgetRect(&Record(alpha), Record(alpha).frame);
  ASSERT_FALSE(widget.IsEmpty()) << "no room for the lock";
  // The widget is in the pane's local points, while the image is cut in pixels, so the corner is
  // converted first.
  const QRect shown(Pixel(widget.TopLeft()).h, Pixel(widget.TopLeft()).v, widget.Width(), widget.Height());
  const QImage unlocked = Render().copy(shown);
  const SPoint at = widget.Center();
  // Makes sure the press lands on the lock itself, and not on the title or body, where it would
  // select or drag.
  ASSERT_EQ(pane->FindNodeAt(at, true).part, PartCode::kLockWidget);
  Press(at, {At(at, false)});
  EXPECT_TRUE(alpha->IsLocked());
  EXPECT_NE(Render().copy(shown), unlocked) << "the lock looks the same locked and unlocked";
  // The same point is pressed again, so the widget must also take clicks while the note is locked.
  Press(at, {At(at, false)});
  EXPECT_FALSE(alpha->IsLocked());
}

// A map drawing whose check boxes are always released on.
class CheckingPolicy : public TovraMapDrawingPolicy {
 public:
  // Answers without looking at the mouse, so the tests with this policy need no script.
  bool TrackCheckbox(const LayoutInfo*) override { return true; }
};

TEST_F(MapPaneClicksTest, ACheckBoxTogglesTheSelectionItBelongsToAsOneUndoableChange) {
  pane->SetDrawingPolicy(new CheckingPolicy);
  const SEvent event(SMouseDownEvent{});
  Select(alpha);
  pane->Select(beta, false, true);
  // The click is on alpha, but beta is selected along with it and must change too. A single undo
  // then has to turn both back.
  pane->ClickOnCheckbox(event, pane->FindNodeAt(Record(alpha).frame.Center(), true), false);
  EXPECT_TRUE(alpha->GetBoolean("Checked"));
  EXPECT_TRUE(beta->GetBoolean("Checked"));
  EXPECT_FALSE(gamma->GetBoolean("Checked"));
  ASSERT_TRUE(document->ProcessCommand(cmd_Undo));
  EXPECT_FALSE(alpha->GetBoolean("Checked"));
  EXPECT_FALSE(beta->GetBoolean("Checked"));

  // Outside the selection only the note clicked changes.
  pane->ClickOnCheckbox(event, pane->FindNodeAt(Record(gamma).frame.Center(), true), false);
  EXPECT_TRUE(gamma->GetBoolean("Checked"));
  // Alpha is still selected, yet stays unchecked: a click outside the selection must not reach the
  // notes in it.
  EXPECT_FALSE(alpha->GetBoolean("Checked"));
}

// A map drawing whose check boxes, the note's and its column's, are the
// top-left corner of the note; it writes down each time it shows the box
// pressed (1) or not (0).
class BoxPolicy : public TovraMapDrawingPolicy {
 public:
  bool TrackCheckbox(const LayoutInfo* info) override { return Track(info); }
  bool TrackColumnCheckbox(const LayoutInfo* info, int) override { return Track(info); }
  // Every column shows the same yes-or-no attribute, so a click on a column's box has something to
  // toggle.
  std::string GetColumn(int) const override { return "NameBold"; }
  static SRect Box(const LayoutInfo& info) {
    return SRect(info.frame.Left(), info.frame.Top(), info.frame.Left() + 12,
                 info.frame.Top() + 12);
  }
  std::string shown;

 private:
  bool Track(const LayoutInfo* info) {
    // The callback runs whenever the box is to be drawn anew, so the string keeps the order of the
    // drawings as well as the final state.
    return TrackPress(Box(*info), [this](bool pressed) { shown += pressed ? "1" : "0"; }, 0.1);
  }
};

TEST_F(MapPaneClicksTest, ACheckBoxTogglesOnlyWhenReleasedOnIt) {
  auto* policy = new BoxPolicy;
  pane->SetDrawingPolicy(policy);
  const SEvent event(SMouseDownEvent{});
  const SPoint in = BoxPolicy::Box(Record(gamma)).Center();
  const SPoint out = Record(gamma).frame.BotRight() + SPoint(30, 30);
  struct Case {
    std::vector<ScriptedMouse::Step> steps;
    bool toggled;
    std::string shown;
  };
  // The box is shown pressed at the start, before the mouse is looked at, and cleared at the end.
  // So a press found outside gives 1, 0 for leaving and a last 0, "100"; coming back in gives
  // "1010". A release outside straight from inside gives "10", with no separate 0 for leaving.
  const std::vector<Case> cases = {
      {{At(in), At(in, false)}, true, "10"},
      {{At(out), At(out, false)}, false, "100"},
      {{At(out), At(in), At(in, false)}, true, "1010"},
      {{At(in), At(out, false)}, false, "10"},
  };
  for (const Case& each : cases) {
    for (const bool column : {false, true}) {
      const std::string attribute = column ? "NameBold" : "Checked";
      // Earlier rounds may have flipped the attribute, so the result is judged against its value
      // just before the click.
      const bool before = gamma->GetBoolean(attribute);
      policy->shown.clear();
      // The click methods are called directly below and follow the mouse themselves, so the script
      // must be set again for each round.
      Script(each.steps);
      const MapItem item = pane->FindNodeAt(Record(gamma).frame.Center(), true);
      if (column) {
        pane->ClickOnColumnCheckbox(event, item, 1);
      } else {
        pane->ClickOnCheckbox(event, item, false);
      }
      EXPECT_EQ(gamma->GetBoolean(attribute), each.toggled ? !before : before)
          << attribute << " " << each.shown;
      EXPECT_EQ(policy->shown, each.shown) << attribute;
    }
  }
  // The policy draws offscreen again once the press is over.
  EXPECT_NE(dynamic_cast<QuickdrawDC*>(policy->GetDC()), nullptr);
}

TEST_F(MapPaneClicksTest, NotesOnAStickyNoteTravelWithItEachOnce) {
  area->SetBoolean("Sticky", true);
  std::vector<Node*> notes;
  for (Node* note : pane->AddSticky(NodeVector(std::vector<Node*>{area}))) notes.push_back(note);
  // The order in which notes are collected is no part of the test, so both lists are sorted by
  // address before they are compared.
  std::sort(notes.begin(), notes.end());
  std::vector<Node*> expected{area, alpha, beta};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(notes, expected);
  // Sticky notes lying on one another are each collected once, and the
  // collecting ends.
  alpha->SetBoolean("Sticky", true);
  EXPECT_EQ(pane->AddSticky(NodeVector(std::vector<Node*>{area, alpha})).size(), 3u);
}

TEST_F(MapPaneClicksTest, TheLeafWidgetsFollowTheMouseWithinTheirRanges) {
  const MapItem item = pane->FindNodeAt(Record(alpha).frame.Center(), true);
  const SRect frame = Record(alpha).frame;
  const SEvent event(SMouseDownEvent{});
  // The value comes from the last point with the button down, here 30 pixels above the note; the
  // release at (0, 0) does not alter it. Beyond the edges the bend stops at -1 and 1.
  Script({At(frame.TopLeft() - SPoint(0, 30)), At(SPoint(0, 0), false)});
  pane->ClickOnLeafWidget(event, item, false);
  EXPECT_DOUBLE_EQ(alpha->GetDouble("LeafBend"), -1);
  Script({At(frame.BotRight() + SPoint(0, 30)), At(SPoint(0, 0), false)});
  pane->ClickOnLeafWidget(event, item, false);
  EXPECT_DOUBLE_EQ(alpha->GetDouble("LeafBend"), 1);

  Script({At(frame.BotRight() + SPoint(50, 50)), At(SPoint(0, 0), false)});
  pane->ClickOnLeafShapeWidget(event, item, false);
  EXPECT_DOUBLE_EQ(alpha->GetDouble("LeafBase"), 1);
  EXPECT_DOUBLE_EQ(alpha->GetDouble("LeafTip"), 1);

  // The direction flips only when released inside its box.
  const bool direction = alpha->GetBoolean("LeafDirection");
  const SPoint inBox = frame.TopLeft() + SPoint(15, -5);
  // Starts in the box, leaves it by 40 pixels and is released elsewhere, so the direction must
  // stay as it was.
  Script({At(inBox), At(inBox + SPoint(40, 0)), At(SPoint(0, 0), false)});
  pane->ClickOnLeafDirectionWidget(event, item, false);
  EXPECT_EQ(alpha->GetBoolean("LeafDirection"), direction);
  Script({At(inBox), At(inBox, false)});
  pane->ClickOnLeafDirectionWidget(event, item, false);
  EXPECT_EQ(alpha->GetBoolean("LeafDirection"), !direction);
}

TEST_F(MapPaneClicksTest, GrabbingTheBackgroundKeepsTheGrabbedPointUnderTheMouse) {
  const SPoint at(Record(gamma).frame.Right() + 40, Record(alpha).frame.Bottom() + 60);
  // The spot has to be bare background, since a press on a note would select or drag it instead of
  // scrolling.
  ASSERT_EQ(pane->FindNodeAt(at, false).record, nullptr);
  const SPoint before = pane->GetScrollPosition();
  // Worked out before the click, because the pane scrolls during it and the same local point would
  // then lie elsewhere on the screen.
  const SPoint port = PortOf(at);
  // The mouse moves 30 pixels up on the screen.
  mouse.Script({{port - SPoint(0, 30)}, {port - SPoint(0, 30), false}});
  SMouseDownEvent event;
  event.whereLocal = at;
  event.wherePort = port;
  pane->ClickSelf(event);
  EXPECT_EQ(pane->GetScrollPosition(), before + SPoint(0, 30));
  EXPECT_EQ(log.back(), "scrolling");
}

// A drawing whose whole background is the label of the second band, as a
// timeline's label column is.
class BandLabelPolicy : public TovraMapDrawingPolicy {
 public:
  // Labels are numbered from zero after the first part code, so adding 1 gives the second band,
  // "Late".
  int BackgroundPart() const override { return PartCode::kFirstBandLabel + 1; }
};

TEST_F(MapPaneClicksTest, AClickOnABandLabelRewritesTheLabelsAsOneUndoableEdit) {
  root->Set("TimelineBandLabels", "Early;Late");
  pane->SetDrawingPolicy(new BandLabelPolicy);
  const SPoint at(Record(gamma).frame.Right() + 40, Record(alpha).frame.Bottom() + 60);
  ASSERT_EQ(pane->FindNodeAt(at, false).part, PartCode::kFirstBandLabel + 1);
  const std::size_t before = document->GetUndoer()->Count();
  Press(at, {At(at, false)});
  // The label is written back with the same text, so the text alone can't show that an edit was
  // made; the undoer's count does.
  EXPECT_EQ(root->GetString("TimelineBandLabels"), "Early;Late");
  ASSERT_EQ(document->GetUndoer()->Count(), before + 1);
  ASSERT_TRUE(document->ProcessCommand(cmd_Undo));
  // The labels read the same before and after the undo, so only the index shows that a step was
  // taken back.
  EXPECT_EQ(document->GetUndoer()->Index(), before);
  EXPECT_EQ(root->GetString("TimelineBandLabels"), "Early;Late");
}

TEST_F(MapPaneClicksTest, AMarqueeSelectsTheUnlockedNotesItTouches) {
  area->SetBoolean("Lock", true);
  // The drag runs from outside alpha to just past beta, and so touches the locked area as well,
  // which must stay out of the selection.
  const SPoint from = Record(alpha).frame.TopLeft() - SPoint(10, 10);
  const SPoint to = Record(beta).frame.BotRight() + SPoint(5, 5);
  const SEvent press(SMouseDownEvent{EventRecord{}, PortOf(from), from, 1});
  struct Case {
    std::uint16_t modifiers;
    std::vector<Node*> selected;
  };
  // Gamma is selected beforehand and lies outside the marquee: a plain marquee drops it, while one
  // with Shift adds to what was selected.
  for (const Case& c : {Case{0, {alpha, beta}}, Case{kShift, {alpha, beta, gamma}}}) {
    Select(gamma);
    Script({At(from + SPoint(20, 10)), At(to), At(to, false)});
    SMouseDownEvent event{EventRecord{}, PortOf(from), from, 1};
    event.record.modifiers = c.modifiers;
    pane->MarqueeSelect(SEvent(event));
    std::vector<Node*> selected = Selected();
    std::sort(selected.begin(), selected.end());
    std::vector<Node*> expected = c.selected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(selected, expected) << c.modifiers;
  }
}

TEST_F(MapPaneClicksTest, TitleBarsAndInteriorsFollowTheMouseWithoutUndo) {
  const SEvent event(SMouseDownEvent{});
  LayoutInfo* info = pane->FindInfoFor(beta);
  // A copy, so the points of both scripts refer to the frame as it was before the title's height
  // changed.
  const SRect frame = info->frame;
  Script({At(frame.BotRight() + SPoint(0, 200)), At(SPoint(0, 0), false)});
  pane->AdjustTitleHeight(info, event);
  // 200 pixels below the note stops at the note's full height, and 200 above it stops at zero.
  EXPECT_DOUBLE_EQ(beta->GetDouble("TitleHeight"), beta->GetDouble("Height"));
  Script({At(frame.TopLeft() - SPoint(0, 200)), At(SPoint(0, 0), false)});
  pane->AdjustTitleHeight(info, event);
  EXPECT_DOUBLE_EQ(beta->GetDouble("TitleHeight"), 0);

  // Dragging 36 pixels right at scale 36 pans an interior of scale 2 by 2,
  // also where the last move came with the release.
  const SPoint start = frame.Center(), end = start + SPoint(36, 0);
  const SEvent press(SMouseDownEvent{EventRecord{}, PortOf(start), start, 1});
  for (const double interior : {2.0, 0.0}) {
    // The second round has the last move only halfway, with the release at the full 36 pixels. If
    // the release were ignored, the scroll would end at 4 instead of 3.
    for (const SPoint lastMove : {end, start + SPoint(18, 0)}) {
      beta->SetDouble("InteriorScale", interior);
      // Set again each round, since the pan before it may have moved it. 36 pixels at scale 36 is
      // 1 unit, times the interior scale of 2 is 2, so 5 becomes 3; with an interior scale of 0 it
      // stays 5.
      beta->SetDouble("MapScrollX", 5);
      Script({At(lastMove), At(end, false)});
      pane->GrabbyHandInside(info, press);
      EXPECT_DOUBLE_EQ(beta->GetDouble("MapScrollX"), interior == 0 ? 5 : 3) << interior << " " << lastMove.h;
    }
  }
}

TEST_F(MapPaneClicksTest, NotesDraggedOntoAContainerMoveIntoItAsOneUndoableMove) {
  // Gives beta a child, so that it is a container when the notes are dropped on it.
  Node* inside = model->MakeNode("Inside", beta, nullptr, 0, 0);
  pane->Layout(false);
  const SPoint drop = PointWithPart(beta, PartCode::kBody);
  // The desktop hands the drag back to the pane over the container's body,
  // looked at twice (a target is confirmed by a second look) and dropped.
  LDragTask::InstallRunner([&](LDragTask&, const QMimeData& data) {
    // A drag reference carries a point on the screen, so the pane's origin there is added to the
    // local drop point.
    const SPoint global = drop + pane->LocalOriginOnScreen();
    const DragReference drag{&data, global, 0, Drag::kInsideSenderApplication, nullptr};
    outcome.push_back(pane->ItemsAreAcceptable(drag) ? "taken" : "refused");
    outcome.push_back(pane->ItemsAreAcceptable(drag) ? "taken" : "refused");
    return pane->ReceiveDragItems(drag) ? Qt::MoveAction : Qt::IgnoreAction;
  });
  Select(alpha);
  // Gamma joins the selection, so a drag that starts on alpha carries both notes.
  pane->Select(gamma, false, true);
  const SPoint at = PointWithPart(alpha, PartCode::kBody);
  Press(at, {At(at + SPoint(8, 0)), At(at + SPoint(8, 0), false)});
  EXPECT_EQ(outcome, (std::vector<std::string>{"refused", "taken"}));
  EXPECT_EQ(alpha->Father(), beta);
  EXPECT_EQ(gamma->Father(), beta);
  EXPECT_EQ(inside->Father(), beta);

  ASSERT_TRUE(document->ProcessCommand(cmd_Undo));
  EXPECT_EQ(alpha->Father(), root);
  EXPECT_EQ(gamma->Father(), root);

  // A container never goes into itself or what it holds.
  EXPECT_EQ(pane->FindDropTarget(Record(beta).frame.Center(), beta).part, 11);
  // Inside is a child of beta, so taking beta into it would make a loop in the tree.
  EXPECT_FALSE(pane->CanAcceptDrop(beta, MapPane::DropTarget{inside, 7}));
}

TEST_F(MapPaneClicksTest, WhereTheDisplayRunsNoDragANoteMovesWhereTheButtonComesUpOverThePane) {
  // The display gives the drag back at once with the button still down, as
  // a virtual or framebuffer display does.
  LDragTask::InstallRunner([](LDragTask&, const QMimeData&) { return Qt::IgnoreAction; });
  // Gamma in sight, below the others, with room to its right.
  gamma->SetDouble("Ypos", 5);
  pane->Layout(false);
  struct Case {
    const char* what;
    SPoint by;
    bool moves;
  };
  for (const Case& c : {Case{"over the pane", SPoint(72, 25), true},
                        Case{"outside the pane", SPoint(-2000, 0), false}}) {
    Select(nullptr);
    const double x = gamma->GetDouble("Xpos"), y = gamma->GetDouble("Ypos");
    const SPoint at = PointWithPart(gamma, PartCode::kBody);
    // The first step, 8 pixels away, starts the drag. The runner returns at once, and the steps
    // after it are left for the pane to follow until the button comes up.
    Press(at, {At(at + SPoint(8, 0)), At(at + c.by), At(at + c.by, false)});
    EXPECT_EQ(gamma->GetDouble("Xpos") > x, c.moves) << c.what;
    // Nothing moved in this case, so there is no move to undo.
    if (!c.moves) continue;
    // Moved by as much as the mouse: the point it was grabbed by stays under it.
    EXPECT_NEAR(gamma->GetDouble("Xpos"), x + c.by.h / pane->GetScale(), 3 / pane->GetScale()) << c.what;
    // Mouse pixels become map units through the scale, with 3 pixels of slack for rounding. At a
    // scale of 36, 25 pixels is about 0.69 units and the slack about 0.08.
    EXPECT_NEAR(gamma->GetDouble("Ypos"), y + c.by.v / pane->GetScale(), 3 / pane->GetScale()) << c.what;
    // Also puts gamma back, so the next case starts from the same place.
    ASSERT_TRUE(document->ProcessCommand(cmd_Undo)) << c.what;
    EXPECT_DOUBLE_EQ(gamma->GetDouble("Xpos"), x) << c.what;
  }
}

}  // namespace
}  // namespace map_pane_test
