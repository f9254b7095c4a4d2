// Reading the menu configuration: the colour menus and the stamps it rebuilds,
// in the order the model and the shared menus are told, and the program's own
// "menus.xml".
#include "model/document/TovraMenuReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/files/SFile.h"
#include "foundation/xml/XMLItem.h"
#include "model/document/MenuConfigurable.h"
#include "model/document/SharedColorMenus.h"
#include "model/document/Stamp.h"
#include "support/FailureCode.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace {

// Records what each menu is told, in one list: "model ...", "style ...",
// "border ...".
std::vector<std::string> told;

// Colour calls go into the shared list, while stamps are kept as real ones so that their names and
// actions can be checked. Adding a stamp leaves no line in the list; only clearing them does.
class RecordingModel : public MenuConfigurable {
 public:
  void ClearColorMenu() override { told.push_back("model clear"); }
  void AddMenuColor(const std::string& name) override { told.push_back("model " + name); }
  void ClearStamps() override {
    told.push_back("model clear stamps");
    stamps.clear();
  }
  void AddStamp(const XMLItem* item) override { stamps.Add(item); }

  Stamp::StampList stamps;
};

// Writes to the same list as the model above, which makes the order between the model's menu and
// the shared ones visible.
class RecordingSharedMenus : public SharedColorMenus {
 public:
  void ClearStyleColors() override { told.push_back("style clear"); }
  void ClearBorderColors() override { told.push_back("border clear"); }
  void AddStyleColor(const std::string& name) override { told.push_back("style " + name); }
  void AddBorderColor(const std::string& name) override { told.push_back("border " + name); }
  void UpdateBorderMenu() override { told.push_back("border update"); }
};

// Each stamp as "name: action".
std::vector<std::string> StampsOf(const Stamp::StampList& stamps) {
  std::vector<std::string> texts;
  for (const Stamp& stamp : stamps) texts.push_back(stamp.GetName() + ": " + stamp.GetAction());
  return texts;
}

class MenuReaderTest : public testing::Test {
 protected:
  // The list outlives a single test, so what an earlier test recorded has to go first.
  void SetUp() override { told.clear(); }
  bool Read(const std::string& text, MenuConfigurable* model) {
    TovraMenuReader reader(model);
    return reader.Parse(text);
  }

  // Installed for the length of a test, so the reader finds this recorder wherever it looks up the
  // shared menus.
  ScopedInstall<RecordingSharedMenus> shared_;
  RecordingModel model_;
};

// The kind attribute selects the description, not the element's name. All three menus are cleared
// before the first colour, and then an entry goes to the model, the style menu and the border menu
// in turn. A separator reaches the model as "-" but the other two by its name, which may be empty.
// The "note" element is skipped, and the border menu is updated once, at the end.
TEST_F(MenuReaderTest, TheColourDescriptionRebuildsEveryColourMenu) {
  EXPECT_TRUE(
      Read("<menus><anything kind=\"color\">"
           "<item name=\"red\"/><separator/><separator name=\"shades\"/>"
           "<note name=\"ignored\"/><item name=\"warm gray\"/>"
           "</anything></menus>",
           &model_));
  EXPECT_EQ(told,
            (std::vector<std::string>{"model clear", "style clear", "border clear", "model red",
                                      "style red", "border red", "model -", "style ", "border ",
                                      "model -", "style shades", "border shades", "model warm gray",
                                      "style warm gray", "border warm gray", "border update"}));
  EXPECT_TRUE(model_.stamps.empty());
}

TEST_F(MenuReaderTest, WithoutSharedMenusOnlyTheModelsMenuIsBuilt) {
  // Replaces the fixture's recorder with null until the test ends. The model's own menu must still
  // be built.
  ScopedInstall<SharedColorMenus> noSharedMenus{nullptr};
  EXPECT_TRUE(
      Read("<menus><menu kind=\"color\"><item name=\"red\"/><separator/></menu></menus>", &model_));
  EXPECT_EQ(told, (std::vector<std::string>{"model clear", "model red", "model -"}));
}

