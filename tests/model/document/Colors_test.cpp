// The named colour table: resolving colour texts through names, modifiers and
// literal forms, the shading arithmetic, and the colour menu it fills.
#include "model/document/Colors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/RecordingMenu.h"
#include "foundation/xml/XMLItem.h"
#include "support/FailureCode.h"

namespace {

constexpr unsigned kFull = 65535;

// Red, green and blue of a colour, for comparisons with a tolerance.
struct Channels {
  unsigned red, green, blue;
};

void ExpectNear(const PColor& color, Channels expected, const std::string& what) {
  EXPECT_NEAR(color.Red(), expected.red, 2) << what;
  EXPECT_NEAR(color.Green(), expected.green, 2) << what;
  EXPECT_NEAR(color.Blue(), expected.blue, 2) << what;
}

double HueOf(const PColor& color) {
  double hue, saturation, value;
  color.ToHSV(hue, saturation, value);
  return hue;
}

double SaturationOf(const PColor& color) {
  double hue, saturation, value;
  color.ToHSV(hue, saturation, value);
  return saturation;
}

class ColorsTest : public testing::Test {
 protected:
  void SetUp() override {
    colors_.Add("red", PColor(kFull, 0, 0));
    colors_.Add("blue", PColor(0, 0, kFull));
    colors_.Add("warm gray", PColor(0xA300, 0x9E00, 0x9300));
  }
  Colors colors_;
};

TEST_F(ColorsTest, TextsResolveThroughNamesModifiersAndLiterals) {
  const struct {
    const char* text;
    Channels expected;
  } cases[] = {
      {"red", {kFull, 0, 0}},
      // Modifiers act in hue, saturation and value.
      {"dark red", {43690, 0, 0}},
      {"darker red", {26214, 0, 0}},
      {"darkest red", {18724, 0, 0}},
      {"light red", {kFull, 32768, 32768}},
      {"lighter red", {kFull, 43690, 43690}},
      {"lightest red", {kFull, 49151, 49151}},
      // Modifiers nest: lighter applies to dark red.
      {"lighter dark red", {58253, 38835, 38835}},
      // A name of several words, with and without a modifier.
      {"warm gray", {0xA300, 0x9E00, 0x9300}},
      {"dark warm gray", {0x6CAA, 0x6955, 0x6200}},
      // Words are split at any white space and joined again with one blank.
      {"dark \t warm   gray", {0x6CAA, 0x6955, 0x6200}},
      // A word that is no modifier is dropped; modifiers are case-sensitive.
      {"Dark red", {kFull, 0, 0}},
      {"very blue", {0, 0, kFull}},
      // Literals need no table entry.
      {"#336699", {0x3333, 0x6666, 0x9999}},
      {"#f00", {0xFF00, 0, 0}},
      {"rgb(0,128,255)", {0, 0x8000, 0xFF00}},
      {"dark #0000ff", {0, 0, 43690}},
      // Anything else is white.
      {"chartreuse", {kFull, kFull, kFull}},
      {"", {kFull, kFull, kFull}},
      {"#nothex", {kFull, kFull, kFull}},
      // Blanks after the commas split the literal: its last part is no colour.
      {"rgb(0, 128, 255)", {kFull, kFull, kFull}},
      {"dark chartreuse", {43690, 43690, 43690}},
  };
  for (const auto& c : cases) ExpectNear(colors_.Get(c.text), c.expected, c.text);
}

TEST_F(ColorsTest, AWholeNameInTheTableWinsOverItsModifier) {
  colors_.Add("dark red", PColor(0x1111, 0x2222, 0x3333));
  EXPECT_EQ(colors_.Get("dark red"), PColor(0x1111, 0x2222, 0x3333));
  ExpectNear(colors_.Get("lighter dark red"), {37380, 42721, 48059}, "built on the entry");
  colors_.Add("#abc", PColor(1, 2, 3));
  EXPECT_EQ(colors_.Get("#abc"), PColor(1, 2, 3)) << "a name is found before a literal";
}

TEST_F(ColorsTest, LongChainsOfModifiersResolveWithoutRecursion) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "darker ";
  EXPECT_EQ(colors_.Get(text + "red"), PColor(0, 0, 0));
  EXPECT_EQ(colors_.Get(text + "nothing"), PColor(0, 0, 0));
}

