// The font's own logic over a scripted platform object: lazy resolution, the port
// settings it makes, and selection into a context.
#include "foundation/drawing/SFont.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/SFontImpl.h"
#include "foundation/geometry/SRect.h"
#include "foundation/text/UnicodeString.h"
#include "platform/PlatformFactoryQt.h"
#include "support/ScopedInstall.h"

namespace {

// What the scripted fonts were asked, shared by all of them.
struct FontLog {
  int numberLookups = 0;
  int nameLookups = 0;
  std::vector<std::string> port;
};

// Knows two families and answers from fixed tables, so an expected value can be worked out from
// the code here.
class ScriptedFont : public SFontImpl {
 public:
  explicit ScriptedFont(FontLog& log) : log_(log) {}
  // Accepts \"geneva\" as another spelling of \"Geneva\". A family it lacks gives 1024, which the
  // constructor test expects to come out as SFont::kUnknownFont.
  int FontNumber(const std::string& name) override {
    ++log_.numberLookups;
    auto found = kFamilies.find(name == "geneva" ? "Geneva" : name);
    return found != kFamilies.end() ? found->second : 1024;
  }
  // An unknown number gives an empty name, as SFont(7) shows.
  std::string FontName(int number) override {
    ++log_.nameLookups;
    for (const auto& [name, n] : kFamilies) {
      if (n == number) return name;
    }
    return {};
  }
  void SetFont(int number) override { log_.port.push_back("font " + std::to_string(number)); }
  void SetStyle(int face) override { log_.port.push_back("face " + std::to_string(face)); }
  void TextSize(int size) override { log_.port.push_back("size " + std::to_string(size)); }
  int NeededHeight(const UnicodeString&, const SRect& rect, SFont&) override {
    return rect.Height();
  }
  // Seven units for each character, whatever the font, so \"abc\" measures 21.
  int NeededWidth(const UnicodeString& text) override { return int(text.size()) * 7; }
  int ATSU(const std::string& name) override { return name == "Geneva" ? 99 : 0; }
  std::string PostScriptName(const std::string& name) override {
    return name == "Geneva" ? "Geneva-Regular" : "";
  }
  std::string ThemeFontName(int id) override { return id == 0 ? "Geneva" : ""; }

 private:
  static inline const std::map<std::string, int> kFamilies{{"Geneva", 3}, {"Application", 1}};
  FontLog& log_;
};

// Replaces only the making of font objects; the rest of the factory is inherited. Each object made
// shares the one log.
class ScriptedFontPlatform : public PlatformFactoryQt {
 public:
  explicit ScriptedFontPlatform(FontLog& log) : log_(log) {}
  std::unique_ptr<SFontImpl> MakeSFontImpl() override {
    return std::make_unique<ScriptedFont>(log_);
  }

 private:
  FontLog& log_;
};

// Keeps the name and size passed to SelectFont apart from the name set through SetFont, because
// selecting a font is expected to do both.
class FontSelectionDC : public DC {
 public:
  void SelectFont(const std::string& name, double size) override {
    selected = name + " " + std::to_string(int(size));
  }
  void SetFont(const std::string& name, double size) override { font = name; }
  std::string Font() const override { return font; }
  void TextDrawingMode(TextMode mode) override { fill = mode == TextMode::kFill; }
  std::string selected, font;
  bool fill = false;
};

class SFontTest : public testing::Test {
 protected:
  // Must be declared before platform_: members are built in order and destroyed in reverse, so the
  // log exists before the factory takes a reference to it and outlives it.
  FontLog log;
  ScopedInstall<ScriptedFontPlatform, Platform> platform_{
      std::make_unique<ScriptedFontPlatform>(log)};
};

}  // namespace

TEST_F(SFontTest, ConstructorsAndDefaults) {
  SFont application;
  EXPECT_EQ(application.GetSize(), 12);
  EXPECT_EQ(application.Get(), SFont::kApplicationFont);
  EXPECT_EQ(SFont(3).Get(), 3);
  EXPECT_EQ(SFont(std::string("Geneva")).Get(), 3);
  EXPECT_EQ(SFont(std::string("No Such Family")).Get(), SFont::kUnknownFont);
  EXPECT_EQ(SFont(7).Name(), "");
}

