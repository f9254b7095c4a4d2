/*
 * Opens the map pane's pop-up menus and checks which items they show, what a choice does to the
 * notes, links and selection, and that Undo takes edits back. ThenChoose must come before the call
 * that opens a menu: it queues the user's part on a timer, which runs while the pop-up is up,
 * notes its items in shown and then chooses or closes. By the time the opening call returns, the
 * test can read both shown and the document. Most tests call the menus directly; the last ones go
 * through presses on the pane.
 */
#include "mapwindow/MapPaneMenus.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "foundation/seams/SScrap.h"
#include "framework/panes/SMouseDownEvent.h"
#include "map/MapItem.h"
#include "map/PartCode.h"
#include "mapwindow/MapMenusTest.h"
#include "model/notes/AliasNode.h"
#include "views/map/SEvent.h"

namespace map_menus_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Strings = std::vector<std::string>;

// Adds links, exact selections and a search for a note's parts to the menu fixture, whose own link
// from Alpha to Beta shows up in many of the expected lists.
class MapPaneMenusTest : public MapMenusTest {
 protected:
  // The raw pointer is taken out first so that it can be returned after the model's links take
  // ownership; the caller must not delete it. A web link has a null destination and a url.
  Link* AddLink(Node* source, Node* destination, const std::string& name,
                const std::string& url = {}) {
    LinkRecord record;
    record.source = source;
    record.dest = destination;
    record.name = name;
    record.url = url;
    Link* link = model->CreateLink(record).release();
    model->Links()->Add(std::unique_ptr<Link>(link));
    return link;
  }
  void SelectOnly(std::initializer_list<Node*> notes) {
    pane->Select(nullptr, false, false);
    // The first note replaces the selection and the later ones extend it. With an empty list the
    // loop body never runs, so the selection just stays cleared.
    for (Node* note : notes) pane->Select(note, false, note != *notes.begin());
  }
  std::vector<Node*> Selection() const { return Selected(); }
  bool Undo() { return document->ProcessCommand(cmd_Undo); }
  // The first point, row by row around the note, that hits the part of it.
  std::optional<SPoint> PointOnPart(const Node* note, int part) {
    SRect area = Record(note).frame;
    // A negative inset grows the copied frame by 20 pixels on each side, so parts that stick out
    // of the note are found too.
    area.Inset(-20, -20);
    for (int v = area.Top(); v < area.Bottom(); ++v) {
      for (int h = area.Left(); h < area.Right(); ++h) {
        const MapItem item = pane->FindNodeAt(SPoint(h, v), false);
        if (item.note == note && item.part == part) return SPoint(h, v);
      }
    }
    return std::nullopt;
  }
};

// Each case: what the document holds, the selection, and the note menu of a
// note as it shows.
TEST_F(MapPaneMenusTest, ANoteMenuEnablesItsItemsForTheSelectionAndTheNote) {
  // The alias needs a place in the layout before its record is asked for below.
  Node* alias = AliasNode::CreateFor(beta, root, root->YoungestSon(), 14, 1, true);
  pane->Layout(false);
  // Rename and Make Alias need exactly one selected note. The lock item reads Lock, Unlock or
  // Change lock as none, all or some of the selected notes are locked. The linked notes at the end
  // belong to the note under the menu, not to the selection: over Beta the list is empty although
  // Alpha is selected as well.
  const struct Case {
    const char* name;
    std::function<void()> setUp;
    Node* note;
    Strings items;
  } cases[] = {
      {"one unlocked note selected", [&] { SelectOnly({alpha}); }, alpha,
       {"Rename", "New Sibling", "(New Child)", "Make Alias", "-", "Color", "Border", "Shape", "Fill",
        "Lock", "-", "(Go to Original)", "-", "Beta"}},
      {"two selected, one locked", [&] {
         beta->SetBoolean("Lock", true);
         SelectOnly({alpha, beta});
       },
       alpha,
       {"(Rename)", "New Sibling", "(New Child)", "(Make Alias)", "-", "Color", "Border", "Shape", "Fill",
        "Change lock", "-", "(Go to Original)", "-", "Beta"}},
      {"both selected locked", [&] {
         alpha->SetBoolean("Lock", true);
         beta->SetBoolean("Lock", true);
         SelectOnly({alpha, beta});
       },
       beta,
       {"(Rename)", "New Sibling", "(New Child)", "(Make Alias)", "-", "Color", "Border", "Shape", "Fill",
        "Unlock", "-", "(Go to Original)", "-"}},
      {"nothing selected", [&] { SelectOnly({}); }, alpha,
       {"(Rename)", "New Sibling", "(New Child)", "(Make Alias)", "-", "Color", "Border",
        "Shape", "Fill", "(Lock)", "-", "(Go to Original)", "-", "Beta"}},
      {"an alias", [&] { SelectOnly({alias}); }, alias,
       {"Rename", "New Sibling", "(New Child)", "Make Alias", "-", "Color", "Border", "Shape", "Fill",
        "Lock", "-", "Go to Original", "-"}},
  };
  for (const Case& c : cases) {
    // Some cases lock notes, so both are unlocked before each setUp or the locks would carry over
    // to the next case.
    alpha->SetBoolean("Lock", false);
    beta->SetBoolean("Lock", false);
    c.setUp();
    ThenChoose({});
    menus.DoItemMenu(At(c.note), RecordOf(c.note), true);
    EXPECT_THAT(shown, ElementsAreArray(c.items)) << c.name;
  }
}

