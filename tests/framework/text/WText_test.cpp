/*
 * Drives a text pane through its public calls and reads the outcome back as attributes, copied
 * text, recorded edits or painted pixels. The fixture's pane brings its own engine, and the cases
 * fill it with UseText before selecting or changing anything, because styles and typed keys land
 * on the current selection. Edits come back the other way: the engine's flux callback reaches the
 * pane, which stores each offset and delta. A second kind of pane has no engine and shows which
 * calls then fail.
 */
#include "framework/text/WText.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/commanders/EventRecord.h"

namespace {

// A WText over its own engine that counts UserChangedText and hears edits.
class CountingText : public WText, public TextEditedListener {
 public:
  // The engine goes in before the SetInfo calls, which need one to keep the values for the
  // callback.
  CountingText() {
    SetWEHandle(std::make_unique<TextEngine>(SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), 0x9));
    // The value travels as an untyped pointer, so the cast fixes which base's address is stored.
    // With two bases those addresses can differ, and a callback that reads back a WText needs
    // exactly this one.
    SetInfo(TextInfo::kRefCon, static_cast<WText*>(this));
    SetInfo(TextInfo::kFlux, reinterpret_cast<void*>(&FluxProc));
  }
  void UserChangedText() override { ++changes; }
  void Edited(std::int32_t offset, std::int32_t delta) override { edits.push_back({offset, delta}); }

  int changes = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> edits;
};

class BareText : public WText {};

// Packs the faces of the character at offset into bits: bold 1, italic 2, underline 4, so bold
// with underline gives 5.
std::uint8_t Face(WText& text, std::int32_t offset) {
  std::uint8_t face = 0;
  for (auto [tag, bit] : {std::pair{TextTag::kBold, 1}, {TextTag::kItalic, 2}, {TextTag::kUnderline, 4}}) {
    std::uint8_t on = 0;
    text.GetOneAttribute(offset, tag, &on, 1);
    if (on != 0) face |= std::uint8_t(bit);
  }
  return face;
}

class WTextTest : public FrameworkTest {
 protected:
  CountingText text;
};

// Toggling a face flips only the faces asked for, from the typing style;
// without the toggle bit the faces are exactly those given.
TEST_F(WTextTest, SetStyleTogglesOrSetsFaces) {
  struct Case {
    std::uint8_t typing;  // faces of the typing style before
    std::int16_t mode;
    std::uint8_t face;
    std::uint8_t after;
  };
  // Mode 0x22 is 0x02 with the toggle bit 0x20 added. In the fourth row all three faces (7) are on
  // and bold with underline (5) is toggled, which leaves italic (2).
  const std::vector<Case> cases = {
      {1, 0x22, 1, 0},          // bold typing style: bold goes off
      {0, 0x22, 1, 1},          // and comes on when it was off
      {2 | 4, 0x22, 1, 1 | 2 | 4},  // italic and underline stay as they were
      {1 | 2 | 4, 0x22, 1 | 4, 2},
      {1 | 2 | 4, 0x02, 0, 0},  // plain: everything off
      {0, 0x02, 2, 2},
  };
  for (const auto& c : cases) {
    CountingText text;  // a fresh typing style each time
    text.UseText("styled text");
    // Covers "styled" only: offset 2 lies inside the selection and must change, offset 8 lies in
    // "text" and must stay plain.
    text.SetTextSelection(0, 6);
    TextStyleRecord typing;
    typing.face = c.typing;
    // Without the toggle bit this sets the starting faces outright, so the second SetStyle works
    // from a known state.
    text.SetStyle(TextStyleMode::kFace, typing);
    TextStyleRecord style;
    style.face = c.face;
    text.SetStyle(c.mode, style);
    EXPECT_EQ(Face(text, 2), c.after) << int(c.typing) << " " << c.mode << " " << int(c.face);
    EXPECT_EQ(Face(text, 8), 0);
  }
}

TEST_F(WTextTest, SetStyleSetsFontSizeAndColourByMode) {
  text.UseText("abc");
  text.SetTextSelection(0, 3);
  TextStyleRecord style;
  style.font = 7;
  style.size = 20;
  style.color = {0xFFFF, 0, 0};
  // The record also carries font 7, but the mode leaves the font out, so the text keeps font 1.
  text.SetStyle(TextStyleMode::kSize | TextStyleMode::kColor, style);
  std::int16_t font = 0;
  TextFixed size = 0;
  RGBColor color;
  text.GetOneAttribute(1, TextTag::kFont, &font, 2);
  text.GetOneAttribute(1, TextTag::kSize, &size, 4);
  text.GetOneAttribute(1, TextTag::kColor, &color, 6);
  EXPECT_EQ(font, 1);  // not asked for
  EXPECT_EQ(size, TextFixedFromInt(20));
  EXPECT_EQ(color, (RGBColor{0xFFFF, 0, 0}));
  EXPECT_GT(text.changes, 0);
}

TEST_F(WTextTest, AlignmentReadsBackAndJustifiedCountsAsLeft) {
  text.UseText("one\rtwo");
  for (std::int16_t alignment : {1, -1, 0}) {
    text.SetAlignment(alignment);
    EXPECT_EQ(text.GetAlignment(), alignment);
  }
  // Justified has no number of its own among 1, -1 and 0, so it is set through the attribute tag
  // and reads back as 0.
  const FourCharCode full = TextTag::kAlignFull;
  text.SetOneAttribute(0, 0, TextTag::kAlignment, &full, 4);
  EXPECT_EQ(text.GetAlignment(), 0);
}

