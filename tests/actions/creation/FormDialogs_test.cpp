// The note, agent and adornment dialogs driven through their controls while
// they run: making each kind of note and changing it, undone and redone, with
// the written document holding what the dialog showed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "actions/EditedDocument.h"
#include "actions/creation/AdornmentSpec.h"
#include "actions/creation/CreationForms.h"
#include "actions/creation/QueryPane.h"
#include "actions/creation/FormWindows.h"
#include "framework/controls/LBevelButton.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LEditText.h"
#include "foundation/geometry/SPoint.h"
#include "framework/controls/LPopupButton.h"
#include "framework/windows/LWindow.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"
#include "model/seams/CreationDialogs.h"

namespace {

using namespace form_panes;
using edited_document::Difference;
using edited_document::EditedDocument;
using edited_document::Masked;

using Step = std::function<void(LWindow&)>;
constexpr int kStepMilliseconds = 40;

// Steps the user takes in the dialog on the screen, each in its own turn of
// the dialog's loop.
class SpecDialogTest : public EditedDocument {
 protected:
  SpecDialogTest() { AgentActionLanguage::Install(); }

  // Runs `open` (which shows a dialog) while the steps are taken one after
  // another; steps left when the dialog closes are dropped. Each step is
  // timed from the one before, so that the dialog hears each on its own.
  void Answering(std::vector<Step> steps, const std::function<void()>& open) {
    // Context object of the timers below. Qt drops a single-shot timer whose context object is
    // gone, so a step still waiting when `open` returns never runs into the locals that `take`
    // holds by reference.
    QObject scope;
    std::size_t next = 0;
    // Takes one step and then arms the timer for the next, so one timer waits at a time. It refers
    // to itself, to `next` and to `steps` by reference, which holds because `open` keeps this
    // frame alive while the dialog runs.
    std::function<void()> take = [&] {
      // The dialog is looked up afresh for each step. If none is up, the return also skips the
      // rescheduling below, so the remaining steps end there with one failure.
      LWindow* dialog = LWindow::FetchWindowObject(QApplication::activeModalWidget());
      if (dialog == nullptr) return ADD_FAILURE() << "no dialog on the screen";
      // An exception must not leave a Qt timer callback. It is turned into a test failure and the
      // chain goes on, so that a later OK or Cancel can still close the dialog and let `open`
      // return.
      try {
        steps[next++](*dialog);
      } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
      }
      if (next < steps.size()) QTimer::singleShot(kStepMilliseconds, &scope, take);
    };
    // Armed before `open`, because a modal dialog keeps `open` from returning until it closes.
    if (!steps.empty()) QTimer::singleShot(kStepMilliseconds, &scope, take);
    open();
  }

  template <typename T>
  static T& Pane(LWindow& dialog, PaneIDT id) {
    // The cast gives null for a missing pane and for a pane of another type alike, and both end in
    // the exception, which Answering reports.
    auto* pane = dynamic_cast<T*>(dialog.FindPaneByID(id));
    if (pane == nullptr) throw std::runtime_error("no pane " + std::to_string(id));
    return *pane;
  }
  static Step Type(PaneIDT id, const std::string& text) {
    return [id, text](LWindow& dialog) { Pane<LEditText>(dialog, id).SetText(text); };
  }
  static Step Click(PaneIDT id) {
    return [id](LWindow& dialog) { Pane<LControl>(dialog, id).SimulateHotSpotClick(); };
  }
  static Step Ok() { return Click(msg_OK); }
  static Step Cancel() { return Click(msg_Cancel); }
  // Chooses the pop-up's (or bevel button's) item reading the text.
  static Step Choose(PaneIDT id, const std::string& text) {
    return [id, text](LWindow& dialog) {
      auto& menu = dynamic_cast<LMenuController&>(*dialog.FindPaneByID(id));
      for (int item = 1; item <= menu.CountMenuItems(); ++item) {
        if (menu.GetMenuItemText(item) == text) {
          // Menu items count from 1 and the menu's actions from 0, so item 3 is `actions()[2]`.
          // Triggering the action takes the path of a user's choice instead of just setting the
          // value.
          return menu.GetMacMenuH()->actions()[item - 1]->trigger();
        }
      }
      throw std::runtime_error("no item " + text);
    };
  }
  // Sets a query builder's row as the user does: attribute, operator item,
  // then the value typed.
  static Step Build(PaneIDT builder, const std::string& attribute, int op,
                    const std::string& value) {
    return [=](LWindow& dialog) {
      auto& pane = Pane<QueryPane>(dialog, builder);
      // Looks inside this builder alone, because a dialog can hold two of them whose inner panes
      // have the same ids.
      auto item = [&pane](PaneIDT id) -> LMenuController& {
        return dynamic_cast<LMenuController&>(*pane.FindPaneByID(id));
      };
      LMenuController& attributes = item(QueryPane::kAttributePopup);
      for (int i = 1; i <= attributes.CountMenuItems(); ++i) {
        if (attributes.GetMenuItemText(i) == attribute) attributes.GetMacMenuH()->actions()[i - 1]->trigger();
      }
      // The operator comes after the attribute because choosing "Text or Name" sets the operator
      // back to its first item, "contains". `op` counts from 1.
      item(QueryPane::kOperatorPopup).GetMacMenuH()->actions()[op - 1]->trigger();
      auto& field = dynamic_cast<LEditText&>(*pane.FindPaneByID(QueryPane::kValueField));
      field.SetText(value);
      field.BroadcastMessage(field.GetValueMessage());
    };
  }

