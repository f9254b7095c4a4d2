/*
 * Checks the table that links the font numbers stored in a document to fonts on this machine. It
 * is filled by hand, from its text form or from the style runs of a document's notes, and
 * Translate then turns a stored number into a local one. The rules under test are that the first
 * entry for a number stays, that translating adds nothing, and that damaged text yields the
 * entries that can still be read.
 */
#include "prefs/preferences/Fontmap.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/core/Platform.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/SFontImpl.h"
#include "platform/GuiApplication.h"
#include "model/content/Content.h"
#include "model/notes/Node.h"
#include "support/ReadDocument.h"
#include "support/StyleRuns.h"

namespace {

using style_runs::StyleRun;

class FontmapTest : public testing::Test {
 protected:
  // Looking up fonts by name needs the GUI application to exist first.
  FontmapTest() { EnsureGuiApplication(); }

  static Fontmap Read(const std::string& text, Fontmap map = Fontmap()) {
    std::istringstream in(text);
    map.Read(in);
    return map;
  }
};

TEST_F(FontmapTest, TheTextForm) {
  Fontmap map;
  EXPECT_EQ(map.ToString(), "0\n");
  // Added out of order, but written by rising number. The third argument, the local font number,
  // is left out of the text because it means something only on this machine.
  map.Add(22, "Courier", 1024);
  map.Add(3, "DejaVu Sans", 5);
  EXPECT_EQ(map.ToString(), "2\n 3 DejaVu Sans\n 22 Courier\n");
  EXPECT_EQ(map.Count(), 2);
}

TEST_F(FontmapTest, ReadingLooksTheNamesUpOnThisMachine) {
  const Fontmap map = Read(" 2\n 3 DejaVu Sans\n 22 Courier\n");
  EXPECT_EQ(map.Count(), 2);
  EXPECT_EQ(map.Translate(3), SFont("DejaVu Sans").FontNumber());
  EXPECT_NE(map.Translate(3), SFont::kUnknownFont);
  // Courier is expected to be missing here; its entry keeps the name but translates to the unknown
  // font.
  EXPECT_EQ(map.Translate(22), SFont::kUnknownFont);
  EXPECT_EQ(map.Entries().at(22).name, "Courier");
}

TEST_F(FontmapTest, EntriesAlreadyPresentStay) {
  Fontmap map;
  map.Add(3, "Geneva", 77);
  map.Add(3, "DejaVu Sans");
  map.Add(3, "DejaVu Serif", 9);
  EXPECT_EQ(map.Entries().at(3), (Fontmap::Entry{"Geneva", 77}));
  const Fontmap read = Read("2\n3 DejaVu Serif\n4 DejaVu Sans Mono", map);
  // Reading follows the same rule as Add: 3 keeps Geneva and only 4 is new, hence a count of 2.
  EXPECT_EQ(read.Entries().at(3), (Fontmap::Entry{"Geneva", 77}));
  EXPECT_EQ(read.Count(), 2);
}

TEST_F(FontmapTest, TranslatingNeverAdds) {
  Fontmap map;
  map.Add(3, "Geneva", 77);
  const std::string before = map.ToString();
  EXPECT_EQ(map.Translate(4), Fontmap::kApplicationFont);
  EXPECT_EQ(map.Count(), 1);
  EXPECT_EQ(map.ToString(), before);
  map.Clear();
  EXPECT_EQ(map.Count(), 0);
  EXPECT_EQ(map.Translate(3), 1);
}

TEST_F(FontmapTest, DamagedTextReadsWhatCanBeRead) {
  // The leading count is an upper limit, not a promise: 5 with two good lines gives 2, and 1 with
  // two lines gives 1. A negative count or one too large for its type gives an empty table, and an
  // entry with too large a number is dropped.
  const struct {
    const char* text;
    int count;
  } cases[] = {
      {"", 0},
      {"x", 0},
      {"-3\n 1 A", 0},
      {"99999999999\n 1 A", 0},
      {"5\n 1 A\n 2 B\n junk", 2},
      {"2\n 1\t\tTabbed\n 99999999999 B", 1},
      {"1\n 1 \n 2 B", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(c.text).Count(), c.count) << c.text;
  }
  EXPECT_EQ(Read("2\n 1\t\tTabbed\n").Entries().at(1).name, "Tabbed");
  // The name ends with its line, so an empty one doesn't borrow from the next entry.
  EXPECT_EQ(Read("1\n 1 \n 2 B").Entries().at(1).name, "");
  const std::string longName(300, 'n');
  EXPECT_EQ(Read("1\n 1 " + longName).Entries().at(1).name.size(), Fontmap::kNameLimit);
}

TEST_F(FontmapTest, RebuiltFromTheStyleRunsOfEveryNote) {
  ReadDocument document(R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="1" Creator="test" ><attribute name="Name" >root</attribute>
<item ID="2" Creator="test" ><attribute name="Name" >first</attribute></item>
<item ID="3" Creator="test" ><attribute name="Name" >second</attribute></item>
</item>
</lorrimond>)");
  Content& first = document.Note("first").GetContent();
  Content& second = document.Note("second").GetContent();
  const int sans = SFont("DejaVu Sans").FontNumber();
  first.SetText(std::string("abc def"));
  // No font has the number 4000, so its entry gets an empty name and translates to itself. The
  // sans font is used in both notes but entered once, which makes two entries.
  first.SetStyle({StyleRun(0, sans, 12), StyleRun(3, 4000, 12)});
  second.SetText(std::string("text"));
  second.SetStyle({StyleRun(0, sans, 14)});

  Fontmap map;
  // Must be gone afterwards, as ForFile rebuilds the table instead of adding to it; a null model
  // leaves it empty.
  map.Add(9, "stale", 9);
  map.ForFile(&document.model);
  EXPECT_EQ(map.Count(), 2);
  EXPECT_EQ(map.Entries().at(sans), (Fontmap::Entry{"DejaVu Sans", sans}));
  EXPECT_EQ(map.Entries().at(4000), (Fontmap::Entry{"", 4000}));
  EXPECT_EQ(map.Translate(4000), 4000);

  map.ForFile(nullptr);
  EXPECT_EQ(map.Count(), 0);
}

}  // namespace