TEST_F(MapPaneMenusTest, TheNoteMenuListsEachNoteLinkedToOnceAndNoWebLinks) {
  // Alpha already has a link to Beta, so this second one is what would make Beta appear twice.
  AddLink(alpha, beta, "agrees");
  AddLink(alpha, nullptr, "source", "https://example.com/");
  AddLink(alpha, gamma, "cites");
  SelectOnly({alpha});
  ThenChoose({});
  menus.DoItemMenu(At(alpha), RecordOf(alpha), true);
  // Starting at the separator shows that nothing else stands before Beta in the list.
  EXPECT_THAT(Strings(shown.end() - 3, shown.end()), ElementsAre("-", "Beta", "Gamma"));
}

TEST_F(MapPaneMenusTest, TheBackgroundMenuListsTheMapsNotesByName) {
  ThenChoose({});
  menus.DoMenu(kBackground, true);
  EXPECT_THAT(shown, ElementsAre("New Note Here", "New Agent Here", "New Adornment Here",
                                 "(Paste Picture Here)", "-", "(Go Up)", "-", "Alpha", "Area",
                                 "Beta", "Gamma"));

  SScrap scrap;
  // The scrap outlives this object: the menu reads what is put here, and the closing Clear keeps
  // the picture from reaching later tests.
  scrap.Clear();
  scrap.AddFlavor(0, "public.png", "\x89PNG");
  ThenChoose({});
  menus.DoMenu(kBackground, true);
  EXPECT_EQ(shown.at(3), "Paste Picture Here");
  scrap.Clear();
}

// An inbound link reads "source -> name", an outbound one "name -> destination". The link from
// Gamma comes first although Alpha's link to Beta is older; the outbound ones keep the order in
// which they were added. A menu text that begins with "-" would become a separator, so "-web" is
// shown with a space before it.
TEST_F(MapPaneMenusTest, LinksAreListedInboundFirstAndNeverAsSeparators) {
  AddLink(gamma, alpha, "cites");
  AddLink(alpha, nullptr, "-web", "https://example.com/");
  AddLink(alpha, gamma, "agrees");
  ThenChoose({});
  menus.DoLinkMenu(At(alpha), RecordOf(alpha), true);
  // Fatal, because the lines below index into the list.
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0], "Gamma -> cites");
  EXPECT_THAT(Strings(shown.begin() + 2, shown.end()),
              ElementsAre(" -web -> https://example.com/", "agrees -> Gamma"));
  EXPECT_THAT(shown[1], ::testing::EndsWith(" -> Beta"));
}

TEST_F(MapPaneMenusTest, AChosenLinkOpensItsEditorAndTheEditIsUndoable) {
  Link* link = AddLink(alpha, gamma, "cites");
  // The answer is scripted before the menu opens, since the link editor asks its question while
  // DoLinkMenu is still running.
  questions->AnswerEditTypedLink(Questions::LinkChoice::kOK,
                                 [](Questions::TypedLinkForm& form, const Questions::LabelOf&) {
                                   form.type = "refutes";
                                 });
  ThenChoose({"cites -> Gamma"});
  menus.DoLinkMenu(At(alpha), RecordOf(alpha), true);
  // The same Link object is read before and after Undo, so the edit has to change it in place.
  EXPECT_EQ(link->Name(), "refutes");
  ASSERT_TRUE(Undo());
  EXPECT_EQ(link->Name(), "cites");
}