  Tovra& Document() const { return static_cast<Tovra&>(Model()); }
  std::vector<std::string> Warnings() const { return dialogs_->Warnings(); }

  // Undo gives back the document before, redo the one after, twice over.
  void UndoesAndRedoes(const std::string& before, const std::string& undoText) {
    const std::string after = Written();
    // Without a difference here, the comparisons below would also pass for an edit that changed
    // nothing.
    ASSERT_NE(Masked(after), Masked(before));
    EXPECT_EQ(UndoText(), undoText);
    // The second round catches an undo or redo that works once but spoils the state it needs next
    // time. The loop ends on a redo, so the caller goes on with the edit in place.
    for (int round = 0; round < 2; ++round) {
      Undoer().UndoAction();
      EXPECT_EQ(Difference(Masked(Written()), Masked(before)), "");
      Undoer().RedoAction();
      EXPECT_EQ(Difference(Masked(Written()), Masked(after)), "");
    }
  }
};

TEST_F(SpecDialogTest, TheDocumentInstallsTheProgramsCreationDialogs) {
  EXPECT_NE(dynamic_cast<CreationForms*>(CreationDialogs::Installed()), nullptr);
}

TEST_F(SpecDialogTest, ANoteMadeThroughItsDialogHoldsWhatTheDialogShowed) {
  Node& desk = Note("Desk");
  Note("Proto").SetDouble("Width", 7);
  Note("Proto").SetDouble("Height", 3);
  const std::string before = Written();
  // The first OK must be refused over the "=3" and leave the dialog open. Were it accepted, the
  // later steps would be dropped and OnAdd would read "=3" in place of the rainy text.
  Answering({Type(kName, "Delta"), Choose(kPrototype, "Proto"), Type(kOnAdd, "=3"),
             Ok(), Type(kOnAdd, "$Mood=\"rainy\""), Click(kIsTemplate),
             Choose(kColor, "red"), Ok()},
            [&] { Document().CreateAt(Tovra::kNote, &desk, 20.0, 4.0, false, false); });
  Node& made = Note("Delta");
  EXPECT_EQ(made.GetPrototype(), &Note("Proto"));
  EXPECT_EQ(made.GetString("OnAdd"), "$Mood=\"rainy\"");
  EXPECT_TRUE(made.GetBoolean("IsTemplate"));
  EXPECT_EQ(made.GetString("Color"), "red");
  EXPECT_EQ(made.GetDouble("Xpos"), 20.0);
  // A note made with a prototype takes its size.
  EXPECT_EQ(made.GetDouble("Width"), 7.0);
  EXPECT_EQ(made.GetDouble("Height"), 3.0);
  EXPECT_EQ(made.Father(), &desk);
  EXPECT_TRUE(made.IsSelected());
  UndoesAndRedoes(before, "Undo New Note");
  // After the last redo the name leads to the same object as before, so redo brings back the note
  // itself and not a copy.
  EXPECT_EQ(Model().FindNodeNamed("Delta"), &made);
}

