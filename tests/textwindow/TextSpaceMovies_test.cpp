// A movie imported into a note's text window keeps its file's path and its own
// size through saving and opening, shows its first frame in the text and plays
// and pauses on a click; a movie whose file cannot be found stays a
// placeholder. A relative path names a file beside the document, and a file
// that reads for long never holds the window.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>

#include "document/ViewWindows.h"
#include "foundation/files/SFile.h"
#include "framework/commanders/LCommander.h"
#include "framework/text/TextEngine.h"
#include "model/content/Content.h"
#include "model/content/Picture.h"
#include "support/MovieFiles.h"
#include "support/ReadDocument.h"
#include "textwindow/NoteWindowBase.h"
#include "textwindow/TovraTextSpace.h"
#include "views/text/MovieMedia.h"
#include "views/text/MovieObjects.h"
#include "views/text/QnsWTextView.h"

namespace {

const QRgb kRed = QColor(Qt::red).rgb();
// The size of a movie file that reads for long: a movie's head, then a hole
// that costs no disk, which takes minutes to read through on any machine.
constexpr off_t kLongTail = off_t(1) << 40;
// Longer than any pause of a busy machine's, far shorter than reading the tail.
constexpr std::chrono::seconds kHeld{10};

class TextSpaceMoviesTest : public NoteWindowBase {
 protected:
  // A movie of 30 frames of 64 by 48 pixels, red first, each of its own hue.
  std::filesystem::path MovieFile(const std::filesystem::path& name) {
    const std::filesystem::path path = user.Home() / name;
    std::filesystem::create_directories(path.parent_path());
    movie_files::Write(path, movie_files::MJPEG(movie_files::Hues(30), 64, 48));
    return path;
  }
  // The movie file goes into the text after "The".
  TovraTextSpace* Import(const std::filesystem::path& path) {
    TovraTextSpace* window = Open(plans);
    if (window == nullptr) return nullptr;
    window->SelectText(3, 0);
    SFile file = SFile::At(path);
    window->ImportMovie(file);
    return window;
  }
  // The middle of the object at the offset, in the window's port.
  static SPoint MiddleOf(TovraTextSpace* window, std::int32_t at) {
    QnsWTextView* pane = window->GetQnsWTextView();
    const SRect frame = pane->GetWEHandle()->GetObjectFrame(at);
    SPoint middle((frame.Left() + frame.Right()) / 2, (frame.Top() + frame.Bottom()) / 2);
    pane->LocalToPortPoint(middle);
    return middle;
  }
  // The colour the window draws at the middle of the object at the offset.
  static QRgb ShownAt(TovraTextSpace* window, std::int32_t at) {
    const SPoint middle = MiddleOf(window, at);
    return window->GetWidget()->grab().toImage().pixel(middle.h, middle.v);
  }
  static void Pause(int milliseconds) {
    movie_files::WaitFor([] { return false; }, std::chrono::milliseconds(milliseconds));
  }
  // The longest the event loop went without answering while it ran for `span`.
  static std::chrono::steady_clock::duration LongestPause(std::chrono::milliseconds span) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + span;
    Clock::time_point last = Clock::now();
    Clock::duration longest{};
    while (last < end) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      const Clock::time_point now = Clock::now();
      longest = std::max(longest, now - last);
      last = now;
    }
    return longest;
  }
};

TEST_F(TextSpaceMoviesTest, AnImportedMovieShowsItsFirstFrameAndAClickPlaysAndPausesIt) {
  TovraTextSpace* window = Import(MovieFile("clip.avi"));
  ASSERT_NE(window, nullptr);
  TextEngine* engine = window->GetQnsWTextView()->GetWEHandle();
  ASSERT_EQ(engine->GetObjectType(3), TextObjectType::kMovie);
  EXPECT_EQ(engine->GetObjectSize(3), SPoint(64, 48)) << "the movie's own size";
  ASSERT_TRUE(movie_files::WaitFor([&] { return movie_files::Alike(ShownAt(window, 3), kRed); }))
      << "the first frame";
  Pause(300);
  EXPECT_TRUE(movie_files::Alike(ShownAt(window, 3), kRed)) << "it waits for a click";

  Click(window, MiddleOf(window, 3));
  ASSERT_TRUE(movie_files::WaitFor([&] { return !movie_files::Alike(ShownAt(window, 3), kRed); }))
      << "a click plays it";
  Click(window, MiddleOf(window, 3));
  Pause(100);  // frames decoded before the pause
  const QRgb paused = ShownAt(window, 3);
  Pause(400);
  EXPECT_TRUE(movie_files::Alike(ShownAt(window, 3), paused)) << "a second click pauses it";
}

TEST_F(TextSpaceMoviesTest, AnImportedMovieKeepsItsPathAndSizeThroughSaveAndOpen) {
  const std::filesystem::path path = MovieFile("Summer clips/beach day.avi");
  TovraTextSpace* window = Import(path);
  ASSERT_NE(window, nullptr);
  window->Inscribe();

  ReadDocument copy(Saved());
  const Content& content = copy.Note("Plans").GetContent();
  ASSERT_EQ(content.CountPictures(), 1);
  EXPECT_TRUE(content.IsMovie(0));
  EXPECT_EQ(content.GetPicturePosition(0), 3);
  const SRect frame = content.GetPictureFrame(0);
  EXPECT_EQ(frame.Right() - frame.Left(), 64);
  EXPECT_EQ(frame.Bottom(), 48);
  const std::optional<Picture> picture = content.GetPicture(0);
  ASSERT_TRUE(picture.has_value());
  const Bytes& data = picture->Data();
  EXPECT_EQ(MovieMedia(std::string(data.begin(), data.end())).GetPath(), path.string());

  // The note's window shows it again from what the note keeps.
  window->GoTo(market, 0, false);
  window->GoTo(plans, 0, false);
  ASSERT_EQ(window->GetQnsWTextView()->GetWEHandle()->GetObjectSize(3), SPoint(64, 48));
  EXPECT_TRUE(movie_files::WaitFor([&] { return movie_files::Alike(ShownAt(window, 3), kRed); }));
}