// Each case opens a menu over Alpha with Alpha and Beta selected, follows the
// path, and reads the document before, after and after Undo.
TEST_F(MapPaneMenusTest, AChoiceChangesTheSelectedNotesAndUndoTakesItBack) {
  // The prototype has a badge of its own, so that "normal" can be told from "none": dropping
  // Alpha's flag lets the prototype's clock show through, while "none" leaves an empty badge.
  Node* proto = model->MakeNode("Proto", root, root->YoungestSon(), 20, 1);
  proto->SetBoolean("IsPrototype", true);
  proto->Set("Badge", "clock");
  alpha->SetPrototype(proto, false);
  alpha->Set("Badge", "flag");
  const auto pair = [&](const std::string& attribute) {
    // The attribute is captured by value because the parameter may refer to a temporary string
    // that is gone when the probe runs. For Color the probe gives "red|red" once both notes are
    // red.
    return [this, attribute] { return alpha->GetString(attribute) + "|" + beta->GetString(attribute); };
  };
  const auto note = [&] { menus.DoItemMenu(At(alpha), RecordOf(alpha), true); };
  const auto badge = [&] { menus.DoBadgeMenu(At(alpha), RecordOf(alpha)); };
  const auto prototype = [&] { menus.DoPrototypeMenu(At(alpha), RecordOf(alpha)); };
  // The prototype case stands last because it is not undone: after an earlier place in the table,
  // Beta would keep Proto in the cases that follow.
  const struct Case {
    const char* name;
    std::function<void()> open;
    Strings path;
    std::function<std::string()> probe;
    std::string after;
    bool undoable;
  } cases[] = {
      {"a colour", note, {"Color", "red"}, pair("Color"), "red|red", true},
      {"a shape", note, {"Shape", "oval"}, pair("Shape"), "oval|oval", true},
      {"a fill", note, {"Fill", "paper"}, pair("Fill"), "paper|paper", true},
      {"the lock", note, {"Lock"}, pair("Lock"), "true|true", true},
      {"a badge", badge, {"heart"}, pair("Badge"), "heart|heart", true},
      {"no badge", badge, {"none"}, pair("Badge"), "|", true},
      {"the prototype's badge", badge, {"normal"}, [&] { return alpha->GetString("Badge"); },
       "clock", true},
      {"a prototype", prototype, {"Proto"},
       [&] { return std::string(beta->GetPrototype() == proto ? "Proto" : "other"); }, "Proto",
       false},
  };
  for (const Case& c : cases) {
    SelectOnly({alpha, beta});
    // Read before the menu opens, as the value that Undo must bring back.
    const std::string before = c.probe();
    ThenChoose(c.path);
    c.open();
    EXPECT_EQ(c.probe(), c.after) << c.name;
    if (!c.undoable) continue;
    EXPECT_TRUE(Undo()) << c.name;
    EXPECT_EQ(c.probe(), before) << c.name << " undone";
  }
}

// What the selection becomes after a pop-up: a listed note chosen, or the
// menu dismissed.
TEST_F(MapPaneMenusTest, ListedNotesAreSelectedAndOnlyTheBackgroundMenuClearsOnDismissal) {
  // Deep lies inside Gamma, not on the map shown, and reaches Alpha's note menu only through the
  // link added next.
  Node* deep = model->MakeNode("Deep", gamma, nullptr, 0, 0);
  AddLink(alpha, deep, "down");
  const struct Case {
    const char* name;
    bool background;
    Strings path;
    std::vector<Node*> selection;
  } cases[] = {
      {"background, a note chosen", true, {"Beta"}, {beta}},
      {"background dismissed", true, {}, {}},
      {"note menu dismissed", false, {}, {alpha}},
      {"note menu, a note on the map", false, {"Beta"}, {beta}},
      {"note menu, a note off the map", false, {"Deep"}, {deep}},
  };
  for (const Case& c : cases) {
    // A case may leave another note selected or none, so each starts again from Alpha alone.
    SelectOnly({alpha});
    ThenChoose(c.path);
    if (c.background) {
      menus.DoMenu(kBackground, true);
    } else {
      menus.DoItemMenu(At(alpha), RecordOf(alpha), true);
    }
    EXPECT_EQ(Selection(), c.selection) << c.name;
  }
}

