#include "platform/MovieFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <filesystem>
#include <string>

#include "GuiApplication.h"
#include "support/Fifos.h"
#include "support/MovieFiles.h"
#include "support/TemporaryFolder.h"

namespace {

// Containers are told by their marks, never by a name: formats that name
// other files or addresses are not among them.
TEST(MovieFileTest, OnlyTheContainersPlayedHereAreTakenForMovies) {
  EnsureGuiApplication();
  using namespace std::string_literals;
  struct Case {
    std::string head;
    bool played;
  } const cases[] = {
      {movie_files::MJPEG({QColor(Qt::red)}, 8, 8), true},
      {"\0\0\0\x18" "ftypisom"s, true},
      {"\0\0\0\x08" "moov"s, true},
      {"\0\0\0\x08" "wide\0\0\0\x08mdat"s, true},
      {"\x1A\x45\xDF\xA3\x9F\x42\x86\x81"s, true},
      {"OggS\0\x02"s, true},
      {"RIFF\x24\0\0\0WAVEfmt "s, false},
      {"#EXTM3U\n#EXTINF:1,\nsegment.ts\n", false},
      {"ffconcat version 1.0\nfile a.avi\n", false},
      {"v=0\nc=IN IP4 10.0.0.1\nm=video 5004 RTP/AVP 96\n", false},
      {"<?xml version=\"1.0\"?><MPD>", false},
      {"[playlist]\nFile1=http://example.org/a.avi\n", false},
      {"RIFF", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MovieFile::IsPlayedContainer(c.head), c.played) << c.head.substr(0, 12);
  }
}

TEST(MovieFileTest, OpensOnlyARegularFileOfAPlayedContainer) {
  EnsureGuiApplication();
  TemporaryFolder folder;
  const auto movie = folder / "clip.avi";
  movie_files::Write(movie, movie_files::MJPEG({QColor(Qt::red)}, 8, 8));
  folder.Write("list.avi", "#EXTM3U\nsegment.ts\n");
  ASSERT_TRUE(fifos::Make(folder / "pipe.avi"));
  std::filesystem::create_symlink("/dev/zero", folder / "zero.avi");
  const std::unique_ptr<QFile> opened = MovieFile::Open(movie);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->read(4), QByteArray("RIFF")) << "read from the start";
  for (const char* name : {"list.avi", "pipe.avi", "zero.avi", "gone.avi"}) {
    EXPECT_EQ(MovieFile::Open(folder / name), nullptr) << name;
  }
}

// Until the movie plays, its file reads no further than a movie's head, index
// and first frame could need: a file of gigabytes with nothing in them finds
// its end there. Once the movie plays, the file reads on; once stopped, it ends.
TEST(MovieFileTest, AFileReadsOnlyABoundedHeadUntilTheMoviePlays) {
  EnsureGuiApplication();
  TemporaryFolder folder;
  const auto movie = folder / "huge.avi";
  movie_files::Write(movie, movie_files::MJPEG({QColor(Qt::red)}, 8, 8));
  constexpr off_t kTenGigabytes = off_t(10) << 30;
  ASSERT_EQ(truncate(movie.c_str(), kTenGigabytes), 0) << "a hole takes no room";
  const std::unique_ptr<MovieFile::Device> file = MovieFile::Open(movie);
  ASSERT_NE(file, nullptr);
  // Read as the backend reads: a block at a time until a read fails or ends.
  const auto readOn = [&](qint64 most) {
    QByteArray block(1 << 16, '\0');
    qint64 read = 0;
    while (read < most) {
      const qint64 got = file->read(block.data(), block.size());
      if (got <= 0) break;
      read += got;
    }
    return read;
  };
  EXPECT_EQ(readOn(kTenGigabytes), MovieFile::kLoadingBound);
  EXPECT_EQ(file->read(16), QByteArray()) << "a read past the bound fails";
  EXPECT_EQ(file->BytesRead(), MovieFile::kLoadingBound);

  ASSERT_TRUE(file->seek(0));
  file->Unbound();
  EXPECT_EQ(readOn(MovieFile::kLoadingBound * 2), MovieFile::kLoadingBound * 2) << "a movie played reads on";
  file->Stop();
  char byte = 0;
  EXPECT_EQ(file->read(&byte, 1), -1) << "a stopped file reads no more";
}

}  // namespace
