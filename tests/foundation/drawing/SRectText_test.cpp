// What the text boxes of SRect ask of a context.
#include <gtest/gtest.h>

#include "foundation/RecordingDC.h"
#include "foundation/geometry/SRect.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/text/UnicodeString.h"

using Calls = std::vector<std::string>;

// Every case draws into a fresh RecordingDC and compares the whole ordered list of calls, so a
// lost Restore fails as surely as wrong text. Boxes are recorded as left, top, width and height:
// SRect(10, 20, 110, 60) appears as [10,20,100,40], since 110 - 10 = 100 and 60 - 20 = 40.
TEST(SRectTextTest, WrappedTextBoxes) {
  const SRect rect(10, 20, 110, 60);
  const TextBoxStyle style;
  struct Case {
    const char* name;
    // The lambdas capture nothing and so convert to a plain function pointer, which lets each row
    // call a different Draw overload.
    void (*draw)(const SRect&, DC*);
    Calls calls;
  };
  const Case cases[] = {
      {"centred",
       [](const SRect& r, DC* dc) { r.Draw(dc, std::string("a b"), 1); },
       {"Save", "ForTextBox", "TextBox a b [10,20,100,40] 1 wrapped", "Restore"}},
      {"unknown justification is flush left",
       [](const SRect& r, DC* dc) { r.Draw(dc, std::string("a b"), 7); },
       {"Save", "ForTextBox", "TextBox a b [10,20,100,40] 0 wrapped", "Restore"}},
      {"styled, flush left and clipped",
       [](const SRect& r, DC* dc) {
         // A style passed by address adds the clip before ForTextBox; the null style of the next
         // case records neither a clip nor "styled".
         TextBoxStyle style;
         r.Draw(dc, std::string("a b"), &style);
       },
       {"Save", "ClipToRect [10,20,100,40]", "ForTextBox",
        "TextBox a b [10,20,100,40] 0 wrapped styled", "Restore"}},
      {"Unicode, flush right",
       [](const SRect& r, DC* dc) { r.Draw(dc, UnicodeString("caf\xC3\xA9", true), -1, nullptr); },
       {"Save", "ForTextBox", "TextBox caf\xC3\xA9 [10,20,100,40] -1 wrapped", "Restore"}},
      {"empty", [](const SRect& r, DC* dc) { r.Draw(dc, std::string(), 0); }, {}},
      {"not UTF-8", [](const SRect& r, DC* dc) { r.Draw(dc, std::string("caf\xE9"), 0); }, {}},
  };
  for (const Case& c : cases) {
    RecordingDC dc;
    c.draw(rect, &dc);
    EXPECT_EQ(dc.calls, c.calls) << c.name;
  }
}

// Only flush left gets the width of 9999. Centred and flush right text is placed by the box's
// width, so it keeps the real 100. Justification 5 falls back to 0 and takes the wide box too.
TEST(SRectTextTest, SingleLinesAreClippedAndNeverWrap) {
  const SRect rect(10, 20, 110, 60);
  struct Case {
    int just;
    Calls calls;
  };
  const Case cases[] = {
      // Flush left is laid out in a box wide enough never to cut the line short.
      {0,
       {"Save", "ClipToRect [10,20,100,40]", "ForTextBox",
        "TextBox line [10,20,9999,40] 0 one line", "Restore"}},
      {5,
       {"Save", "ClipToRect [10,20,100,40]", "ForTextBox",
        "TextBox line [10,20,9999,40] 0 one line", "Restore"}},
      {1,
       {"Save", "ClipToRect [10,20,100,40]", "ForTextBox", "TextBox line [10,20,100,40] 1 one line",
        "Restore"}},
      {-1,
       {"Save", "ClipToRect [10,20,100,40]", "ForTextBox",
        "TextBox line [10,20,100,40] -1 one line", "Restore"}},
  };
  for (const Case& c : cases) {
    RecordingDC dc;
    rect.DrawLine(&dc, std::string("line"), c.just);
    EXPECT_EQ(dc.calls, c.calls) << c.just;
    // A second context is needed because the calls accumulate; both string types must record the
    // same list.
    RecordingDC unicode;
    rect.DrawLine(&unicode, UnicodeString("line", true), c.just);
    EXPECT_EQ(unicode.calls, c.calls) << c.just;
  }
  RecordingDC empty;
  rect.DrawLine(&empty, std::string(), 0);
  EXPECT_TRUE(empty.calls.empty());
}

TEST(SRectTextTest, NeededHeightLaysTheTextOutInvisibly) {
  RecordingDC dc;
  // The rectangle is only 10 high, so the 30 comes from the layout and not from the rectangle.
  EXPECT_EQ(SRect(0, 0, 200, 10).NeededHeight(&dc, UnicodeString("words", true)), 30);
  EXPECT_EQ(dc.calls, (Calls{"Save", "Invisible", "ForTextBox",
                             "TextBox words [0,0,200,10] 0 wrapped", "Restore"}));
  // Too narrow to lay out: the rectangle's own height, without asking the context.
  RecordingDC narrow;
  EXPECT_EQ(SRect(0, 0, 49, 17).NeededHeight(&narrow, UnicodeString("words", true)), 17);
  // Empty text gives 0 even in a box too narrow for layout, so it is decided before the width is.
  EXPECT_EQ(SRect(0, 0, 40, 17).NeededHeight(&narrow, UnicodeString("", true)), 0);
  EXPECT_EQ(SRect(0, 0, 200, 17).NeededHeight(&narrow, UnicodeString("", true)), 0);
  EXPECT_TRUE(narrow.calls.empty());
  EXPECT_EQ(SRect(0, 0, 200, 17).NeededHeight(nullptr, UnicodeString("words", true)), 0);
}

TEST(SRectTextTest, MeasureIsTheAdvanceRoundedUp) {
  RecordingDC dc;
  dc.SetTextPosition(5, 7);
  // 19.5 becomes 20: rounding down would report less room than the text takes.
  EXPECT_EQ(SRect().Measure(&dc, UnicodeString("abc", true)), 20);  // 3 x 6.5
  EXPECT_EQ(dc.calls, (Calls{"Save", "Invisible", "ShowText abc", "Restore"}));
  // ShowText advances the position, so this checks that measuring puts it back.
  EXPECT_EQ(dc.GetTextPosition(), (FPoint{5, 7}));
  EXPECT_EQ(SRect().Measure(&dc, UnicodeString("", true)), 0);
  RecordingDC port;
  port.quickdraw = true;
  EXPECT_EQ(SRect().Measure(&port, UnicodeString("abc", true)), 0);
  EXPECT_EQ(SRect().Measure(nullptr, UnicodeString("abc", true)), 0);
}
