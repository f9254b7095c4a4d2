/*
 * These cases follow a font from its family name to its measurements. FontRegistry turns names
 * into numbers and back, and builds a QFont from a number, a size and face bits. SFont looks its
 * family up and selects it, either into a context passed to Use or into the current port, and then
 * measures text there. PortFontMetrics keeps the metrics of fonts already met and counts how many
 * it had to work out. The number 1024 stands for a family that is not installed.
 */
#include "platform/SFontMac.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include "foundation/drawing/SFont.h"
#include "foundation/geometry/SRect.h"
#include "foundation/text/UnicodeString.h"
#include "platform/Canvas.h"
#include "platform/FontRegistry.h"
#include "platform/Port.h"
#include "platform/PortFontMetrics.h"
#include "platform/QuartzDC.h"

// A number has to stay the same when other fonts are installed or the list comes in another order,
// so the second registry has both changes. Numbers lie between 2 and 32767 and avoid 1024, which
// is the answer for an unknown family.
TEST(FontRegistryTest, NumbersDependOnlyOnTheNames) {
  FontRegistry registry({"DejaVu Sans", "DejaVu Serif", "Courier"});
  FontRegistry reordered({"Courier", "Other", "DejaVu Serif", "DejaVu Sans"});
  for (const char* family : {"DejaVu Sans", "DejaVu Serif", "Courier"}) {
    int number = registry.Number(family);
    EXPECT_GE(number, 2);
    EXPECT_LE(number, 32767);
    EXPECT_NE(number, 1024);
    EXPECT_EQ(reordered.Number(family), number) << family;
    EXPECT_EQ(registry.Family(number), family);
  }
  // Lookup ignores case, and Canonical gives back the spelling the registry was built with.
  EXPECT_EQ(registry.Number("dejavu SANS"), registry.Number("DejaVu Sans"));
  EXPECT_EQ(registry.Canonical("dejavu sans"), "DejaVu Sans");
  EXPECT_EQ(registry.Number("Nothing Like It"), 1024);
  EXPECT_EQ(registry.Canonical("Nothing Like It"), "");
  EXPECT_EQ(registry.Family(1024), "");
}

TEST(FontRegistryTest, CollidingNamesGetDistinctNumbersWhateverTheOrder) {
  // More families than numbers force collisions; every family still gets one
  // number, and the same one in any order.
  QStringList many;
  // Each registry below takes 30000 of these names. From 2 to 32767 without 1024 there are 32765
  // numbers, so every name can have its own, but few remain free and many names compete for the
  // same one.
  for (int i = 0; i < 40000; ++i) many << QString("Family %1").arg(i);
  QStringList reversed(many.rbegin(), many.rend());
  FontRegistry forwards(many.mid(0, 30000));
  // The reversed list begins with Family 39999, so its last 30000 entries are Family 29999 down to
  // Family 0: the same names as in the first registry, in the opposite order.
  FontRegistry backwards(QStringList(reversed.end() - 30000, reversed.end()));
  QSet<int> seen;
  // Every seventh name is enough: 4286 of them, spread over the whole list.
  for (int i = 0; i < 30000; i += 7) {
    int number = forwards.Number(many[i]);
    EXPECT_EQ(backwards.Number(many[i]), number);
    EXPECT_FALSE(seen.contains(number));
    seen.insert(number);
    EXPECT_EQ(forwards.Family(number), many[i]);
  }
}

TEST(FontRegistryTest, InstalledFamiliesAndTheApplicationFont) {
  EnsureGuiApplication();
  FontRegistry& installed = FontRegistry::Installed();
  int number = installed.Number("DejaVu Sans");
  EXPECT_NE(number, 1024);
  EXPECT_EQ(installed.Family(number), "DejaVu Sans");
  // 0 and 1 are below the range given to families, yet they must also lead to a real one.
  EXPECT_FALSE(installed.Family(1).isEmpty());
  EXPECT_FALSE(installed.Family(0).isEmpty());
  // Size 0 means the default of 12 pixels. In the face, 1 is bold, 2 italic and 4 underline, and
  // the bits combine.
  QFont bold = installed.FontFor(number, 0, 1 | 2 | 4);
  EXPECT_EQ(bold.pixelSize(), 12);
  EXPECT_TRUE(bold.bold());
  EXPECT_TRUE(bold.italic());
  EXPECT_TRUE(bold.underline());
}

