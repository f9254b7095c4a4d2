// A movie file imported into a note's text through File > Import Movie… shows
// its first frame in the text and plays on a click; the document is saved and
// opened again with the movie kept by its file's path.
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>

#include "document/HypertextDoc.h"
#include "framework/text/TextEngine.h"
#include "journeys/Journey.h"
#include "model/content/Content.h"
#include "model/content/Picture.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "support/MovieFiles.h"
#include "textwindow/TextSpace.h"
#include "views/map/MapPane.h"
#include "views/text/MovieMedia.h"
#include "views/text/QnsWTextView.h"

namespace {

// The colour the pane shows at the middle of the object at the offset.
QRgb ShownAt(QnsWTextView& pane, std::int32_t at) {
  // The frame is asked for on each call, so the sample follows the object if the text is laid out
  // anew. Its middle is converted from the pane's coordinates to the widget's, which are those of
  // the grabbed image.
  const SRect frame = pane.GetWEHandle()->GetObjectFrame(at);
  const QPoint middle =
      Person::OnWidget(pane, (frame.Left() + frame.Right()) / 2, (frame.Top() + frame.Bottom()) / 2);
  return pane.GetWidget()->grab().toImage().pixel(middle);
}

}  // namespace

TEST_F(Journey, AnImportedMovieShowsItsFirstFrameAndPlaysOnAClick) {
  // Folder and file name both contain a space, so the path compared at the end also shows that
  // spaces survive saving and reopening.
  const std::filesystem::path movie = person.Files() / "Holiday clips" / "first swim.avi";
  std::filesystem::create_directories(movie.parent_path());
  movie_files::Write(movie, movie_files::MJPEG(movie_files::Hues(30), 64, 48));

  person.WillClickOnStartScreen("Start Lorrimond");
  MapPane* map = StartOnTheMap();
  ASSERT_NE(map, nullptr);
  Node* reel = person.MakeNoteOnMap(*map, QPoint(80, 60), "Reel");
  ASSERT_NE(reel, nullptr);
  TextSpace* window = OpenNoteWindow(*map, reel);
  ASSERT_NE(window, nullptr);
  QnsWTextView* pane = window->GetQnsWTextView();
  ASSERT_NE(pane, nullptr);

  // The choice is queued first because the menu command is what brings up the file dialog.
  person.WillChooseFile(movie);
  ASSERT_TRUE(person.ChooseMenuItem("File", "Import Movie\u2026"));
  // The note is new and its text empty, so the movie lands at offset 0.
  ASSERT_EQ(pane->GetWEHandle()->GetObjectType(0), TextObjectType::kMovie);
  const QRgb red = QColor(Qt::red).rgb();
  // The colour is compared loosely because JPEG frames are lossy and pure red need not come back
  // exactly. The wait allows for a frame that is painted after the command returns.
  ASSERT_TRUE(Person::WaitUntil([&] { return movie_files::Alike(ShownAt(*pane, 0), red); }))
      << "the first frame in the text";

  const SRect frame = pane->GetWEHandle()->GetObjectFrame(0);
  Person::Click(pane->GetWidget(),
                Person::OnWidget(*pane, (frame.Left() + frame.Right()) / 2, (frame.Top() + frame.Bottom()) / 2));
  // A colour unlike red is enough: it means a later frame has replaced the first at the very point
  // that was clicked.
  EXPECT_TRUE(Person::WaitUntil([&] { return !movie_files::Alike(ShownAt(*pane, 0), red); }))
      << "the movie plays";

  const std::filesystem::path file = person.Files() / "Movies.lrd";
  person.Save(file);
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Node* kept = reopened->GetHypertext()->FindNodeNamed("Reel");
  ASSERT_NE(kept, nullptr);
  const Content& content = kept->GetContent();
  // A movie is counted among the content's pictures, so the count alone would not tell it from a
  // still image.
  ASSERT_EQ(content.CountPictures(), 1);
  EXPECT_TRUE(content.IsMovie(0));
  const std::optional<Picture> picture = content.GetPicture(0);
  ASSERT_TRUE(picture.has_value());
  const Bytes& data = picture->Data();
  // The picture's data holds a description of the movie, not its frames. Read back through
  // MovieMedia, it must give the full path the file was imported from.
  EXPECT_EQ(MovieMedia(std::string(data.begin(), data.end())).GetPath(), movie.string());
}
