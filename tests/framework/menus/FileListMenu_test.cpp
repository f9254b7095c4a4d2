/*
 * Checks how a FileList fills a menu and how a chosen item leads back to its entry in the list.
 * The fixture builds a menu bar whose File menu has an empty submenu, writes files below an
 * isolated user's folder and makes a small commander the target. The list's items have no commands
 * of their own, so a choice reaches the commander as a synthetic command, made of menu ID and item
 * number, and is turned back into a list index. This works only while menu and list stay in step,
 * separators included.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "foundation/files/DirectoryList.h"
#include "foundation/files/FileList.h"
#include "framework/FrameworkTest.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/SMacMenu.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"

using testing::ElementsAre;

namespace {

constexpr ResIDT kMenuBar = 3400;
constexpr ResIDT kFileMenu = 3401;
constexpr ResIDT kRecentMenu = 3402;
constexpr CommandT kOpenRecent = 3403;
constexpr ResIDT kNoSuchMenu = 3404;

// The application's part: a chosen recent file is opened by its path.
class RecentFiles : public LCommander {
 public:
  explicit RecentFiles(const FileList& list) : list_(list) {}
  bool ObeyCommand(CommandT command, void* param) override {
    ResIDT menu = 0;
    int item = 0;
    // The menu ID is compared too, since any menu's item without a command can arrive as a
    // synthetic command; the rest goes to the base class.
    if (!IsSyntheticCommand(command, menu, item) || menu != kRecentMenu) {
      return LCommander::ObeyCommand(command, param);
    }
    // Items count from 1 and list entries from 0: item 2 opens entry 1.
    opened.push_back(list_.Get(item - 1));
    return true;
  }
  void FindCommandStatus(CommandT command, bool& enabled, bool&, std::uint16_t&,
                         std::string&) override {
    ResIDT menu = 0;
    int item = 0;
    // Without this answer the items would be disabled and choosing one would send nothing.
    enabled = IsSyntheticCommand(command, menu, item) && menu == kRecentMenu;
  }

  std::vector<std::string> opened;

 private:
  // A reference, so files inserted later are seen; the list must outlive this commander.
  const FileList& list_;
};

class FileListMenuTest : public FrameworkTest {
 protected:
  FileListMenuTest() {
    // The resources must be registered before the bar is made, because the bar is built from them.
    MenuResource::Register(kFileMenu, {"File", {{"Open Recent", kOpenRecent, kRecentMenu}}});
    MenuResource::Register(kRecentMenu, {"Open Recent", {}});
    LMenuBar::RegisterResource(kMenuBar, {kFileMenu});
    menuBar_ = std::make_unique<LMenuBar>(kMenuBar);
    LCommander::SwitchTarget(&application_);
  }

  std::string File(const std::string& relative) {
    return user_.Root().Write(relative, "text").string();
  }
  LMenu& Recent() const { return *menuBar_->FetchMenu(kRecentMenu); }
  std::vector<std::string> QtTexts() const {
    std::vector<std::string> texts;
    for (const QAction* action : Recent().GetQMenu()->actions()) {
      texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    }
    return texts;
  }

  IsolatedUser user_;
  ScopedInstall<SMenu::Maker> maker_{SMacMenu::NewMaker()};
  std::unique_ptr<LMenuBar> menuBar_;
  FileList recent_;
  // Declared after `recent_`, which it refers to, so it is also destroyed first.
  RecentFiles application_{recent_};
};

TEST_F(FileListMenuTest, RecentFilesAreShownByNameAndChosenByTheirPlace) {
  const std::string notes = File("docs/Notes.lrd");
  const std::string plans = File("docs/R&D Plans.lrd");
  recent_.Insert(notes);
  recent_.Insert(plans);
  recent_.Update(kRecentMenu);
  // The second update must rebuild the items and not append them again: two remain.
  recent_.Update(kRecentMenu);
  // The file inserted last comes first. These are Qt's own texts, in which a literal ampersand is
  // doubled.
  EXPECT_THAT(QtTexts(), ElementsAre("R&&D Plans", "Notes"));
  EXPECT_EQ(Recent().GetItemText(1), "R&D Plans");
  EXPECT_EQ(Recent().CommandFromIndex(2), LCommander::SyntheticCommandForMenuItem(kRecentMenu, 2));

  Recent().GetItemAction(2)->trigger();
  EXPECT_THAT(application_.opened, ElementsAre(notes));
}

TEST_F(FileListMenuTest, FavouritesFollowTheRecentFilesInStep) {
  recent_.Insert(File("docs/Notes.lrd"));
  recent_.Update(kRecentMenu);
  File("favorites/Journal.lrd");
  File("favorites/Recipes.txt");
  const DirectoryList favourites(SFile::At(user_.Root() / "favorites"));

  // An empty list adds nothing, not even a separator, and a menu that is not in the bar leaves the
  // list as it was.
  recent_.AddToMenu(kRecentMenu, FileList());
  recent_.AddToMenu(kNoSuchMenu, favourites);
  EXPECT_EQ(recent_.GetCount(), 1);

  recent_.AddToMenu(kRecentMenu, favourites);
  EXPECT_THAT(QtTexts(), ElementsAre("Notes", "-", "Journal", "Recipes.txt"));
  // One recent file, the separator and two favourites. The separator takes up an entry with an
  // empty path, so item 4 still means entry 3, the second favourite.
  ASSERT_EQ(recent_.GetCount(), 4);
  EXPECT_EQ(recent_.Get(1), "");
  Recent().GetItemAction(4)->trigger();
  EXPECT_THAT(application_.opened, ElementsAre(favourites.Get(1)));

  // Built again, the separator's entry stays a separator.
  recent_.Update(kRecentMenu);
  EXPECT_THAT(QtTexts(), ElementsAre("Notes", "-", "Journal", "Recipes.txt"));
  // The separator is written nowhere.
  FileList read;
  read.FromXML(recent_.ToXML());
  EXPECT_EQ(read.GetCount(), 3);
}

}  // namespace
