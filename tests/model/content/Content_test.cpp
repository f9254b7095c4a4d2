/*
 * Checks the text of a note together with what hangs on it: style runs, RTF, struck spans and
 * pictures. These parts depend on each other through character positions, so the tests look at
 * what a change to one does to the rest: new text drops runs and RTF, and taking a picture's
 * placeholder out of the text moves the runs behind it. Styles and pictures also pass through byte
 * blocks, whose sizes, scaling and handling of null or damaged input are pinned down. After
 * Dispose() calls on runs and pictures fail until new runs are set.
 */
#include "model/content/Content.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "foundation/core/Failure.h"
#include "foundation/drawing/SFont.h"
#include "model/content/MacStyleHandle.h"
#include "support/FailureCode.h"
#include "support/FakeDocumentPrefs.h"
#include "support/PictureBytes.h"
#include "support/StyleRuns.h"

namespace pb = picture_bytes;
using namespace std::string_literals;
using style_runs::Red;
using style_runs::StyleRun;

namespace {

// The start of each run in order, which is all the placeholder tests need to see how far runs have
// moved.
std::vector<std::int32_t> Starts(const Content& content) {
  std::vector<std::int32_t> starts;
  for (int i = 0; i < content.GetStyleCount(); ++i) starts.push_back(content.GetStyle(i).Start());
  return starts;
}

// The object replacement character that stands for a picture in the pane's text.
const std::string kPlaceholder = "\xEF\xBF\xBC";

// Adds 100, so a translated font number can be told from the stored one at a glance: 3 becomes
// 103.
class StoredFonts : public FakeDocumentPrefs {
 public:
  int TranslateFont(int storedNumber) const override { return storedNumber + 100; }
};

}  // namespace

TEST(ContentTest, WordsAreRunsBetweenBlanksAndPunctuation) {
  // A hyphen separates words and an apostrophe does not. Bytes past ASCII are never breaks, so
  // accented letters stay within their word, and a lone em dash, three such bytes, counts as one
  // word.
  const struct {
    const char* text;
    std::size_t words;
  } cases[] = {
      {"", 0},
      {"one, two", 2},
      {"  ", 0},
      {"l'\xC3\xA9t\xC3\xA9", 1},
      {"--", 0},
      {"well-known", 2},
      {"don't stop", 2},
      {"tab\tand\nlines\r", 3},
      {"\xE2\x80\x94", 1},
  };
  for (const auto& c : cases) {
    Content content;
    content.SetText(std::string(c.text));
    EXPECT_EQ(content.WordCount(), c.words) << c.text;
  }
  EXPECT_TRUE(Content::IsWordBreak(' '));
  EXPECT_TRUE(Content::IsWordBreak('~'));
  EXPECT_FALSE(Content::IsWordBreak('\''));
  // A control character is no break by itself; the tab and line ends in the table above are.
  EXPECT_FALSE(Content::IsWordBreak('\x01'));
  EXPECT_FALSE(Content::IsWordBreak('\xA0'));
}

TEST(ContentTest, NewTextDropsRunsAndRTFWhileAppendingKeepsRuns) {
  Content content;
  content.SetText(std::string("abc"));
  content.SetStyle({StyleRun(0, 3, 12)});
  content.SetRTF(std::string("{\\rtf1 abc}"));
  // The runs refer to characters before the added one and stay right, but the RTF would no longer
  // match the text and is dropped.
  content.AppendText("d");
  EXPECT_EQ(content.GetText(), "abcd");
  EXPECT_TRUE(content.HasStyle());
  EXPECT_FALSE(content.HasRTF());

  content.SetRTF(std::string("{\\rtf1 abcd}"));
  // Appending nothing leaves the text as it was, so the RTF remains valid and is kept.
  content.AppendText("");
  EXPECT_TRUE(content.HasRTF());
  content.SetText(std::string("new"));
  EXPECT_FALSE(content.HasStyle());
  EXPECT_FALSE(content.HasRTF());
  EXPECT_EQ(content.TextSize(), 3u);
  EXPECT_EQ(content.GetTextHandle(), (Bytes{'n', 'e', 'w'}));
}