TEST(FontRegistryTest, AFontAskedForAgainIsTheOneAskedFor) {
  EnsureGuiApplication();
  FontRegistry& installed = FontRegistry::Installed();
  const int sans = installed.Number("DejaVu Sans");
  const int serif = installed.Number("DejaVu Serif");
  // A request, with number, size and face, and next to it what the resulting QFont must report.
  // Face bit 32 asks for condensed and 64 for expanded; without them the stretch is left open as
  // AnyStretch.
  struct Case {
    int number, size, face;
    QString family;
    int pixels;
    bool bold, italic, underline;
    int stretch;
  };
  // Neighbours that a careless key would mix up: sizes against faces, the
  // unknown number, the default size.
  const Case cases[] = {
      {sans, 12, 0, "DejaVu Sans", 12, false, false, false, QFont::AnyStretch},
      {sans, 12, 1, "DejaVu Sans", 12, true, false, false, QFont::AnyStretch},
      {sans, 13, 0, "DejaVu Sans", 13, false, false, false, QFont::AnyStretch},
      {sans, 0, 2 | 4, "DejaVu Sans", 12, false, true, true, QFont::AnyStretch},
      {sans, 12, 32, "DejaVu Sans", 12, false, false, false, QFont::Condensed},
      {sans, 12, 64, "DejaVu Sans", 12, false, false, false, QFont::Expanded},
      {serif, 12, 0, "DejaVu Serif", 12, false, false, false, QFont::AnyStretch},
      {serif, 256, 1, "DejaVu Serif", 256, true, false, false, QFont::AnyStretch},
      {FontRegistry::kSystemFont, 12, 1, installed.Family(0), 12, true, false, false, QFont::AnyStretch},
      {FontRegistry::kApplicationFont, 12, 1, installed.Family(1), 12, true, false, false, QFont::AnyStretch},
  };
  // The second round repeats each request after all the others have been made, so a kept font
  // returned for the wrong request shows up. Size 256 would pass for 0 in a key with only eight
  // bits for the size.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      const QFont font = installed.FontFor(c.number, c.size, c.face);
      // Names the failing request in the message, since all cases share the same checks.
      const std::string at = std::to_string(c.number) + "/" + std::to_string(c.size) + "/" +
                             std::to_string(c.face) + " round " + std::to_string(round);
      EXPECT_EQ(font.family(), c.family) << at;
      EXPECT_EQ(font.pixelSize(), c.pixels) << at;
      EXPECT_EQ(font.bold(), c.bold) << at;
      EXPECT_EQ(font.italic(), c.italic) << at;
      EXPECT_EQ(font.underline(), c.underline) << at;
      EXPECT_EQ(font.stretch(), c.stretch) << at;
    }
  }
}

TEST(SFontMacTest, SelectsAnInstalledFamilyIntoAContext) {
  Canvas canvas;
  QuartzDC dc(&canvas.image);
  SFont font(std::string("dejavu serif"));
  // Use looks the name up without regard to case; afterwards both the context and the font itself
  // carry the installed spelling.
  font.Use(&dc, 15);
  EXPECT_TRUE(font.FontInstalled());
  EXPECT_EQ(dc.Font(), "DejaVu Serif");
  EXPECT_EQ(dc.TextSize(), 15);
  EXPECT_EQ(font.Name(), "DejaVu Serif");
  SFont missing(std::string("Chicago Nonesuch"));
  missing.Use(&dc, 15);
  EXPECT_FALSE(missing.FontInstalled());
  // A missing family does not leave the context without a font: it gets this fallback name, while
  // the SFont keeps 1024 and reports that it is not installed.
  EXPECT_EQ(dc.Font(), "Lucida Grande");
  EXPECT_EQ(missing.Get(), 1024);
}

TEST(SFontMacTest, MetricsFollowThePortFont) {
  Canvas canvas;
  QuartzDC dc(&canvas.image);
  // Use(12) below names no context, so it works on the current port, which this object makes dc
  // for the rest of the test. The measuring calls depend on it too.
  StPort port(&dc);
  SFont font(std::string("DejaVu Sans"));
  font.Use(12);
  // Taken before the size changes, because measurements follow whatever the port holds at the time
  // of the call.
  int ascent12 = font.Ascent(), width12 = font.NeededWidth(UnicodeString("Lorrimond", true));
  EXPECT_GT(ascent12, 8);
  EXPECT_GT(font.Descent(), 1);
  EXPECT_GE(font.Leading(), 0);
  EXPECT_GT(width12, 40);
  font.Use(24);
  const int width24 = font.NeededWidth(UnicodeString("Lorrimond", true));
  EXPECT_GT(font.Ascent(), ascent12 + 6);
  // Twice the size should give about twice the width; one and a half times leaves room for
  // rounding and hinting.
  EXPECT_GT(width24, width12 * 3 / 2);
  // The face is the port's: bold text is wider.
  font.SetStyle(1);
  // The size is still 24 here, so the face alone accounts for the extra width.
  EXPECT_GT(font.NeededWidth(UnicodeString("Lorrimond", true)), width24);
  EXPECT_EQ(font.NeededWidth(UnicodeString()), 0);
}

