// The fill chooser: "none", "normal", the user's fills before the program's
// (one of a name only once), each named up to its first dot, and a choice
// setting or taking away the notes' fill as one undoable change.
#include "palettes/inspector/FillMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/seams/SMenu.h"
#include "framework/menus/MenuResource.h"
#include "model/notes/NodeVector.h"
#include "palettes/InspectorTest.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

constexpr ResIDT kMenuID = 211;
// The program's fills (resources/fill), in folder order.
const Strings kProgramFills = {"dots", "grid", "lined", "paper", "stripes", "wood"};

class FillMenuTest : public InspectorTest {
 protected:
  FillMenuTest() {
    if (MenuResource::Find(kMenuID) == nullptr) MenuResource::Register(kMenuID, {"Fill", {}});
  }

  fs::path UserFills() const {
    const fs::path folder = user.UserData() / "fill";
    fs::create_directories(folder);
    return folder;
  }
  static void Write(const fs::path& file) { std::ofstream(file) << "picture\n"; }

  // The items of a fresh menu, "-" for separators.
  static Strings Items(SMenu& menu) {
    Strings items;
    for (int item = 1; item <= menu.GetCount(); ++item) {
      const std::string text = menu.GetString(item);
      items.push_back(text.empty() ? "-" : text);
    }
    return items;
  }
};

TEST_F(FillMenuTest, WithoutUserFillsTheProgramsFollowTheFixedItems) {
  const std::unique_ptr<SMenu> menu = SMenu::Create(kMenuID);
  FillMenu fills(menu.get());
  fills.Build();
  fills.Build();
  Strings expected = {"none", "normal", "-"};
  expected.insert(expected.end(), kProgramFills.begin(), kProgramFills.end());
  EXPECT_EQ(Items(*menu), expected);
  EXPECT_EQ(fills.GetCount(), int(expected.size()));
}

TEST_F(FillMenuTest, TheUsersFillsComeFirstAndReplaceTheProgramsOfTheSameFile) {
  const fs::path folder = UserFills();
  Write(folder / "wood.jpg");
  Write(folder / "marble.old.png");
  const std::unique_ptr<SMenu> menu = SMenu::Create(kMenuID);
  FillMenu fills(menu.get());
  fills.Build();
  EXPECT_EQ(Items(*menu), (Strings{"none", "normal", "-", "marble", "wood", "-", "dots", "grid", "lined", "paper",
                                   "stripes"}));
}

TEST_F(FillMenuTest, NoneHidesAPrototypesFillAndNormalShowsItAgain) {
  Node* prototype = model->MakeNode("Paper", desk, garden, 0, 0);
  prototype->Set("Fill", std::string("paper"));
  for (Node* note : notes) note->Set("Prototype", std::string("Paper"));
  ASSERT_EQ(plans->GetString("Fill"), "paper");
  const std::unique_ptr<SMenu> menu = SMenu::Create(kMenuID);
  FillMenu fills(menu.get(), NodeVector(notes));
  fills.Build();
  fills.Do(FillMenu::kNoneItem);
  EXPECT_EQ(Values("Fill"), (Strings{"", "", ""}));
  fills.Do(FillMenu::kNormalItem);
  EXPECT_EQ(Values("Fill"), (Strings{"paper", "paper", "paper"}));
  for (const Node* note : notes) EXPECT_FALSE(note->HasImmediate("Fill")) << note->Name();
  fills.Do(5);
  EXPECT_EQ(Values("Fill"), (Strings{"grid", "grid", "grid"}));
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Values("Fill"), (Strings{"paper", "paper", "paper"}));
  // Nothing for no item, a separator or an item past the end.
  for (const int item : {0, 3, 99}) fills.Do(item);
  EXPECT_EQ(Values("Fill"), (Strings{"paper", "paper", "paper"}));
}

}  // namespace