TEST_F(ColorsTest, ModifiersChangeHueAndSaturation) {
  EXPECT_NEAR(SaturationOf(colors_.Get("muted red")), 25, 0.01);
  EXPECT_NEAR(HueOf(colors_.Get("muted red")), 0, 0.01);
  const PColor hue5(PColor::HSV(5, 100, 100));
  const PColor hue355(PColor::HSV(355, 100, 100));
  EXPECT_NEAR(HueOf(Colors::Warmer(hue5)), 355, 0.05);
  EXPECT_NEAR(HueOf(Colors::Cooler(hue355)), 5, 0.05);
  colors_.Add("hue5", hue5);
  EXPECT_NEAR(HueOf(colors_.Get("warmer hue5")), 355, 0.05);
  EXPECT_NEAR(HueOf(colors_.Get("cooler warmer hue5")), 5, 0.05);
  // Greys and black have no hue to turn; they stay as they are.
  EXPECT_EQ(Colors::Warmer(PColor(0x8000, 0x8000, 0x8000)), PColor(0x8000, 0x8000, 0x8000));
  EXPECT_EQ(Colors::Cooler(PColor::Black()), PColor::Black());
  EXPECT_EQ(Colors::Desaturate(PColor::White()), PColor::White());
}

TEST_F(ColorsTest, ShadesComeInSteps) {
  const PColor teal(0, 0x8000, 0x8000);
  // Value over (steps + 0.5): two thirds, two fifths, two sevenths.
  ExpectNear(Colors::Darker(teal, 1), {0, 0x5555, 0x5555}, "dark");
  ExpectNear(Colors::Darker(teal, 2), {0, 0x3333, 0x3333}, "darker");
  ExpectNear(Colors::Darker(teal, 0), {0, kFull, kFull}, "no step doubles the value");
  // Distance to full value and saturation over (steps + 1).
  ExpectNear(Colors::Lighter(teal, 1), {0x6000, 0xBFFF, 0xBFFF}, "light");
  ExpectNear(Colors::Lighter(PColor::Black(), 2), {43690, 43690, 43690}, "lighter black");
  ExpectNear(Colors::Lighter(PColor::Black(), 3), {49151, 49151, 49151}, "lightest black");
}

TEST_F(ColorsTest, EntriesAreAddedReplacedAndDeleted) {
  EXPECT_TRUE(colors_.Has("red"));
  EXPECT_FALSE(colors_.Has("Red"));
  EXPECT_FALSE(colors_.Has("dark red")) << "only names held count";
  colors_.Add("red", PColor(0xEE00, 0x1100, 0x1100));
  EXPECT_EQ(colors_.Get("red"), PColor(0xEE00, 0x1100, 0x1100));

  XMLItem item("", "color", nullptr);
  item.Set("name", "teal");
  item.Set("color", "#008080");
  colors_.Add(&item);
  EXPECT_EQ(colors_.Get("teal"), PColor(0, 0x8080, 0x8080));
  item.Set("name", "unreadable");
  item.Set("color", "greenish");
  colors_.Add(&item);
  EXPECT_EQ(colors_.Get("unreadable"), PColor::White());
  EXPECT_EQ(CodeOf([&] { colors_.Add(nullptr); }), kAssertionFailed);

  EXPECT_TRUE(colors_.Delete("red"));
  EXPECT_FALSE(colors_.Delete("red"));
  EXPECT_EQ(colors_.Get("red"), PColor::White());

  std::vector<std::string> names;
  for (const auto& [name, color] : colors_) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"blue", "teal", "unreadable", "warm gray"}));
}

TEST_F(ColorsTest, TheMenuListsNormalCustomAndTheNamesInOrder) {
  colors_.Add("normal", PColor::Black());
  colors_.Add("Zinc", PColor::Black());
  colors_.Add("-", PColor::Black());
  RecordingMenu menu;
  menu.Add("left over");
  colors_.BuildMenu(&menu);
  EXPECT_EQ(menu.Texts(), (std::vector<std::string>{"normal", "custom", "-", "-", "Zinc", "blue",
                                                    "red", "warm gray"}));
  EXPECT_TRUE(menu.items[2].separator);
  EXPECT_FALSE(menu.items[3].separator) << "a colour named \"-\" is an item";
  EXPECT_EQ(CodeOf([&] { colors_.BuildMenu(nullptr); }), kAssertionFailed);

  Colors small;
  small.Add("red", PColor::Black());
  small.Add("normal", PColor::Black());
  small.Add("blue", PColor::Black());
  small.BuildMenu(&menu);
  EXPECT_EQ(menu.Texts(), (std::vector<std::string>{"normal", "custom", "-", "blue", "red"}));
}

TEST_F(ColorsTest, TheModifierIsTheFirstWordWhenItIsOne) {
  const struct {
    const char* text;
    const char* modifier;
  } cases[] = {{"lightest red", "lightest"},
               {"light", "light"},
               {"  muted blue", "muted"},
               {"cooler", "cooler"},
               {"Dark red", ""},
               {"red dark", ""},
               {"", ""},
               {"darkish red", ""},
               {"warmer warm gray", "warmer"}};
  for (const auto& c : cases) EXPECT_EQ(colors_.GetColorModifier(c.text), c.modifier) << c.text;
}

}  // namespace
