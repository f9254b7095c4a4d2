#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/FrameworkTest.h"
#include "support/Fifos.h"
#include "support/MovieFiles.h"
#include "support/TemporaryFolder.h"
#include "views/text/MovieMedia.h"

namespace {

namespace fs = std::filesystem;

class MoviePlaylistTest : public FrameworkTest {
 protected:
  TemporaryFolder folder;
};

// A received document's movie names a playlist beside it whose segment is a
// pipe: the movie fails to load at once, whatever the playlist is called, and
// nothing waits on the pipe. So does a link to an endless device.
TEST_F(MoviePlaylistTest, APlaylistOrADeviceNeverLoadsAndNeverHoldsTheWindow) {
  const fs::path pipe = folder / "segment.ts";
  ASSERT_TRUE(fifos::Make(pipe));
  const std::string playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nsegment.ts\n#EXT-X-ENDLIST\n";
  const std::string concat = "ffconcat version 1.0\nfile segment.ts\n";
  struct Case {
    const char* name;
    std::string content;  // empty for a link to /dev/zero
  } const cases[] = {
      {"clip.m3u8", playlist}, {"clip.avi", playlist}, {"clip.mp4", playlist},
      {"list.avi", concat},    {"zero.avi", ""},
  };
  for (const Case& c : cases) {
    const fs::path path = folder / c.name;
    if (c.content.empty()) {
      fs::create_symlink("/dev/zero", path);
    } else {
      std::ofstream(path, std::ios::binary) << c.content;
    }
    MovieMedia movie(nullptr, path.string(), 0);
    bool failed = false;
    EXPECT_TRUE(fifos::ReturnsWithin(
        std::chrono::milliseconds(3000),
        [&] {
          try {
            movie.Load();
          } catch (const Failure&) {
            failed = true;
          }
        },
        {pipe}))
        << c.name;
    EXPECT_TRUE(failed) << c.name;
    EXPECT_FALSE(movie.IsValid()) << c.name;
    EXPECT_TRUE(movie.Frame().isNull()) << c.name;
  }
}

// A movie reached through a link to a movie file still plays.
TEST_F(MoviePlaylistTest, AMovieThroughALinkStillLoads) {
  const fs::path real = folder / "real.avi";
  movie_files::Write(real, movie_files::MJPEG(movie_files::Hues(3), 32, 16));
  fs::create_symlink(real, folder / "linked.avi");
  MovieMedia movie(nullptr, (folder / "linked.avi").string(), 0);
  movie.Load();
  EXPECT_TRUE(movie.IsValid());
  EXPECT_EQ(movie.GetSize(), SPoint(32, 16));
}

}  // namespace