TEST_F(SFontTest, ResolvesOnceAndCopiesCarryTheResolution) {
  SFont font(std::string("geneva"));
  // Constructing a font asks the platform nothing; the first use does.
  EXPECT_EQ(log.numberLookups, 0);
  EXPECT_EQ(font.Get(), 3);
  font.GetStyle();
  font.Use();
  // Get, GetStyle and Use together cost one lookup of the number and one of the name, since the
  // first call keeps both answers.
  EXPECT_EQ(log.numberLookups, 1);
  EXPECT_EQ(log.nameLookups, 1);
  // The platform's spelling of the name replaced the stored one.
  EXPECT_EQ(font.FontNumber(), 3);
  // FontNumber asks the platform again even when the font is resolved, hence the second lookup.
  EXPECT_EQ(log.numberLookups, 2);
  SFont copy(font);
  copy.Get();
  SFont assigned;
  assigned = font;
  assigned.Use();
  // Neither the copy nor the assigned font looks anything up, because both take over the resolved
  // state.
  EXPECT_EQ(log.numberLookups, 2);
  EXPECT_EQ(log.nameLookups, 1);

  SFont byNumber(3);
  byNumber.Get();
  // A font made from a number already has it, so the count of number lookups stays at 2.
  EXPECT_EQ(log.numberLookups, 2);
  EXPECT_EQ(byNumber.ATSU(), 99);
  // The platform answers 0 for this family, and the font then falls back to its own number, 1.
  EXPECT_EQ(SFont(1).ATSU(), 1);
}

TEST_F(SFontTest, UseSetsThePortFontAndSizeUnlessZero) {
  SFont font(3);
  // A size of 0 means leave the size alone: the port gets its font but no size call, and the font
  // stays at 12.
  font.Use(0);
  EXPECT_EQ(font.GetSize(), 12);
  font.Use(14);
  EXPECT_EQ(font.GetSize(), 14);
  EXPECT_EQ(log.port, (std::vector<std::string>{"font 3", "font 3", "size 14"}));
}

// SetStyle sends the face straight to the port and keeps no copy, so GetStyle reports 0 even just
// after a 1 was set.
TEST_F(SFontTest, FaceIsNeverStored) {
  SFont font(3);
  font.SetStyle(1);
  TextStyle style = font.GetStyle();
  EXPECT_EQ(style.face, 0);
  EXPECT_EQ(style.font, 3);
  EXPECT_EQ(style.size, 12);
  font.Plain();
  EXPECT_EQ(log.port, (std::vector<std::string>{"face 1", "face 0"}));
}

TEST_F(SFontTest, SelectsIntoAContextOrTheSubstitute) {
  FontSelectionDC dc;
  SFont geneva(std::string("Geneva"));
  geneva.Use(&dc, 18);
  // The context is given the PostScript name, not the family name the font was made with.
  EXPECT_EQ(dc.selected, "Geneva-Regular 18");
  EXPECT_EQ(dc.Font(), "Geneva-Regular");
  EXPECT_TRUE(dc.fill);
  EXPECT_TRUE(geneva.FontInstalled());
  // A copy has not been selected anywhere; assignment keeps the flag.
  EXPECT_FALSE(SFont(geneva).FontInstalled());
  SFont missing(std::string("No Such Family"));
  missing.Use(&dc, 10);
  // The scripted platform has no PostScript name for this family, so the substitute is set and the
  // font does not count as installed.
  EXPECT_EQ(dc.Font(), "Lucida Grande");
  EXPECT_FALSE(missing.FontInstalled());
  missing = geneva;
  EXPECT_FALSE(missing.FontInstalled());
  // No context: the port form.
  geneva.Use(nullptr, 9);
  EXPECT_EQ(log.port.back(), "size 9");
}

TEST_F(SFontTest, ThemeFontsFallBackToTheApplicationFont) {
  EXPECT_EQ(SFont::ForTheme(0).Get(), 3);
  EXPECT_EQ(SFont::ForTheme(0).GetSize(), 12);
  // The platform gives an empty name for theme 55, where theme 0 leads to Geneva and its number 3.
  EXPECT_EQ(SFont::ForTheme(55).Get(), SFont::kApplicationFont);
}

TEST_F(SFontTest, MeasuresThroughThePlatform) {
  SFont font(3);
  EXPECT_EQ(font.NeededWidth(UnicodeString("abc", true)), 21);
  EXPECT_EQ(font.NeededHeight(UnicodeString("abc", true), SRect(0, 0, 10, 33)), 33);
}