// A movie whose file was removed, and one the earlier product recorded by its
// volume and folder numbers, show as a placeholder that a click leaves alone.
TEST_F(TextSpaceMoviesTest, AMovieWhoseFileCannotBeFoundStaysAPlaceholder) {
  const std::filesystem::path path = MovieFile("gone.avi");
  TovraTextSpace* window = Import(path);
  ASSERT_NE(window, nullptr);
  window->Inscribe();
  std::filesystem::remove(path);
  const std::string earlier =
      MovieMedia(nullptr, MovieFileReference{3, 1234567, "Holiday.mov"}, 128).MakeDataHandle();
  plans->GetContent().AddPicture(8, SRect(0, 128, 40, 30), Picture(Bytes(earlier.begin(), earlier.end())), false);
  window->GoTo(market, 0, false);
  window->GoTo(plans, 0, false);
  TextEngine* engine = window->GetQnsWTextView()->GetWEHandle();
  for (const std::int32_t at : {3, 8}) {
    ASSERT_EQ(engine->GetObjectType(at), TextObjectType::kMovie) << at;
    const SPoint size = engine->GetObjectSize(at);
    const QRgb dark = MovieObjects::Placeholder(size).pixel(size.h / 2, size.v / 2);
    Pause(300);
    EXPECT_EQ(ShownAt(window, at), dark) << at;
    Click(window, MiddleOf(window, at));
    Pause(100);
    EXPECT_EQ(ShownAt(window, at), dark) << at;
  }
}

// A movie whose record names its file by a relative path finds it beside the
// document, whatever folder the program was started in.
TEST_F(TextSpaceMoviesTest, ARelativePathNamesAFileBesideTheDocument) {
  MovieFile("Summer clips/clip.avi");
  const std::filesystem::path elsewhere = user.Home() / "elsewhere";
  std::filesystem::create_directories(elsewhere / "Summer clips");
  movie_files::Write(elsewhere / "Summer clips/clip.avi", movie_files::MJPEG({QColor(Qt::blue)}, 64, 48));
  const std::string record = MovieMedia(nullptr, "Summer clips/clip.avi", 0).MakeDataHandle();
  plans->GetContent().AddPicture(3, SRect(0, MovieMedia::kFirstMovie, 64, 48),
                                 Picture(Bytes(record.begin(), record.end())), false);
  ASSERT_FALSE(Saved().empty()) << "the document has a folder";
  struct StartedIn {
    const std::filesystem::path before = std::filesystem::current_path();
    explicit StartedIn(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    ~StartedIn() { std::filesystem::current_path(before); }
  } startedElsewhere(elsewhere);
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->GetQnsWTextView()->GetWEHandle()->GetObjectType(3), TextObjectType::kMovie);
  EXPECT_TRUE(movie_files::WaitFor([&] { return movie_files::Alike(ShownAt(window, 3), kRed); }))
      << "the movie beside the document, not the one in the working folder";
}

// A note whose movie file has a movie's head and then a terabyte the backend
// reads through: the window goes on answering while the file loads, and
// leaving the note drops the movie at once.
TEST_F(TextSpaceMoviesTest, AMovieFileThatReadsForLongNeverHoldsTheWindow) {
  const std::filesystem::path path = user.Home() / "long.avi";
  movie_files::Write(path, movie_files::MJPEG(movie_files::Hues(3), 64, 48));
  ASSERT_EQ(truncate(path.c_str(), kLongTail), 0) << "a sparse tail takes no room";
  const std::string record = MovieMedia(nullptr, path.string(), 0).MakeDataHandle();
  plans->GetContent().AddPicture(3, SRect(0, MovieMedia::kFirstMovie, 64, 48),
                                 Picture(Bytes(record.begin(), record.end())), false);
  const auto opening = std::chrono::steady_clock::now();
  TovraTextSpace* window = Open(plans);
  const auto opened = std::chrono::steady_clock::now() - opening;
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->GetQnsWTextView()->GetWEHandle()->GetObjectType(3), TextObjectType::kMovie);
  EXPECT_LT(std::max(opened, LongestPause(std::chrono::milliseconds(1500))), kHeld)
      << "the window answered all along";
  const auto left = std::chrono::steady_clock::now();
  window->GoTo(market, 0, false);
  EXPECT_LT(std::chrono::steady_clock::now() - left, kHeld) << "the movie was dropped";
}

// A file with no movie in it goes into no text; the window beeps.
TEST_F(TextSpaceMoviesTest, AFileWithNoMovieGoesInNothing) {
  const std::filesystem::path path = user.Home() / "notes.avi";
  std::ofstream(path) << "not a movie";
  TovraTextSpace* window = Import(path);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetQnsWTextView()->GetText(), "The plans");
}

}  // namespace