// An action comes from the item's text, from its action attribute, or from attribute and value
// joined as "Color=red". Line feeds in the text become carriage returns. Kinds are compared with
// case, so "Stamps" is passed over, as is a menu without a kind. Two stamps may share a name: both
// are kept in order, and a lookup finds the first.
TEST_F(MenuReaderTest, TheStampsDescriptionReplacesTheStamps) {
  model_.stamps.push_back(Stamp("Old", "$Old=1"));
  EXPECT_TRUE(
      Read("<menus>"
           "<menu kind=\"stamps\">"
           "<item name=\"Two lines\">$Color=red;\n$Badge=star</item>"
           "<separator/>"
           "<item name=\"By action\" action=\"$Checked=true\"/>"
           "<item name=\"By value\" attribute=\"Color\" value=\"red\"/>"
           "<stamp name=\"ignored\" action=\"x\"/>"
           "<item name=\"By value\" action=\"$Second=1\"/>"
           "</menu>"
           "<menu kind=\"Stamps\"><item name=\"ignored\"/></menu>"
           "<menu><item name=\"ignored\"/></menu>"
           "</menus>",
           &model_));
  EXPECT_EQ(
      StampsOf(model_.stamps),
      (std::vector<std::string>{"Two lines: $Color=red;\r$Badge=star", "By action: $Checked=true",
                                "By value: Color=red", "By value: $Second=1"}));
  EXPECT_EQ(model_.stamps.Get("By value").GetAction(), "Color=red") << "the first of the name";

  // An empty description still clears the stamps, so a menu without items is a way to have none.
  EXPECT_TRUE(Read("<menus><menu kind=\"stamps\"/></menus>", &model_));
  EXPECT_TRUE(model_.stamps.empty());
  EXPECT_EQ(told, (std::vector<std::string>{"model clear stamps", "model clear stamps"}));
}

TEST_F(MenuReaderTest, DescriptionsNeedAModel) {
  TovraMenuReader reader(nullptr);
  XMLItem menu("", "menu", nullptr);
  EXPECT_EQ(CodeOf([&] { reader.BuildColorMenu(&menu); }), kAssertionFailed);
  EXPECT_EQ(CodeOf([&] { reader.ReadStamps(&menu); }), kAssertionFailed);
  EXPECT_EQ(CodeOf([&] { reader.Parse(std::string("<m><menu kind=\"stamps\"/></m>")); }),
            kAssertionFailed);
  // A menu of unknown kind is skipped before the model is needed, so a reader without a model gets
  // through it.
  EXPECT_TRUE(reader.Parse(std::string("<menus><menu kind=\"other\"/></menus>")));

  TovraMenuReader withModel(&model_);
  EXPECT_EQ(CodeOf([&] { withModel.BuildColorMenu(nullptr); }), kAssertionFailed);
  EXPECT_EQ(told, (std::vector<std::string>{"model clear", "style clear", "border clear"}))
      << "the menus are cleared before the description is found missing";
  EXPECT_EQ(CodeOf([&] { withModel.ReadStamps(nullptr); }), kAssertionFailed);
}

TEST_F(MenuReaderTest, TheFilesAreFoundAsEveryConfigurationFileIs) {
  IsolatedUser user;
  user.Root().Write("shared2/Lorrimond/menus.xml",
                    "<m><menu kind=\"stamps\"><item name=\"Machine\"/></menu></m>");
  TovraMenuReader::ReadConfiguration(&model_);
  // The item has neither text nor action, attribute or value, so its action is what joining an
  // empty attribute and an empty value leaves: a lone "=".
  EXPECT_EQ(StampsOf(model_.stamps), std::vector<std::string>{"Machine: ="});

  ScopedInstall<ScriptedDialogs> dialogs;
  // The text breaks off inside an attribute. The user's file still takes precedence over the
  // shared one, so the reading fails with one warning, does not fall back, and keeps the stamps
  // read before.
  user.Root().Write("data/Lorrimond/menus.xml", "<m><menu kind=\"stamps\"><item name=\"");
  TovraMenuReader::ReadConfiguration(&model_);
  EXPECT_EQ(StampsOf(model_.stamps), std::vector<std::string>{"Machine: ="});
  EXPECT_EQ(dialogs->Warnings().size(), 1u);

  // A file that does not exist is passed over quietly: the count of warnings stays at 1.
  TovraMenuReader::ReadFile(&model_, SFile::At(user.Root() / "missing.xml"));
  EXPECT_EQ(dialogs->Warnings().size(), 1u);
}

TEST_F(MenuReaderTest, TheProgramsOwnFileNamesColoursAndStamps) {
  // With no files written for this user, the lookup ends at the program's own file.
  IsolatedUser user;
  TovraMenuReader::ReadConfiguration(&model_);
  EXPECT_NE(std::find(told.begin(), told.end(), "border update"), told.end());
  EXPECT_NE(std::find(told.begin(), told.end(), "model warm gray"), told.end());
  EXPECT_NE(std::find(told.begin(), told.end(), "model -"), told.end());
  ASSERT_FALSE(model_.stamps.empty());
  for (const Stamp& stamp : model_.stamps) {
    EXPECT_FALSE(stamp.GetName().empty());
    EXPECT_FALSE(stamp.GetAction().empty()) << stamp.GetName();
    // A line feed in an action would mean that the conversion to carriage returns had missed it.
    EXPECT_EQ(stamp.GetAction().find('\n'), std::string::npos) << stamp.GetName();
  }
  EXPECT_EQ(model_.stamps.Get("Color: red").GetAction(), "Color=red");
}

}  // namespace
