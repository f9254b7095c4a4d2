// Which panel the Attributes palette opens on: Note > Attributes always on
// its Stamps panel, Window > Attributes Palette on the panel a palette showed
// last, whether the palette was closed by its close box or left open behind
// the map. Closing the palette leaves the document and its map open.
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <string>

#include "document/HypertextDoc.h"
#include "framework/windows/UDesktop.h"
#include "journeys/Journey.h"
#include "palettes/attributes/AttributeView.h"

namespace {

constexpr const char* kPaletteTitle = " : Attributes";

class AttributesPalettePanels : public Journey {
 protected:
  // Chooses the item with the map in front; the palette then in front.
  AttributeView* Choose(const std::string& menu, const std::string& item) {
    Person::Click(map_->GetWidget(), QPoint(300, 400));
    if (!Person::WaitUntil([&] { return person.FrontWindowTitle() == mapTitle_; })) {
      ADD_FAILURE() << "the map did not come to the front: " << person.FrontWindowTitle();
      return nullptr;
    }
    if (!person.ChooseMenuItem(menu, item) ||
        !Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), kPaletteTitle); })) {
      ADD_FAILURE() << menu << " > " << item << " showed no palette: " << person.FrontWindowTitle();
      return nullptr;
    }
    for (LWindow* window : UDesktop::GetWindows()) {
      if (auto* palette = dynamic_cast<AttributeView*>(window)) return palette;
    }
    ADD_FAILURE() << "no palette among the windows";
    return nullptr;
  }

  // The title of the tab in front.
  static std::string TabShown(AttributeView& palette) {
    static const char* const kTabs[] = {"User", "Built-in", "Colours", "Stamps", "Links", "Macros"};
    const int tab = palette.CurrentTab();
    return tab >= 1 && tab <= 6 ? kTabs[tab - 1] : "tab " + std::to_string(tab);
  }

  // Closes the palette by its close box; whether it went and the map stayed.
  bool CloseByItsBox() {
    QPointer<QWidget> palette = person.FrontWindow();
    palette->close();
    return Person::WaitUntil([&] { return palette == nullptr || !palette->isVisible(); }) &&
           person.OnlyDocument() != nullptr && map_->GetWidget()->window()->isVisible();
  }

  bool Open() {
    map_ = StartOnTheMapOfACopy(person.Files() / "Palette.lrd");
    if (map_ == nullptr) return false;
    mapTitle_ = person.FrontWindowTitle();
    return true;
  }

  MapPane* map_ = nullptr;
  std::string mapTitle_;
};

TEST_F(AttributesPalettePanels, TheWindowMenusItemShowsThePanelAPaletteShowedLast) {
  ASSERT_TRUE(Open());
  for (const char* tab : {"Colours", "Macros", "User"}) {
    AttributeView* palette = Choose("Window", "Attributes Palette");
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(Person::ClickTab(*person.FrontWindow(), tab));
    ASSERT_TRUE(CloseByItsBox()) << tab;
    palette = Choose("Window", "Attributes Palette");
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(TabShown(*palette), tab) << "after the palette was closed";
    ASSERT_TRUE(CloseByItsBox()) << tab;
  }
  // Left open behind the map, it keeps its panel too.
  AttributeView* palette = Choose("Window", "Attributes Palette");
  ASSERT_NE(palette, nullptr);
  ASSERT_TRUE(Person::ClickTab(*person.FrontWindow(), "Links"));
  palette = Choose("Window", "Attributes Palette");
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(TabShown(*palette), "Links") << "with the palette open";
}

TEST_F(AttributesPalettePanels, NoteAttributesShowsTheStampsPanelWhateverWasShownLast) {
  ASSERT_TRUE(Open());
  AttributeView* palette = Choose("Window", "Attributes Palette");
  ASSERT_NE(palette, nullptr);
  ASSERT_TRUE(Person::ClickTab(*person.FrontWindow(), "Macros"));
  ASSERT_TRUE(CloseByItsBox());
  palette = Choose("Note", "Attributes");
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(TabShown(*palette), "Stamps") << "a new palette";
  // Open behind the map on another panel, it comes back on the Stamps panel.
  ASSERT_TRUE(Person::ClickTab(*person.FrontWindow(), "Links"));
  palette = Choose("Note", "Attributes");
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(TabShown(*palette), "Stamps") << "the open palette";
}

}  // namespace
