/*
 * Tests the plain title strip and the note text window's strip, each through a LabelTest fixture
 * that offers the strip as label, a note as alpha and the messages sent as heard. The plain strip
 * is checked by counting its redraw requests and by scanning the pixels it renders. The note strip
 * is checked for the text, font, gradient and borders it shows, and then for the messages it sends
 * when editing ends. Those last tests set the note, click the label to begin editing, and empty
 * heard just before the step under test, so that earlier messages don't enter the comparison.
 */
#include "textwindow/TitlePane.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "framework/PaneTest.h"
#include "framework/panes/PaneDrawing.h"
#include "textwindow/NameEditorTest.h"
#include "textwindow/TovraTitlePane.h"

namespace {

using Messages = std::vector<std::string>;

// Counts the pane's redraw requests.
class CountingTitlePane : public TitlePane {
 public:
  using TitlePane::TitlePane;
  // Passes the request on after counting it, so the strip still redraws. As the function is
  // virtual, requests that TitlePane makes of itself through it are counted too.
  void Refresh() override {
    ++refreshes;
    TitlePane::Refresh();
  }
  int refreshes = 0;
};

class PlainTitleTest : public LabelTest<CountingTitlePane> {};

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

TEST_F(PlainTitleTest, ColoursRedrawOnlyWhenTheyChange) {
  const PColor red(0xFFFF, 0, 0), green(0, 0xFFFF, 0);
  label->SetColors(red, green, false);
  const int first = label->refreshes;
  EXPECT_EQ(first, 1);
  // Changing the third argument alone asks for no redraw. Further down the second colour goes from
  // green to red, which asks for exactly one more and becomes the background.
  label->SetColors(red, green, true);
  EXPECT_EQ(label->refreshes, first);
  label->SetColors(red, red, false);
  EXPECT_EQ(label->refreshes, first + 1);
  EXPECT_EQ(label->GetBackground(), red);
}

TEST_F(PlainTitleTest, ShowsTheAttributeOfTheOriginalNote) {
  label->Set(alpha, "Name");
  EXPECT_EQ(label->GetText(), "Alpha");
  const int refreshes = label->refreshes;
  label->Set(alpha, "Name");  // the same text: no redraw
  EXPECT_EQ(label->refreshes, refreshes);
  // A null note empties the text instead of leaving the last name standing.
  label->Set(nullptr, "Name");
  EXPECT_EQ(label->GetText(), "");
  label->SetText("Kept");
  label->Clear();
  EXPECT_EQ(label->GetText(), "");
}

TEST_F(PlainTitleTest, DrawsTheTextOnTheBackgroundSizedToTheHeight) {
  label->ResizeFrameTo(300, 24, false);
  EXPECT_EQ(label->TextSize(), 18);
  // PColor channels have 16 bits and QColor's have 8, so 0x8000 here is the 0x80 compared with
  // below (0x8000 >> 8).
  label->SetColors(PColor::White(), PColor(0, 0, 0x8000), false);
  label->Set(alpha, "Name");
  const QImage image = Render();
  // The background everywhere in the side insets, white glyphs inside.
  const QColor navy(0, 0, 0x80);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 5; ++x) ASSERT_EQ(Pixel(image, x, y), navy) << x << "," << y;
  }
  // Navy has a lightness of (128 + 0) / 2 = 64, so pixels above 200 can come from the white glyphs
  // but not from the background.
  int white = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 5; x < 295; ++x) white += Pixel(image, x, y).lightness() > 200 ? 1 : 0;
  }
  EXPECT_GT(white, 20);
  // Centred text starts further right than flush-left text.
  const auto firstInkColumn = [&](const QImage& drawn) {
    // Columns form the outer loop, so the first light pixel found is the leftmost one. An image
    // without ink gives -1, which fails the check against 5.
    for (int x = 0; x < drawn.width(); ++x) {
      for (int y = 0; y < drawn.height(); ++y) {
        if (Pixel(drawn, x, y).lightness() > 200) return x;
      }
    }
    return -1;
  };
  const int left = firstInkColumn(image);
  label->Align(1);
  const int centred = firstInkColumn(Render());
  EXPECT_GE(left, 5);
  EXPECT_GT(centred, left + 50);
}

// The note text window's strip.
class NoteTitleTest : public LabelTest<TovraTitlePane> {
 protected:
  // With textArguments on, a message is recorded together with its text, as in "4013 Gamma". The
  // Tab test turns it off, since its argument is the strip.
  NoteTitleTest() { heard.textArguments = true; }

  // The rows of the strip's pixels, after the note's colours.
  QImage RenderWith(const std::string& background) {
    // The colour goes into the note before Set is called, so that the strip takes it up from there
    // before it is rendered.
    alpha->Set("TitleBackgroundColor", background);
    label->Set(alpha, "Name");
    return Render();
  }
};

TEST_F(NoteTitleTest, TakesTextFontAndColoursFromTheNote) {
  alpha->Set("TitleFont", std::string("DejaVu Serif"));
  alpha->Set("TitleForegroundColor", std::string("#ff0000"));
  alpha->Set("TitleBackgroundColor", std::string("#00ff00"));
  label->Set(alpha, "Name");
  EXPECT_EQ(label->GetText(), "Alpha");
  EXPECT_EQ(label->Font(), "DejaVu Serif");
  EXPECT_EQ(label->GetForegroundColor(), PColor(0xFFFF, 0, 0));
  EXPECT_EQ(label->GetBackgroundColor(), PColor(0, 0xFFFF, 0));
  EXPECT_EQ(label->Viewing(), alpha);
  label->Set(nullptr, "Name");
  EXPECT_EQ(label->Viewing(), nullptr);
  EXPECT_EQ(label->GetText(), "");
}

