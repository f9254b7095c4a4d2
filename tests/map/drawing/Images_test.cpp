// Pictures on notes: image fills cut from the top-left of their JPEG, badges and
// the program's PNG images, looked up in the user's folder and then the program's,
// names from documents kept inside their folder, and missing files drawing
// nothing. Badges are cached for the life of the program, so each test uses names
// of its own.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/drawing/Gradient.h"
#include "foundation/files/SFile.h"
#include "map/drawing/Fills.h"
#include "map/drawing/MapDrawing.h"
#include "map/drawing/PNGImage.h"
#include "support/IsolatedUser.h"

namespace fs = std::filesystem;

namespace {

using map_test::BodyRecorder;
using map_test::MapDrawingTest;

// Small pictures are written into an isolated user's folders, and the tests then ask Fills, Fill,
// PNGBadge and PNGImage for them by name. What gets drawn is read from a recorder, whose DrawImage
// entries give the size of the part taken from the source and then the left, top, width and height
// it is drawn into. A Fills remembers its lookups only as long as it lives, whereas badges are
// shared by the whole run.
class ImagesTest : public MapDrawingTest {
 protected:
  // Saving an image does not create missing folders, so both must exist before Picture is called.
  ImagesTest() {
    fs::create_directories(user.UserData() / "fill");
    fs::create_directories(user.UserData() / "badges");
  }
  // A plain image of the size written where the path says.
  static void Picture(const fs::path& path, int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 220));
    // A failed assertion returns from this helper only; the calling test runs on without its
    // picture.
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), format));
  }
  fs::path UserFill(const std::string& name) const { return user.UserData() / "fill" / name; }
  fs::path UserBadge(const std::string& name) const { return user.UserData() / "badges" / name; }

  IsolatedUser user;
};

TEST_F(ImagesTest, AFillIsCutFromTheTopLeftAtHalfSizeForNotesUpTo511By349) {
  Picture(UserFill("big.jpg"), 1200, 800, "JPG");
  Fills fills;
  struct Case {
    SRect r;
    std::string drawn;
  };
  // Half size takes twice the note's width and height from the picture, 200x100 for a note of 100
  // by 50. Exceeding either limit turns this off, as 600 by 50 shows. The last note is taller than
  // the 1200x800 picture, so only 800 rows are taken and stretched over 900.
  for (const Case& c : std::vector<Case>{{SRect(10, 20, 110, 70), "DrawImage 200x100 into 10,20,100,50"},
                                         {SRect(0, 0, 600, 50), "DrawImage 600x50 into 0,0,600,50"},
                                         {SRect(0, 0, 511, 349), "DrawImage 1022x698 into 0,0,511,349"},
                                         {SRect(0, 0, 512, 100), "DrawImage 512x100 into 0,0,512,100"},
                                         {SRect(0, 0, 900, 900), "DrawImage 900x800 into 0,0,900,900"}}) {
    BodyRecorder dc;
    fills.Draw(&dc, "big", c.r);
    EXPECT_EQ(dc.Only("DrawImage"), std::vector<std::string>{c.drawn}) << c.r.ToString();
  }
}

TEST_F(ImagesTest, AMissingFillIsLookedForOnlyOnce) {
  Fills fills;
  BodyRecorder dc;
  fills.Draw(&dc, "later", SRect(0, 0, 50, 50));
  // Get returns an object even when there is no file, and HasImage tells the difference.
  EXPECT_FALSE(fills.Get("later")->HasImage());
  Picture(UserFill("later.jpg"), 100, 100, "JPG");
  fills.Draw(&dc, "later", SRect(0, 0, 50, 50));
  // The file exists by now, but this Fills has remembered that the name had no picture.
  EXPECT_TRUE(dc.Only("DrawImage").empty());
  // A policy made afterwards finds it.
  Fills fresh;
  fresh.Draw(&dc, "later", SRect(0, 0, 50, 50));
  EXPECT_EQ(dc.Only("DrawImage").size(), 1u);
}

TEST_F(ImagesTest, TheUsersFillsAndBadgesComeBeforeTheProgramsOwn) {
  Picture(UserFill("paper.jpg"), 30, 30, "JPG");
  BodyRecorder dc;
  Fills fills;
  fills.Draw(&dc, "paper", SRect(0, 0, 100, 100));
  // At half size 200x200 would be wanted, but the picture has only 30x30, so all of it is
  // stretched over the note.
  EXPECT_EQ(dc.Only("DrawImage"), std::vector<std::string>{"DrawImage 30x30 into 0,0,100,100"});
  // A new Fills is needed, because the first one has already looked up this name.
  Fills program;
  fs::remove(UserFill("paper.jpg"));
  BodyRecorder shipped;
  program.Draw(&shipped, "paper", SRect(0, 0, 100, 100));
  EXPECT_EQ(shipped.Only("DrawImage"),
            std::vector<std::string>{"DrawImage 200x200 into 0,0,100,100"});
}

