/*
 * Checks colours made of three 16-bit channels and an opacity: how they are built, read from text,
 * written back, converted to and from hue, saturation and value, and derived from one another.
 * Text passes through FromString, which fills an RGBColor and tells whether the form was
 * recognised; the text constructor builds on the same forms. The picker tests install scripted
 * dialogs for the length of a scope and check which colour each question started from.
 */
#include "foundation/drawing/PColor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace {

struct Channels {
  unsigned red, green, blue;
};

// The context is printed on failure and tells which row of a table was being checked.
void ExpectChannels(const PColor& color, Channels expected, const std::string& context = {}) {
  EXPECT_EQ(color.Red(), expected.red) << context;
  EXPECT_EQ(color.Green(), expected.green) << context;
  EXPECT_EQ(color.Blue(), expected.blue) << context;
}

}  // namespace

TEST(PColorTest, ConstructionKeepsLowSixteenBitsAndFullOpacity) {
  ExpectChannels(PColor(), {0, 0, 0});
  // Only the low 16 bits stay: 0x12345 becomes 0x2345 and 0x1FFFF becomes 0xFFFF.
  PColor wide(0x12345, 0x1FFFF, 7);
  ExpectChannels(wide, {0x2345, 0xFFFF, 7});
  EXPECT_EQ(wide.GetOpacity(), 1.0);
  PColor assigned(1, 2, 3);
  assigned.SetOpacity(0.25);
  // An RGBColor has no opacity, so assigning one puts the colour back to fully opaque and the 0.25
  // is lost.
  assigned = RGBColor{4, 5, 6};
  ExpectChannels(assigned, {4, 5, 6});
  EXPECT_EQ(assigned.GetOpacity(), 1.0);
}

TEST(PColorTest, EqualityComparesOpacityToo) {
  PColor half(10, 20, 30);
  half.SetOpacity(0.5);
  EXPECT_NE(half, PColor(10, 20, 30));
  EXPECT_EQ(PColor(10, 20, 30), PColor(10, 20, 30));
  // The short and long forms of "white" differ.
  EXPECT_NE(PColor(std::string("#fff")), PColor(std::string("#ffffff")));
}

// The table is not an even ramp: 13 is black while 15 is lighter again, and 19 has more blue than
// red or green. Indexes outside it, such as 20 and -1, give white.
TEST(PColorTest, GrayTable) {
  ExpectChannels(PColor::Gray(0), {0xFFFF, 0xFFFF, 0xFFFF});
  ExpectChannels(PColor::Gray(12), {0x2222, 0x2222, 0x2222});
  ExpectChannels(PColor::Gray(13), {0, 0, 0});
  ExpectChannels(PColor::Gray(15), {0x1111, 0x1111, 0x1111});
  ExpectChannels(PColor::Gray(19), {13107, 13107, 39321});
  ExpectChannels(PColor::Gray(20), {0xFFFF, 0xFFFF, 0xFFFF});
  ExpectChannels(PColor::Gray(-1), {0xFFFF, 0xFFFF, 0xFFFF});
}