TEST(ContentTest, TextBlocksAreBytesOrMarkedBigEndianUTF16) {
  // A block counts as UTF-16 only if it starts with FE FF and has something after it: 00 E9
  // becomes the two UTF-8 bytes C3 A9. All other blocks are taken byte for byte, even the marker
  // alone or the one in the other order.
  const struct {
    const char* name;
    Bytes block;
    std::string text;
  } cases[] = {
      {"plain bytes", {'h', 'i'}, "hi"},
      {"UTF-16 of two letters", {0xFE, 0xFF, 0x00, 'A', 0x00, 'B'}, "AB"},
      {"UTF-16 of e acute", {0xFE, 0xFF, 0x00, 0xE9}, "\xC3\xA9"},
      {"the marker alone", {0xFE, 0xFF}, "\xFE\xFF"},
      {"marker in the other order", {0xFF, 0xFE, 0x41, 0x00}, "\xFF\xFE\x41"s + '\0'},
  };
  for (const auto& c : cases) {
    Content content;
    content.SetRTF(std::string("{\\rtf1}"));
    content.SetText(&c.block);
    EXPECT_EQ(content.GetText(), c.text) << c.name;
    EXPECT_FALSE(content.HasRTF()) << c.name;
  }
  Content content;
  content.SetText(std::string("kept"));
  content.SetRTF(std::string("{\\rtf1}"));
  // Null empties the text but leaves the RTF in place, unlike a real block, which drops it. The
  // cast picks the overload for blocks.
  content.SetText(static_cast<const Bytes*>(nullptr));
  EXPECT_EQ(content.GetText(), "");
  EXPECT_TRUE(content.HasRTF());
}

TEST(ContentTest, RTFIsKeptOnlyWhileItIsNotEmpty) {
  Content content;
  content.SetRTF(std::string("{\\rtf1 x}"));
  EXPECT_EQ(content.GetRTF(), "{\\rtf1 x}");
  // An empty string takes the RTF away, whereas a null block further down leaves it as it is.
  content.SetRTF(std::string());
  EXPECT_FALSE(content.HasRTF());
  EXPECT_EQ(content.GetRTF(), "");
  const Bytes block{'{', '}'};
  content.SetRTF(&block);
  EXPECT_EQ(content.GetRTF(), "{}");
  content.SetRTF(static_cast<const Bytes*>(nullptr));
  EXPECT_EQ(content.GetRTF(), "{}");
}

TEST(ContentTest, RunsAndStrikesAreEditedAndReadBack) {
  Content content;
  content.SetText(std::string("plain bold struck"));
  content.SetStyle({StyleRun(0, 3, 12)});
  StyleElement bold = StyleRun(6, 3, 12);
  bold.SetBold(true);
  // Index 1 equals the number of runs, so the run is appended.
  content.SetStyleElement(1, bold);
  // Index 3 would leave a gap after two runs, so the call is ignored and the count stays at 2.
  content.SetStyleElement(3, StyleRun(11, 4, 12));
  ASSERT_EQ(content.GetStyleCount(), 2);
  EXPECT_TRUE(content.GetStyle(1).Bold());
  EXPECT_EQ(content.GetStyleElement(1), bold);
  content.SetStyleElement(0, StyleRun(0, 5, 10));
  EXPECT_EQ(content.GetStyleFont(0), 5);
  // Asking for a font outside the runs answers 0, while asking for the run itself throws.
  EXPECT_EQ(content.GetStyleFont(-1), 0);
  EXPECT_EQ(content.GetStyleFont(2), 0);
  EXPECT_THROW(content.GetStyle(2), std::out_of_range);
  EXPECT_THROW(content.GetStyleElement(-1), std::out_of_range);

  // The spans come back as given, not sorted by position, and leave the text untouched.
  const std::vector<TextSpan> strikes = {{11, 6, true}, {0, 2, false}};
  content.SetStrike(strikes);
  EXPECT_EQ(content.GetStrike(), strikes);
  EXPECT_EQ(content.GetText(), "plain bold struck");
}

TEST(ContentTest, StyleDataSizeCountsTheMergedRuns) {
  Content content;
  // Without runs the block holds just its two-byte count.
  EXPECT_EQ(content.GetStyleDataSize(), 2u);
  content.SetStyle({StyleRun(0, 3, 12), StyleRun(10, 3, 12), StyleRun(20, 3, 14)});
  EXPECT_EQ(content.GetStyleCount(), 3);
  // The first two runs look alike and are written as one, so two entries of 20 bytes and the count
  // of 2 make 42. The content itself still holds three runs.
  EXPECT_EQ(content.GetStyleDataSize(), 42u);
  EXPECT_EQ(content.MakeStyleHandle().size(), 42u);
}