TEST_F(ImagesTest, TheProgramShipsTheBadgesOfItsPrototypesAndItsWidgets) {
  for (const char* name : {"person", "clock", "tools", "calendar", "design", "web"}) {
    PNGBadge* badge = PNGBadge::Get(name);
    EXPECT_TRUE(badge->IsValid()) << name;
    const auto image = badge->CreateImage();
    ASSERT_NE(image, nullptr) << name;
    EXPECT_EQ(image->size(), QSize(64, 64)) << name;
  }
  // PNGImage takes the file name with its extension, while badges and fills are asked for without
  // one.
  for (const char* name : {"arrowlink.png", "locked.png", "unlocked.png", "sticky.png",
                           "unsticky.png"}) {
    EXPECT_NE(PNGImage(name).CreateImage(), nullptr) << name;
  }
  for (const char* name : {"paper", "grid", "lined", "dots", "stripes", "wood"}) {
    EXPECT_TRUE(Fill(name).HasImage()) << name;
  }
}

TEST_F(ImagesTest, NamesFromDocumentsStayInsideTheirFolders) {
  fs::create_directories(user.Root().Path() / "outside");
  // These files really exist, so a name that reached them would give a valid image and fail the
  // checks below. The links lie inside the right folders but lead out of them, and must be refused
  // too.
  Picture(user.Root().Path() / "outside/secret.png", 8, 8, "PNG");
  Picture(user.Root().Path() / "outside/secret.jpg", 8, 8, "JPG");
  fs::create_symlink(user.Root().Path() / "outside/secret.png", UserBadge("link-out.png"));
  fs::create_symlink(user.Root().Path() / "outside/secret.jpg", UserFill("link-out.jpg"));
  const std::string climb = "../../../outside/secret";
  // The explicit length of 3 keeps the null character inside the name; without it the string would
  // end after "a".
  for (const std::string& name : {climb, std::string("link-out"), std::string("/etc/passwd"),
                                  std::string("../../etc/passwd"), std::string("a\0b", 3)}) {
    PNGBadge* badge = PNGBadge::Get("images-test " + name);
    EXPECT_FALSE(badge->IsValid()) << name;
    EXPECT_FALSE(PNGBadge::Get(name)->IsValid()) << name;
    EXPECT_FALSE(Fill(name).HasImage()) << name;
  }
}

TEST_F(ImagesTest, AnUnknownBadgeDrawsNothingAndComesBackWhenItsFileAppears) {
  PNGBadge* badge = PNGBadge::Get("images-test-later");
  // The same object comes back for the same name even without a file, so a pointer to a badge
  // stays usable.
  EXPECT_EQ(PNGBadge::Get("images-test-later"), badge);
  EXPECT_FALSE(badge->IsValid());
  BodyRecorder dc;
  badge->Draw(&dc, SRect(0, 0, 20, 20));
  EXPECT_TRUE(dc.calls.empty());
  EXPECT_EQ(badge->CreateThumbnail(), nullptr);
  Picture(UserBadge("images-test-later.png"), 100, 20, "PNG");
  // Unlike a fill, a badge without an image looks for its file again when it is drawn.
  badge->Draw(&dc, SRect(0, 0, 20, 20));
  // The whole image is squeezed into the rectangle without keeping its proportions.
  EXPECT_EQ(dc.Only("DrawImage"), std::vector<std::string>{"DrawImage 100x20 into 0,0,20,20"});
  // Thumbnails are 16 x 16 whatever the image.
  EXPECT_EQ(badge->CreateThumbnail()->size(), QSize(16, 16));
  EXPECT_EQ(PNGImage("arrowlink.png").CreateThumbnail()->size(), QSize(16, 16));
}

TEST_F(ImagesTest, ABodysImageFillIsLaidOverItAtTheFillOpacity) {
  Picture(UserFill("texture.jpg"), 400, 400, "JPG");
  CNode& note = Note("n", SRect(10, 10, 110, 60));
  note.SetBoolean("Shadow", false);
  note.Set("Fill", "texture");
  note.SetDouble("FillOpacity", 0);
  const BodyRecorder dc = Recorded(note);
  ASSERT_EQ(dc.Only("DrawImage").size(), 1u);
  // Inside the 2-pixel border, drawn after the body, at opacity 0.
  EXPECT_EQ(dc.Only("DrawImage")[0], "DrawImage 192x92 into 12,12,96,46");
  EXPECT_GT(dc.First("DrawImage"), dc.First("FillRect"));
  // An opacity of 0 does not skip the fill; it is still drawn, and the last opacity set is the
  // fill's own.
  EXPECT_EQ(dc.Only("Opacity").back(), "Opacity 0");
  // A shaped body multiplies the fill's opacity by its own.
  note.Set("Shape", "oval");
  note.SetDouble("FillOpacity", 0.5);
  BodyRecorder shaped;
  painter.UseDC(&shaped);
  painter.BevelRect(&Record(note), Record(note).frame, 32768, false, false, false);
  painter.SetDC(new QuickdrawDC);
  // The body's opacity is 32768 of 65535, a little over a half, and multiplied by 0.5 it gives
  // 0.250004.
  EXPECT_EQ(shaped.Only("Opacity").back(), "Opacity 0.250004");
  // No room for a fill inside the border.
  Record(note).frame = SRect(10, 10, 17, 60);
  note.Set("Shape", "");
  EXPECT_TRUE(Recorded(note).Only("DrawImage").empty());
}

