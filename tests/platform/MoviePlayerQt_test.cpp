#include "platform/MoviePlayerQt.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QColor>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GuiApplication.h"
#include "platform/MovieFile.h"
#include "support/MovieFiles.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;

constexpr off_t kTenGigabytes = off_t(10) << 30;
const QRgb kRed = QColor(Qt::red).rgb();

// Heads of containers played here followed by nothing: demuxers that read on,
// looking for the rest, through whatever the file holds.
const std::string kEmptyAVI = "RIFF\xff\xff\xff\xff" "AVI LIST"s;
const std::string kEmptyWebM =
    "\x1A\x45\xDF\xA3\x9F\x42\x86\x81\x01\x42\xF7\x81\x01\x42\xF2\x81\x04\x42\xF3\x81\x08\x42\x82\x84"
    "webm\x42\x87\x81\x02\x42\x85\x81\x02\x18\x53\x80\x67\x01\xff\xff\xff\xff\xff\xff\xff"s;

// The processor time this program has used, all its threads together.
Clock::duration ProcessorTime() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// Whether, within the limit, a second comes while events run in which this
// program uses less than a third of a processor's time.
bool RestsWithin(Clock::duration limit) {
  const Clock::time_point end = Clock::now() + limit;
  while (Clock::now() < end) {
    const Clock::duration before = ProcessorTime();
    movie_files::WaitFor([] { return false; }, 1s);
    if (ProcessorTime() - before < 300ms) return true;
  }
  return false;
}

class MoviePlayerQtTest : public testing::Test {
 protected:
  MoviePlayerQtTest() {
    EnsureGuiApplication();
    MoviePlayerQt::ChooseBackend();
  }
  // A file of ten gigabytes, a hole after the head, that costs no room.
  std::filesystem::path Sparse(const std::string& name, const std::string& head) {
    const std::filesystem::path path = folder.Write(name, head);
    EXPECT_EQ(truncate(path.c_str(), kTenGigabytes), 0);
    return path;
  }
  // Whether the player told, within the limit, that its file plays.
  static std::optional<bool> Answer(MoviePlayerQt& player, std::chrono::milliseconds limit) {
    std::optional<bool> plays;
    player.Open([&](bool answer) { plays = answer; });
    movie_files::WaitFor([&] { return plays.has_value(); }, limit);
    return plays;
  }
  static bool Shows(const MoviePlayerQt& player, QRgb colour) {
    const QImage& frame = player.Frame();
    return !frame.isNull() && movie_files::Alike(frame.pixel(frame.width() / 2, frame.height() / 2), colour);
  }

  TemporaryFolder folder;
};

// A file of gigabytes with a container's head and nothing after it is given
// up on once its head is read: it shows no movie, and nothing goes on reading.
TEST_F(MoviePlayerQtTest, GigabytesWithNoMovieInThemAreGivenUpOnAfterTheirHead) {
  for (const auto& [name, head] : {std::pair{"empty.avi", kEmptyAVI}, std::pair{"empty.webm", kEmptyWebM}}) {
    MoviePlayerQt player(Sparse(name, head));
    EXPECT_EQ(Answer(player, 60s), std::optional<bool>(false)) << name;
    EXPECT_TRUE(RestsWithin(10s)) << name;
  }
}

// A movie whose frames are followed by gigabytes of nothing shows its first
// frame, then rests until it is played.
TEST_F(MoviePlayerQtTest, AMovieShowsItsFirstFrameThenRestsWhateverFollowsIt) {
  const std::filesystem::path path = folder / "tailed.avi";
  movie_files::Write(path, movie_files::MJPEG(movie_files::Hues(3), 64, 48));
  ASSERT_EQ(truncate(path.c_str(), kTenGigabytes), 0);
  MoviePlayerQt player(path);
  ASSERT_EQ(Answer(player, 10s), std::optional<bool>(true));
  EXPECT_EQ(player.Size(), QSize(64, 48));
  EXPECT_TRUE(movie_files::WaitFor([&] { return Shows(player, kRed); })) << "the first frame";
  EXPECT_TRUE(RestsWithin(60s));
  EXPECT_TRUE(Shows(player, kRed));
}

// A movie far longer than what is read before it plays, whose head and
// index are small, shows its first frame and plays.
TEST_F(MoviePlayerQtTest, ALargeMovieStillPlays) {
  const std::filesystem::path path = folder / "large.avi";
  constexpr std::uint32_t kJunk = std::uint32_t(MovieFile::kLoadingBound) * 3;
  movie_files::WriteWithJunk(path, movie_files::MJPEG(movie_files::Hues(30), 64, 48, 10, kJunk), kJunk);
  ASSERT_GT(std::filesystem::file_size(path), 3u * MovieFile::kLoadingBound);
  MoviePlayerQt player(path);
  ASSERT_EQ(Answer(player, 10s), std::optional<bool>(true));
  EXPECT_EQ(player.Size(), QSize(64, 48));
  ASSERT_TRUE(movie_files::WaitFor([&] { return Shows(player, kRed); })) << "the first frame";
  player.Toggle();
  EXPECT_TRUE(movie_files::WaitFor([&] { return !Shows(player, kRed); })) << "it plays";
}

// What the player says of playing is what the person sees, whenever the
// click comes: at once after the first frame shows (while the player is
// still being stopped there), during play, or after the movie has ended.
TEST_F(MoviePlayerQtTest, PlayingIsWhatTheLastClickAskedUntilTheMovieEnds) {
  const std::filesystem::path path = folder / "clip.avi";
  movie_files::Write(path, movie_files::MJPEG(movie_files::Hues(10), 64, 48));
  MoviePlayerQt player(path);
  ASSERT_EQ(Answer(player, 10s), std::optional<bool>(true));
  ASSERT_TRUE(movie_files::WaitFor([&] { return Shows(player, kRed); })) << "the first frame";
  player.Toggle();
  movie_files::WaitFor([] { return false; }, 200ms);
  EXPECT_TRUE(player.IsPlaying()) << "played right after the first frame";
  EXPECT_TRUE(movie_files::WaitFor([&] { return !Shows(player, kRed); })) << "it plays";
  player.Toggle();
  EXPECT_FALSE(player.IsPlaying());
  const QRgb paused = player.Frame().pixel(32, 24);
  movie_files::WaitFor([] { return false; }, 400ms);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(Shows(player, paused)) << "the paused frame stays";

  player.Toggle();
  EXPECT_TRUE(movie_files::WaitFor([&] { return !player.IsPlaying(); })) << "a movie played to its end stops";
  player.Toggle();
  movie_files::WaitFor([] { return false; }, 200ms);
  EXPECT_TRUE(player.IsPlaying()) << "and plays again";
}

// Movies dropped while their files are read are not waited for, however many:
// together they are dropped long before a busy machine's pause, let alone the
// reading of one of their files.
TEST_F(MoviePlayerQtTest, MoviesDroppedWhileLoadingAreNeverWaitedFor) {
  std::vector<std::unique_ptr<MoviePlayerQt>> players;
  for (int i = 0; i < 12; ++i) {
    players.push_back(std::make_unique<MoviePlayerQt>(Sparse("empty " + std::to_string(i) + ".avi", kEmptyAVI)));
  }
  movie_files::WaitFor([] { return false; }, 300ms);
  const Clock::time_point dropping = Clock::now();
  players.clear();
  EXPECT_LT(Clock::now() - dropping, 5s);
}

}  // namespace