TEST(ContentTest, PaneHandlesCarryTheViewsScaleAndTextColour) {
  Content content;
  StyleElement black = StyleRun(0, 3, 12);
  black.SetLineHeight(14);
  black.SetAscent(10);
  content.SetStyle({black, StyleRun(4, 3, 10, PColor(0, 0xFFFF, 0))});
  // At scale 2 the size 12 becomes 24, the line height 14 becomes 28 and the ascent 10 becomes 20.
  // Black stands for the default colour and is shown in the view's text colour; green was chosen
  // and stays.
  Bytes handle = content.MakeStyleHandle(Red(), 2.0);
  const std::vector<StyleElement> shown = MacStyleHandle(&handle).AsStyleVector();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].FontSize(), 24);
  EXPECT_EQ(shown[0].LineHeight(), 28);
  EXPECT_EQ(shown[0].Ascent(), 20);
  EXPECT_EQ(shown[0].Color(), Red());
  EXPECT_EQ(shown[1].Color(), PColor(0, 0xFFFF, 0));

  Content back;
  // The way back needs the same scale and colour: sizes are divided by 2, and runs in the view's
  // colour become black again, so the view's settings are not stored in the note.
  back.SetStyle(&handle, 2.0, Red());
  EXPECT_EQ(back.GetStyle(0).FontSize(), 12);
  EXPECT_EQ(back.GetStyle(0).Color(), PColor::Black());
  EXPECT_EQ(back.GetStyle(1).FontSize(), 10);
  EXPECT_EQ(back.GetStyle(1).Color(), PColor(0, 0xFFFF, 0));

  // Runs passed directly are converted in the same way: size 30 at scale 3 is stored as 10.
  back.SetStyle({StyleRun(0, 3, 30, Red())}, 3.0, Red());
  EXPECT_EQ(back.GetStyle(0).FontSize(), 10);
  EXPECT_EQ(back.GetStyle(0).Color(), PColor::Black());
}

TEST(ContentTest, BadStyleHandlesAndScalesChangeNothing) {
  Content content;
  content.SetStyle({StyleRun(0, 3, 12)});
  Bytes corrupt = MacStyleHandle::CreateMacStyleHandle({StyleRun(0, 4, 9)});
  // Twelve bytes are too few for the count and one entry, which take 22.
  corrupt.resize(12);
  EXPECT_EQ(CodeOf([&] { content.SetStyle(&corrupt, 1.0, PColor::Black()); }), kCorruptData);
  const Bytes good = MacStyleHandle::CreateMacStyleHandle({StyleRun(0, 4, 9)});
  // Sizes are divided by the scale, so 0 is refused. As with the damaged block, the check comes
  // before anything is replaced, and the old run with font 3 survives.
  EXPECT_EQ(CodeOf([&] { content.SetStyle(&good, 0.0, PColor::Black()); }), kAssertionFailed);
  ASSERT_EQ(content.GetStyleCount(), 1);
  EXPECT_EQ(content.GetStyleFont(0), 3);
  // A null handle is no error but means that there are no runs.
  content.SetStyle(static_cast<const Bytes*>(nullptr), 1.0, PColor::Black());
  EXPECT_FALSE(content.HasStyle());
}

TEST(ContentTest, FontsAreNamedByTheRegistryAndTranslatedByThePreferences) {
  Content content;
  content.SetStyle({StyleRun(0, 3, 12), StyleRun(5, 4, 12)});
  EXPECT_EQ(content.InitialFont(), SFont(3).Name());
  content.TranslateFonts(StoredFonts());
  EXPECT_EQ(content.GetStyleFont(0), 103);
  EXPECT_EQ(content.GetStyleFont(1), 104);
  // A number the font registry does not know has no name.
  content.SetStyleElement(0, StyleRun(0, 30000, 12));
  EXPECT_EQ(content.InitialFont(), "");
}

