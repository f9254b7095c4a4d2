#include "views/text/MovieMedia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

MovieMedia Movie() {
  MovieMedia movie(nullptr, MovieFileReference{3, 1234567, "Holiday.mov"}, 128);
  return movie;
}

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
  for (const std::string& data : {good.substr(0, 107), good + '\0', otherTag, std::string()}) {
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

// Without a movie player a movie cannot load: it stays in the text as its
// record, drawn as a placeholder.
TEST(MovieMediaTest, WithoutAPlayerAMovieDoesNotLoad) {
  MovieMedia movie = Movie();
  movie.Load();
  EXPECT_FALSE(movie.IsValid());
  EXPECT_FALSE(movie.IsLoaded());
  movie.DrawSelf(SRect(0, 0, 10, 10));
  EXPECT_EQ(movie.GetSize(), SPoint(0, 0));
}

}  // namespace
