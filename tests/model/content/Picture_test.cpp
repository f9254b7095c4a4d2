/*
 * Checks how a picture made from raw bytes tells its kind, finds its bounds and draws itself. The
 * kind is worked out from marks in the bytes, and the other answers vary with it: old pictures
 * carry bounds in their header, PNG and GIF bounds come from the platform, and some kinds have
 * none. Drawing is observed through the calls a RecordingDC collects.
 */
#include "model/content/Picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/RecordingDC.h"
#include "support/PictureBytes.h"

namespace pb = picture_bytes;

TEST(PictureTest, KindComesFromTheBytesOwnMarks) {
  const struct {
    const char* name;
    Bytes bytes;
    PictureKind kind;
  } cases[] = {
      {"old picture, version 2", pb::PICT(0, 0, 10, 20), PictureKind::kPICT},
      {"old picture, version 1", {0, 12, 0, 0, 0, 0, 0, 5, 0, 5, 0x11, 0x01}, PictureKind::kPICT},
      {"old picture whose size reads BM",
       {'B', 'M', 0, 0, 0, 0, 0, 5, 0, 5, 0x11, 0x01},
       PictureKind::kPICT},
      {"JPEG", {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10}, PictureKind::kJPEG},
      {"PNG", pb::PNG(), PictureKind::kPNG},
      {"GIF89a", pb::GIF(), PictureKind::kGIF},
      {"GIF87a", {'G', 'I', 'F', '8', '7', 'a', 1, 0}, PictureKind::kGIF},
      {"Windows bitmap", {'B', 'M', 0x3A, 0, 0, 0}, PictureKind::kBMP},
      {"movie record", pb::Movie(0, 0, 120, 160, 3), PictureKind::kMovie},
      {"PNG signature cut short", {0x89, 'P', 'N', 'G'}, PictureKind::kUnknown},
      {"old picture header without version",
       {0, 12, 0, 0, 0, 0, 0, 5, 0, 5},
       PictureKind::kUnknown},
      {"nothing", {}, PictureKind::kUnknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Picture(c.bytes).Kind(), c.kind) << c.name;
    EXPECT_EQ(Picture(c.bytes).Data(), c.bytes) << c.name;
  }
  EXPECT_EQ(Picture::KindOf(nullptr, 8), PictureKind::kUnknown);
}

TEST(PictureTest, BoundsOfOldPicturesComeFromTheirHeader) {
  // The header order is top, left, bottom, right, so -5 becomes the top.
  EXPECT_EQ(Picture(pb::PICT(-5, 10, 95, 210)).Bounds(), SRect(10, -5, 210, 95));
}

TEST(PictureTest, BoundsOfImagesComeFromThePlatform) {
  EXPECT_EQ(Picture(pb::PNG()).Bounds(), SRect(0, 0, 1, 1));
  EXPECT_EQ(Picture(pb::GIF()).Bounds(), SRect(0, 0, 1, 1));
  Bytes cut = pb::PNG();
  // Twelve bytes keep the signature but not the image, and the bounds fall back to an empty
  // rectangle.
  cut.resize(12);
  EXPECT_EQ(Picture(cut).Bounds(), SRect());
}

TEST(PictureTest, KindsWithoutBoundsAreEmpty) {
  // The movie record does hold a 50 by 50 rectangle, yet Bounds does not report it.
  for (const Bytes& bytes : {Bytes{'B', 'M', 1, 2}, pb::Movie(0, 0, 50, 50, 1), Bytes{1, 2, 3}})
    EXPECT_EQ(Picture(bytes).Bounds(), SRect());
}

// A context without a platform painter cannot show even an image.
TEST(PictureTest, PicturesThePlatformDoesNotShowDrawAPlaceholder) {
  for (const Bytes& bytes : {pb::PICT(0, 0, 10, 10), Bytes{'B', 'M', 1, 2},
                             pb::Movie(0, 0, 50, 50, 1), Bytes{0x89, 'P', 'N', 'G'}, pb::PNG()}) {
    RecordingDC dc;
    Picture(bytes).Draw(&dc, SRect(0, 0, 40, 30));
    // The fill comes first so that the frame and the two corner-to-corner lines stay visible on
    // top. Each Save has its Restore, leaving the caller's drawing state as it was.
    EXPECT_EQ(dc.calls, (std::vector<std::string>{
                            "Save", "Save", "FillRect [0,0,40,30]", "Restore", "PenSize 1",
                            "StrokeRect [0,0,40,30]", "BeginPath", "MoveTo (0,0)", "LineTo (40,30)",
                            "MoveTo (40,0)", "LineTo (0,30)", "StrokePath", "Restore"}));
  }
  // Without a context, Draw must simply return.
  Picture(pb::PICT(0, 0, 10, 10)).Draw(nullptr, SRect(0, 0, 40, 30));
}
