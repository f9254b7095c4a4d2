/*
 * Tests a link type, read from an XML element or built from values, and the table that keeps such
 * types by name. The single-type tests mostly build an element with Element, construct a LinkType
 * from it and compare its getters, often through ExpectType. The table tests start from the
 * fixture's empty LinkTypes, add types, then look them up by name or label, reset the table or
 * fill a recording menu whose items and choice can be read back.
 */
#include "model/links/LinkTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/RecordingMenu.h"
#include "foundation/xml/XMLItem.h"
#include "support/FailureCode.h"

namespace {

// A "linkType" element with the attributes given as name-value pairs.
std::unique_ptr<XMLItem> Element(
    const std::vector<std::pair<std::string, std::string>>& attributes) {
  auto item = std::make_unique<XMLItem>("", "linkType", nullptr);
  for (const auto& [name, value] : attributes) item->AddAttribute(name, value);
  return item;
}

void ExpectType(const LinkType& type, const std::string& name, const std::string& label,
                const PColor& color, const std::string& colorString, bool visible, bool showLabel,
                std::uint32_t style) {
  EXPECT_EQ(type.Name(), name);
  EXPECT_EQ(type.Label(), label);
  EXPECT_EQ(type.Color(), color);
  EXPECT_EQ(type.ColorString(), colorString);
  EXPECT_EQ(type.Visible(), visible);
  EXPECT_EQ(type.ShowLabel(), showLabel);
  EXPECT_EQ(type.Style().AsInt(), style);
}

TEST(LinkTypeTest, AnElementWithOnlyANameTakesTheDefaults) {
  // The element is a temporary that dies at the end of this statement, so the type must have taken
  // what it needs by then; the checks below read it afterwards.
  const LinkType type(Element({{"name", "supports"}}).get());
  ExpectType(type, "supports", "supports", PColor::White(), "#ffffff", true, true, 0);
  EXPECT_FALSE(type.Required());
}

TEST(LinkTypeTest, EveryAttributeIsRead) {
  const LinkType type(Element({{"name", "agrees"},
                               {"label", "agrees with"},
                               {"color", "#1a2b3c"},
                               {"colorString", "sea"},
                               {"visible", "false"},
                               {"showLabel", "0"},
                               {"style", "3"},
                               {"required", "true"}})
                          .get());
  // Two hex digits widen to 16 bits by repetition, so 1a becomes 0x1a1a. The given colorString is
  // kept instead of a form made from the colour, and style code 3 comes out as the bits 192.
  ExpectType(type, "agrees", "agrees with", PColor(0x1a1a, 0x2b2b, 0x3c3c), "sea", false, false,
             192);
  EXPECT_TRUE(type.Required());
}

TEST(LinkTypeTest, SwitchesReadAsTruthOrAsNumbers) {
  const struct {
    const char* text;
    bool on;
  } cases[] = {{"true", true}, {"1", true}, {"false", false}, {"0", false},
               {"2", true},    {"", false}, {"yes", false}};
  // A number other than zero counts as on, hence "2". Text that is neither a truth word nor a
  // number, such as "yes" or an empty value, is off rather than an error.
  for (const auto& c : cases) {
    const LinkType type(Element({{"name", "n"}, {"visible", c.text}, {"showLabel", c.text}}).get());
    EXPECT_EQ(type.Visible(), c.on) << c.text;
    EXPECT_EQ(type.ShowLabel(), c.on) << c.text;
  }
}

TEST(LinkTypeTest, UnreadableColoursAreWhiteAndAnEmptyColorStringIsTheColoursForm) {
  EXPECT_EQ(LinkType(Element({{"name", "n"}, {"color", "mauve"}}).get()).Color(), PColor::White());
  // Black is used because white would also be the result of a failed read. The short form #000 is
  // written out with six digits.
  const LinkType black(Element({{"name", "n"}, {"color", "#000"}, {"colorString", ""}}).get());
  EXPECT_EQ(black.ColorString(), "#000000");
}

TEST(LinkTypeTest, TheTranslatorResolvesColourNames) {
  const LinkType::ColorTranslator table = [](const std::string& text) {
    return text == "dark red" ? PColor(0xaaaa, 0, 0) : PColor(text);
  };
  const LinkType named(Element({{"name", "n"}, {"color", "dark red"}}).get(), table);
  EXPECT_EQ(named.Color(), PColor(0xaaaa, 0, 0));
  // The string is made from the resolved colour, 0xaaaa giving aa, and not from the name in the
  // element.
  EXPECT_EQ(named.ColorString(), "#aa0000");
  EXPECT_EQ(LinkType(Element({{"name", "n"}, {"color", "#00ff00"}}).get(), table).Color(),
            PColor(0, 0xffff, 0));
}

TEST(LinkTypeTest, TheUntitledTypeNeverShowsItsLabel) {
  // The rule hangs on the name and has to hold by three routes: reading an element, calling the
  // setter and building from values. The type named x shows that the setter works for another
  // name.
  LinkType fromFile(Element({{"name", "*untitled"}, {"showLabel", "true"}}).get());
  EXPECT_FALSE(fromFile.ShowLabel());
  fromFile.SetShowLabel(true);
  EXPECT_FALSE(fromFile.ShowLabel());
  EXPECT_FALSE(LinkType("*untitled", "", PColor(), "black", true, true, LinkStyle()).ShowLabel());
  LinkType other("x", "x", PColor(), "black", true, true, LinkStyle());
  other.SetShowLabel(false);
  EXPECT_FALSE(other.ShowLabel());
}

TEST(LinkTypeTest, SetStyleTakesCodesOrBits) {
  LinkType type;
  ExpectType(type, "", "", PColor::Black(), "", true, true, 0);
  // 4 is taken as a code and becomes the bits 160, while 24 is stored as it stands.
  type.SetStyle(4);
  EXPECT_EQ(type.Style().AsInt(), 160u);
  type.SetStyle(24);
  EXPECT_EQ(type.Style().AsInt(), 24u);
}

class LinkTypesTest : public testing::Test {
 protected:
  void Add(const std::string& name, const std::string& label) {
    types_.Add(name, label, PColor::Black(), "black", true, true, LinkStyle());
  }
  LinkTypes types_;
};

TEST_F(LinkTypesTest, GetOfAnUnknownNameMakesTheDefaultTypeAndStoresItOnlyWhenAsked) {
  // The table's default is black, unlike the white of an element without a color. As long as
  // nothing is stored, GetLabel answers with an empty string even though Get has just returned a
  // label.
  ExpectType(types_.Get("foo", false), "foo", "foo", PColor::Black(), "black", true, true, 0);
  EXPECT_EQ(types_.size(), 0u);
  EXPECT_EQ(types_.GetLabel("foo"), "");
  ExpectType(types_.Get("foo", true), "foo", "foo", PColor::Black(), "black", true, true, 0);
  EXPECT_TRUE(types_.Has("foo"));
  EXPECT_EQ(types_.GetLabel("foo"), "foo");
}

TEST_F(LinkTypesTest, GetDoesNotReplaceAStoredType) {
  Add("agree", "agrees with");
  EXPECT_EQ(types_.Get("agree", true).Label(), "agrees with");
  EXPECT_EQ(types_.size(), 1u);
}

TEST_F(LinkTypesTest, GetForLabelPrefersALabelToAName) {
  Add("b", "x");
  Add("c", "x");
  Add("x", "other");
  // Both b and c carry the label x, and b is expected, ahead of the type that is itself named x.
  // No type has the label "c", so that lookup falls back to the name.
  EXPECT_EQ(types_.GetForLabel("x", false).Name(), "b");
  EXPECT_EQ(types_.GetForLabel("other", false).Name(), "x");
  EXPECT_EQ(types_.GetForLabel("c", false).Name(), "c");
  EXPECT_EQ(types_.GetForLabel("new", false).Name(), "new");
  EXPECT_FALSE(types_.Has("new"));
  EXPECT_EQ(types_.GetForLabel("new", true).Name(), "new");
  EXPECT_TRUE(types_.Has("new"));
}

TEST_F(LinkTypesTest, TheLaterOfTwoTypesOfOneNameWins) {
  types_.Add(Element({{"name", "see"}, {"label", "first"}}).get());
  types_.Add(Element({{"name", "see"}, {"label", "second"}}).get());
  EXPECT_EQ(types_.size(), 1u);
  EXPECT_EQ(types_.GetLabel("see"), "second");
  EXPECT_EQ(CodeOf([&] { types_.Add(nullptr); }), kNilPointer);
}

TEST_F(LinkTypesTest, ResetKeepsOnlyRequiredTypesAndDeleteForgetsOne) {
  types_.Add(Element({{"name", "*untitled"}, {"required", "true"}}).get());
  types_.Add(Element({{"name", "prototype"}, {"required", "1"}}).get());
  Add("agree", "agree");
  types_.Delete("nothing");
  types_.Reset();
  std::vector<std::string> names;
  for (const auto& [name, type] : types_) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"*untitled", "prototype"}));
  types_.Delete("prototype");
  EXPECT_FALSE(types_.Has("prototype"));

  LinkTypes unrequired;
  unrequired.Add("a", "a", PColor(), "", true, true, LinkStyle());
  unrequired.Reset();
  EXPECT_EQ(unrequired.size(), 0u);
}