TEST_F(SpecDialogTest, ARefusedOkLeavesTheFieldSelectedAndCancelMakesNothing) {
  const std::string before = Written();
  // If the OK were accepted, the dialog would close, Cancel would be dropped and the new note
  // would show in the written text.
  Answering({Type(kRule, "=3"), Ok(), Cancel()},
            [&] { Document().CreateAt(Tovra::kNote, &Note("Desk"), 20.0, 4.0, false, false); });
  EXPECT_EQ(Difference(Masked(Written()), Masked(before)), "");
  EXPECT_EQ(UndoText(), "Can't Undo");
}

TEST_F(SpecDialogTest, ChangingANoteThroughItsDialogIsUndoable) {
  Node& alpha = Note("Alpha");
  const bool wasPrototype = alpha.CanBePrototype();
  const std::string before = Written();
  Answering({Type(kName, "Alpha 2"), Type(kDisplayExpression, "$Name+\"!\""),
             Choose(kKeyAttributes, "Mood"), Click(kIsPrototype), Choose(kSort, "Name"),
             Click(kSortBackward), Ok()},
            [&] { alpha.Rename(false); });
  EXPECT_EQ(alpha.Name(), "Alpha 2");
  EXPECT_EQ(alpha.GetString("DisplayExpression"), "$Name+\"!\"");
  EXPECT_EQ(alpha.GetString("KeyAttributes"), "Mood");
  EXPECT_EQ(alpha.GetBoolean("IsPrototype"), !wasPrototype);
  EXPECT_EQ(alpha.GetString("Sort"), "Name");
  EXPECT_TRUE(alpha.GetBoolean("SortBackward"));
  // The inherited colour stays inherited.
  EXPECT_FALSE(alpha.HasImmediate("Color"));
  UndoesAndRedoes(before, "Undo Note Changes");
}

TEST_F(SpecDialogTest, SwitchingPrototypesNeverCopiesTheirChildrenTwice) {
  Node& proto = Note("Proto");
  proto.SetBoolean("PrototypeBequeathsChildren", true);
  Node::Create("Part", &proto, nullptr, 0, 0);
  Answering({Type(kName, "Delta"), Choose(kPrototype, "Proto"), Ok()},
            [&] { Document().CreateAt(Tovra::kNote, &Note("Desk"), 20.0, 4.0, false, false); });
  Node& made = Note("Delta");
  ASSERT_EQ(made.ChildCount(), 1);
  // Goes away from the prototype and back twice. A further copy of Part on each return, with none
  // taken away, would leave three children in place of one.
  for (const char* choice : {"none", "Proto", "none", "Proto"}) {
    Answering({Choose(kPrototype, choice), Ok()}, [&] { made.Rename(false); });
  }
  EXPECT_EQ(made.GetPrototype(), &proto);
  // Four steps match the four prototype changes, so the creation of the note is not undone and
  // `made` stays in the document throughout.
  for (int step = 0; step < 4; ++step) Undoer().UndoAction();
  for (int step = 0; step < 4; ++step) Undoer().RedoAction();
  EXPECT_EQ(made.ChildCount(), 1);
  EXPECT_EQ(proto.ChildCount(), 1);
}

TEST_F(SpecDialogTest, AnAgentWithABuiltQueryIsMadeAndChanged) {
  const std::string before = Written();
  Answering({Type(kName, "Sunny"), Build(kFirstBuilder, "Mood", 2, "sun \"ny\""),
             Choose(kCombination, "either condition"), Build(kSecondBuilder, "Name", 1, "Be"),
             Choose(kPriority, "rarely"), Ok()},
            [&] { Document().CreateAt(Tovra::kAgent, &Note("Desk"), 24.0, 0.0, false, false); });
  Node& agent = Note("Sunny");
  EXPECT_TRUE(agent.IsAgent());
  // Operator 2 gives the first condition `==` with the inner quotes escaped, operator 1 gives the
  // second `contains`, and "either condition" joins the two with `|`.
  EXPECT_EQ(agent.GetString("AgentQuery"), R"($Mood=="sun \"ny\""|$Name.contains("Be"))");
  // The priority's words are stored as numbers: "rarely" as 10 here, "never" as -1 below.
  EXPECT_EQ(agent.GetLong("AgentPriority"), 10);
  UndoesAndRedoes(before, "Undo New Agent");

  const std::string made = Written();
  Answering({Click(kIgnoreCase), Choose(kPriority, "never"), Type(kAction, "$Mood=\"seen\""),
             Ok()},
            [&] { agent.Rename(false); });
  // The box says ignore case and the attribute says case sensitive, so ticking one turns the other
  // off.
  EXPECT_FALSE(agent.GetBoolean("AgentCaseSensitive"));
  EXPECT_EQ(agent.GetLong("AgentPriority"), -1);
  EXPECT_EQ(agent.GetString("AgentAction"), "$Mood=\"seen\"");
  UndoesAndRedoes(made, "Undo Agent Changes");
}

