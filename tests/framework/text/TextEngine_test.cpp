#include "framework/text/TextEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPainter>
#include <QPicture>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/InputMethodEvents.h"
#include "framework/commanders/EventRecord.h"
#include "framework/text/StyleScrap.h"
#include "framework/text/TextFormats.h"
#include "framework/text/TextPrintSession.h"
#include "foundation/seams/ScrapFlavors.h"
#include "platform/MimeFlavors.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

std::string Utf8(TextEngine& engine) {
  std::string text;
  engine.StreamRange(0, engine.GetTextLength(), TextFlavor::kUTF8, text);
  return text;
}

std::int32_t Units(const std::string& utf8) { return std::int32_t(QString::fromStdString(utf8).size()); }

StyleScrapRun ScrapRun(std::int32_t start, std::int16_t font, std::uint8_t face, std::int16_t size,
                  RGBColor color = {}) {
  StyleScrapRun run;
  run.start = start;
  run.font = font;
  run.face = face;
  run.size = size;
  run.color = color;
  return run;
}

std::vector<std::pair<std::int32_t, std::int32_t>> Flux;

void RecordFlux(std::int32_t offset, std::int32_t delta, TextEngine*) { Flux.emplace_back(offset, delta); }

class TextEngineTest : public FrameworkTest {
 protected:
  TextEngineTest() { Flux.clear(); }

  void Type(const std::u32string& keys, std::uint16_t modifiers = 0) {
    for (char32_t key : keys) engine.Key(key, modifiers);
  }

  std::pair<std::int32_t, std::int32_t> Selection() const {
    std::int32_t start = 0, end = 0;
    engine.GetSelection(start, end);
    return {start, end};
  }

  TextEngine engine{SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), 0x9 | (1u << TextFeature::kUndo)};
};

// Text goes in as UTF-8 and comes back byte for byte, every paragraph break
// keeping its own character; offsets count UTF-16 units.
TEST_F(TextEngineTest, TextRoundTripsWithItsBreaksAndUnitsCountUTF16) {
  const std::vector<std::string> texts = {
      "",
      "plain",
      "one\rtwo\nthree\xE2\x80\xA9" "four",           // CR, LF, U+2029
      "crlf\r\nstays two units\r\n",
      "emoji \xF0\x9F\x98\x80 and e\xCC\x81 combined",  // U+1F600, e + U+0301
      "\t tab\xE2\x80\xA8line separator",
  };
  for (const auto& text : texts) {
    engine.Put(0, engine.GetTextLength(), text, TextFlavor::kUTF8, 0, {});
    EXPECT_EQ(Utf8(engine), text);
    EXPECT_EQ(engine.GetTextLength(), Units(text)) << text;
  }
  engine.Put(0, engine.GetTextLength(), "a\r\nb", TextFlavor::kUTF8, 0, {});
  EXPECT_EQ(engine.GetChar(1), u'\r');
  EXPECT_EQ(engine.GetChar(2), u'\n');
  EXPECT_EQ(engine.GetText(1, 4), u"\r\nb");
}

// Style runs given with the text come back as given, runs crossing paragraph
// breaks and surrogate pairs included.
TEST_F(TextEngineTest, StyleRunsRoundTripThroughTheStyleScrap) {
  const std::string text = "Bold \xF0\x9F\x98\x80 start\rsecond line\nthird";
  const std::vector<StyleScrapRun> runs = {
      ScrapRun(0, 1024, 1, 14, {0xFFFF, 0, 0}),
      ScrapRun(5, 1024, 3, 14, {0xFFFF, 0, 0}),  // the emoji is two units: 5 and 6
      ScrapRun(7, 3, 0, 9, {0, 0x8000, 0x1234}),
      ScrapRun(14, 1024, 4, 24),                  // from inside the first line across the break
      ScrapRun(30, 20, 2, 10, {0x1111, 0x2222, 0x3333}),
  };
  engine.Put(0, 0, text, TextFlavor::kUTF8, 0, {{TextFlavor::kStyles, StyleScrap::Encode(runs)}});
  std::string styles;
  engine.StreamRange(0, engine.GetTextLength(), TextFlavor::kStyles, styles);
  EXPECT_EQ(StyleScrap::Decode(styles), runs);
  EXPECT_EQ(engine.CountRuns(), 5);
  std::int32_t start = 0, end = 0;
  engine.GetRunRange(engine.OffsetToRun(15), start, end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(14, 30));

  // A part of the text: starts relative to it.
  engine.StreamRange(6, 16, TextFlavor::kStyles, styles);
  const auto part = StyleScrap::Decode(styles);
  ASSERT_TRUE(part);
  std::vector<std::int32_t> starts;
  for (const auto& run : *part) starts.push_back(run.start);
  EXPECT_THAT(starts, ElementsAre(0, 1, 8));
}

TEST_F(TextEngineTest, CorruptStyleScrapsAreRefused) {
  EXPECT_FALSE(StyleScrap::Decode(""));
  EXPECT_FALSE(StyleScrap::Decode(std::string("\xFF\xFF", 2)));      // negative count
  EXPECT_FALSE(StyleScrap::Decode(std::string("\x02\x00", 2) + std::string(20, '\0')));  // one short
  engine.UseText("abc");
  EXPECT_EQ(engine.UseStyleScrap(std::string("\x05\x00", 2)), TextError::kParam);
}