TEST_F(LinkTypesTest, BuildMenuListsTheNamesAndChoosesTheLastTypeOfTheLabel) {
  Add("zeta", "same");
  Add("alpha", "same");
  Add("Mid", "other");
  RecordingMenu popup;
  popup.items.push_back({"stale"});
  popup.current = 2;
  types_.BuildMenu(&popup, "same");
  EXPECT_EQ(popup.Texts(), (std::vector<std::string>{"Mid", "alpha", "zeta"}));
  // Items count from 1 and stand in byte order, capitals first: Mid 1, alpha 2, zeta 3. Both alpha
  // and zeta have the label, so the later one is chosen. The stale item is gone.
  EXPECT_EQ(popup.current, 3);
  types_.BuildMenu(&popup, "alpha");
  EXPECT_EQ(popup.current, 3) << "no label matches: the value stays";
  types_.BuildMenu(&popup, "other");
  EXPECT_EQ(popup.current, 1);
  types_.BuildMenu(nullptr, "same");
}

TEST_F(LinkTypesTest, ColoursOfAddedElementsGoThroughTheTablesTranslator) {
  // This translator ignores its text, so the expected colour can come from nowhere else. It is set
  // before Add, since the element is gone once that call's statement ends.
  types_.SetColorTranslator([](const std::string& text) { return PColor(0, 0, 0x1234); });
  types_.Add(Element({{"name", "n"}, {"color", "anything"}}).get());
  EXPECT_EQ(types_.Get("n", false).Color(), PColor(0, 0, 0x1234));
}

}  // namespace