// A press on the background: whether it asks for the menu, and whether the
// menu showed.
TEST_F(MapPaneMenusTest, APressHeldStillOrWithControlOpensTheBackgroundMenuAndAMoveIsADrag) {
  const SPoint moved = kBackground + SPoint(5, 0);
  const struct Case {
    const char* name;
    std::uint16_t modifiers;
    std::vector<ScriptedMouse::Step> mouse;
    bool answer;
    bool menu;
  } cases[] = {
      {"held still", 0, {{kBackground, true}}, true, true},
      {"Control, released", EventRecord::kControlKey, {{kBackground, false}}, true, true},
      {"moved away", 0, {{kBackground, true}, {moved, true}}, false, false},
      {"Command", EventRecord::kCommandKey, {{kBackground, true}}, false, false},
  };
  for (const Case& c : cases) {
    // Press makes its event on tick 0, so the clock goes back there; ticks left from an earlier
    // case would count as time the button was held.
    clock.Clock().SetTicks(0);
    mouse.Script(c.mouse);
    // ThenChoose would clear this, but it is not called in the cases without a menu, and old items
    // would then pass for a menu that showed.
    shown.clear();
    // Queued only where a menu is due: without a pop-up the waiting step would report a failure.
    if (c.menu) ThenChoose({});
    EXPECT_EQ(menus.DoContextualMenu(Press(kBackground, c.modifiers)), c.answer) << c.name;
    EXPECT_EQ(!shown.empty(), c.menu) << c.name;
  }
}

// A Control-press on each part of a note opens that part's menu, told apart
// by its first items (the link menu by its link to Beta); the prototype menu
// checks the note's prototype.
TEST_F(MapPaneMenusTest, APressOnAPartOfANoteOpensThatPartsMenu) {
  // The prototype and the badge give Alpha a tab and a badge to press on; the layout below must
  // run after them so that the search finds these parts.
  Node* proto = model->MakeNode("Proto", root, root->YoungestSon(), 20, 1);
  proto->SetBoolean("IsPrototype", true);
  alpha->SetPrototype(proto, false);
  alpha->Set("Badge", "flag");
  SelectOnly({alpha});
  pane->Layout(false);
  const struct Case {
    int part;
    Strings firstItems;
  } cases[] = {
      {PartCode::kTitle, {"Rename", "New Sibling", "(New Child)"}},
      {PartCode::kBody, {"Rename", "New Sibling", "(New Child)"}},
      {PartCode::kBadge, {"none", "normal", "-"}},
      {PartCode::kPrototypeTab, {"none", "-", "Proto*"}},
      {PartCode::kLinkWidget, {}},
  };
  for (const Case& c : cases) {
    // The point comes from the pane's own hit test, so the test holds no measurements of a note's
    // parts.
    const std::optional<SPoint> point = PointOnPart(alpha, c.part);
    if (!point) {
      ADD_FAILURE() << "no part " << c.part;
      // The other parts are still tried; an empty point must not be dereferenced below.
      continue;
    }
    mouse.Script({{*point, true}});
    ThenChoose({});
    pane->ClickSelf(Press(*point, EventRecord::kControlKey));
    // At least one item is required even for the link widget, whose row lists none; the check also
    // keeps the range taken from shown inside it.
    ASSERT_GE(shown.size(), std::max<std::size_t>(c.firstItems.size(), 1)) << c.part;
    if (c.firstItems.empty()) {
      EXPECT_THAT(shown, ::testing::Contains(::testing::EndsWith(" -> Beta"))) << c.part;
    } else {
      EXPECT_EQ(Strings(shown.begin(), shown.begin() + c.firstItems.size()), c.firstItems)
          << c.part;
    }
  }
}

TEST_F(MapPaneMenusTest, AShapeChosenFromANotesMenuThroughThePaneShapesTheSelection) {
  SelectOnly({alpha});
  mouse.Script({{At(alpha), true}});
  ThenChoose({"Shape", "diamond"});
  // The press goes through the pane's click handling, and the chosen shape is applied by the
  // attachment that answers for the window. That attachment works on the selection, which is why
  // Alpha is selected first.
  pane->ClickSelf(Press(At(alpha), EventRecord::kControlKey));
  EXPECT_EQ(alpha->GetString("Shape"), "diamond");
  ASSERT_TRUE(Undo());
  EXPECT_NE(alpha->GetString("Shape"), "diamond");
}

}  // namespace
}  // namespace map_menus_test