// Typing inserts at the caret in the typing style; the whole run of typing is
// one undo step, and redo puts it back.
TEST_F(TextEngineTest, TypingIsOneUndoStepAndRedoes) {
  engine.UseText("Hello");
  engine.SetSelection(5, 5);
  const std::uint8_t bold = 1;
  engine.SetOneAttribute(5, 5, TextTag::kBold, &bold, 1);
  Type(U" world");
  EXPECT_EQ(Utf8(engine), "Hello world");
  EXPECT_EQ(Selection(), std::make_pair(11, 11));
  std::uint8_t value = 0;
  engine.GetOneAttribute(7, TextTag::kBold, &value, 1);
  EXPECT_EQ(value, 1);
  engine.GetOneAttribute(2, TextTag::kBold, &value, 1);
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(engine.IsTyping());
  EXPECT_EQ(engine.GetIndUndoInfo(1), TextUndoKind::kTyping);

  EXPECT_EQ(engine.Undo(), TextError::kNoError);
  EXPECT_EQ(Utf8(engine), "Hello");
  EXPECT_EQ(engine.GetIndUndoInfo(-1), TextUndoKind::kTyping);
  EXPECT_EQ(engine.Redo(), TextError::kNoError);
  EXPECT_EQ(Utf8(engine), "Hello world");
  engine.GetOneAttribute(7, TextTag::kBold, &value, 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(engine.Undo(), TextError::kNoError);
  EXPECT_EQ(engine.Undo(), TextError::kCannotUndo);
}

// Backspace and forward delete remove whole characters: both units of a
// surrogate pair, a letter with its combining mark.
TEST_F(TextEngineTest, DeletingRemovesWholeCharacters) {
  struct Case {
    std::string text;
    std::int32_t caret;
    char32_t key;
    std::string left;
  };
  const std::vector<Case> cases = {
      {"a\xF0\x9F\x98\x80" "b", 3, EventRecord::kBackspaceChar, "ab"},
      {"a\xF0\x9F\x98\x80" "b", 1, EventRecord::kDeleteChar, "ab"},
      {"xe\xCC\x81y", 3, EventRecord::kBackspaceChar, "xy"},
      {"ab", 0, EventRecord::kBackspaceChar, "ab"},
      {"ab", 2, EventRecord::kDeleteChar, "ab"},
      {"a\rb", 2, EventRecord::kBackspaceChar, "ab"},
  };
  for (const auto& c : cases) {
    engine.UseText(c.text);
    engine.SetSelection(c.caret, c.caret);
    engine.Key(c.key, 0);
    EXPECT_EQ(Utf8(engine), c.left) << c.text;
  }
}

// The flux callback hears every change of the text: removals, then insertions.
TEST_F(TextEngineTest, FluxReportsEveryChangeOfTheText) {
  engine.UseText("abcdef");
  engine.SetInfo(TextInfo::kFlux, reinterpret_cast<void*>(&RecordFlux));
  engine.SetSelection(2, 2);
  engine.Key(U'X', 0);
  engine.SetSelection(1, 4);
  engine.Key(U'Y', 0);
  engine.Key(EventRecord::kBackspaceChar, 0);
  const std::uint8_t on = 1;
  engine.SetOneAttribute(0, 3, TextTag::kBold, &on, 1);  // formats change no text
  engine.Undo();
  engine.Undo();  // the Backspace: "Y" comes back
  EXPECT_THAT(Flux, ElementsAre(Pair(2, 1), Pair(1, -3), Pair(1, 1), Pair(1, -1), Pair(1, 1)));
}

// The looks read at each offset are the same whether or not the runs are
// known (they answer reads inside a paragraph then), at paragraph ends, in an
// empty paragraph, and after the looks or the text change.
TEST_F(TextEngineTest, LooksReadTheSameWhetherOrNotTheRunsAreKnown) {
  const std::string text = "small big\r\rsmall again\rlast";
  const std::vector<StyleScrapRun> runs = {ScrapRun(0, 3, 0, 9), ScrapRun(6, 3, 1, 24),
                                           ScrapRun(13, 3, 0, 12), ScrapRun(20, 3, 2, 18)};
  engine.Put(0, 0, text, TextFlavor::kUTF8, 0, {{TextFlavor::kStyles, StyleScrap::Encode(runs)}});
  const auto sizes = [this] {
    std::vector<std::pair<TextFixed, std::uint8_t>> read;
    for (std::int32_t at = 0; at <= engine.GetTextLength(); ++at) {
      TextFixed size = 0;
      std::uint8_t bold = 0;
      engine.GetOneAttribute(at, TextTag::kSize, &size, 4);
      engine.GetOneAttribute(at, TextTag::kBold, &bold, 1);
      read.emplace_back(size, bold);
    }
    return read;
  };
  const auto walked = sizes();
  ASSERT_EQ(engine.CountRuns(), 4);
  EXPECT_EQ(sizes(), walked);

  const TextFixed size = TextFixedFromInt(30);
  engine.SetOneAttribute(1, 3, TextTag::kSize, &size, 4);
  TextFixed read = 0;
  engine.GetOneAttribute(2, TextTag::kSize, &read, 4);
  EXPECT_EQ(read, size) << "a change of looks is read at once";

  engine.CountRuns();
  engine.Put(0, engine.GetTextLength(), text, TextFlavor::kUTF8, 0,
             {{TextFlavor::kStyles, StyleScrap::Encode(runs)}});
  EXPECT_EQ(sizes(), walked) << "new text in the same looks";
  std::string styles;
  engine.StreamRange(0, engine.GetTextLength(), TextFlavor::kStyles, styles);
  EXPECT_EQ(StyleScrap::Decode(styles), runs);
}

// Attributes on a caret change only the typing style; on a range they split
// the runs, and MatchAttributes tells whether the range has one value.
TEST_F(TextEngineTest, AttributesSplitRunsAndMatch) {
  engine.UseText("abcdefgh");
  const TextFixed size = TextFixedFromInt(18);
  engine.SetOneAttribute(2, 2, TextTag::kSize, &size, 4);
  EXPECT_EQ(engine.CountRuns(), 1);
  TextFixed value = 0;
  engine.GetOneAttribute(kTextTypingStyleOffset, TextTag::kSize, &value, 4);
  EXPECT_EQ(value, size);

  engine.SetOneAttribute(2, 5, TextTag::kSize, &size, 4);
  EXPECT_EQ(engine.CountRuns(), 3);
  bool continuous = false;
  engine.MatchAttributes(2, 5, TextTag::kSize, 4, &value, continuous);
  EXPECT_TRUE(continuous);
  EXPECT_EQ(value, size);
  engine.MatchAttributes(1, 5, TextTag::kSize, 4, &value, continuous);
  EXPECT_FALSE(continuous);
  EXPECT_EQ(value, TextFixedFromInt(12));
  EXPECT_EQ(engine.SetOneAttribute(0, 1, TextTag::kSize, &size, 2), TextError::kParam);

  engine.Undo();
  EXPECT_EQ(engine.CountRuns(), 1);
  EXPECT_EQ(engine.GetIndUndoInfo(-1), TextUndoKind::kSetStyle);
}

// Every character attribute reads back as it was set.
TEST_F(TextEngineTest, CharacterAttributesReadBack) {
  engine.UseText("attributes");
  const std::int16_t font = 3;
  const TextFixed size = 0x000A8000;  // 10.5
  const RGBColor color{0x1234, 0x5678, 0x9ABC};
  const RGBColor back{0xFFFF, 0xFFFF, 0};
  const std::uint8_t on = 1;
  const TextFixed shift = TextFixedFromInt(-4);
  const FourCharCode tags[] = {TextTag::kFont, TextTag::kSize, TextTag::kColor, TextTag::kBackColor,
                               TextTag::kItalic, TextTag::kUnderline, TextTag::kStrike, TextTag::kShift};
  const void* values[] = {&font, &size, &color, &back, &on, &on, &on, &shift};
  const std::int32_t sizes[] = {2, 4, 6, 6, 1, 1, 1, 4};
  ASSERT_EQ(engine.SetAttributes(0, 4, 8, tags, values, sizes), TextError::kNoError);
  for (int i = 0; i < 8; ++i) {
    std::string read(std::size_t(sizes[i]), '\0');
    engine.GetOneAttribute(1, tags[i], read.data(), sizes[i]);
    EXPECT_EQ(read, std::string(static_cast<const char*>(values[i]), std::size_t(sizes[i]))) << i;
  }
  std::int16_t mode = 0;
  engine.GetOneAttribute(1, TextTag::kTransferMode, &mode, 2);
  EXPECT_EQ(mode, 0);
  const std::int16_t plain = 1;
  engine.SetOneAttribute(0, 4, TextTag::kTransferMode, &plain, 2);
  engine.GetOneAttribute(1, TextTag::kTransferMode, &mode, 2);
  EXPECT_EQ(mode, 1);
}

// Rulers, alignment and tab stops are set per paragraph.
TEST_F(TextEngineTest, ParagraphAttributesCoverWholeParagraphs) {
  engine.UseText("first\rsecond\rthird");
  const TextFixed indent = TextFixedFromInt(36) | 1;
  const FourCharCode center = TextTag::kAlignCenter;
  const TextFixed tabs[] = {TextFixedFromInt(72), TextFixedFromInt(108)};
  const FourCharCode tags[] = {TextTag::kLeftIndent, TextTag::kAlignment, TextTag::kTabs};
  const void* values[] = {&indent, &center, tabs};
  const std::int32_t sizes[] = {4, 4, 8};
  engine.SetAttributes(8, 8, 3, tags, values, sizes);  // a caret in "second"
  TextFixed read = 0;
  for (auto [offset, expected] : std::vector<std::pair<int, TextFixed>>{{0, 0}, {6, indent}, {12, indent}, {13, 0}}) {
    engine.GetOneAttribute(offset, TextTag::kLeftIndent, &read, 4);
    EXPECT_EQ(read, expected) << offset;
  }
  TextFixed readTabs[2] = {};
  engine.GetOneAttribute(7, TextTag::kTabs, readTabs, 8);
  EXPECT_EQ(readTabs[1], TextFixedFromInt(108));
  FourCharCode alignment = 0;
  engine.GetOneAttribute(7, TextTag::kAlignment, &alignment, 4);
  EXPECT_EQ(alignment, TextTag::kAlignCenter);

  // The rulers travel with the text to another engine.
  std::string rulers;
  engine.StreamRange(0, engine.GetTextLength(), TextFlavor::kRulers, rulers);
  TextEngine other(SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), 0x9);
  other.Put(0, 0, "FIRST\rSECOND\rTHIRD", TextFlavor::kUTF8, 0, {{TextFlavor::kRulers, rulers}});
  other.GetOneAttribute(8, TextTag::kLeftIndent, &read, 4);
  EXPECT_EQ(read, indent);
  other.GetOneAttribute(14, TextTag::kLeftIndent, &read, 4);
  EXPECT_EQ(read, 0);
}

// Objects are one character each and keep their type, size and data through
// the SOUP flavour and through undo.
TEST_F(TextEngineTest, EmbeddedObjectsKeepTypeSizeAndData) {
  engine.UseText("ab");
  engine.SetSelection(1, 1);
  const std::string data("\x89PNG not really", 15);
  ASSERT_EQ(engine.InsertObject(TextObjectType::kPicture, data, SPoint(40, 30)), TextError::kNoError);
  EXPECT_EQ(engine.GetTextLength(), 3);
  EXPECT_EQ(engine.GetChar(1), 0xFFFC);
  EXPECT_EQ(engine.FindNextObject(0), 1);
  EXPECT_EQ(engine.FindNextObject(2), -1);
  EXPECT_EQ(engine.GetObjectType(1), TextObjectType::kPicture);
  EXPECT_EQ(engine.GetObjectSize(1), SPoint(40, 30));
  EXPECT_EQ(engine.GetObjectData(1), data);
  EXPECT_EQ(engine.GetObjectType(0), 0u);

  std::string text, soup;
  engine.StreamRange(0, 3, TextFlavor::kUTF8, text);
  engine.StreamRange(0, 3, TextFlavor::kSoup, soup);
  TextEngine other(SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), 0x9);
  other.Put(0, 0, "xy" + text, TextFlavor::kUTF8, 0, {{TextFlavor::kSoup, soup}});
  // The soup's offsets are relative to where the text went: here they miss
  // the object's character, and no object is made.
  EXPECT_EQ(other.FindNextObject(0), -1);
  other.Put(0, other.GetTextLength(), text, TextFlavor::kUTF8, 0, {{TextFlavor::kSoup, soup}});
  EXPECT_EQ(other.GetObjectData(1), data);
  EXPECT_EQ(other.GetObjectSize(1), SPoint(40, 30));

  engine.SetSelection(1, 2);
  engine.Delete();
  EXPECT_EQ(engine.FindNextObject(0), -1);
  engine.Undo();
  EXPECT_EQ(engine.GetObjectData(1), data);
}

TEST_F(TextEngineTest, ReadOnlyRefusesEveryEdit) {
  engine.UseText("fixed");
  engine.FeatureFlag(TextFeature::kReadOnly, TextFeature::kSet);
  engine.SetSelection(0, 5);
  Type(U"typed");
  engine.Key(EventRecord::kBackspaceChar, 0);
  EXPECT_EQ(engine.Delete(), TextError::kReadOnly);
  EXPECT_EQ(engine.Cut(), TextError::kReadOnly);
  EXPECT_EQ(engine.Put(0, 0, "x", TextFlavor::kUTF8, 0, {}), TextError::kReadOnly);
  const std::uint8_t on = 1;
  EXPECT_EQ(engine.SetOneAttribute(0, 5, TextTag::kBold, &on, 1), TextError::kReadOnly);
  EXPECT_EQ(Utf8(engine), "fixed");
  EXPECT_EQ(engine.FeatureFlag(TextFeature::kReadOnly, TextFeature::kTest), 1);
  EXPECT_EQ(engine.FeatureFlag(TextFeature::kReadOnly, TextFeature::kClear), 1);
  EXPECT_EQ(engine.FeatureFlag(TextFeature::kReadOnly, TextFeature::kTest), 0);
}

