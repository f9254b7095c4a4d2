// The shared rules of every drawing policy: border widths and bevels, border and
// title colours, the paper colour by age, the title's rectangles and fitting, the
// dog-ear, and the drawing-context ownership a pane relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/drawing/QuickdrawDC.h"
#include "foundation/time/STime.h"
#include "map/LayoutMap.h"
#include "map/drawing/MapDrawing.h"

namespace {

using map_test::BodyRecorder;
using map_test::MapDrawingTest;

// Most tests here call one rule of the shared painter directly and run it through a table of
// cases, while the dog-ear and context tests record what is drawn. Notes come from the fixture's
// world, and Record gives the layout record in which a test changes the frame, the visibility or
// the inside flag. Colour channels run from 0 to 65535, which the expected values below rely on. A
// test that lends the painter a local recorder has to give it another context before returning.
const PColor kWhite(65535, 65535, 65535);
const PColor kBlack(0, 0, 0);

class DrawingPolicyTest : public MapDrawingTest {};

TEST_F(DrawingPolicyTest, BorderWidthFollowsScaleExceptInsideAContainer) {
  struct Case {
    long border;
    double scale;
    bool inside;
    int pixels;
  };
  // The border is multiplied by scale / 36, so 2 at 72 gives 4. At 9 the result would be half a
  // pixel and is raised to 1. Inside a container a border is 1 pixel at any of these scales, but
  // zero stays zero and a negative border counts as none.
  for (const Case& c : std::vector<Case>{{2, 36, false, 2},
                                         {2, 72, false, 4},
                                         {2, 9, false, 1},
                                         {2, 72, true, 1},
                                         {0, 36, false, 0},
                                         {0, 36, true, 0},
                                         {-3, 36, false, 0}}) {
    CNode& note = Note("n", SRect(0, 0, 72, 36), c.scale);
    note.SetLong("Border", c.border);
    Record(note).inside = c.inside;
    EXPECT_EQ(painter.ScaledBorder(&Record(note)), c.pixels)
        << c.border << " at " << c.scale << (c.inside ? " inside" : "");
  }
  CNode& plain = Note("plain", SRect(0, 0, 72, 36));
  plain.SetLong("Border", 0);
  EXPECT_EQ(painter.ScaledBorder(&plain, 72), 0);
  plain.SetLong("Border", 3);
  // The form that takes a note and a scale follows the same rule: 3 * 72 / 36 = 6.
  EXPECT_EQ(painter.ScaledBorder(&plain, 72), 6);
}

TEST_F(DrawingPolicyTest, ALineShapedAdornmentIsADividerWithAOnePixelBorder) {
  // A height of 0 makes the area a line. Its own Border is 0, so the pixel expected below comes
  // from its being a divider.
  Adornment& line = world.Area("line", 0, 0, 6, 0);
  line.SetLong("Border", 0);
  // The record is filled by hand with the note and the scale, which is all these two calls are
  // given to work with.
  LayoutInfo record;
  record.note = &line;
  record.layoutScale = 36;
  EXPECT_TRUE(painter.IsDivider(&record));
  EXPECT_EQ(painter.ScaledBorder(&record), 1);
  Adornment& area = world.Area("area", 0, 0, 6, 3);
  record.note = &area;
  EXPECT_FALSE(painter.IsDivider(&record));
  EXPECT_FALSE(painter.IsDivider(nullptr));
}

TEST_F(DrawingPolicyTest, BevelKindFromBorderBevelAndTheKindOfNote) {
  CNode& note = world.Make("note");
  CNode& container = world.Make("container");
  // The child is what makes this note a container for BevelType; otherwise it is made just like
  // the plain one.
  world.Make("child", &container);
  Agent& agent = world.MakeAgent("agent");
  Adornment& adornment = world.Area("area", 0, 0, 4, 4);
  struct Case {
    Node* note;
    std::string bevel;
    int kind;
  };
  // 0 is no bevel, 2 raised and 3 plain. "automatic" and "normal" depend on the note: raised for a
  // simple one, plain for containers, agents and adornments. A named bevel wins over the kind of
  // note. The names are case-sensitive, so "Raised" gives 0 like an unknown word.
  for (const Case& c : std::vector<Case>{{&note, "raised", 2},
                                         {&note, "plain", 3},
                                         {&note, "none", 0},
                                         {&note, "automatic", 2},
                                         {&note, "normal", 2},
                                         {&note, "", 2},
                                         {&note, "Raised", 0},
                                         {&note, "fancy", 0},
                                         {&container, "automatic", 3},
                                         {&agent, "automatic", 3},
                                         {&adornment, "normal", 3},
                                         {&container, "raised", 2}}) {
    c.note->Set("BorderBevel", c.bevel);
    EXPECT_EQ(painter.BevelType(c.note), c.kind) << c.note->Name() << " \"" << c.bevel << "\"";
  }
}

TEST_F(DrawingPolicyTest, AutomaticBorderIsTheBodyColourOrHalfwayToTheContrastWhenPlain) {
  CNode& note = world.Make("n");
  note.Set("Color", "#ffff00");
  note.Set("BorderColor", "automatic");
  note.Set("BorderBevel", "raised");
  EXPECT_EQ(painter.GetBorderColor(&note), note.GetColor("Color"));
  note.Set("BorderBevel", "plain");
  // Yellow is light, so the border mixes it with black.
  EXPECT_EQ(painter.GetBorderColor(&note), note.GetColor("Color").Mix(kBlack, 0.5));
  // A dark body is mixed with white instead, so the border stands out from it either way.
  note.Set("Color", "#000080");
  EXPECT_EQ(painter.GetBorderColor(&note), note.GetColor("Color").Mix(kWhite, 0.5));
  // The bevel is still plain here, yet a border colour named by the note is used unmixed.
  note.Set("BorderColor", "#00ff00");
  EXPECT_EQ(painter.GetBorderColor(&note).AsString(), "#00ff00");
}

TEST_F(DrawingPolicyTest, TitleColourContrastsWithTheBackgroundUnlessTheNoteNamesOne) {
  CNode& note = world.Make("n");
  struct Case {
    PColor background;
    PColor chosen;
  };
  // Brightness weighs blue 0.9 and the others 1; above 1.5 gets the dark colour.
  for (const Case& c : std::vector<Case>{{kWhite, kBlack},
                                         {PColor(65535, 65535, 0), kBlack},
                                         {PColor(0, 0, 65535), kWhite},
                                         {PColor(65535, 32767, 0), kWhite},
                                         {PColor(65535, 0, 65535), kBlack},
                                         {kBlack, kWhite}}) {
    EXPECT_EQ(painter.ChooseTextColor(&note, c.background), c.chosen) << c.background.AsString();
  }
  // Without a note there is no NameColor to ask for, and the contrast alone decides.
  EXPECT_EQ(painter.ChooseTextColor(nullptr, kWhite), kBlack);
  note.Set("NameColor", "#ff0000");
  EXPECT_EQ(painter.ChooseTextColor(&note, kWhite).AsString(), "#ff0000");
}

TEST_F(DrawingPolicyTest, ATransparentNotesAutomaticTitleReadsAgainstTheViewsBackground) {
  CNode& note = world.Make("n");
  note.Set("Color", "transparent");
  note.Set("NameColor", "automatic");
  // The expected colour is worked out from the current background with the weights of the previous
  // test, so no particular background is assumed.
  const PColor behind = PColor::GetBackground();
  const PColor expected = 0.9 * behind.Blue() / 65535.0 + behind.Red() / 65535.0 +
                                      behind.Green() / 65535.0 >
                                  1.5
                              ? kBlack
                              : kWhite;
  // A dark body colour would ask for white; the background decides instead.
  EXPECT_EQ(painter.ChooseTextColor(&note, kBlack), expected);
}

TEST_F(DrawingPolicyTest, PaperYellowsWithAge) {
  CNode& note = world.Make("n");
  const std::int64_t now = STime::CurrentTime();
  struct Case {
    double daysAgo;
    unsigned red;
    unsigned blue;
  };
  // Under a day: pale blue fading to white; then one step yellower per factor ten.
  for (const Case& c : std::vector<Case>{{-30, 57344, 65535},
                                         {0, 57344, 65535},
                                         {0.5, 61440, 65535},
                                         {1, 65535, 65535},
                                         {10, 65535, 57343},
                                         {100, 65535, 49151},
                                         {10000, 65535, 32767},
                                         {100000, 65535, 32767}}) {
    note.Set("Modified", STime(now - std::int64_t(c.daysAgo * 86400)));
    const PColor paper = painter.Yellowed(&note);
    // One second of age moves a channel by about 0.1 on the first day, so a tolerance of 2 absorbs
    // both rounding and the time passed since now was read.
    EXPECT_NEAR(paper.Red(), c.red, 2) << c.daysAgo;
    EXPECT_EQ(paper.Green(), paper.Red()) << c.daysAgo;
    EXPECT_NEAR(paper.Blue(), c.blue, 2) << c.daysAgo;
  }
  // An alias shows the paper of its original.
  note.Set("Modified", STime(now - 100 * 86400));
  AliasNode& alias = world.MakeAlias(note);
  alias.Set("Modified", STime(now));
  // The alias itself was modified just now and would be pale blue; 49151 is the blue of its
  // original, 100 days old.
  EXPECT_NEAR(painter.Yellowed(&alias).Blue(), 49151, 2);
}

TEST_F(DrawingPolicyTest, TitleDrawingRectLeavesRoomForTheBorder) {
  CNode& note = Note("n", SRect(10, 20, 110, 60));
  note.SetLong("Border", 3);
  // A border of 3 moves the sides in by 5 and the top and bottom by 1. Without a border the sides
  // still keep a margin of 4, while the full height is available.
  EXPECT_EQ(painter.TitleDrawingRect(&Record(note), 36, SRect(10, 20, 110, 60)),
            SRect(15, 21, 105, 59));
  note.SetLong("Border", 0);
  EXPECT_EQ(painter.TitleDrawingRect(&Record(note), 36, SRect(10, 20, 110, 60)),
            SRect(14, 20, 106, 60));
}

// A policy that fits notes to their titles, as the map view's does.
class FittingPolicy : public map_test::BodyPainter {
 public:
  // The switch for fitting: the base painter leaves the width alone for the same note that this
  // policy widens to the limit.
  bool CanComputeSize() const override { return true; }
};

TEST_F(DrawingPolicyTest, FittingToTheTitleStopsAtFourteenAndAHalfUnits) {
  FittingPolicy fitting;
  CNode& note = Note(std::string(400, 'w'), SRect(0, 0, 72, 36));
  note.SetDouble("Width", 2);
  note.SetDouble("Height", 1);
  EXPECT_EQ(fitting.GetWidthFor(&Record(note), SRect(0, 0, 72, 36), 36), 14.5);
  CNode& shortName = Note("i", SRect(0, 0, 72, 36));
  shortName.SetDouble("Width", 2);
  // Fitting only enlarges. A name that needs less room than the note's Width of 2 leaves it at 2.
  EXPECT_EQ(fitting.GetWidthFor(&Record(shortName), SRect(0, 0, 72, 36), 36), 2);
  // The base policy never fits a width.
  EXPECT_EQ(painter.GetWidthFor(&Record(note), SRect(0, 0, 72, 36), 36), 2);
  const double tall = fitting.MinimumHeightFor(&Record(note), SRect(0, 0, 72, 36), 36);
  EXPECT_GT(tall, 1);
  // Doubling gives a whole number only if the height is a multiple of half a unit.
  EXPECT_EQ(tall * 2, std::floor(tall * 2));
  // The note's own Height of 1 is below the minimum, so the minimum is what comes back.
  EXPECT_EQ(fitting.GetHeightFor(&Record(note), SRect(0, 0, 72, 36), 36), tall);
  // Without a text size the note keeps its own size; without a scale, its height.
  fitting.SetTextSize(0);
  EXPECT_EQ(fitting.GetWidthFor(&Record(note), SRect(0, 0, 72, 36), 36), 2);
  EXPECT_EQ(fitting.MinimumHeightFor(&Record(note), SRect(0, 0, 72, 36), 36), 1);
  // The text size is restored so that the next call is stopped by the zero scale and by nothing
  // else.
  fitting.SetTextSize(12);
  EXPECT_EQ(fitting.MinimumHeightFor(&Record(note), SRect(0, 0, 72, 36), 0), 1);
}

TEST_F(DrawingPolicyTest, DogEarGrowsWithScaleFromThreeToTwentyFourPixels) {
  struct Case {
    double scale;
    int side;
  };
  // The side is a fifth of the scale: 15 gives 3 and 60 gives 12. A scale of 200 would give 40 but
  // stops at 24, and below 15 nothing is drawn.
  for (const Case& c : std::vector<Case>{{14, 0}, {15, 3}, {60, 12}, {200, 24}, {400, 24}}) {
    CNode& note = Note("n", SRect(0, 0, 200, 100), c.scale);
    BodyRecorder dc;
    painter.UseDC(&dc);
    painter.DrawDogEar(&Record(note), SRect(0, 0, 200, 100));
    painter.SetDC(new QuickdrawDC);
    const std::vector<std::string> paper = dc.Only("FillRect");
    if (c.side == 0) {
      EXPECT_TRUE(dc.calls.empty()) << c.scale;
      continue;
    }
    // The paper inside the corner, one pixel in from its edges.
    const int inner = c.side - 2, at = 200 - c.side + 1, down = 100 - c.side + 1;
    ASSERT_EQ(paper.size(), 1u) << c.scale;
    // At scale 60 the side is 12, so the paper is 10 pixels square and starts at (189,89) in the
    // 200 by 100 frame.
    EXPECT_EQ(paper[0], "FillRect [" + std::to_string(at) + "," + std::to_string(down) + "," +
                            std::to_string(inner) + "," + std::to_string(inner) + "]")
        << c.scale;
  }
}

TEST_F(DrawingPolicyTest, TintIsTheChannelMean) {
  EXPECT_EQ(painter.Tint(kBlack, kWhite), PColor(32767, 32767, 32767));
  // Halves are cut off, not rounded: 100 and 101 give 100, 300 and 301 give 300.
  EXPECT_EQ(painter.Tint(PColor(100, 200, 300), PColor(101, 0, 301)), PColor(100, 100, 300));
}

TEST_F(DrawingPolicyTest, DefaultsOfTheBase) {
  EXPECT_EQ(painter.EditDelay(), 30);
  EXPECT_EQ(painter.BackgroundPart(), 0);
  for (int part : {8, 100, 105, 200}) EXPECT_TRUE(painter.PartIsOutsideBody(part)) << part;
  for (int part : {0, 1, 2, 7, 9, 99}) EXPECT_FALSE(painter.PartIsOutsideBody(part)) << part;
  // A rectangle of -1 on all four sides stands for no link widget.
  EXPECT_EQ(painter.GetLinkWidgetRect(nullptr, SRect(0, 0, 9, 9)), SRect(-1, -1, -1, -1));
  EXPECT_EQ(painter.GetColumn(3), "Name");
  SRect region(1, 1, 2, 2);
  painter.DragHighlightRegionFor(region, nullptr, 2);
  // Without a record the region passed in stays untouched.
  EXPECT_EQ(region, SRect(1, 1, 2, 2));
  CNode& note = Note("n", SRect(10, 10, 50, 30));
  painter.DragHighlightRegionFor(region, &Record(note), 2);
  // The old region is replaced, not joined to the new one: the result is the note's frame grown by
  // one pixel on each side.
  EXPECT_EQ(region, SRect(9, 9, 51, 31));
}

TEST_F(DrawingPolicyTest, TitleFaceAndStyleFollowTheNote) {
  CNode& note = Note("n", SRect(0, 0, 72, 36));
  EXPECT_EQ(painter.TitleFace(&note), 0);
  note.SetBoolean("NameBold", true);
  note.SetBoolean("NameStrike", true);
  // Bit 1 is bold. Striking through has no bit in the face and shows up only in the style made
  // below.
  EXPECT_EQ(painter.TitleFace(&note), 1);
  AliasNode& alias = world.MakeAlias(note);
  // An alias adds bit 2, which is italic. The mask leaves open which other bits it carries.
  EXPECT_EQ(painter.TitleFace(&alias) & 2, 2);
  const auto style = painter.CreateStyleFor(&Record(note), 14, -1);
  ASSERT_NE(style, nullptr);
  EXPECT_TRUE(style->bold);
  EXPECT_FALSE(style->italic);
  EXPECT_TRUE(style->strikeThrough);
  EXPECT_EQ(style->size, 14);
  // A leading of -1 means that none is set, while 3 is passed on.
  EXPECT_FALSE(style->leading.has_value());
  EXPECT_EQ(painter.CreateStyleFor(&Record(note), 14, 3)->leading, 3);
}

TEST_F(DrawingPolicyTest, OnlyVisibleRecordsArePaintedAndTheCallersContextIsNotKept) {
  CNode& note = Note("n", SRect(0, 0, 72, 36));
  LayoutMap map;
  Record(note).visible = false;
  // The test owns this recorder and still reads its calls after Draw, so the painter must neither
  // delete nor keep it.
  auto dc = std::make_unique<BodyRecorder>();
  painter.Draw(dc.get(), &Record(note), SRect(0, 0, 500, 500), map, false, true);
  EXPECT_EQ(painter.painted, 0);
  Record(note).visible = true;
  painter.Draw(dc.get(), &Record(note), SRect(0, 0, 500, 500), map, false, true);
  EXPECT_EQ(painter.painted, 1);
  EXPECT_TRUE(painter.OnDuty());
  // The policy went back to a context of its own; the caller's is still alive.
  EXPECT_NE(painter.GetDC(), dc.get());
  EXPECT_TRUE(painter.GetDC()->IsQuickdraw());
  EXPECT_FALSE(dc->calls.empty());
  // Equal numbers of Save and Restore mean the caller's context is not left with a state pushed on
  // it.
  EXPECT_EQ(dc->Only("Save").size(), dc->Only("Restore").size());
  // Without a context it draws nothing, and does not fail.
  painter.UseDC(nullptr);
  // Giving no context, through UseDC or SetDC, must still leave the painter one to call, which is
  // why GetDC may be used without a null check.
  ASSERT_NE(painter.GetDC(), nullptr);
  painter.DrawNode(&Record(note), Record(note).frame, true);
  painter.SetDC(nullptr);
  ASSERT_NE(painter.GetDC(), nullptr);
  painter.DrawIcon(&note, SRect(0, 0, 16, 16), false);
}

}  // namespace
