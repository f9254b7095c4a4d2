/*
 * Exercises a byte block that holds text style runs as a two-byte count followed by twenty-byte
 * elements. CreateMacStyleHandle packs runs into such a block, and a MacStyleHandle made over a
 * pointer to it reads or edits those same bytes, so an edit shows up in the caller's block.
 * Refusals are compared by failure code through CodeOf, and corrupt blocks are also compared with
 * a copy taken beforehand to prove that nothing was written.
 */
#include "model/content/MacStyleHandle.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/core/Failure.h"
#include "model/records/ByteOrder.h"
#include "model/records/ByteRecord.h"
#include "support/FailureCode.h"
#include "support/FakeDocumentPrefs.h"
#include "support/StyleRuns.h"

using style_runs::Red;
using style_runs::StyleRun;

namespace {

// Font numbers stored with a document, mapped to this system's.
class MappedPrefs : public FakeDocumentPrefs {
 public:
  // Font 3 becomes 21 and every other number becomes 1, which lets a test tell a mapped font from
  // the fallback.
  int TranslateFont(int storedNumber) const override { return storedNumber == 3 ? 21 : 1; }
};

}  // namespace

TEST(MacStyleHandleTest, RunsOfTheSameLookMergeIntoOneElement) {
  // The run at 10 looks like the one at 0 and is absorbed by it, while the run at 20 differs in
  // size. Two elements remain, so the block takes 2 + 2 * 20 = 42 bytes.
  const Bytes handle = MacStyleHandle::CreateMacStyleHandle(
      {StyleRun(0, 3, 12), StyleRun(10, 3, 12), StyleRun(20, 3, 14)});
  ASSERT_EQ(handle.size(), 42u);
  const std::vector<StyleElement> read = MacStyleHandle(&handle).AsStyleVector();
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].Start(), 0);
  EXPECT_EQ(read[1].Start(), 20);
  EXPECT_EQ(read[1].FontSize(), 14);
}

TEST(MacStyleHandleTest, ElementsAreLaidOutLeastSignificantByteFirst) {
  // The values use a different number for nearly every byte, so a swapped field or a wrong byte
  // order shows in the expected block.
  StyleElement run = StyleRun(0x01020304, 0x0506, 0x0B0C, PColor(0x0D0E, 0x0F10, 0x1112), 0x09);
  run.SetLineHeight(0x0708);
  run.SetAscent(-2);
  run.SetFiller(0x0A);
  // After the count of 1 come start, line height, ascent, font, face, filler, size, then red,
  // green and blue. The ascent of -2 is stored in two's complement as FE FF.
  EXPECT_EQ(MacStyleHandle::CreateMacStyleHandle({run}),
            (Bytes{0x01, 0x00, 0x04, 0x03, 0x02, 0x01, 0x08, 0x07, 0xFE, 0xFF, 0x06,
                   0x05, 0x09, 0x0A, 0x0C, 0x0B, 0x0E, 0x0D, 0x10, 0x0F, 0x12, 0x11}));
  const Bytes handle = MacStyleHandle::CreateMacStyleHandle({run});
  EXPECT_EQ(MacStyleHandle(&handle).AsStyleVector(), std::vector<StyleElement>{run});
  // Even without runs the block carries its two-byte count.
  EXPECT_EQ(MacStyleHandle::CreateMacStyleHandle({}), (Bytes{0, 0}));
}