TEST_F(WTextTest, RulersSetOnlyTheFieldsTheModeNames) {
  text.UseText("ruled");
  TextRuler ruler;
  ruler.leftIndent = TextFixedFromInt(10);
  ruler.rightIndent = TextFixedFromInt(20);
  ruler.firstIndent = TextFixedFromInt(-5);
  ruler.spaceBefore = TextFixedFromInt(6);
  // The right indent of 20 and the first indent of -5 are in the record but not in the mode, so
  // both still read 0.
  text.SetRuler(TextStyleMode::kLeftIndent | TextStyleMode::kSpaceBefore, ruler);
  const std::vector<std::pair<FourCharCode, TextFixed>> expected = {
      {TextTag::kLeftIndent, TextFixedFromInt(10)}, {TextTag::kRightIndent, 0},
      {TextTag::kFirstIndent, 0},                   {TextTag::kSpaceBefore, TextFixedFromInt(6)}};
  for (const auto& [tag, value] : expected) {
    // Starts at -1 so that a read that writes nothing cannot pass for an expected 0.
    TextFixed read = -1;
    text.GetOneAttribute(0, tag, &read, 4);
    EXPECT_EQ(read, value) << tag;
  }
}

TEST_F(WTextTest, FeatureGuardsRestoreAndANullTextChangesNothing) {
  EXPECT_EQ(text.FeatureFlag(TextFeature::kReadOnly, TextFeature::kTest), 0);
  {
    StFeatureFlag guard(&text, TextFeature::kReadOnly, TextFeature::kSet);
    EXPECT_EQ(text.FeatureFlag(TextFeature::kReadOnly, TextFeature::kTest), 1);
    // Set while the flag is already on. Guards end in reverse order, so this one puts back 1 and
    // the outer one then puts back 0.
    StFeatureFlag nested(text.GetWEHandle(), TextFeature::kReadOnly, TextFeature::kSet);
  }
  EXPECT_EQ(text.FeatureFlag(TextFeature::kReadOnly, TextFeature::kTest), 0);
  { StFeatureFlag nothing(static_cast<WText*>(nullptr), TextFeature::kReadOnly, TextFeature::kSet); }
  // A null engine throws, unlike a null pane. The casts choose between the two constructors.
  EXPECT_THROW(StFeatureFlag(static_cast<TextEngine*>(nullptr), TextFeature::kReadOnly, TextFeature::kSet),
               Failure);
}

TEST_F(WTextTest, EveryOperationWithoutAnEngineIsAnAssertion) {
  BareText bare;
  // Caught by hand because EXPECT_THROW checks the type of the exception but not its code.
  try {
    bare.GetTextLength();
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
  EXPECT_THROW(bare.Key(U'a', 0), Failure);
  // With no print session there are no pages, and disposing of none is allowed, even without an
  // engine.
  EXPECT_EQ(bare.CountPrintPages(), 0);
  bare.DisposeWastePrintSession();
}

// The flux callback finds the owning pane through the reference constant.
TEST_F(WTextTest, FluxReachesTheOwnersEdited) {
  text.UseText("abc");
  // Drops whatever UseText reported, so that only the two keys count.
  text.edits.clear();
  // With the caret at 1, x goes in at offset 1 (delta 1). Backspace then removes it from in front
  // of the caret at 2, which is reported at offset 1 with delta -1.
  text.SetTextSelection(1, 1);
  text.Key(U'x', 0);
  text.Key(EventRecord::kBackspaceChar, 0);
  ASSERT_EQ(text.edits.size(), 2u);
  EXPECT_EQ(text.edits[0], std::make_pair(1, 1));
  EXPECT_EQ(text.edits[1], std::make_pair(1, -1));
}

TEST_F(WTextTest, CopyRangeGivesEachFlavourAsked) {
  text.UseText("copy \xC3\xA9");
  std::string plain, styles;
  EXPECT_EQ(text.CopyRange(0, text.GetTextLength(), &plain, &styles, nullptr), TextError::kNoError);
  EXPECT_EQ(plain, "copy \xC3\xA9");
  // The whole text has one style: a two-byte count and a single 20-byte record.
  EXPECT_EQ(styles.size(), 2u + 20u);
  std::string unicode;
  // Offsets count characters, not UTF-8 bytes: 5 to 6 takes the whole two-byte letter after "copy
  // ".
  text.CopyRangeUnicode(5, 6, &unicode, nullptr, nullptr);
  EXPECT_EQ(unicode, "\xC3\xA9");
  EXPECT_EQ(text.GetText(), "copy \xC3\xA9");
}

TEST_F(WTextTest, PrintSessionsComeAndGo) {
  std::string many;
  // 120 lines cannot fit a page 400 high, which would leave under 4 pixels a line, so there must
  // be several pages.
  for (int i = 0; i < 120; ++i) many += "a line of printed text\r";
  text.UseText(many);
  {
    QImage none(1, 1, QImage::Format_RGB32);
    QPainter nowhere(&none);
    EXPECT_EQ(text.PrintOnePage(0, nowhere, SRect()), TextError::kNoSession);
  }
  ASSERT_EQ(text.NewWastePrintSession(SRect(0, 0, 300, 400)), TextError::kNoError);
  const std::int32_t pages = text.CountPrintPages();
  EXPECT_GT(pages, 1);
  QImage page(300, 400, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  EXPECT_EQ(text.PrintOnePage(0, painter, SRect(0, 0, 300, 400)), TextError::kNoError);
  // Pages count from 0, so the page count itself is one past the last page.
  EXPECT_EQ(text.PrintOnePage(pages, painter, SRect(0, 0, 300, 400)), TextError::kParam);
  painter.end();
  // The page was filled white, so dark pixels can only come from the printed text.
  int dark = 0;
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 300; ++x) dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
  }
  EXPECT_GT(dark, 100);
  text.DisposeWastePrintSession();
  EXPECT_EQ(text.CountPrintPages(), 0);
}

}  // namespace