// Cut and paste through the clipboard keep the styles; pasting without
// formatting takes the style at the caret.
TEST_F(TextEngineTest, CutAndPasteKeepStyles) {
  engine.UseText("plain BOLD end");
  const std::uint8_t on = 1;
  engine.SetOneAttribute(6, 10, TextTag::kBold, &on, 1);
  engine.SetSelection(6, 10);
  ASSERT_EQ(engine.Cut(), TextError::kNoError);
  EXPECT_EQ(Utf8(engine), "plain  end");
  EXPECT_TRUE(engine.CanPaste());
  engine.SetSelection(0, 0);
  ASSERT_EQ(engine.Paste(), TextError::kNoError);
  EXPECT_EQ(Utf8(engine), "BOLDplain  end");
  std::uint8_t bold = 0;
  engine.GetOneAttribute(2, TextTag::kBold, &bold, 1);
  EXPECT_EQ(bold, 1);
  EXPECT_EQ(engine.GetIndUndoInfo(1), TextUndoKind::kPaste);
  engine.SetSelection(8, 8);
  engine.PasteUnformatted();
  engine.GetOneAttribute(9, TextTag::kBold, &bold, 1);
  EXPECT_EQ(bold, 0);
}

TEST_F(TextEngineTest, FindsWordsLinesAndText) {
  engine.UseText("Hello brave world\rnext paragraph");
  std::int32_t start = 0, end = 0;
  engine.FindWord(8, 0, start, end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(6, 11));
  engine.FindWord(17, 0, start, end);  // at the end of the line: the word before
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(12, 17));
  engine.FindParagraph(3, 0, start, end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 18));
  EXPECT_EQ(engine.Find(u"WORLD", 0, false), 12);
  EXPECT_EQ(engine.Find(u"WORLD", 0, true), -1);
  EXPECT_EQ(engine.Find(u"o", 5, true), 13);
  EXPECT_EQ(engine.Find(u"", 0, true), -1);
  EXPECT_EQ(engine.CountLines(), 2);
  EXPECT_EQ(engine.OffsetToLine(20), 1);
}

// Arrows move by characters, words and lines, Shift extends the selection.
TEST_F(TextEngineTest, ArrowKeysMoveAndExtend) {
  engine.UseText("one two\rthree");
  engine.SetSelection(0, 0);
  struct Step {
    char32_t key;
    std::uint16_t modifiers;
    std::pair<std::int32_t, std::int32_t> selection;
  };
  const std::vector<Step> steps = {
      {EventRecord::kRightArrowChar, 0, {1, 1}},
      {EventRecord::kRightArrowChar, EventRecord::kOptionKey, {3, 3}},
      {EventRecord::kRightArrowChar, EventRecord::kShiftKey | EventRecord::kOptionKey, {3, 7}},
      {EventRecord::kLeftArrowChar, 0, {3, 3}},
      {EventRecord::kRightArrowChar, EventRecord::kCommandKey, {7, 7}},
      {EventRecord::kDownArrowChar, EventRecord::kCommandKey, {13, 13}},
      {EventRecord::kLeftArrowChar, EventRecord::kCommandKey, {8, 8}},
      {EventRecord::kUpArrowChar, EventRecord::kCommandKey | EventRecord::kShiftKey, {0, 8}},
  };
  for (const auto& step : steps) {
    engine.Key(step.key, step.modifiers);
    EXPECT_EQ(Selection(), step.selection) << int(step.key) << " " << step.modifiers;
  }
  engine.SetSelection(3, 3);
  engine.Key(EventRecord::kDownArrowChar, 0);
  EXPECT_GT(Selection().first, 8);  // into the second line
  engine.Key(EventRecord::kUpArrowChar, 0);
  EXPECT_LT(Selection().first, 8);
}

// Home and End go to the line's ends (with Control, the text's), leaving a
// selection behind them; Shift extends it.
TEST_F(TextEngineTest, HomeAndEndMoveToTheEndsOfTheLine) {
  engine.UseText("one two\rthree");
  engine.SetSelection(4, 7);
  struct Step {
    char32_t key;
    std::uint16_t modifiers;
    std::pair<std::int32_t, std::int32_t> selection;
  };
  const std::vector<Step> steps = {
      {EventRecord::kEndChar, 0, {7, 7}},
      {EventRecord::kHomeChar, EventRecord::kShiftKey, {0, 7}},
      {EventRecord::kHomeChar, 0, {0, 0}},
      {EventRecord::kEndChar, EventRecord::kCommandKey, {13, 13}},
      {EventRecord::kHomeChar, 0, {8, 8}},
      {EventRecord::kEndChar, EventRecord::kShiftKey, {8, 13}},
      {EventRecord::kHomeChar, EventRecord::kCommandKey, {0, 0}},
  };
  for (const auto& step : steps) {
    engine.Key(step.key, step.modifiers);
    EXPECT_EQ(Selection(), step.selection) << int(step.key) << " " << step.modifiers;
  }
}

// Clicks place the caret; a second click selects a word; Shift extends.
TEST_F(TextEngineTest, ClicksSelectCaretWordAndExtend) {
  engine.UseText("alpha beta gamma");
  SPoint point;
  std::int16_t height = 0;
  engine.GetPoint(8, 0, point, height);
  EXPECT_GT(height, 0);
  const SPoint inBeta(point.h + 1, point.v + height / 2);
  engine.Click(inBeta, 0, 100);
  EXPECT_EQ(engine.GetClickCount(), 1);
  EXPECT_EQ(Selection().first, Selection().second);
  engine.Click(inBeta, 0, 105);
  EXPECT_EQ(engine.GetClickCount(), 2);
  EXPECT_EQ(Selection(), std::make_pair(6, 10));
  engine.GetPoint(14, 0, point, height);
  engine.Click(SPoint(point.h, point.v + 2), EventRecord::kShiftKey, 500);
  EXPECT_EQ(Selection(), std::make_pair(6, 14));
}

TEST_F(TextEngineTest, ScrollingIsPinnedToTheText) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "line " + std::to_string(i) + "\r";
  engine.UseText(text);
  engine.PinScroll(0, 50);  // the text's top never comes below the view's
  EXPECT_EQ(engine.GetDestRect().Top(), 0);
  engine.PinScroll(0, -100000);
  const std::int32_t height = std::int32_t(engine.Document().size().height());
  EXPECT_EQ(engine.GetDestRect().Top(), 200 - height);
  engine.SetSelection(0, 0);  // auto-scroll brings the caret back into view
  EXPECT_EQ(engine.GetDestRect().Top(), 0);
}

TEST_F(TextEngineTest, PrintSessionsCountPages) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "printed line\r";
  engine.UseText(text);
  std::unique_ptr<TextPrintSession> session;
  EXPECT_EQ(engine.NewPrintSession(SRect(), session), TextError::kParam);
  ASSERT_EQ(engine.NewPrintSession(SRect(0, 0, 400, 300), session), TextError::kNoError);
  EXPECT_GT(session->CountPages(), 3);
}

TEST_F(TextEngineTest, ChangeCaseKeepsStyles) {
  engine.UseText("mixed Case");
  const std::uint8_t on = 1;
  engine.SetOneAttribute(0, 5, TextTag::kBold, &on, 1);
  engine.SetSelection(0, 10);
  engine.ChangeCase(1);
  EXPECT_EQ(Utf8(engine), "MIXED CASE");
  EXPECT_EQ(engine.CountRuns(), 2);
  EXPECT_EQ(engine.GetIndUndoInfo(1), TextUndoKind::kCaseChange);
  engine.Undo();
  EXPECT_EQ(Utf8(engine), "mixed Case");
}

// Marks move with the text they cover; a mark whose text goes goes too.
TEST_F(TextEngineTest, MarksFollowEdits) {
  engine.UseText("one two three four");
  struct Edit {
    std::int32_t start, end;
    const char* text;
    std::vector<std::pair<std::int32_t, std::int32_t>> marks;
  };
  const std::vector<Edit> edits = {
      {0, 0, "", {{4, 7}, {8, 13}}},
      {0, 0, "zero ", {{9, 12}, {13, 18}}},    // before both
      {9, 9, "X", {{10, 13}, {14, 19}}},       // at a mark's start: before it
      {12, 12, "Y", {{10, 14}, {15, 20}}},     // inside: into it
      {11, 16, "", {{10, 11}, {11, 15}}},      // across the gap
      {10, 15, "", {}},                        // everything marked
  };
  engine.SetMarks({{4, 7, TextEngine::kSpellingMark}, {8, 13, TextEngine::kSearchMark}});
  for (const auto& edit : edits) {
    engine.Put(edit.start, edit.end, edit.text, TextFlavor::kUTF8, 0, {});
    std::vector<std::pair<std::int32_t, std::int32_t>> marks;
    for (const auto& mark : engine.GetMarks()) marks.emplace_back(mark.start, mark.end);
    EXPECT_EQ(marks, edit.marks) << edit.text << " at " << edit.start;
  }
}

TEST_F(TextEngineTest, LiveEnginesAreKnown) {
  EXPECT_TRUE(TextEngine::IsLive(&engine));
  EXPECT_FALSE(TextEngine::IsLive(nullptr));
  const TextEngine* gone = nullptr;
  {
    TextEngine temporary(SRect(0, 0, 10, 10), SRect(0, 0, 10, 10), 0);
    gone = &temporary;
    EXPECT_TRUE(TextEngine::IsLive(gone));
  }
  EXPECT_FALSE(TextEngine::IsLive(gone));
}

}  // namespace

