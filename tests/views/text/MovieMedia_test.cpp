#include "views/text/MovieMedia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "support/MovieFiles.h"
#include "support/TemporaryFolder.h"

namespace {

MovieMedia Movie() { return MovieMedia(nullptr, MovieFileReference{3, 1234567, "Holiday.mov"}, 128); }

// The record goes into an object's data and comes back with everything but
// the fields that only mean something in a running program.
TEST(MovieMediaTest, TheRecordRoundTripsWithoutItsLiveFields) {
  MovieMedia movie(nullptr, MovieFileReference{3, 1234567, "Holiday.mov"}, 128);
  const std::string data = movie.MakeDataHandle();
  ASSERT_EQ(data.size(), MovieMedia::kRecordSize);
  EXPECT_EQ(data.substr(0, 4), "MOov");
  for (std::size_t at : {4u, 8u, 12u, 24u, 28u}) {
    EXPECT_EQ(data.substr(at, 4), std::string(4, '\0')) << at;
  }
  const MovieMedia copy(data);
  EXPECT_TRUE(copy.IsValid());
  EXPECT_TRUE(copy.IsFileBased());
  EXPECT_FALSE(copy.IsLoaded());
  EXPECT_EQ(copy.GetFile(), (MovieFileReference{3, 1234567, "Holiday.mov"}));
  EXPECT_EQ(copy.GetResourceID(), 128);
  EXPECT_EQ(copy.MakeDataHandle(), data);
}

TEST(MovieMediaTest, DataOfTheWrongSizeOrTagGivesAnInvalidMovie) {
  const std::string good = Movie().MakeDataHandle();
  std::string otherTag = good;
  otherTag[0] = 'X';
  for (const std::string& data : {good.substr(0, 107), good + '\0', otherTag, std::string(), good + "path",
                                  good + "pat/x", good + "PATH/x"}) {
    EXPECT_FALSE(MovieMedia(data).IsValid()) << data.size();
  }
  EXPECT_TRUE(MovieMedia(good).IsValid());
}

// A record whose live fields hold values from elsewhere is read as if they
// were zero: nothing is loaded.
TEST(MovieMediaTest, LiveFieldsOfAStoredRecordAreNeverTrusted) {
  std::string data = Movie().MakeDataHandle();
  for (std::size_t at : {4u, 8u, 12u, 28u}) data.replace(at, 4, "\xDE\xAD\xBE\xEF");
  data[34] = 1;  // loaded
  data[32] = 1;  // active
  const MovieMedia copy(data);
  EXPECT_FALSE(copy.IsLoaded());
  EXPECT_FALSE(copy.IsActive());
  const std::string again = copy.MakeDataHandle();
  for (std::size_t at : {4u, 8u, 12u, 28u}) EXPECT_EQ(again.substr(at, 4), std::string(4, '\0'));
}

TEST(MovieMediaTest, CopyToWantsExactlyARecord) {
  const MovieMedia movie = Movie();
  std::string wrong(107, '\0');
  EXPECT_THROW(movie.CopyTo(&wrong), Failure);
  movie.CopyTo(nullptr);
  std::string right(MovieMedia::kRecordSize, 'x');
  movie.CopyTo(&right);
  EXPECT_EQ(right, movie.MakeDataHandle());
}

TEST(MovieMediaTest, LongFileNamesAreCutAtACharacter) {
  const std::string name = std::string(62, 'a') + "\xC3\xA9" + "tail";
  MovieMedia movie(nullptr, MovieFileReference{0, 0, name}, 0);
  EXPECT_EQ(movie.GetFile().name, std::string(62, 'a'));
  EXPECT_EQ(MovieMedia(movie.MakeDataHandle()).GetFile().name, std::string(62, 'a'));
}

// A movie named by volume and folder numbers has no file here: it cannot load
// and stays in the text as its record, drawn as a placeholder.
TEST(MovieMediaTest, AMovieNamedByVolumeAndFolderDoesNotLoad) {
  MovieMedia movie = Movie();
  EXPECT_THROW(movie.Load(), Failure);
  EXPECT_FALSE(movie.IsValid());
  EXPECT_FALSE(movie.IsLoaded());
  movie.DrawSelf(SRect(0, 0, 10, 10));
  EXPECT_EQ(movie.GetSize(), SPoint(0, 0));
}

// A movie imported here keeps its file's whole path after the record; its
// number marks the picture a movie.
TEST(MovieMediaTest, AMovieOfAPathKeepsTheWholePath) {
  const std::string path = "/home/someone/Summer clips/beach \xC3\xA9t\xC3\xA9.avi";
  const std::string data = MovieMedia(nullptr, path, 0).MakeDataHandle();
  ASSERT_EQ(data.size(), MovieMedia::kRecordSize + 4 + path.size());
  const MovieMedia copy(data);
  EXPECT_TRUE(copy.IsValid());
  EXPECT_EQ(copy.GetPath(), path);
  EXPECT_EQ(copy.GetFile().name, "beach \xC3\xA9t\xC3\xA9.avi");
  EXPECT_EQ(copy.GetResourceID(), MovieMedia::kFirstMovie);
  EXPECT_EQ(copy.MakeDataHandle(), data);
  std::string record(MovieMedia::kRecordSize, '\0');
  copy.CopyTo(&record);
  EXPECT_EQ(record, data.substr(0, MovieMedia::kRecordSize)) << "the record alone";
}

class MovieFileTest : public FrameworkTest {
 protected:
  TemporaryFolder folder;
};

// Loading takes the movie's own size and shows its first frame; a click plays
// it and a second click pauses it where it is.
TEST_F(MovieFileTest, ALoadedMovieShowsItsFirstFrameAndAClickPlaysAndPausesIt) {
  const std::filesystem::path path = folder.Path() / "clip.avi";
  movie_files::Write(path, movie_files::MJPEG(movie_files::Hues(30), 64, 48));
  MovieMedia movie(nullptr, path.string(), 0);
  movie.Load();
  EXPECT_TRUE(movie.IsValid());
  EXPECT_EQ(movie.GetSize(), SPoint(64, 48));
  EXPECT_EQ(MovieMedia(movie.MakeDataHandle()).GetBounds(), SRect(0, 0, 64, 48)) << "kept in the record";
  const auto shows = [&](QRgb colour) {
    return !movie.Frame().isNull() && movie_files::Alike(movie.Frame().pixel(32, 24), colour);
  };
  ASSERT_TRUE(movie_files::WaitFor([&] { return shows(QColor(Qt::red).rgb()); })) << "the first frame";
  EXPECT_FALSE(movie.IsPlaying());

  movie.Click(SPoint(), 0, 0);
  EXPECT_TRUE(movie.IsPlaying());
  ASSERT_TRUE(movie_files::WaitFor([&] { return !shows(QColor(Qt::red).rgb()); })) << "later frames";
  movie.Click(SPoint(), 0, 0);
  EXPECT_FALSE(movie.IsPlaying());
  const QRgb paused = movie.Frame().pixel(32, 24);
  movie_files::WaitFor([] { return false; }, std::chrono::milliseconds(400));
  EXPECT_TRUE(shows(paused)) << "the paused frame stays";
}

// A movie that cannot be opened fails to load ('asrt') and stays invalid.
TEST_F(MovieFileTest, AMissingOrUnplayableFileDoesNotLoad) {
  const std::filesystem::path text = folder.Path() / "notes.avi";
  std::ofstream(text) << "not a movie at all";
  for (const std::filesystem::path& path : {folder.Path() / "gone.avi", text, folder.Path()}) {
    MovieMedia movie(nullptr, path.string(), 0);
    EXPECT_THROW(movie.Load(), Failure) << path;
    EXPECT_FALSE(movie.IsValid());
    EXPECT_TRUE(movie.Frame().isNull());
    movie.Click(SPoint(), 0, 0);
    EXPECT_FALSE(movie.IsPlaying());
  }
}

}  // namespace