TEST(ContentTest, CopiesTakeEverythingAndShareNothing) {
  Content original;
  original.SetText(std::string("text"));
  original.SetStyle({StyleRun(0, 3, 12)});
  original.AddPicture(2, SRect(0, 0, 5, 5), Picture(pb::PICT(0, 0, 5, 5)), true);
  original.SetJustification(-1);
  original.SetRTF(std::string("{\\rtf1 text}"));
  original.SetStrike({{0, 4, true}});

  Content copy(original);
  Content assigned;
  // The target starts with RTF and a struck span of its own, so the test would notice if
  // assignment merged them or left them behind.
  assigned.SetRTF(std::string("{\\rtf1 stale}"));
  assigned.SetStrike({{9, 9, false}});
  assigned = original;
  for (const Content* c : {&copy, &assigned}) {
    EXPECT_EQ(c->GetText(), "text");
    EXPECT_EQ(c->GetStyleCount(), 1);
    EXPECT_EQ(c->CountPictures(), 1);
    EXPECT_TRUE(c->PictureIsCompressed(0));
    EXPECT_EQ(c->Justification(), -1);
    EXPECT_EQ(c->GetRTF(), "{\\rtf1 text}");
    EXPECT_EQ(c->GetStrike(), (std::vector<TextSpan>{{0, 4, true}}));
  }
  // Changes the copy in both its runs and its pictures; the original must show neither, or the two
  // would share storage.
  copy.SetStyleElement(0, StyleRun(0, 9, 9));
  copy.AddPicture(0, SRect(), Picture(pb::PNG()), false);
  EXPECT_EQ(original.GetStyleFont(0), 3);
  EXPECT_EQ(original.CountPictures(), 1);
  // Assigning the content to itself must not empty it before it is read.
  const Content& same = assigned;
  assigned = same;
  EXPECT_EQ(assigned.GetText(), "text");
}

TEST(ContentTest, AfterDisposeRunsAndPicturesAreGone) {
  Content content;
  content.SetStyle({StyleRun(0, 3, 12)});
  content.Dispose();
  const Bytes some{1, 2, 3};
  // Reading and writing are refused alike, with the same failure code, instead of acting as if the
  // content had no runs or pictures.
  const std::vector<std::function<void()>> refused = {
      [&] { content.HasStyle(); },
      [&] { content.GetStyleCount(); },
      [&] { content.MakeStyleHandle(); },
      [&] { content.GetStyleFont(0); },
      [&] { content.CountPictures(); },
      [&] { content.IsMovie(0); },
      [&] { content.SetQuennscapePictureData(&some, nullptr); },
      [&] { content.SetSoup(&some, 1.0); },
  };
  for (const auto& action : refused) EXPECT_EQ(CodeOf(action), kAssertionFailed);
  // The disposed state is copied too, so a copy does not bring the runs back.
  Content copy(content);
  EXPECT_EQ(CodeOf([&] { copy.HasStyle(); }), kAssertionFailed);
  // Setting runs is allowed and makes the content usable again.
  content.SetStyle({StyleRun(0, 3, 12)});
  EXPECT_TRUE(content.HasStyle());
}

TEST(ContentTest, PicturesAreTheListsAndMoviesAreMarkedByTheirFrameTop) {
  Content content;
  content.AddPicture(3, SRect(0, 0, 10, 10), Picture(pb::PICT(0, 0, 10, 10)), false);
  content.AddPicture(8, SRect(0, 4, 160, 120), Picture(pb::Movie(0, 0, 120, 160, 4)), false);
  EXPECT_EQ(content.CountPictures(), 2);
  EXPECT_FALSE(content.IsMovie(0));
  EXPECT_TRUE(content.IsMovie(1));
  // There are just two pictures, and a number outside them answers false instead of throwing.
  EXPECT_FALSE(content.IsMovie(2));
  EXPECT_FALSE(content.IsMovie(-1));
  EXPECT_EQ(content.GetPictureFrame(1), SRect(0, 4, 160, 120));
  EXPECT_EQ(content.IndexOfPictureAt(8), 1);
  EXPECT_EQ(content.CountPicturesBefore(8), 1);
  EXPECT_EQ(content.GetPicture(1)->Kind(), PictureKind::kMovie);
  content.SetPictureFrame(0, SRect(1, 2, 3, 4));
  EXPECT_EQ(content.GetPictureFrame(0), SRect(1, 2, 3, 4));
  EXPECT_EQ(content.GetQuennscapeDescriptors()->size(), 36u);
  EXPECT_EQ(content.GetDescriptors()->size(), 40u);

  // The two blocks together are enough to rebuild the pictures, and the movie is still recognised
  // because its frame travels in the descriptors.
  Content legacy;
  const std::optional<Bytes> data = content.GetQuennscapePictures();
  const std::optional<Bytes> descriptors = content.GetQuennscapeDescriptors();
  legacy.SetQuennscapePictureData(&*data, &*descriptors);
  EXPECT_EQ(legacy.CountPictures(), 2);
  EXPECT_TRUE(legacy.IsMovie(1));
  EXPECT_EQ(*legacy.GetPictureHandle(), *data);
}

