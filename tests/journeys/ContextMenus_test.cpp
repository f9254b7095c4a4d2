// The context menus of notes: in the outline, a note locked from the menu a
// right-click on it shows, the lock undone with Ctrl+Z and done again, and
// kept in the saved document; in every view of notes, each submenu of a
// note's menu enabled and carried out.
#include <gmock/gmock.h>

#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "otherviews/Explorer.h"

TEST_F(Journey, ANoteIsLockedFromItsContextMenuInTheOutline) {
  HypertextDoc* document = StartOnANewDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  MapPane* outline = person.FrontMapPane();
  ASSERT_NE(outline, nullptr) << person.FrontWindowTitle();
  ASSERT_EQ(person.FrontWindowTitle().rfind("Outline", 0), 0u) << person.FrontWindowTitle();
  TypeNotesIntoTheOutline({"Plans", "Stock"});
  Node* plans = model.FindNodeNamed("Plans");
  Node* stock = model.FindNodeNamed("Stock");
  ASSERT_NE(plans, nullptr);
  ASSERT_NE(stock, nullptr);

  ASSERT_TRUE(Person::ChooseFromContextMenu(outline->GetWidget(), Person::NoteOnMap(*outline, stock), "Lock"));
  EXPECT_TRUE(stock->GetBoolean("Lock"));
  EXPECT_FALSE(plans->GetBoolean("Lock"));
  person.CommandKey('z');
  EXPECT_FALSE(stock->GetBoolean("Lock")) << "Ctrl+Z did not undo the lock";
  person.CommandKey('z', true);
  EXPECT_TRUE(stock->GetBoolean("Lock"));

  const std::filesystem::path file = person.Files() / "Locked.lrd";
  person.Save(file);
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  const Node* again = reopened->GetHypertext()->FindNodeNamed("Stock");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->GetBoolean("Lock"));
  EXPECT_FALSE(reopened->GetHypertext()->FindNodeNamed("Plans")->GetBoolean("Lock"));
}

namespace {

// A look chosen from a note's context menu: the submenu, its item, the
// attribute it sets and the value it gives.
struct Look {
  const char* submenu;
  const char* item;
  const char* attribute;
  const char* value;
};

}  // namespace

// The note's context menu in the outline, the chart, the treemap and the
// Explorer's map part: every submenu it shows is enabled for the clicked
// note and each of its looks is set from it and undone with Ctrl+Z.
TEST_F(Journey, EverySubmenuOfANotesContextMenuIsChosenInEachViewOfNotes) {
  // Bread is filled with paper, which Fill > none takes away.
  const std::filesystem::path file = WriteSmallDocument(
      "Shelf", {{"Apples", 1, 1}, {"Bread", 10, 1, {{"Fill", "paper"}}}, {"Cheese", 1, 10}});
  MapPane* map = StartOnTheMapOf(file);
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  Node* bread = model.FindNodeNamed("Bread");
  ASSERT_NE(bread, nullptr);
  ASSERT_EQ(bread->GetString("Fill"), "paper");
  // Each look is chosen once: a choice carried out twice would leave one
  // change after Ctrl+Z.
  const Look looks[] = {{"Shape", "oval", "Shape", "oval"},
                        {"Border", "black", "BorderColor", "black"},
                        {"Fill", "none", "Fill", ""}};

  const auto chooseEachLook = [&](MapPane& pane, const std::string& where) {
    SCOPED_TRACE(where);
    const QPoint at = Person::NoteOnMap(pane, bread);
    ASSERT_NE(at, QPoint(-1, -1));
    Person::Click(pane.GetWidget(), at);
    const auto dimmed = Person::SubmenuItemsDimmedInContextMenu(pane.GetWidget(), at);
    ASSERT_TRUE(dimmed.has_value()) << "no context menu";
    EXPECT_THAT(*dimmed, testing::IsEmpty());
    for (const Look& look : looks) {
      const std::string before = bread->GetString(look.attribute);
      ASSERT_TRUE(Person::ChooseFromContextMenu(pane.GetWidget(), at, std::vector<std::string>{look.submenu, look.item}))
          << look.submenu << " > " << look.item;
      EXPECT_EQ(bread->GetString(look.attribute), look.value) << look.submenu;
      person.CommandKey('z');
      EXPECT_EQ(bread->GetString(look.attribute), before) << look.submenu << " not undone";
    }
  };

  // With nothing selected, the chart shows the whole shelf; the treemap of
  // the whole document shows its first note, so it is opened on Bread.
  const struct {
    const char* kind;
    const char* title;
    bool onBread;
  } views[] = {{"Chart", "Chart: Shelf", false}, {"Treemap", "Treemap: Bread", true}};
  for (const auto& view : views) {
    person.WindowNamed(Person::TitleOf(*map->GetWidget()->window()));
    if (view.onBread) {
      Person::Click(map->GetWidget(), Person::NoteOnMap(*map, bread));
    } else {
      map->Select(nullptr, false, false);
    }
    ASSERT_TRUE(person.ChooseMenuItem("View", view.kind));
    MapPane* pane = person.MapPaneOf(person.WindowNamed(view.title));
    ASSERT_NE(pane, nullptr);
    chooseEachLook(*pane, view.kind);
  }
  MapPane* outline = person.MapPaneOf(person.WindowTitled(
      [](const std::string& title) { return title.rfind("Outline", 0) == 0; }, "of the outline"));
  ASSERT_NE(outline, nullptr);
  chooseEachLook(*outline, "Outline");

  person.WindowNamed(Person::TitleOf(*map->GetWidget()->window()));
  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, bread));
  // The Explorer is the new window named after Bread (the treemap is too).
  const std::vector<std::string> shown = person.WindowTitles();
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Explorer"));
  auto* explorer = dynamic_cast<Explorer*>(LWindow::FetchWindowObject(person.WindowTitled(
      [&shown](const std::string& title) {
        return EndsWith(title, "Bread") && std::find(shown.begin(), shown.end(), title) == shown.end();
      },
      "of the Explorer")));
  ASSERT_NE(explorer, nullptr);
  ASSERT_TRUE(Person::ChooseFromPopup(*explorer->GetWidget(), "Map"));
  ASSERT_TRUE(Person::WaitUntil([&] { return explorer->GetForm() == Explorer::kMapForm; }));
  chooseEachLook(*explorer->Pane(), "Explorer");
}