// Prefixes are accepted all in lower or all in upper case, but not mixed. Pairs after # are
// multiplied by 257, so 0x80 gives 32896, while rgb components are multiplied by 256, so 128 gives
// 32768. The # form reads each channel by itself, so a bad first pair still lets the others
// through. The rgb form stops at the first bad number and leaves the rest alone, and HSV changes
// nothing unless all three numbers read.
TEST(PColorTest, FromStringForms) {
  struct Case {
    std::string text;
    // Tells only that the form was known; a row can be recognised and still leave channels
    // unchanged.
    bool recognised;
    Channels expected;
  };
  // The output starts as (1, 2, 3) so that untouched channels show.
  const Case cases[] = {
      {"#FF8000", true, {65535, 32896, 0}},
      {"#ff8000", true, {65535, 32896, 0}},
      {"#f80", true, {65280, 34816, 0}},
      {"#fff", true, {65280, 65280, 65280}},
      {"#ff 80 00", true, {65535, 32896, 0}},
      {"#ff8000trailing", true, {65535, 32896, 0}},
      {"rgb(255, 0, 128)", true, {65280, 0, 32768}},
      {"RGB(256,0,0)", true, {0, 0, 0}},
      {"rgb(255,128,0)", true, {65280, 32768, 0}},
      {"HSV(0,100,100)", true, {65535, 0, 0}},
      {"HSV(360,100,100)", true, {65535, 0, 0}},
      {"HSV(120,100,50)", true, {0, 32768, 0}},
      {"hsv(0,0,50)", true, {32768, 32768, 32768}},
      {"HSV(-240, 100, 100)", true, {0, 65535, 0}},
      {"transparent", true, {1, 2, 3}},
      {"red", false, {1, 2, 3}},
      {"", false, {1, 2, 3}},
      {"Rgb(1,2,3)", false, {1, 2, 3}},
      {"HsV(1,2,3)", false, {1, 2, 3}},
      {"Transparent", false, {1, 2, 3}},
      // Digits that do not read leave their channel as it was.
      {"#zz0000", true, {1, 0, 0}},
      {"#ff", true, {65535, 2, 3}},
      {"#", true, {1, 2, 3}},
      {"rgb(12,x,7)", true, {3072, 2, 3}},
      {"rgb(-1,0,0)", true, {1, 2, 3}},
      {"HSV(10,20)", true, {1, 2, 3}},
      {"HSV(abc)", true, {1, 2, 3}},
      // Only the low eight bits of a component count, however long it is.
      {"rgb(99999999999999999999999999,0,0)", true, {0xFF00, 0, 0}},
      // An endless hue counts as 0 and a huge saturation as full.
      {"HSV(inf,100,100)", true, {65535, 0, 0}},
      {"HSV(0,1e9,100)", true, {65535, 0, 0}},
  };
  for (const Case& c : cases) {
    // Made anew for each row, so nothing left by one text can hide what the next failed to set.
    RGBColor out{1, 2, 3};
    EXPECT_EQ(PColor::FromString(c.text, out), c.recognised) << c.text;
    ExpectChannels(PColor(out), c.expected, c.text);
  }
}

TEST(PColorTest, HugeHueReducesWithoutLooping) {
  RGBColor out;
  // At this size subtracting 360 leaves a double unchanged, so bringing the hue into range by
  // repeated subtraction would never end.
  EXPECT_TRUE(PColor::FromString("HSV(1e308,100,100)", out));
  RGBColor expected = PColor::HSV(std::fmod(1e308, 360.0), 100, 100);
  EXPECT_EQ(out, expected);
}

TEST(PColorTest, ConstructorFromTextStartsWhite) {
  ExpectChannels(PColor(std::string("nonsense")), {65535, 65535, 65535});
  EXPECT_EQ(PColor(std::string("nonsense")).GetOpacity(), 1.0);
  ExpectChannels(PColor(std::string("#000")), {0, 0, 0});
  // The word is recognised but sets no channel, so the white start shows through, just as it does
  // for text that cannot be read.
  ExpectChannels(PColor(std::string("transparent")), {65535, 65535, 65535});
}

// Each channel gives its high byte as two digits and the low byte is dropped: 0x12AB is written as
// 12 and 0x00FF as 00.
TEST(PColorTest, ToStringWritesHighBytesInLowerCase) {
  struct Case {
    Channels channels;
    std::string text;
  };
  const Case cases[] = {
      {{65535, 32896, 0}, "#ff8000"},        {{65280, 34816, 0}, "#ff8800"},
      {{0x12AB, 0, 0xFFFF}, "#1200ff"},      {{0, 0, 0}, "#000000"},
      {{0xABCD, 0xEF01, 0x00FF}, "#abef00"},
  };
  for (const Case& c : cases) {
    PColor color(c.channels.red, c.channels.green, c.channels.blue);
    EXPECT_EQ(PColor::ToString(color.Channels()), c.text);
    EXPECT_EQ(color.AsString(), c.text);
  }
}