TEST_F(NoteTitleTest, TheGradientDarkensALightBackgroundAndLightensADarkOne) {
  label->LeftMargin(300);  // no text in the way
  // The blue #3070c0 is expected to darken although its HSL lightness, (48 + 192) / 2 = 120, lies
  // below half of 255. A rule that simply split the colours at half that lightness would fail this
  // case.
  const struct {
    const char* background;
    bool lighter;
  } cases[] = {{"#000000", true}, {"#ffffff", false}, {"#3070c0", false}, {"#402020", true}};
  for (const auto& c : cases) {
    const QImage image = RenderWith(c.background);
    const QColor top = Pixel(image, 150, 0), bottom = Pixel(image, 150, image.height() - 1);
    PColor expected(c.background);
    // It starts at the colour itself.
    EXPECT_NEAR(top.red(), expected.Channels().red >> 8, 8) << c.background;
    EXPECT_NEAR(top.blue(), expected.Channels().blue >> 8, 8) << c.background;
    if (c.lighter) {
      EXPECT_GT(bottom.lightness(), top.lightness()) << c.background;
    } else {
      EXPECT_LT(bottom.lightness(), top.lightness()) << c.background;
    }
  }
}

TEST_F(NoteTitleTest, BordersFollowTheirStyle) {
  label->LeftMargin(300);
  const PColor red(0xFFFF, 0, 0);
  const auto redRows = [&](const QImage& image) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
      const QColor c = Pixel(image, 150, y);
      if (c.red() > 0x80 && c.green() < 0x60 && c.blue() < 0x60) rows.push_back(y);
    }
    return rows;
  };
  // The columns at the left edge that a border changed.
  const QImage plain = RenderWith("#ffffff");
  // Compares row 12 with the strip as rendered before the first SetBorder call, so whatever
  // differs at the left edge comes from the border.
  const auto changedColumns = [&](const QImage& image) {
    int columns = 0;
    for (int x = 0; x < 10; ++x) columns += image.pixelColor(x, 12) != plain.pixelColor(x, 12) ? 1 : 0;
    return columns;
  };
  // An empty style means no border just as "none" does, even with a width of 4.
  for (const char* none : {"none", ""}) {
    label->SetBorder(red, none, 4);
    EXPECT_TRUE(redRows(RenderWith("#ffffff")).empty()) << none;
  }
  // Lines across the top and the bottom, the width given.
  label->SetBorder(red, "lines", 2);
  // Two rows at the top and two at the bottom make four.
  EXPECT_EQ(redRows(RenderWith("#ffffff")).size(), 4u);
  // Three nested bevels: three coloured columns at the left edge.
  label->SetBorder(red, "raised", 3);
  EXPECT_EQ(changedColumns(RenderWith("#ffffff")), 3);
  // No border without a note.
  label->Clear();
  EXPECT_TRUE(redRows(Render()).empty());
}

TEST_F(NoteTitleTest, ReturnReportsTheNewNameTwice) {
  label->Set(alpha, "Name");
  ClickLabel();
  ASSERT_TRUE(label->IsEditing());
  label->Select(0, -1);
  TypeText("Gamma");
  heard.heard.clear();
  Press(Qt::Key_Return, "\r");
  // Return sends 4013 and then 4021, each with the new text, whereas losing the keyboard sends
  // 4013 alone.
  EXPECT_EQ(heard.heard, (Messages{"4013 Gamma", "4021 Gamma"}));
  EXPECT_FALSE(label->IsEditing());
  EXPECT_EQ(label->GetText(), "Gamma");
}

TEST_F(NoteTitleTest, EscapeReportsTheNameItStartedWith) {
  label->Set(alpha, "Name");
  ClickLabel();
  TypeText("xyz");
  heard.heard.clear();
  Press(Qt::Key_Escape);
  // The reverted text's edits come first.
  EXPECT_EQ(heard.heard, (Messages{"4019", "4019", "4013 Alpha"}));
  EXPECT_EQ(alpha->Name(), "Alpha");
}

TEST_F(NoteTitleTest, LosingTheKeyboardReportsTheEditOnce) {
  label->Set(alpha, "Name");
  ClickLabel();
  TypeText("s");
  heard.heard.clear();
  // Making another commander the target takes the keyboard from the strip, which ends the edit
  // without any key.
  LCommander::SwitchTarget(view);
  EXPECT_EQ(heard.heard, (Messages{"4013 Alphas"}));
}

TEST_F(NoteTitleTest, AClearedStripReportsNoEdits) {
  label->Set(alpha, "Name");
  ClickLabel();
  ASSERT_TRUE(label->IsEditing());
  // Takes the note away while the edit is still open. Return must then end the edit without
  // reporting a name, as there is no note it could belong to.
  label->Viewing(nullptr);
  heard.heard.clear();
  Press(Qt::Key_Return, "\r");
  EXPECT_TRUE(heard.heard.empty());
  EXPECT_FALSE(label->IsEditing());
}

TEST_F(NoteTitleTest, TabIsRelayedWithTheStripAsArgument) {
  heard.textArguments = false;
  label->Set(alpha, "Name");
  ClickLabel();
  heard.heard.clear();
  Press(Qt::Key_Tab, "\t");
  EXPECT_EQ(heard.heard, (Messages{"4015"}));
  EXPECT_TRUE(label->IsEditing());
}

}  // namespace