TEST(SFontMacTest, NeededHeightOfWrappedText) {
  Canvas canvas;
  QuartzDC dc(&canvas.image);
  StPort port(&dc);
  SFont font(std::string("DejaVu Sans"));
  font.Use(12);
  const int oneLine = font.Ascent() + font.Descent();
  const UnicodeString ten("abcdefghij", true);
  // 10 units at size 12 fit in anything wider than 120.
  EXPECT_EQ(font.NeededHeight(ten, SRect(0, 0, 121, 5)), oneLine);
  // At exactly 120 the quick estimate of 10 * 12 no longer fits, so the text is really measured.
  // The letters are narrower than 12 units each, so the result stays below two lines.
  int measured = font.NeededHeight(ten, SRect(0, 0, 120, 5));
  EXPECT_GT(measured, 0);
  EXPECT_LT(measured, 2 * oneLine);
  // 54 characters at size 12 are estimated at 648 units, far more than 100, so this text is
  // wrapped and measured.
  const UnicodeString words("many words that will not fit on one line of this width", true);
  EXPECT_GT(font.NeededHeight(words, SRect(0, 0, 100, 5)), 3 * oneLine);
  // Narrower than 50: the rectangle's own height.
  EXPECT_EQ(font.NeededHeight(words, SRect(0, 0, 40, 77)), 77);
  // Empty text is settled before the rule for narrow rectangles, which would have given 77 for a
  // width of 0.
  EXPECT_EQ(font.NeededHeight(UnicodeString(), SRect(0, 0, 0, 77)), 0);
}

TEST(SFontMacTest, ThemeFonts) {
  EnsureGuiApplication();
  SFont system = SFont::ForTheme(0);
  EXPECT_EQ(system.GetSize(), 12);
  EXPECT_NE(system.Get(), 1024);
  // An unknown theme number falls back to the application font and does not fail.
  EXPECT_EQ(SFont::ForTheme(999).Get(), SFont::kApplicationFont);
}

TEST(PortFontMetricsTest, KeptMetricsAreWhatTheFontMeasuresAndAreResolvedOnce) {
  EnsureGuiApplication();
  const FontRegistry& installed = FontRegistry::Installed();
  const int sans = installed.Number("DejaVu Sans");
  const int serif = installed.Number("DejaVu Serif");
  struct Case {
    int number, size, face;
  };
  const Case cases[] = {{sans, 12, 0},  {sans, 12, 1},  {sans, 12, 2}, {sans, 30, 0},
                        {serif, 12, 0}, {serif, 9, 1 | 2}, {sans, 12, 32}, {sans, 12, 64}};
  for (const Case& c : cases) {
    const QFont font = installed.FontFor(c.number, c.size, c.face);
    const PortFontMetrics::Metrics kept = PortFontMetrics::Of(font);
    // Read after the first request, so the second one must find kept metrics and leave the count
    // alone.
    const std::uint64_t resolved = PortFontMetrics::Resolved();
    // The font is built anew here: the metrics must be found by what the font is and not by which
    // object asks.
    const PortFontMetrics::Metrics again = PortFontMetrics::Of(installed.FontFor(c.number, c.size, c.face));
    EXPECT_EQ(PortFontMetrics::Resolved(), resolved) << c.size << " " << c.face;
    // Both answers are compared with metrics taken straight from Qt, whole ones in integers and
    // fine ones in fractions, so a kept entry cannot stand for another font.
    for (const PortFontMetrics::Metrics& m : {kept, again}) {
      EXPECT_EQ(m.whole.ascent(), QFontMetrics(font).ascent());
      EXPECT_EQ(m.whole.descent(), QFontMetrics(font).descent());
      EXPECT_EQ(m.whole.leading(), QFontMetrics(font).leading());
      EXPECT_EQ(m.fine.horizontalAdvance("Wide words"), QFontMetricsF(font).horizontalAdvance("Wide words"));
    }
  }
  // Different sizes and faces are different fonts.
  const std::uint64_t before = PortFontMetrics::Resolved();
  PortFontMetrics::Of(installed.FontFor(sans, 41, 0));
  PortFontMetrics::Of(installed.FontFor(sans, 41, 1));
  // Size 41 occurs in none of the cases above, so the plain and the bold font each have to be
  // worked out once.
  EXPECT_EQ(PortFontMetrics::Resolved(), before + 2);
}