TEST_F(ImagesTest, MissingPicturesLeaveTheNoteAsItIs) {
  CNode& note = Note("n", SRect(10, 10, 110, 60));
  note.SetBoolean("Shadow", false);
  note.Set("Fill", "no such fill");
  note.Set("Badge", "images-test-no-such-badge");
  BodyRecorder dc = Recorded(note);
  // The recorder that already holds the body's calls goes on recording, so the checks below cover
  // the body and the badge together.
  painter.UseDC(&dc);
  painter.DrawBadge(&Record(note), SRect(90, 12, 106, 28), false);
  painter.SetDC(new QuickdrawDC);
  EXPECT_TRUE(dc.Only("DrawImage").empty());
  EXPECT_FALSE(dc.Only("FillRect").empty());
}

TEST_F(ImagesTest, BadgesAreDrawnScaledIntoTheirRectangle) {
  CNode& note = Note("n", SRect(10, 10, 110, 60));
  note.Set("Badge", "star");
  BodyRecorder dc;
  painter.UseDC(&dc);
  painter.DrawBadge(&Record(note), SRect(90, 12, 106, 28), false);
  // An empty rectangle adds no call, which is why just one image is expected.
  painter.DrawBadge(&Record(note), SRect(), false);
  painter.SetDC(new QuickdrawDC);
  EXPECT_EQ(dc.Only("DrawImage"), std::vector<std::string>{"DrawImage 64x64 into 90,12,16,16"});
}

// A policy that shows the link widget in the top-right corner of each note.
class WidgetPolicy : public map_test::BodyPainter {
 public:
  SRect GetLinkWidgetRect(const LayoutInfo* info, const SRect& r) const override {
    // For the frame 10,10,110,60 this is the 12-pixel square from x = 98 to 110 at the top.
    return SRect(r.Right() - 12, r.Top(), r.Right(), r.Top() + 12);
  }
};

TEST_F(ImagesTest, TheLinkWidgetIsTheProgramsArrowWhereThePolicyPutsIt) {
  CNode& note = Note("n", SRect(10, 10, 110, 60));
  BodyRecorder dc;
  WidgetPolicy widgets;
  widgets.UseDC(&dc);
  widgets.DrawLinkWidget(&Record(note), Record(note).frame);
  widgets.SetDC(new QuickdrawDC);
  EXPECT_EQ(dc.Only("DrawImage"), std::vector<std::string>{"DrawImage 32x32 into 98,10,12,12"});
  // The base policy has no widget.
  BodyRecorder none;
  painter.UseDC(&none);
  painter.DrawLinkWidget(&Record(note), Record(note).frame);
  painter.SetDC(new QuickdrawDC);
  EXPECT_TRUE(none.calls.empty());
}

TEST(Gradients, RadialFromAQuarterAlongTheDiagonalAndLinearChannelByChannel) {
  BodyRecorder dc;
  Gradient radial(PColor(0, 0, 0), PColor(65535, 65535, 65535), SRect(0, 0, 100, 100), SPoint(),
                  SPoint());
  radial.Radial(true);
  radial.Draw(&dc);
  EXPECT_EQ(dc.Only("Radial"),
            std::vector<std::string>{"Radial #000000 #ffffff (25,25) 106.066017"});
  Canvas canvas(100, 10);
  {
    // The inner block ends the context's life before the pixels are read from its image.
    QuartzDC quartz(&canvas.image);
    Gradient(PColor(0, 0, 0), PColor(65535, 65535, 65535), SRect(0, 0, 100, 10), SPoint(0, 5),
             SPoint(100, 5))
        .Draw(&quartz);
  }
  // A quarter of the way along, a channel running from 0 to 255 has reached about 64.
  EXPECT_NEAR(canvas.At(25, 5).red(), 64, 3) << canvas.Describe(25, 5);
  EXPECT_EQ(canvas.At(25, 5).red(), canvas.At(25, 5).blue());
}

}  // namespace