TEST_F(SpecDialogTest, ABuilderValueTheQueryCannotCarryIsRefusedWithAMessage) {
  const std::string before = Written();
  // The builder's value ends in a backslash, which would escape the closing quote of the query
  // text. A usable query typed beforehand must not be taken in its place: OK is refused, one
  // warning appears and Cancel closes the dialog.
  Answering({Type(kQuery, "$Name==\"x\""), Build(kFirstBuilder, "Name", 2, R"(ends in \)"), Ok(),
             Cancel()},
            [&] { Document().CreateAt(Tovra::kAgent, &Note("Desk"), 24.0, 0.0, false, false); });
  EXPECT_EQ(Warnings(), std::vector<std::string>{QueryPane::kUnwritable});
  EXPECT_EQ(Difference(Masked(Written()), Masked(before)), "");
}

TEST_F(SpecDialogTest, AnAdornmentIsMadeAndChanged) {
  const std::string before = Written();
  Answering({Type(kName, "Zone"), Click(kLock), Choose(kAlignment, "Center"),
             Choose(kNameColor, "blue"), Build(kFirstBuilder, "Mood", 1, "sun"), Ok()},
            [&] {
              Document().CreateAt(Tovra::kAdornment, &Note("Desk"), 0.0, 8.0, false, false);
            });
  Node& zone = Note("Zone");
  EXPECT_TRUE(zone.IsAdornment());
  EXPECT_TRUE(zone.IsLocked());
  EXPECT_EQ(zone.GetString("NameAlignment"), "Center");
  EXPECT_EQ(zone.GetString("NameColor"), "blue");
  EXPECT_EQ(zone.GetString("AgentQuery"), R"($Mood.contains("sun"))");
  EXPECT_EQ(zone.GetDouble("Width"), 5.0);
  UndoesAndRedoes(before, "Undo New Adornment");

  const std::string made = Written();
  Answering({Choose(kAlignment, "Normal"), Choose(kNameColor, "automatic"), Click(kSticky),
             Choose(kColor, "green"), Ok()},
            [&] { zone.Rename(false); });
  // "Normal" and "automatic" take the adornment's own value away instead of storing the word.
  EXPECT_FALSE(zone.HasImmediate("NameAlignment"));
  EXPECT_FALSE(zone.HasImmediate("NameColor"));
  EXPECT_TRUE(zone.IsSticky());
  EXPECT_EQ(zone.GetString("Color"), "green");
  EXPECT_EQ(AdornmentSpec::lastColor, "green");
  UndoesAndRedoes(made, "Undo Adornment Changes");
}