TEST(MacStyleHandleTest, SameLookComparesFontSizeFaceAndTheHighByteOfEachChannel) {
  const StyleElement base = StyleRun(0, 3, 12, PColor(0x1200, 0x3400, 0x5600));
  // Only fields outside the look change here. If the start counted, two runs at different places
  // could never be found alike.
  StyleElement lineHeight = base;
  lineHeight.SetLineHeight(30);
  lineHeight.SetAscent(9);
  lineHeight.SetStart(99);
  const struct {
    const char* name;
    StyleElement other;
    bool different;
  } cases[] = {
      {"other start, line height and ascent", lineHeight, false},
      {"low bytes of the colour", StyleRun(0, 3, 12, PColor(0x12FF, 0x34FF, 0x56FF)), false},
      {"high byte of red", StyleRun(0, 3, 12, PColor(0x1300, 0x3400, 0x5600)), true},
      {"high byte of blue", StyleRun(0, 3, 12, PColor(0x1200, 0x3400, 0x5700)), true},
      {"font", StyleRun(0, 4, 12, PColor(0x1200, 0x3400, 0x5600)), true},
      {"size", StyleRun(0, 3, 13, PColor(0x1200, 0x3400, 0x5600)), true},
      {"face", StyleRun(0, 3, 12, PColor(0x1200, 0x3400, 0x5600), 0x80), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MacStyleHandle::DifferentStyles(base, c.other), c.different) << c.name;
}

TEST(MacStyleHandleTest, ScalingAndColourAndFontsChangeTheHandleInPlace) {
  StyleElement first = StyleRun(0, 3, 12);
  first.SetLineHeight(15);
  first.SetAscent(11);
  Bytes handle = MacStyleHandle::CreateMacStyleHandle({first, StyleRun(5, 7, 9, Red())});
  MacStyleHandle view(&handle);
  // Halves round up: 15 * 1.5 = 22.5 gives 23, 11 gives 17 and 9 gives 14.
  view.ScaleBy(1.5);
  view.TranslateColor(PColor::Black(), PColor(0, 0, 0xFFFF));
  view.TranslateFonts(MappedPrefs());
  const std::vector<StyleElement> runs = view.AsStyleVector();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].FontSize(), 18);
  EXPECT_EQ(runs[0].LineHeight(), 23);
  EXPECT_EQ(runs[0].Ascent(), 17);
  EXPECT_EQ(runs[0].Color(), PColor(0, 0, 0xFFFF));
  EXPECT_EQ(runs[0].Font(), 21);
  EXPECT_EQ(runs[1].FontSize(), 14);
  EXPECT_EQ(runs[1].Color(), Red());
  EXPECT_EQ(runs[1].Font(), 1);
  EXPECT_EQ(view.GetCount(), 2);
  EXPECT_EQ(view.GetStyleDataSize(), 42u);
}

TEST(MacStyleHandleTest, NoHandleIsNoRuns) {
  // The cast types the null pointer as a changeable block, so ScaleBy below meets an absent block
  // and not the read-only rule.
  MacStyleHandle none(static_cast<Bytes*>(nullptr));
  EXPECT_EQ(none.GetCount(), 0);
  EXPECT_EQ(none.GetStyleDataSize(), 0u);
  EXPECT_TRUE(none.AsStyleVector().empty());
  none.ScaleBy(2.0);
}

TEST(MacStyleHandleTest, CorruptHandlesAreRefusedAndLeftAsTheyWere) {
  const Bytes good = MacStyleHandle::CreateMacStyleHandle({StyleRun(0, 3, 12), StyleRun(4, 3, 14)});
  Bytes oneElementMissing = good;
  // 22 bytes hold the count and one element, yet the count still says two.
  oneElementMissing.resize(22);
  Bytes lastByteMissing = good;
  lastByteMissing.pop_back();
  Bytes negativeCount = good;
  // This is the high byte of the count, which then reads as 0xFF02, or -254 as a signed number.
  negativeCount[1] = 0xFF;
  const Bytes countOnly{0x03, 0x00};
  const Bytes halfACount{0x00};
  // A block of zero bytes is corrupt, unlike a null pointer, which simply has no runs.
  const Bytes nothing;
  for (Bytes bad :
       {oneElementMissing, lastByteMissing, negativeCount, countOnly, halfACount, nothing}) {
    const Bytes before = bad;
    EXPECT_EQ(CodeOf([&] { MacStyleHandle(&bad).AsStyleVector(); }), kCorruptData);
    // The size has to be checked before the first write. With only the last byte missing, the
    // first element is whole and could otherwise be scaled before the failure.
    EXPECT_EQ(CodeOf([&] { MacStyleHandle(&bad).ScaleBy(2.0); }), kCorruptData);
    EXPECT_EQ(bad, before);
  }
}

TEST(MacStyleHandleTest, ExtraBytesAfterTheElementsAreKept) {
  Bytes handle = MacStyleHandle::CreateMacStyleHandle({StyleRun(0, 3, 12)});
  // The count says one element, so this byte at index 22 belongs to none. Longer blocks are
  // accepted; shorter ones are refused.
  handle.push_back(0xAB);
  MacStyleHandle(&handle).ScaleBy(2.0);
  EXPECT_EQ(handle.back(), 0xAB);
  EXPECT_EQ(MacStyleHandle(&handle).AsStyleVector()[0].FontSize(), 24);
}

TEST(MacStyleHandleTest, AReadOnlyViewRefusesChanges) {
  const Bytes handle = MacStyleHandle::CreateMacStyleHandle({StyleRun(0, 3, 12)});
  // The pointer to a const block is what makes the view read-only.
  MacStyleHandle view(&handle);
  EXPECT_EQ(CodeOf([&] { view.ScaleBy(2.0); }), kAssertionFailed);
}
