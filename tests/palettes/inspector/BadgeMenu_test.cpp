/*
 * Checks how the badge chooser fills its menu from the program's badges and the user's folder, and
 * which file names and commands it accepts. Most tests write files into the user's folder, build a
 * chooser on a fresh menu and compare the items read back as strings. Files have to be in place
 * before the build, because that is when the folder is read. The last test uses the shared chooser
 * instead, which keeps the items of its first build.
 */
#include "palettes/inspector/BadgeMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <optional>

#include "foundation/seams/SMenu.h"
#include "framework/FrameworkTest.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/SMacMenu.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// The program's badges (resources/badges), in folder order.
const Strings kProgramBadges = {"book",  "calendar", "check",    "clock",  "cross", "design",
                                "flag",  "heart",    "home",     "idea",   "mail",  "money",
                                "music", "page",     "person",   "pin",    "question", "star",
                                "tools", "warning",  "web"};

class BadgeMenuTest : public FrameworkTest {
 protected:
  BadgeMenuTest() {
    // Registers an empty menu only when none is there yet, since the registration can remain from
    // an earlier test.
    if (MenuResource::Find(BadgeMenu::kMenuID) == nullptr) MenuResource::Register(BadgeMenu::kMenuID, {"Badge", {}});
  }

  // Creates the folder as well as naming it, so a call on its own is enough to set up an empty
  // user folder.
  fs::path UserBadges() const {
    const fs::path folder = user_.UserData() / "badges";
    fs::create_directories(folder);
    return folder;
  }
  // Writes real PNG data whatever the file is called, so a picture that is left out was refused
  // for its name or its place.
  static void WritePicture(const fs::path& path) {
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "PNG")) << path;
  }
  static void WriteText(const fs::path& path) { std::ofstream(path) << "not a picture\n"; }

  // The items of a fresh chooser, "-" for separators.
  static Strings Built(SMenu& menu) {
    // The chooser lasts only for this call; the items it added stay in the menu, which belongs to
    // the caller.
    BadgeMenu badges(&menu);
    badges.Build();
    Strings items;
    for (int item = 1; item <= menu.GetCount(); ++item) {
      const std::string text = menu.GetString(item);
      items.push_back(text.empty() ? "-" : text);
    }
    return items;
  }
  std::unique_ptr<SMenu> NewMenu() const { return SMenu::Create(BadgeMenu::kMenuID); }

  IsolatedUser user_;
  // Makes SMenu::Create return platform menus, which the cast to SMacMenu further down depends on.
  ScopedInstall<SMenu::Maker> menus_{SMacMenu::NewMaker()};
};

TEST_F(BadgeMenuTest, WithoutUserBadgesTheProgramsFollowTheFixedItems) {
  const std::unique_ptr<SMenu> menu = NewMenu();
  Strings expected = {"none", "normal", "-"};
  expected.insert(expected.end(), kProgramBadges.begin(), kProgramBadges.end());
  EXPECT_EQ(Built(*menu), expected);

  UserBadges();
  const std::unique_ptr<SMenu> again = NewMenu();
  EXPECT_EQ(Built(*again), expected) << "an empty user folder adds no separator";
}

TEST_F(BadgeMenuTest, OnlyRealBadgesInsideTheUserFolderAreListedAndTheUsersComeFirst) {
  const fs::path folder = UserBadges();
  WritePicture(folder / "alpha.png");
  // Shares its name with a program badge, so "heart" must appear once, among the user's.
  WritePicture(folder / "heart.png");
  WritePicture(folder / "bad\nname.png");
  // Has the right ending but no picture inside, so the content is checked too.
  WriteText(folder / "notes.png");
  WriteText(folder / "readme.txt");
  WritePicture(folder / "two.dots.png");
  const fs::path outside = user_.Root().Path() / "outside";
  fs::create_directories(outside);
  WritePicture(outside / "escape.png");
  // This link leads out of the user folder and is left out. The next one stays inside and is
  // listed under the link's own name, "inner".
  fs::create_symlink(outside / "escape.png", folder / "escape.png");
  fs::create_symlink(folder / "alpha.png", folder / "inner.png");

  const std::unique_ptr<SMenu> menu = NewMenu();
  const Strings items = Built(*menu);
  // Guards the iterators below: three fixed items, three user badges and a separator make 7, and
  // the program's badges start at index 7.
  ASSERT_GE(items.size(), 8u);
  EXPECT_EQ(Strings(items.begin(), items.begin() + 7),
            (Strings{"none", "normal", "-", "alpha", "heart", "inner", "-"}));
  Strings program = kProgramBadges;
  std::erase(program, "heart");
  EXPECT_EQ(Strings(items.begin() + 7, items.end()), program);
  // Every listed badge shows its picture.
  auto* platform = dynamic_cast<SMacMenu*>(menu.get());
  ASSERT_NE(platform, nullptr);
  // Menu items count from 1 but the vectors from 0, hence item - 1. Item 4 is the first after
  // "none", "normal" and the separator.
  for (int item = 4; item <= menu->GetCount(); ++item) {
    if (items[item - 1] == "-") continue;
    EXPECT_FALSE(platform->GetHandle()->actions()[item - 1]->icon().isNull()) << items[item - 1];
  }
}

TEST_F(BadgeMenuTest, ABadgeIsTheNameOfAPNGFileThatNeedsNoCleaning) {
  // The ending is matched with its case, so "star.PNG" is no badge, and a name with a further dot,
  // a colon or a line break is refused rather than changed.
  const struct {
    const char* file;
    std::optional<std::string> badge;
  } cases[] = {
      {"star.png", "star"},     {"my badge.png", "my badge"}, {"star.PNG", std::nullopt},
      {"star", std::nullopt},   {"two.dots.png", std::nullopt}, {".png", std::nullopt},
      {"a\nb.png", std::nullopt}, {"a:b.png", std::nullopt},   {"..png", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(BadgeMenu::BadgeName(c.file), c.badge) << c.file;
}

TEST_F(BadgeMenuTest, TheMenuBarsChooserIsBuiltOnceAndAnswersOnlyItsOwnChoices) {
  BadgeMenu* badges = BadgeMenu::GetBadgeMenu();
  ASSERT_NE(badges, nullptr);
  EXPECT_EQ(BadgeMenu::GetBadgeMenu(), badges);
  const int count = badges->GetCount();
  // Added after the first build, so a second build that read the folder again would raise the
  // count.
  WritePicture(UserBadges() / "later.png");
  badges->Build();
  EXPECT_EQ(badges->GetCount(), count) << "built once";
  // The item is 4 in both commands, so the menu number alone decides. The right menu's command
  // counts as obeyed even with no notes to change.
  EXPECT_FALSE(BadgeMenu::ObeyCommand(LCommander::SyntheticCommandForMenuItem(206, 4), {}));
  EXPECT_TRUE(BadgeMenu::ObeyCommand(LCommander::SyntheticCommandForMenuItem(205, 4), {}));
}

}  // namespace