// Each dialog's colours are the shared colour controls: "custom" and the
// swatch open the colour picker, the modifier pop-up qualifies a named colour,
// and a stored colour shows split into its name and modifier.
TEST_F(SpecDialogTest, EachDialogsColoursAreTheSharedColourControls) {
  // Makes a step that writes the two pop-ups' texts as "colour/modifier" into `seen`. That string
  // is held by reference, so it must outlive the dialog's run.
  const auto shows = [](PaneIDT popup, PaneIDT modifier, std::string& seen) -> Step {
    return [=, &seen](LWindow& dialog) {
      seen = Pane<LPopupButton>(dialog, popup).GetMenuItemText(Pane<LPopupButton>(dialog, popup).GetValue()) +
             "/" + Pane<LPopupButton>(dialog, modifier).GetMenuItemText(Pane<LPopupButton>(dialog, modifier).GetValue());
    };
  };
  Node& alpha = Note("Alpha");
  alpha.SetColor("dark red");
  std::string seen;
  dialogs_->AnswerColor(Dialogs::RGB{0xFF00, 0x8000, 0x0000});
  Answering({shows(kColor, kColorModifier, seen), Choose(kColor, "custom"), Ok()},
            [&] { alpha.Rename(false); });
  EXPECT_EQ(seen, "red/dark");
  // The high byte of each 16-bit channel goes into the text: FF00, 8000 and 0000 become ff, 80 and
  // 00.
  EXPECT_EQ(alpha.GetString("Color"), "#ff8000");

  Answering({Type(kName, "Sunny"), Choose(kColor, "blue"), Choose(kColorModifier, "lighter"), Ok()},
            [&] { Document().CreateAt(Tovra::kAgent, &Note("Desk"), 24.0, 0.0, false, false); });
  EXPECT_EQ(Note("Sunny").GetString("Color"), "lighter blue");

  // Answers are used in order: the swatch click takes the first, and the "custom" name colour
  // takes the empty one, which stands for a cancelled picker.
  dialogs_->AnswerColor(Dialogs::RGB{0x1200, 0x3400, 0x5600});
  dialogs_->AnswerColor(std::nullopt);
  Answering({Type(kName, "Zone"), Click(kColorSwatch), Choose(kNameColor, "custom"), Ok()},
            [&] { Document().CreateAt(Tovra::kAdornment, &Note("Desk"), 0.0, 8.0, false, false); });
  EXPECT_EQ(Note("Zone").GetString("Color"), "#123456");
  // A cancelled picker, which started from the swatch, keeps the colour
  // shown before.
  EXPECT_FALSE(Note("Zone").HasImmediate("NameColor"));
  EXPECT_EQ(dialogs_->ColorStarts().back(), (Dialogs::RGB{0xFFFF, 0xFFFF, 0xFFFF}));
}

// The dialogs share one place in the document's preferences: each opens where
// the last one closed, by OK or by Cancel.
TEST_F(SpecDialogTest, EachDialogOpensWhereTheLastOneClosed) {
  DocumentPrefs& prefs = *Model().GetEditablePreferences();
  prefs.SetRenameWindowPosition(120, 90);
  const auto place = [&prefs] {
    return std::to_string(prefs.GetLong("RenameWindowX")) + "," +
           std::to_string(prefs.GetLong("RenameWindowY"));
  };
  std::vector<std::string> opened;
  // Notes where the dialog stands by turning a point in its own coordinates into a global one. It
  // comes first in each list below, so that it reads the place before the dialog is moved.
  const Step where = [&opened](LWindow& dialog) {
    SPoint origin;
    dialog.PortToGlobalPoint(origin);
    opened.push_back(std::to_string(origin.h) + "," + std::to_string(origin.v));
  };
  const auto moveTo = [](std::int32_t h, std::int32_t v) -> Step {
    return [h, v](LWindow& dialog) { dialog.MoveWindowTo(h, v); };
  };
  // The order of the rows matters: each dialog must open where the one before it closed. The note
  // opens at the seeded 120,90 and is cancelled at 200,150, the agent opens there and is accepted
  // at 60,40, and the adornment opens at 60,40 and stays.
  const struct {
    Tovra::CreationKind kind;
    std::vector<Step> steps;
    const char* openedAt;
    const char* closedAt;
  } cases[] = {
      {Tovra::kNote, {where, moveTo(200, 150), Cancel()}, "120,90", "200,150"},
      {Tovra::kAgent, {where, moveTo(60, 40), Type(kName, "Placed"), Ok()}, "200,150", "60,40"},
      {Tovra::kAdornment, {where, Cancel()}, "60,40", "60,40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    opened.clear();
    Answering(c.steps, [&] {
      Document().CreateAt(c.kind, &Note("Desk"), 20.0, 4.0, false, false);
    });
    EXPECT_EQ(opened, std::vector<std::string>{c.openedAt});
    EXPECT_EQ(place(), c.closedAt);
  }
}

}  // namespace