TEST(PColorTest, TextFormRoundTripsTheHighBytes) {
  for (unsigned byte : {0u, 1u, 0x7Fu, 0x80u, 0xFEu, 0xFFu}) {
    // Multiplying by 257 repeats the byte, 0x7F becoming 0x7F7F, which is just what the six-digit
    // form reads back. A channel with two different bytes would not survive the trip.
    PColor original(byte * 257, (255 - byte) * 257, byte * 257);
    RGBColor read;
    ASSERT_TRUE(PColor::FromString(original.AsString(), read));
    EXPECT_EQ(PColor(read), original) << original.AsString();
  }
}

TEST(PColorTest, ToHSV) {
  struct Case {
    Channels channels;
    double h, s, v;
  };
  // Black has the hue -1. Hues run from 0 upwards, so magenta is 300 and not -60.
  const Case cases[] = {
      {{0, 0, 0}, -1, 0, 0},
      {{65535, 0, 0}, 0, 100, 100},
      {{0, 0, 65535}, 240, 100, 100},
      {{65535, 65535, 0}, 60, 100, 100},
      {{65535, 0, 65535}, 300, 100, 100},
  };
  for (const Case& c : cases) {
    double h, s, v;
    PColor(c.channels.red, c.channels.green, c.channels.blue).ToHSV(h, s, v);
    EXPECT_DOUBLE_EQ(h, c.h);
    EXPECT_DOUBLE_EQ(s, c.s);
    EXPECT_DOUBLE_EQ(v, c.v);
  }
  // Full saturation is exactly 100, never a rounding above it.
  double hue, saturation, value;
  // The smallest channel is 0, so the saturation is full, and the hue is 60 * 1280 / 6400 = 12.
  PColor(6400, 1280, 0).ToHSV(hue, saturation, value);
  EXPECT_EQ(saturation, 100);
  EXPECT_DOUBLE_EQ(hue, 12);
  // A grey other than black has no hue at all.
  double h, s, v;
  PColor(100, 100, 100).ToHSV(h, s, v);
  // NaN compares unequal to everything, itself included, so code that looks only for the -1 of
  // black misses the other greys.
  EXPECT_TRUE(std::isnan(h));
  EXPECT_EQ(s, 0);
  EXPECT_DOUBLE_EQ(PColor(32768, 0, 0).Brightness(), 100 * 32768 / 65535.0);
}

TEST(PColorTest, HSVStaysInRangeForOutOfRangeInput) {
  for (double s : {-50.0, 0.0, 150.0, 1e300}) {
    for (double v : {-10.0, 50.0, 100.0, 250.0}) {
      RGBColor channels = PColor::HSV(200, s, v);
      for (auto channel : {channels.red, channels.green, channels.blue}) {
        EXPECT_LE(channel, 65535);
      }
    }
  }
  // A value below 0 counts as 0, so the result is black and does not wrap round to a bright
  // channel.
  EXPECT_EQ(PColor(PColor::HSV(0, 0, -10)), PColor(0, 0, 0));
}