TEST(ContentTest, SoupPlaceholdersLeaveTheTextAndRunsFollowTheirCharacters) {
  // a b [P] c d [P] e f g h [P] i j, with the runs starting at a, c and h.
  Content content;
  // Counting from 0, the placeholders stand at 2, 5 and 10, and the runs at 0, 3 and 9.
  content.SetText("ab" + kPlaceholder + "cd" + kPlaceholder + "efgh" + kPlaceholder + "ij");
  content.SetStyle({StyleRun(0, 3, 12), StyleRun(3, 3, 14), StyleRun(9, 3, 18)});
  Bytes soup;
  // The records are added out of order on purpose, yet picture 2 is the one at 10 afterwards, so
  // the list is ordered by position. The positions themselves keep their old values.
  pb::AddRecord(soup, 10, "PICT", pb::PICT(0, 0, 1, 1));
  pb::AddRecord(soup, 2, "PICT", pb::PICT(0, 0, 2, 2));
  pb::AddRecord(soup, 5, "PICT", pb::PICT(0, 0, 3, 3));
  content.SetSoup(&soup, 1.0);
  EXPECT_EQ(content.GetText(), "abcdefghij");
  // Each run moves back by the number of placeholders before it: c from 3 to 2, and h from 9 to 7.
  EXPECT_EQ(Starts(content), (std::vector<std::int32_t>{0, 2, 7}));
  EXPECT_EQ(content.CountPictures(), 3);
  EXPECT_EQ(content.GetPicturePosition(2), 10);
}

TEST(ContentTest, PlaceholderPositionsCountUTF16Units) {
  // "é😀[P]z": é is one unit, the emoji two, so the placeholder is unit 3.
  Content content;
  content.SetText("\xC3\xA9\xF0\x9F\x98\x80" + kPlaceholder + "z");
  content.SetStyle({StyleRun(0, 3, 12), StyleRun(4, 3, 14)});
  content.AddPicture(3, SRect(), Picture(pb::PICT(0, 0, 1, 1)), false);
  // In UTF-8 the placeholder begins at byte 6, after 2 bytes for the letter and 4 for the emoji,
  // so position 3 must be translated before the text is cut. The run behind it moves by one unit,
  // from 4 to 3, not by the three bytes removed.
  content.DeletePicturePlaceholder(0);
  EXPECT_EQ(content.GetText(), "\xC3\xA9\xF0\x9F\x98\x80z");
  EXPECT_EQ(Starts(content), (std::vector<std::int32_t>{0, 3}));
}

TEST(ContentTest, APlaceholderPastTheTextChangesNothing) {
  Content content;
  content.SetText("ab" + kPlaceholder);
  content.SetStyle({StyleRun(0, 3, 12), StyleRun(1, 3, 14)});
  Bytes soup;
  pb::AddRecord(soup, 2, "PICT", pb::PICT(0, 0, 1, 1));
  // The text has three units, 0 to 2, so position 3 is past its end. The first record is valid,
  // but its placeholder must stay as well: all positions have to be checked before anything is
  // changed.
  pb::AddRecord(soup, 3, "PICT", pb::PICT(0, 0, 1, 1));
  EXPECT_THROW(content.SetSoup(&soup, 1.0), std::out_of_range);
  EXPECT_EQ(content.GetText(), "ab" + kPlaceholder);
  EXPECT_EQ(content.CountPictures(), 0);
  EXPECT_EQ(Starts(content), (std::vector<std::int32_t>{0, 1}));
  // The picture can be added with a position outside the text; only deleting its placeholder
  // throws. Index 1 throws for another reason, as there is just one picture.
  content.AddPicture(-1, SRect(), Picture(pb::PICT(0, 0, 1, 1)), false);
  EXPECT_THROW(content.DeletePicturePlaceholder(0), std::out_of_range);
  EXPECT_THROW(content.DeletePicturePlaceholder(1), std::out_of_range);
}