namespace {

// A dropped text keeps the style runs it was dragged with; engines that take
// no drags, and drags without text, are refused with the quiet code.
TEST_F(TextEngineTest, DropsKeepTheirStylesAndAreRefusedWhereNotTaken) {
  engine.FeatureFlag(TextFeature::kDragAndDrop, TextFeature::kSet);
  engine.UseText("plain text");
  QMimeData styled;
  MimeFlavors::Add(styled, ScrapFlavors::kUTF8PlainText, "bold");
  MimeFlavors::Add(styled, "styl", StyleScrap::Encode({ScrapRun(0, 3, 1, 18)}));
  SPoint point;
  std::int16_t height = 0;
  engine.GetPoint(6, 0, point, height);
  point.v += height / 2;
  ASSERT_TRUE(engine.CanAcceptDrag(styled));
  ASSERT_EQ(engine.ReceiveDrag(styled, point, false), TextError::kNoError);
  EXPECT_EQ(Utf8(engine), "plain boldtext");
  std::string styles;
  engine.StreamRange(6, 10, TextFlavor::kStyles, styles);
  EXPECT_EQ(StyleScrap::Decode(styles), std::vector<StyleScrapRun>{ScrapRun(0, 3, 1, 18)});

  QMimeData noText;
  MimeFlavors::Add(noText, "styl", StyleScrap::Encode({ScrapRun(0, 3, 1, 18)}));
  struct Case {
    std::int16_t feature, action;
    const QMimeData* data;
  };
  for (const Case& c : {Case{TextFeature::kReadOnly, TextFeature::kSet, &styled},
                        Case{TextFeature::kDragAndDrop, TextFeature::kClear, &styled},
                        Case{TextFeature::kUndo, TextFeature::kSet, &noText}}) {
    SCOPED_TRACE(c.feature);
    engine.FeatureFlag(TextFeature::kReadOnly, TextFeature::kClear);
    engine.FeatureFlag(TextFeature::kDragAndDrop, TextFeature::kSet);
    engine.FeatureFlag(c.feature, c.action);
    EXPECT_FALSE(engine.CanAcceptDrag(*c.data));
    EXPECT_EQ(engine.ReceiveDrag(*c.data, point, false), TextError::kDragNotAccepted);
    EXPECT_EQ(Utf8(engine), "plain boldtext");
  }
}

}  // namespace