TEST(PColorTest, DerivedColours) {
  const PColor white = PColor::White();
  ExpectChannels(white.Darken(), {32767, 32767, 32767});
  ExpectChannels(white.Fade(0.5), {32767, 32767, 32767});
  // Mix rounds 32767.5 up, while Darken and Fade above cut it down to 32767.
  ExpectChannels(white.Mix(PColor::Black()), {32768, 32768, 32768});
  // The amount is the share of the colour being called: 0.25 * 1000 = 250 of its red, and 0.75 *
  // 1000 = 750 of the other's green.
  ExpectChannels(PColor(1000, 0, 0).Mix(PColor(0, 1000, 0), 0.25), {250, 750, 0});
  // Fade keeps the low 16 bits of the product, as stored colours expect.
  ExpectChannels(PColor(40000, 0, 0).Fade(2), {80000 - 65536, 0, 0});
  ExpectChannels(white.Fade(-1), {0, 0, 0});
  // Converting NaN to an integer is undefined in C++, so it has to be caught before the channels
  // are computed; it ends as black, like a negative factor.
  ExpectChannels(white.Fade(NAN), {0, 0, 0});

  PColor red(65535, 0, 0);
  red.SetOpacity(0.5);
  // An amount of 1 halves the value, 65535 becoming 32768, and the opacity carries over.
  PColor darker = red.Darker(1);
  ExpectChannels(darker, {32768, 0, 0});
  EXPECT_EQ(darker.GetOpacity(), 0.5);
  // Here the saturation is halved instead, so red stays full and the other two rise to 32768.
  // Unlike Darker, the result is fully opaque.
  PColor lighter = red.Lighter(1);
  ExpectChannels(lighter, {65535, 32768, 32768});
  EXPECT_EQ(lighter.GetOpacity(), 1.0);
  // Zero amounts round-trip through hue, saturation and value alike.
  PColor odd(12345, 23456, 34567);
  ExpectChannels(odd.Darker(0),
                 {odd.Lighter(0).Red(), odd.Lighter(0).Green(), odd.Lighter(0).Blue()});
  // A grey darkens without a hue.
  ExpectChannels(PColor(40000, 40000, 40000).Darker(1), {20000, 20000, 20000});
}

TEST(PColorTest, ATSUColourUsesSixteenBitScale) {
  PColor white = PColor::White();
  white.SetOpacity(0.75);
  RGBAlphaColor fractions = white.AsATSURGBAlphaColor();
  // The divisor is 65536, so even a full channel stays just below 1. The opacity is already a
  // fraction and is passed on as it is.
  EXPECT_FLOAT_EQ(fractions.red, 65535 / 65536.0f);
  EXPECT_FLOAT_EQ(fractions.alpha, 0.75f);
}

TEST(PColorTest, PickAsksTheDialogsColourPickerFromTheColour) {
  ScopedInstall<ScriptedDialogs> dialogs;
  // Answers are used up in the order they are queued, one for each pick below; the empty one
  // stands for a cancelled dialog.
  dialogs->AnswerColor(Dialogs::RGB{0x1000, 0x2000, 0x3000});
  dialogs->AnswerColor(std::nullopt);
  dialogs->AnswerColor(Dialogs::RGB{1, 2, 3});
  PColor start(0xFFFF, 0x8000, 0);
  start.SetOpacity(0.5);

  const PColor chosen = start.Pick();
  ExpectChannels(chosen, {0x1000, 0x2000, 0x3000});
  EXPECT_EQ(chosen.GetOpacity(), 1.0);
  // Cancelling gives back the starting colour with its opacity, whereas a chosen colour comes back
  // fully opaque.
  const PColor cancelled = start.Pick();
  ExpectChannels(cancelled, {0xFFFF, 0x8000, 0}, "cancelled");
  EXPECT_EQ(cancelled.GetOpacity(), 0.5);
  ExpectChannels(PColor::PickColor(), {1, 2, 3});

  EXPECT_TRUE(dialogs->AllAnswered());
  // The form without a colour of its own starts the picker from black.
  const std::vector<Dialogs::RGB> starts = {{0xFFFF, 0x8000, 0}, {0xFFFF, 0x8000, 0}, {0, 0, 0}};
  EXPECT_EQ(dialogs->ColorStarts(), starts);
  EXPECT_EQ(dialogs->ShownDialogs()[0], (ScriptedDialogs::Shown{"PickColor", "Color:"}));
}

TEST(PColorTest, WithoutDialogsPickGivesTheColourBack) {
  // Installs a null for this scope, so Pick finds no dialogs to ask.
  ScopedInstall<Dialogs> none{nullptr};
  ExpectChannels(PColor(1, 2, 3).Pick(), {1, 2, 3});
}