namespace {

int Redraws = 0;
void CountRedraw(TextEngine*) { ++Redraws; }

// Panes set their marks again whenever something may have moved them: only a
// change is worth drawing again.
TEST_F(TextEngineTest, MarksAskForARedrawOnlyWhenTheyChange) {
  engine.UseText("one twoo");
  Redraws = 0;
  engine.SetInfo(TextInfo::kRedraw, reinterpret_cast<void*>(&CountRedraw));
  const std::vector<TextMark> marks{{4, 8, TextEngine::kSpellingMark}};
  engine.SetMarks(marks);
  EXPECT_EQ(Redraws, 1);
  engine.SetMarks(marks);
  EXPECT_EQ(Redraws, 1);
  engine.SetMarks({});
  EXPECT_EQ(Redraws, 2);
}

QString PreeditShown(TextEngine& engine) {
  std::int32_t start = 0, end = 0;
  engine.GetSelection(start, end);
  return engine.Document().findBlock(start).layout()->preeditAreaText();
}

// A composition shows in place and leaves the text alone (but for a selection
// it replaces); what the method commits goes in as typing does, one undoable
// step with the keys typed around it.
TEST_F(TextEngineTest, ComposedTextShowsInPlaceAndGoesInAsTyped) {
  struct Step {
    QString composing;       // shown, not committed
    QString commit = {};     // committed (with the range it replaces)
    int replaceFrom = 0;
    int replaceLength = 0;
    std::u32string typedAfter = {};
  };
  struct Case {
    const char* name;
    const char* text;
    std::int32_t selStart, selEnd;
    std::vector<Step> steps;
    const char* whileComposing;
    const char* after;
    const char* undone;
  };
  const std::vector<Case> cases = {
      {"dead key", "caf", 3, 3, {{QStringLiteral("\u00B4")}, {{}, QStringLiteral("\u00E9")}}, "caf", "caf\u00E9",
       "caf"},
      {"CJK", "Hi ", 3, 3,
       {{QStringLiteral("k")}, {QStringLiteral("\u304B\u3093")}, {QStringLiteral("\u6F22\u5B57")},
        {{}, QStringLiteral("\u6F22\u5B57")}},
       "Hi ", "Hi \u6F22\u5B57", "Hi "},
      {"over a selection", "one two", 4, 7, {{QStringLiteral("e")}, {{}, QStringLiteral("\u00E9")}}, "one ",
       "one \u00E9", "one two"},
      {"replacing before the caret", "cafe", 4, 4, {{{}, QStringLiteral("\u00E9"), -1, 1}}, "cafe", "caf\u00E9",
       "cafe"},
      {"with keys around it", "", 0, 0,
       {{{}, {}, 0, 0, U"ab"}, {QStringLiteral("e")}, {{}, QStringLiteral("\u00E9"), 0, 0, U"c"}}, "ab",
       "ab\u00E9c", ""},
      {"given up", "abc", 3, 3, {{QStringLiteral("k")}, {}}, "abc", "abc", "abc"},
  };
  for (const Case& c : cases) {
    engine.UseText(c.text);
    engine.SetSelection(c.selStart, c.selEnd);
    for (const Step& step : c.steps) {
      if (!step.composing.isEmpty()) {
        engine.InputMethod(Composing(step.composing));
        EXPECT_TRUE(engine.InlineSession()) << c.name;
        EXPECT_EQ(PreeditShown(engine), step.composing) << c.name;
        EXPECT_EQ(Utf8(engine), c.whileComposing) << c.name;
      } else {
        engine.InputMethod(Committing(step.commit, step.replaceFrom, step.replaceLength));
        EXPECT_FALSE(engine.InlineSession()) << c.name;
        EXPECT_TRUE(PreeditShown(engine).isEmpty()) << c.name;
      }
      Type(step.typedAfter);
    }
    EXPECT_EQ(Utf8(engine), c.after) << c.name;
    EXPECT_EQ(Selection().first, Units(c.after)) << c.name;
    engine.Undo();
    EXPECT_EQ(Utf8(engine), c.undone) << c.name;
  }
}

TEST_F(TextEngineTest, ReadOnlyTextTakesNoComposedText) {
  engine.UseText("fixed");
  engine.SetSelection(5, 5);
  engine.FeatureFlag(TextFeature::kReadOnly, TextFeature::kSet);
  EXPECT_FALSE(engine.InputMethod(Composing(QStringLiteral("k"))));
  EXPECT_FALSE(engine.InlineSession());
  EXPECT_FALSE(engine.InputMethod(Committing(QStringLiteral("\u00E9"))));
  EXPECT_EQ(Utf8(engine), "fixed");
  EXPECT_FALSE(engine.InputMethodQuery(Qt::ImEnabled).toBool());
}

// The method places its candidate window by the caret and reads the text
// around it to compose from.
TEST_F(TextEngineTest, InputMethodsAreToldTheTextAndTheCaretAroundTheInsertionPoint) {
  engine.UseText("first\rsecond line");
  engine.SetSelection(9, 9);
  EXPECT_TRUE(engine.InputMethodQuery(Qt::ImEnabled).toBool());
  EXPECT_EQ(engine.InputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("second line"));
  EXPECT_EQ(engine.InputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
  EXPECT_EQ(engine.InputMethodQuery(Qt::ImAbsolutePosition).toInt(), 9);
  EXPECT_EQ(engine.InputMethodQuery(Qt::ImTextBeforeCursor).toString(), QStringLiteral("sec"));
  EXPECT_EQ(engine.InputMethodQuery(Qt::ImTextAfterCursor).toString(), QStringLiteral("ond line"));
  SPoint point;
  std::int16_t height = 0;
  engine.GetPoint(9, 0, point, height);
  const QRect caret = engine.InputMethodQuery(Qt::ImCursorRectangle).toRect();
  EXPECT_EQ(caret.left(), point.h);
  EXPECT_EQ(caret.top(), point.v);
  EXPECT_NEAR(caret.height(), height, 1);

  // Inside a composition the caret moves along it.
  engine.InputMethod(Composing(QStringLiteral("\u6F22\u5B57"), 2));
  const QRect composing = engine.InputMethodQuery(Qt::ImCursorRectangle).toRect();
  EXPECT_GT(composing.left(), caret.left());
  EXPECT_EQ(composing.top(), caret.top());
  engine.InputMethod(QInputMethodEvent());

  engine.SetSelection(8, 12);
  EXPECT_EQ(engine.InputMethodQuery(Qt::ImCurrentSelection).toString(), QStringLiteral("cond"));
  EXPECT_EQ(engine.InputMethodQuery(Qt::ImAnchorPosition).toInt(), 2);
  EXPECT_EQ(engine.InputMethodQuery(Qt::ImCursorPosition).toInt(), 6);
}

QImage Drawn(TextEngine& engine) {
  QImage image(300, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  engine.Draw(painter, SRect(0, 0, 300, 60));
  return image;
}

// Drawn through a picture, which keeps drawing commands and never pixels: the
// text is painted afresh, nothing kept from an earlier paint.
QImage DrawnAfresh(TextEngine& engine) {
  QPicture picture;
  QPainter recorder(&picture);
  engine.Draw(recorder, SRect(0, 0, 300, 60));
  recorder.end();
  QImage image(300, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.drawPicture(0, 0, picture);
  return image;
}

// The longest row of dark pixels in the image.
int LongestDarkRun(const QImage& image) {
  int longest = 0;
  for (int y = 0; y < image.height(); ++y) {
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
      run = image.pixelColor(x, y).lightness() < 128 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

TEST_F(TextEngineTest, ACompositionIsDrawnUnderlinedWhereItWillGoInTheMethodsOwnLook) {
  engine.UseText("ab");
  engine.SetSelection(1, 1);
  const QImage plain = Drawn(engine);

  engine.InputMethod(Composing(QStringLiteral("WWWW")));
  const QImage composing = Drawn(engine);
  EXPECT_NE(composing, plain);
  EXPECT_GE(LongestDarkRun(composing), 30) << "the composition is underlined";
  EXPECT_LT(LongestDarkRun(plain), 30);

  QTextCharFormat look;
  look.setBackground(Qt::red);
  engine.InputMethod(Composing(QStringLiteral("WWWW"), -1, look));
  const QImage red = Drawn(engine);
  bool hasRed = false;
  for (int y = 0; y < red.height() && !hasRed; ++y)
    for (int x = 0; x < red.width() && !hasRed; ++x) hasRed = red.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_TRUE(hasRed);

  engine.InputMethod(QInputMethodEvent());
  EXPECT_EQ(Drawn(engine), plain);
}

// The paragraphs a paint shows keep their glyphs, and the pixels it drew are
// kept, for the next paint; what shows after each edit is what a pane that
// never painted in between shows.
TEST_F(TextEngineTest, TextDrawnBetweenEditsShowsAsTextDrawnOnceAfterThem) {
  const std::uint8_t on = 1;
  const TextFixed size = TextFixedFromInt(18);
  struct Edit {
    const char* what;
    std::function<void(TextEngine&)> apply;
  };
  const std::vector<Edit> edits = {
      {"typing into the first paragraph", [](TextEngine& e) { for (char32_t c : U"typed ") e.Key(c, 0); }},
      {"a paragraph break typed", [](TextEngine& e) { e.Key(U'\r', 0); }},
      {"scrolling", [](TextEngine& e) { e.Scroll(0, -3); }},
      {"typing after scrolling", [](TextEngine& e) { for (char32_t c : U"more") e.Key(c, 0); }},
      {"a backspace", [](TextEngine& e) { e.Key(EventRecord::kBackspaceChar, 0); }},
      {"bold over drawn text", [&](TextEngine& e) { e.SetOneAttribute(2, 9, TextTag::kBold, &on, 1); }},
      {"a larger size over drawn text", [&](TextEngine& e) { e.SetOneAttribute(0, 4, TextTag::kSize, &size, 4); }},
      {"a spelling mark", [](TextEngine& e) { e.SetMarks({{1, 5, TextEngine::kSpellingMark}}); }},
      {"a selection", [](TextEngine& e) { e.SetSelection(3, 12); }},
      {"undo", [](TextEngine& e) { e.Undo(); }},
      {"a composition", [](TextEngine& e) { e.InputMethod(Composing(QStringLiteral("WW"))); }},
      {"the composition taken back", [](TextEngine& e) { e.InputMethod(QInputMethodEvent()); }},
      {"typing inside a spelling mark", [](TextEngine& e) { e.SetSelection(3, 3); e.Key(U'x', 0); }},
      {"a new background colour", [](TextEngine& e) { e.SetBackColor({0xFFFF, 0xEEEE, 0xDDDD}); }},
      {"a selection, then deactivating", [](TextEngine& e) { e.SetSelection(2, 6); e.Deactivate(); }},
  };
  const char* const text = "one two three\rfour five six seven eight nine ten eleven twelve";
  engine.UseText(text);
  engine.Activate();
  engine.SetSelection(4, 4);
  Drawn(engine);
  for (std::size_t done = 1; done <= edits.size(); ++done) {
    const Edit& edit = edits[done - 1];
    edit.apply(engine);
    TextEngine fresh{SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), 0x9 | (1u << TextFeature::kUndo)};
    fresh.UseText(text);
    fresh.Activate();
    fresh.SetSelection(4, 4);
    for (std::size_t i = 0; i < done; ++i) edits[i].apply(fresh);
    EXPECT_EQ(Drawn(engine), Drawn(fresh)) << "after " << edit.what;
  }
}

// The caret goes over the pixels kept from the last paint: it shows where and
// as it shows when all is painted afresh, and never stays where it was.
TEST_F(TextEngineTest, TheCaretOverKeptTextShowsAsInTextPaintedAfresh) {
  struct Caret {
    const char* where;
    std::function<void(TextEngine&)> put;
  };
  const std::vector<Caret> carets = {
      {"inside a word", [](TextEngine& e) { e.SetSelection(2, 2); }},
      {"after a typed key", [](TextEngine& e) { e.Key(U'x', 0); }},
      {"at a paragraph's end", [](TextEngine& e) { e.SetSelection(13, 13); }},
      {"in the empty last paragraph", [](TextEngine& e) { e.SetSelection(e.GetTextLength(), e.GetTextLength()); }},
      {"inside a composition", [](TextEngine& e) {
         e.SetSelection(5, 5);
         e.InputMethod(Composing(QStringLiteral("WWW"), 1));
       }},
      {"back after the composition", [](TextEngine& e) { e.InputMethod(QInputMethodEvent()); }},
      {"gone with the keyboard", [](TextEngine& e) { e.Deactivate(); }},
  };
  engine.UseText("one two three\rfour five six\r");
  engine.Activate();
  Drawn(engine);
  for (const Caret& caret : carets) {
    caret.put(engine);
    EXPECT_EQ(Drawn(engine), DrawnAfresh(engine)) << caret.where;
  }
}

// The offsets where the first paragraph's lines start.
std::vector<int> LineStarts(QTextDocument& document) {
  document.documentLayout()->documentSize();
  std::vector<int> starts;
  const QTextLayout* layout = document.begin().layout();
  for (int i = 0; i < layout->lineCount(); ++i) starts.push_back(layout->lineAt(i).textStart());
  return starts;
}

// Whether every line of the text starts after a space or inside [from, to].
bool BreaksBetweenWordsOutside(QTextDocument& document, int from, int to) {
  document.documentLayout()->documentSize();
  const QString text = document.toPlainText();
  int lines = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    lines += layout->lineCount();
    for (int i = 1; i < layout->lineCount(); ++i) {
      const int at = block.position() + layout->lineAt(i).textStart();
      if (text[at - 1] != u' ' && (at <= from || at > to)) return false;
    }
  }
  return lines > 1;
}

// Qt lays a word that cannot break out to its end again for every line it
// fills, each change of look in it a step: 20,000 bold switches in one word
// kept a note's window busy for half a minute. Text holding a word that would
// cost so much wraps anywhere, where each line costs only its own: the long
// word breaks where it did, and text of ordinary words still breaks between
// them.
TEST_F(TextEngineTest, TextWithAWordTooDearToWrapBetweenWordsWrapsAnywhereAndTheWordBreaksAsItDid) {
  std::string words;
  for (int i = 0; i < 300; ++i) words += "word" + std::to_string(i) + " ";
  engine.UseText(words);
  EXPECT_TRUE(BreaksBetweenWordsOutside(engine.Document(), 0, 0));

  constexpr std::int32_t kLength = 8000;
  std::string word;
  for (int i = 0; i < kLength; ++i) word += i % 2 == 0 ? 'x' : 'y';
  engine.UseText(word);
  const std::uint8_t bold = 1;
  const FourCharCode tag = TextTag::kBold;
  const void* value = &bold;
  const std::int32_t size = 1;
  std::vector<TextAttributeRun> runs;
  for (std::int32_t at = 0; at < kLength; at += 2) runs.push_back({at, at + 1, 1, &tag, &value, &size});
  engine.SetAttributeRuns(runs);
  EXPECT_EQ(engine.Document().defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);
  // The same text and looks as Qt wraps them at word boundaries.
  QTextDocument wordWrapped;
  wordWrapped.setDocumentMargin(0);
  wordWrapped.setDefaultFont(engine.Document().defaultFont());
  wordWrapped.setTextWidth(engine.Document().textWidth());
  QTextCursor(&wordWrapped).insertFragment(QTextDocumentFragment(&engine.Document()));
  ASSERT_EQ(wordWrapped.defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  EXPECT_EQ(LineStarts(engine.Document()), LineStarts(wordWrapped));
  EXPECT_GT(LineStarts(wordWrapped).size(), 10u);

  // A whole new text of ordinary words wraps between them again; an edit that
  // makes a word too dear makes the text wrap anywhere.
  engine.UseText(words);
  EXPECT_TRUE(BreaksBetweenWordsOutside(engine.Document(), 0, 0));
  engine.SetSelection(10, 10);
  engine.Put(10, 10, std::string(60'000, 'z'), TextFlavor::kUTF8, 0, {});
  EXPECT_EQ(engine.Document().defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);
}

// A stretch no line may break (a row of "=", a hash, a DNA sequence) breaks
// inside where it must; the words beside it wrap between words, and go on
// doing so whatever edit takes the stretch away: deleting it, typing over it,
// undoing its paste, or keep it: undoing its deletion.
TEST_F(TextEngineTest, WordsBesideAStretchThatCannotBreakWrapBetweenWordsBeforeAndAfterEachEdit) {
  std::string words;
  for (int i = 0; i < 60; ++i) words += "word" + std::to_string(i) + " ";
  const auto from = Units(words);
  std::string sequence;
  for (int i = 0; i < 600; ++i) sequence += "ACGT"[i * 7 % 4];
  for (const std::string& stretch : {std::string(500, '='), std::string(64 * 8, 'f') + "0123456789abcdef", sequence}) {
    SCOPED_TRACE(stretch.substr(0, 20));
    const auto to = from + Units(stretch);
    engine.UseText(words + stretch + " " + words);
    EXPECT_TRUE(BreaksBetweenWordsOutside(engine.Document(), from, to));

    engine.Put(from, to, "", TextFlavor::kUTF8, 0, {});
    EXPECT_TRUE(BreaksBetweenWordsOutside(engine.Document(), 0, 0)) << "deleted";
    EXPECT_EQ(engine.Undo(), TextError::kNoError);
    EXPECT_TRUE(BreaksBetweenWordsOutside(engine.Document(), from, to)) << "its deletion undone";

    engine.SetSelection(from, to);
    Type(U"x");
    EXPECT_TRUE(BreaksBetweenWordsOutside(engine.Document(), 0, 0)) << "typed over";

    engine.UseText(words + words);
    engine.SetSelection(from, from);
    engine.Put(from, from, stretch + " ", TextFlavor::kUTF8, 0, {});
    EXPECT_TRUE(BreaksBetweenWordsOutside(engine.Document(), from, to)) << "pasted";
    EXPECT_EQ(engine.Undo(), TextError::kNoError);
    EXPECT_TRUE(BreaksBetweenWordsOutside(engine.Document(), 0, 0)) << "its paste undone";
  }
}

bool WrapsAnywhere(TextEngine& engine) {
  return engine.Document().defaultTextOption().wrapMode() == QTextOption::WrapAnywhere;
}

// A key typed at an offset, and the case it makes.
struct KeyAt {
  const char* what;
  std::int32_t at;
  char32_t key;
};

// Words in one paragraph of about `length` characters.
std::string ParagraphOfWords(std::size_t length) {
  std::string words;
  for (int i = 0; words.size() < length; ++i) words += "word" + std::to_string(i % 100) + " ";
  return words;
}

// A note of long paragraphs of words that ends in a stretch too costly to
// wrap between words wraps anywhere; yet a key, its undo and redo, a paste of
// paragraphs, a deletion across paragraphs and a change of looks away from
// the stretch cost the engine no more measuring than in the same note
// without it: the stretch is remembered, not measured again with each edit.
TEST_F(TextEngineTest, AnEditAwayFromACostlyStretchMeasuresAsMuchAsWithoutIt) {
  const std::string paragraph = ParagraphOfWords(8000);
  std::string words;
  for (int i = 0; i < 20; ++i) words += paragraph + "\r";
  TextEngine plain{SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), 0x9 | (1u << TextFeature::kUndo)};
  plain.UseText(words);
  engine.UseText(words + std::string(60'000, 'x'));
  ASSERT_TRUE(WrapsAnywhere(engine));
  ASSERT_FALSE(WrapsAnywhere(plain));
  const std::uint8_t bold = 1;
  struct Edit {
    const char* what;
    std::function<void(TextEngine&)> edit;
  };
  const std::vector<Edit> edits = {
      {"a key at the top",
       [](TextEngine& e) {
         e.SetSelection(0, 0);
         e.Key(U'q', 0);
       }},
      {"its undo", [](TextEngine& e) { e.Undo(); }},
      {"its redo", [](TextEngine& e) { e.Redo(); }},
      {"a paste of paragraphs",
       [&](TextEngine& e) { e.Put(10, 10, paragraph + "\r" + paragraph + "\r", TextFlavor::kUTF8, 0, {}); }},
      {"a deletion across paragraphs", [](TextEngine& e) { e.Put(4000, 20'000, "", TextFlavor::kUTF8, 0, {}); }},
      {"bold over a word", [&](TextEngine& e) { e.SetOneAttribute(100, 106, TextTag::kBold, &bold, 1); }},
  };
  for (const Edit& edit : edits) {
    const std::int64_t before = engine.WrapMeasured(), plainBefore = plain.WrapMeasured();
    edit.edit(engine);
    edit.edit(plain);
    EXPECT_EQ(engine.WrapMeasured() - before, plain.WrapMeasured() - plainBefore) << edit.what;
    EXPECT_TRUE(WrapsAnywhere(engine)) << edit.what;
    EXPECT_FALSE(WrapsAnywhere(plain)) << edit.what;
  }
}

// Whatever edit makes, splits, joins or takes away a costly stretch, or
// leaves it be, the text wraps as the same text laid out afresh does.
TEST_F(TextEngineTest, AfterEachEditTheTextWrapsAsTheSameTextLaidOutAfresh) {
  const std::string words = ParagraphOfWords(2000);
  const std::int32_t w = Units(words);
  const std::string whole(60'000, 'x'), half(30'000, 'x');
  const auto put = [](std::int32_t start, std::int32_t end, const std::string& text) {
    return [=](TextEngine& e) { e.Put(start, end, text, TextFlavor::kUTF8, 0, {}); };
  };
  struct Case {
    const char* what;
    std::string text;
    std::function<void(TextEngine&)> edit;
    bool anywhere;
  };
  const std::vector<Case> cases = {
      {"a key in its paragraph far from it", words + whole, put(0, 0, "q"), true},
      {"a key in the paragraph before", words + "\r" + whole, put(0, 0, "q"), true},
      {"deleted", words + whole + " " + words, put(w, w + 60'000, ""), false},
      {"split by a space into short halves", words + whole + " " + words, put(w + 30'000, w + 30'000, " "), false},
      {"split by a space, a long part left", words + whole + " " + words, put(w + 10'000, w + 10'000, " "), true},
      {"split by a space, the long part first", words + whole + " " + words, put(w + 50'000, w + 50'000, " "),
       true},
      {"split into paragraphs of short halves", words + whole, put(w + 30'000, w + 30'000, "\r"), false},
      {"split into paragraphs, a long part left", words + whole, put(w + 10'000, w + 10'000, "\r"), true},
      {"halves joined over a space", words + half + " " + half + " " + words, put(w + 30'000, w + 30'001, ""),
       true},
      {"halves joined over a paragraph break", words + half + "\r" + half + " " + words,
       put(w + 30'000, w + 30'001, ""), true},
      {"a half grown long by typing at its end", words + half + " " + words,
       put(w + 30'000, w + 30'000, std::string(20'000, 'y')), true},
      {"pasted", words + words, put(w, w, whole + " "), true},
      {"most of it deleted across paragraphs", words + "\r" + whole, put(w - 100, w + 40'001, ""), false},
      {"a little of it deleted across paragraphs", words + "\r" + whole, put(w - 100, w + 5001, ""), true},
      {"typed over", words + whole + " " + words, put(w + 100, w + 59'900, "q"), false},
      {"its deletion undone", words + whole + " " + words,
       [&](TextEngine& e) {
         put(w, w + 60'000, "")(e);
         e.Undo();
       },
       true},
      {"its deletion redone", words + whole + " " + words,
       [&](TextEngine& e) {
         put(w, w + 60'000, "")(e);
         e.Undo();
         e.Redo();
       },
       false},
      {"its split undone", words + whole + " " + words,
       [&](TextEngine& e) {
         put(w + 30'000, w + 30'000, " ")(e);
         e.Undo();
       },
       true},
      {"one of two deleted", whole + " " + words + whole, put(0, 60'000, ""), true},
      {"both of two deleted", whole + " " + words + whole,
       [&](TextEngine& e) {
         put(0, 60'000, "")(e);
         put(w, w + 60'000, "")(e);
       },
       false},
  };
  for (const Case& c : cases) {
    engine.UseText(c.text);
    c.edit(engine);
    TextEngine fresh{SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), 0x9};
    fresh.UseText(Utf8(engine));
    EXPECT_EQ(WrapsAnywhere(engine), WrapsAnywhere(fresh)) << c.what;
    EXPECT_EQ(WrapsAnywhere(engine), c.anywhere) << c.what;
  }
}

// A key typed against a stretch no line may break, however long: at either
// end, inside it, a space that splits it, a Backspace that shortens it or
// joins it to the word before. It measures the text around it, not the
// stretch, and the text wraps as the same text laid out afresh.
TEST_F(TextEngineTest, AKeyAgainstALongStretchMeasuresOnlyTheTextAroundIt) {
  const std::string words = ParagraphOfWords(2000);
  const std::int32_t w = Units(words);
  constexpr std::int32_t kStretch = 60'000;
  const std::vector<KeyAt> keys = {
      {"a letter before it", w, U'q'},
      {"a letter after it", w + kStretch, U'q'},
      {"a letter inside it", w + kStretch / 2, U'q'},
      {"a space near its start", w + 300, U' '},
      {"a space near its end", w + kStretch - 300, U' '},
      {"a Backspace at its end", w + kStretch, EventRecord::kBackspaceChar},
      {"a Backspace joining it to the word before", w, EventRecord::kBackspaceChar},
      {"a paragraph break inside it", w + kStretch / 6, U'\r'},
  };
  for (const KeyAt& key : keys) {
    engine.UseText(words + std::string(kStretch, 'x') + " " + words);
    engine.SetSelection(key.at, key.at);
    const std::int64_t before = engine.WrapMeasured();
    engine.Key(key.key, 0);
    EXPECT_LT(engine.WrapMeasured() - before, 5'000) << key.what;
    TextEngine fresh{SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), 0x9};
    fresh.UseText(Utf8(engine));
    EXPECT_EQ(WrapsAnywhere(engine), WrapsAnywhere(fresh)) << key.what;
    EXPECT_TRUE(WrapsAnywhere(engine)) << key.what;
  }
}

// The offsets where the lines of every paragraph start.
std::vector<int> AllLineStarts(QTextDocument& document) {
  document.documentLayout()->documentSize();
  std::vector<int> starts;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
      starts.push_back(block.position() + block.layout()->lineAt(i).textStart());
    }
  }
  return starts;
}

// The same text and looks laid out afresh in an engine of their own at the
// same width: the text put in one look, then each run's (faces only: the text tried has no
// others) set in one pass.
std::unique_ptr<TextEngine> Afresh(TextEngine& engine) {
  const SRect frame(0, 0, engine.GetDestRect().Width(), 200);
  auto fresh = std::make_unique<TextEngine>(frame, frame, 0x9);
  fresh->Put(0, 0, Utf8(engine), TextFlavor::kUTF8, 0, {});
  static const FourCharCode tag = TextTag::kBold;
  static const std::int32_t size = 1;
  static const std::uint8_t faces[] = {0, 1};
  static const void* const values[] = {&faces[0], &faces[1]};
  std::vector<TextAttributeRun> runs;
  for (std::int32_t i = 0, count = engine.CountRuns(); i < count; ++i) {
    std::int32_t start = 0, end = 0;
    engine.GetRunRange(i, start, end);
    std::uint8_t bold = 0;
    engine.GetOneAttribute(start, TextTag::kBold, &bold, 1);
    runs.push_back({start, end, 1, &tag, &values[bold], &size});
  }
  fresh->SetAttributeRuns(runs);
  return fresh;
}

// Keys typed at random against stretches no line may break, each just
// shorter or just longer than the most that wraps between words: of one look
// (the most set by its length) or switching bold with every character (by its
// changes of look). After each key the text wraps as the same text and looks
// laid out afresh, and so do its lines after the last.
TEST_F(TextEngineTest, KeysAgainstLongStretchesWrapAsTheSameTextLaidOutAfresh) {
  const std::string words = ParagraphOfWords(600);
  const std::u32string keys = U"qqqq  --()7.\r";
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const bool switching = seed % 3 != 0;
    const std::int32_t length = switching ? pick(5250, 5310) : pick(41'200, 41'260);
    std::string stretch;
    for (std::int32_t i = 0; i < length; ++i) stretch += "xyz0="[pick(0, switching ? 1 : 4)];
    const std::int32_t w = Units(words);
    engine.UseText(words + stretch + (pick(0, 1) == 0 ? " " : "\r") + words);
    if (switching) {
      const std::uint8_t bold = 1;
      const FourCharCode tag = TextTag::kBold;
      const void* value = &bold;
      const std::int32_t size = 1;
      std::vector<TextAttributeRun> runs;
      for (std::int32_t at = w; at < w + length; at += 2) runs.push_back({at, at + 1, 1, &tag, &value, &size});
      engine.SetAttributeRuns(runs);
    }
    for (int i = 0; i < 5; ++i) {
      const std::int32_t end = w + length;
      const std::int32_t at = std::clamp(std::array{w, end, w + pick(-3, 3), end + pick(-3, 3), w + pick(0, length)}[std::size_t(pick(0, 4))],
                                         0, engine.GetTextLength());
      const int which = pick(0, int(keys.size()) + 1);
      const char32_t key = which < int(keys.size()) ? keys[std::size_t(which)]
                           : which == int(keys.size()) ? char32_t(EventRecord::kBackspaceChar)
                                                       : char32_t(127);
      engine.SetSelection(at, at);
      engine.Key(key, 0);
      const auto fresh = Afresh(engine);
      ASSERT_EQ(WrapsAnywhere(engine), WrapsAnywhere(*fresh)) << "key " << i << " at " << at;
    }
    EXPECT_EQ(AllLineStarts(engine.Document()), AllLineStarts(Afresh(engine)->Document()));
  }
}

// An edit that comes before Qt has laid a new wrapping or text out whole
// (Qt lays it out in steps as its timer fires, and the edit does not wait for
// one), or that itself ends the stretch no line may break, leaves every
// paragraph laid out as the same text laid out afresh: none left without
// lines, the text no shorter.
TEST_F(TextEngineTest, AnEditBeforeTheLayoutIsWholeLeavesEveryParagraphLaidOut) {
  const std::string words = ParagraphOfWords(600);
  const std::int32_t w = Units(words);
  constexpr std::int32_t kStretch = 41'300;
  const std::vector<KeyAt> keys = {
      {"a letter in the paragraph after the stretch", w + kStretch + 10, U'q'},
      {"a letter glued to the stretch's end", w + kStretch, U'q'},
      {"a hyphen that ends the stretch", w + 6'000, U'-'},
      {"a paragraph break inside the stretch", w + 20'000, U'\r'},
  };
  for (const KeyAt& key : keys) {
    SCOPED_TRACE(key.what);
    engine.UseText(words + std::string(kStretch, 'x') + "\r" + words);
    engine.SetSelection(key.at, key.at);
    engine.Key(key.key, 0);
    const auto fresh = Afresh(engine);
    EXPECT_EQ(WrapsAnywhere(engine), WrapsAnywhere(*fresh));
    EXPECT_EQ(AllLineStarts(engine.Document()), AllLineStarts(fresh->Document()));
    EXPECT_EQ(engine.Document().documentLayout()->documentSize(), fresh->Document().documentLayout()->documentSize());
  }
}

// Changes made while holds live, however they nest (the text put anew or in
// part, bold set, stretches no line may break coming and going, the width
// changed), are laid out when the last hold goes and no sooner: the whole
// text at most once, at the width and in the wrapping it has then, in the
// lines of the same text and looks laid out afresh at that width.
TEST_F(TextEngineTest, ChangesWhileHeldAreLaidOutOnceAsTheSameTextLaidOutAfresh) {
  const std::string words = ParagraphOfWords(400);
  const std::uint8_t bold = 1;
  const FourCharCode tag = TextTag::kBold;
  const void* value = &bold;
  const std::int32_t size = 1;
  for (unsigned seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    engine.SetDestRect(SRect(0, 0, 300, 200));
    engine.UseText(words + "\r" + words);
    const std::int64_t before = engine.WholeLayouts();
    {
      TextEngine::LayoutHold outer(engine);
      for (int i = 0; i < 6; ++i) {
        std::optional<TextEngine::LayoutHold> inner;
        if (pick(0, 1) == 0) inner.emplace(engine);
        const std::int32_t at = pick(0, engine.GetTextLength());
        switch (pick(0, 4)) {
          case 0: engine.UseText(words.substr(0, std::size_t(pick(0, int(words.size()))))); break;
          case 1: {
            const std::string stretch(std::size_t(pick(0, 1) == 0 ? 120 : 41'300), "xy="[pick(0, 2)]);
            engine.Put(at, at, stretch, TextFlavor::kUTF8, 0, {});
            break;
          }
          case 2: engine.Put(at, std::min(engine.GetTextLength(), at + pick(1, 50'000)), " ", TextFlavor::kUTF8, 0, {}); break;
          case 3: engine.SetDestRect(SRect(0, 0, pick(40, 600), 200)); break;
          default:
            engine.SetAttributeRuns({{at, std::min(engine.GetTextLength(), at + pick(1, 400)), 1, &tag, &value, &size}});
        }
        ASSERT_EQ(engine.WholeLayouts(), before) << "laid out while held, change " << i;
      }
    }
    EXPECT_LE(engine.WholeLayouts() - before, 1);
    // An empty text has nothing to lay out at any width.
    if (engine.GetDestRect().Width() != 300 && engine.GetTextLength() > 0) {
      EXPECT_EQ(engine.WholeLayouts() - before, 1);
    }
    EXPECT_EQ(WrapsAnywhere(engine), WrapsAnywhere(*Afresh(engine)));
    EXPECT_EQ(AllLineStarts(engine.Document()), AllLineStarts(Afresh(engine)->Document()));
  }
}

// Every character's look, the paragraph break's too, and every paragraph's.
struct Looks {
  std::vector<QTextCharFormat> characters;
  std::vector<QTextBlockFormat> paragraphs;
};

Looks LooksOf(QTextDocument& document) {
  Looks looks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      looks.characters.insert(looks.characters.end(), std::size_t(it.fragment().length()), it.fragment().charFormat());
    }
    if (block.next().isValid()) looks.characters.push_back(block.next().charFormat());
    looks.paragraphs.push_back(block.blockFormat());
  }
  return looks;
}

// The runs set one at a time straight through Qt: each range takes the look
// a cursor after its start reads, with its attributes; then its paragraphs.
std::int16_t SetOneRunAtATime(QTextDocument& document, const std::vector<TextAttributeRun>& runs) {
  const int length = document.characterCount() - 1;
  std::int16_t result = TextError::kNoError;
  QTextCursor edit(&document);
  for (const TextAttributeRun& run : runs) {
    const int start = std::clamp(run.start, 0, length);
    const int end = std::clamp(run.end, start, length);
    bool any = false, right = true;
    QTextCharFormat format;
    if (end > start) {
      edit.setPosition(start + 1);
      format = TextFormats::WithoutObject(edit.charFormat());
    }
    for (int i = 0; i < run.count; ++i) {
      if (TextFormats::IsParagraphTag(run.tags[i])) continue;
      any = true;
      right = right && TextFormats::ApplyChar(format, run.tags[i], run.values[i], run.sizes[i]);
    }
    if (end > start && !right) result = TextError::kParam;
    if (end > start && any && right) {
      edit.setPosition(start);
      edit.setPosition(end, QTextCursor::KeepAnchor);
      edit.setCharFormat(format);
    }
    const QTextBlock last = document.findBlock(std::max(start, end - 1));
    for (QTextBlock block = document.findBlock(start); block.isValid(); block = block.next()) {
      QTextBlockFormat paragraph = block.blockFormat();
      bool changed = false;
      for (int i = 0; i < run.count; ++i) {
        if (!TextFormats::IsParagraphTag(run.tags[i])) continue;
        TextFormats::ApplyBlock(paragraph, run.tags[i], run.values[i], run.sizes[i]);
        changed = true;
      }
      if (changed) QTextCursor(block).setBlockFormat(paragraph);
      if (block == last) break;
    }
  }
  return result;
}

// Attribute runs of random values, every attribute the engine sets, each
// left out of a run now and then or given a wrong size; the values kept where
// the runs point.
class RandomRuns {
 public:
  explicit RandomRuns(std::mt19937& random) : random_(random) {}

  void Add(std::int32_t start, std::int32_t end, bool characters, bool paragraphs) {
    Values& v = values_.emplace_back();
    v.font = std::int16_t(Pick(0, 6));
    v.size = Pick(1, 40 * 65536);
    v.shift = Pick(-8, 8) * 65536 / 2;
    v.left = Pick(0, 100) * 65536;
    v.first = Pick(-30, 30) * 65536;
    v.right = Pick(0, 20) * 65536;
    v.before = Pick(0, 24) * 65536;
    v.after = Pick(0, 24) * 65536;
    v.spacing = Pick(0, 4) * 65536 / 2;
    v.alignment = std::array{TextTag::kAlignLeft, TextTag::kAlignCenter, TextTag::kAlignRight,
                             TextTag::kAlignFull}[std::size_t(Pick(0, 3))];
    for (TextFixed& stop : v.tabs) stop = Pick(1, 400) * 65536;
    v.bold = std::uint8_t(Pick(0, 1));
    v.italic = std::uint8_t(Pick(0, 1));
    v.underline = std::uint8_t(Pick(0, 1));
    v.strike = std::uint8_t(Pick(0, 1));
    v.color = {std::uint16_t(Pick(0, 65535)), std::uint16_t(Pick(0, 65535)), std::uint16_t(Pick(0, 65535))};
    v.back = {std::uint16_t(Pick(0, 65535)), std::uint16_t(Pick(0, 65535)), 0};
    // Often the values of a run before, over paragraphs that runs have left
    // in other formats: looks worked out once are found again.
    if (values_.size() > 1 && Pick(0, 1) == 0) v = values_[std::size_t(Pick(0, int(values_.size()) - 2))];
    auto& t = tags_.emplace_back();
    auto& p = pointers_.emplace_back();
    auto& z = sizes_.emplace_back();
    const auto with = [&](FourCharCode tag, const void* value, std::int32_t size) {
      if (Pick(0, 5) == 0) return;  // a run sets only some attributes
      t.push_back(tag);
      p.push_back(value);
      z.push_back(Pick(0, 60) == 0 ? size + 1 : size);
    };
    if (characters) {
      with(TextTag::kFont, &v.font, 2);
      with(TextTag::kBold, &v.bold, 1);
      with(TextTag::kItalic, &v.italic, 1);
      with(TextTag::kUnderline, &v.underline, 1);
      with(TextTag::kStrike, &v.strike, 1);
      with(TextTag::kSize, &v.size, 4);
      with(TextTag::kColor, &v.color, 6);
      if (Pick(0, 1) == 0) {
        with(TextTag::kBackColor, &v.back, 6);
      } else {
        with(TextTag::kTransferMode, &v.plain, 2);
      }
      with(TextTag::kShift, &v.shift, 4);
    }
    if (paragraphs) {
      with(TextTag::kLeftIndent, &v.left, 4);
      with(TextTag::kFirstIndent, &v.first, 4);
      with(TextTag::kRightIndent, &v.right, 4);
      with(TextTag::kAlignment, &v.alignment, 4);
      with(TextTag::kSpaceBefore, &v.before, 4);
      with(TextTag::kSpaceAfter, &v.after, 4);
      with(TextTag::kLineSpacing, &v.spacing, 4);
      with(TextTag::kTabs, v.tabs.data(), 4 * Pick(0, int(v.tabs.size())));
    }
    runs.push_back({start, end, int(t.size()), t.data(), p.data(), z.data()});
  }

  std::vector<TextAttributeRun> runs;

 private:
  int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }

  struct Values {
    std::int16_t font;
    TextFixed size, shift, left, first, right, before, after, spacing;
    FourCharCode alignment;
    std::array<TextFixed, 4> tabs;
    std::uint8_t bold, italic, underline, strike;
    RGBColor color, back;
    std::int16_t plain = 1;
  };
  std::mt19937& random_;
  std::deque<Values> values_;
  std::deque<std::vector<FourCharCode>> tags_;
  std::deque<std::vector<const void*>> pointers_;
  std::deque<std::vector<std::int32_t>> sizes_;
};

// Runs of random looks, as notes' rich text gives them, one after another
// over random text with empty paragraphs and a picture, some sizes wrong, a
// few runs out of order or over others: the text keeps its characters, and
// every character and paragraph takes the look that setting the runs one at
// a time gives it, so the looks and rulers saved back are the same.
TEST_F(TextEngineTest, ManyRunsSetInOnePassLookAsSetOneAtATime) {
  for (unsigned seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    std::string text;
    for (int i = pick(0, 300); i > 0; --i) text += "ab c\r"[pick(0, 4)];
    std::vector<StyleScrapRun> scrap;
    for (int at = 0; at < Units(text); at += pick(1, 40)) {
      scrap.push_back(ScrapRun(at, std::int16_t(pick(1, 4)), std::uint8_t(pick(0, 7)), std::int16_t(pick(9, 30))));
    }
    TextEngine engine{SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), 0x9};
    TextEngine one{SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), 0x9};
    const std::int32_t objectAt = pick(0, Units(text));
    for (TextEngine* e : {&engine, &one}) {
      e->Put(0, 0, text, TextFlavor::kUTF8, 0, {{TextFlavor::kStyles, StyleScrap::Encode(scrap)}});
      e->SetSelection(objectAt, objectAt);
      e->InsertObject(TextObjectType::kPicture, "picture", SPoint(20, 10));
    }
    const std::int32_t length = engine.GetTextLength();

    RandomRuns made(random);
    std::vector<TextAttributeRun>& runs = made.runs;
    const auto add = [&](std::int32_t start, std::int32_t end, bool characters, bool paragraphs) {
      made.Add(start, end, characters, paragraphs);
    };
    for (std::int32_t at = 0; at < length;) {
      const std::int32_t end = std::min(length, at + pick(0, 12));
      add(at, end, true, pick(0, 4) == 0);
      at = end;
    }
    for (int i = pick(0, 3); i > 0; --i) {
      const std::int32_t start = pick(-2, length);
      add(start, start + pick(0, 30), pick(0, 1) == 0, pick(0, 1) == 0);
    }
    std::shuffle(runs.end() - std::min<std::ptrdiff_t>(std::ptrdiff_t(runs.size()), 4), runs.end(), random);

    const std::int16_t result = engine.SetAttributeRuns(runs);
    EXPECT_EQ(result, SetOneRunAtATime(one.Document(), runs));
    EXPECT_EQ(engine.GetText(0, length), one.GetText(0, length));
    const Looks ours = LooksOf(engine.Document()), theirs = LooksOf(one.Document());
    ASSERT_EQ(ours.characters.size(), theirs.characters.size());
    for (std::size_t at = 0; at < ours.characters.size(); ++at) {
      ASSERT_TRUE(ours.characters[at] == theirs.characters[at]) << "the character at " << at;
    }
    EXPECT_TRUE(ours.paragraphs == theirs.paragraphs);
    for (const FourCharCode flavor : {TextFlavor::kStyles, TextFlavor::kRulers}) {
      std::string ours, theirs;
      engine.StreamRange(0, length, flavor, ours);
      one.StreamRange(0, length, flavor, theirs);
      EXPECT_EQ(ours, theirs);
    }
  }
}

// Texts put whole with runs of random looks and paragraphs, as a note's rich
// text fills its pane: a few characters a run, some setting paragraphs too,
// paragraph breaks of each kind, characters of two UTF-16 units, once a word
// so long and so often switched that the text wraps anywhere, a few runs
// over others or beyond the text, some sizes wrong; over a text of other
// looks, the selection at its start or not. The text, every character's and
// paragraph's look, the selection, the wrapping, the changes told, the answer
// and what an undo leaves are those of the text put and then its runs set.
TEST_F(TextEngineTest, TextPutWithItsRunsIsTheTextPutThenItsRunsSet) {
  static const char* const kPieces[] = {"a", "b", " ", "c", "\r", "\n", "\u2029", "\u00e9", "\U0001F600", "\t", "\r\n"};
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    std::string text;
    for (int i = pick(0, 300); i > 0; --i) text += kPieces[pick(0, 10)];
    const bool longWord = seed == 40;
    if (longWord) text.insert(std::size_t(pick(0, int(text.size()))), std::string(5400, 'x'));
    const std::int32_t length = Units(text);
    RandomRuns made(random);
    for (std::int32_t at = 0; at < length;) {
      const std::int32_t end = std::min(length, at + (longWord ? 1 : pick(0, 12)));
      made.Add(at, end, true, pick(0, 4) == 0);
      at = end;
    }
    for (int i = pick(0, 3); i > 0; --i) {
      const std::int32_t start = pick(-2, length);
      made.Add(start, start + pick(0, 30), pick(0, 1) == 0, pick(0, 1) == 0);
    }
    std::shuffle(made.runs.end() - std::min<std::ptrdiff_t>(std::ptrdiff_t(made.runs.size()), 4), made.runs.end(),
                 random);

    const std::uint32_t features = 0x9 | (1u << TextFeature::kUndo);
    TextEngine ours{SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), features};
    TextEngine theirs{SRect(0, 0, 300, 200), SRect(0, 0, 300, 200), features};
    const std::vector<StyleScrapRun> scrap = {ScrapRun(0, 3, 1, 18), ScrapRun(2, 4, 2, 9)};
    const std::int32_t selection = pick(0, 1) == 0 ? 0 : pick(1, 4);
    for (TextEngine* e : {&ours, &theirs}) {
      e->Put(0, 0, "ab\rcd", TextFlavor::kUTF8, 0, {{TextFlavor::kStyles, StyleScrap::Encode(scrap)}});
      e->SetSelection(selection, selection);
      e->SetInfo(TextInfo::kFlux, reinterpret_cast<void*>(&RecordFlux));
    }
    Flux.clear();
    const std::int16_t result = ours.PutStyled(text, made.runs);
    const auto ourFlux = Flux;
    Flux.clear();
    theirs.Put(0, theirs.GetTextLength(), text, TextFlavor::kUTF8, 0, {});
    EXPECT_EQ(result, theirs.SetAttributeRuns(made.runs));
    EXPECT_EQ(ourFlux, Flux);

    const auto same = [&](const char* when) {
      SCOPED_TRACE(when);
      ASSERT_EQ(ours.GetTextLength(), theirs.GetTextLength());
      EXPECT_EQ(ours.GetText(0, ours.GetTextLength()), theirs.GetText(0, theirs.GetTextLength()));
      const Looks a = LooksOf(ours.Document()), b = LooksOf(theirs.Document());
      ASSERT_EQ(a.characters.size(), b.characters.size());
      for (std::size_t at = 0; at < a.characters.size(); ++at) {
        ASSERT_TRUE(a.characters[at] == b.characters[at]) << "the character at " << at;
      }
      ASSERT_EQ(a.paragraphs.size(), b.paragraphs.size());
      for (std::size_t p = 0; p < a.paragraphs.size(); ++p) {
        ASSERT_TRUE(a.paragraphs[p] == b.paragraphs[p]) << "the paragraph " << p;
      }
      EXPECT_TRUE(ours.Document().begin().charFormat() == theirs.Document().begin().charFormat());
      EXPECT_EQ(ours.CountRuns(), theirs.CountRuns());
      EXPECT_EQ(WrapsAnywhere(ours), WrapsAnywhere(theirs));
      EXPECT_EQ(AllLineStarts(ours.Document()), AllLineStarts(theirs.Document()));
      std::int32_t s1 = 0, e1 = 0, s2 = 0, e2 = 0;
      ours.GetSelection(s1, e1);
      theirs.GetSelection(s2, e2);
      EXPECT_EQ(std::pair(s1, e1), std::pair(s2, e2));
    };
    same("put");
    if (longWord) {
      EXPECT_TRUE(WrapsAnywhere(ours));
    }
    EXPECT_EQ(ours.Undo(), theirs.Undo());
    same("undone");
  }
}

}  // namespace
