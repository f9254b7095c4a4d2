// Saved windows of the earlier product's documents: records read from a file
// reopen their windows, and open windows become the same records again.
#include "document/QuennscapeWindows.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "document/DocumentWindows.h"
#include "document/QnsBuilder.h"
#include "document/QnsFile.h"
#include "foundation/files/SFile.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/records/WindowData.h"
#include "support/FakeDocumentServices.h"

namespace {

// Serves both directions: RestoreViews fills the list through RestoreWindow, and RecordViews reads
// that same list back through WindowsToSave. One object can therefore carry a whole round trip.
class RecordingWindows : public DocumentWindows {
 public:
  std::vector<SavedWindow> WindowsToSave() const override { return restored; }
  // Accepts whatever it is given, so a record that has no window in the list was dropped before it
  // got here.
  bool RestoreWindow(const SavedWindow& window) override {
    restored.push_back(window);
    return true;
  }
  // If no window is active, the front stays empty; if several are, the later one wins.
  void ActivateRestored() override {
    for (const SavedWindow& window : restored) {
      if (window.active) front = window.kind;
    }
  }
  // One line a window, with the edges in the order left, top, right, bottom. A null note prints as
  // "none", but every window must carry a frame.
  std::string Shown() const {
    std::ostringstream out;
    for (const SavedWindow& window : restored) {
      out << window.kind << " " << (window.note != nullptr ? window.note->Name() : "none") << " "
          << window.frame->Left() << "," << window.frame->Top() << "," << window.frame->Right() << ","
          << window.frame->Bottom() << " @" << window.x << "," << window.y << "\n";
    }
    return out.str();
  }
  std::vector<SavedWindow> restored;
  // The kind of the last window restored from an active record, once the
  // restoring asked for it to come to the front.
  std::string front;
};

TEST(QuennscapeWindowsTest, RecordsReopenTheirWindowsAndOpenWindowsBecomeTheSameRecords) {
  QnsBuilder file;
  // The third note is listed but has no place in the tree, which names only indexes 0 and 1.
  file.notes = {{1, "dosa", "Root", ""}, {2, "dosa", "Letters", ""}, {3, "toolong", "Lost", ""}};
  file.tree = {{0, 0}, {0, 1}};
  // Never added to the file's notes, so a record that names it finds no note on reading.
  const QnsBuilder::Note gone{9, "dosa", "Gone", ""};
  for (const Bytes& record : {
           QnsBuilder::Window(100, 10, 400, 300, 1, false, file.notes[1], 1),   // map
           QnsBuilder::Window(0, -30, 200, 100, 1, false, file.notes[1], 2),    // chart, off screen
           QnsBuilder::Window(60, 70, 300, 200, 2, false, file.notes[1], 0),    // text
           QnsBuilder::Window(60, 70, 300, 200, 1, false, gone, 4),             // treemap, note gone
           QnsBuilder::Window(60, 70, 300, 200, 2, false, gone, 0),             // text, note gone
           QnsBuilder::Window(60, 70, 300, 200, 1, false, file.notes[1], 10),   // not a kind it holds
       }) {
    file.windows.insert(file.windows.end(), record.begin(), record.end());
  }
  FakeDocumentServices services;
  Hypertext model(SFile::At("/tmp/Windows.qns"), &services);
  QnsFile::Read(&model, file.Build());
  RecordingWindows windows;
  QuennscapeWindows::RestoreViews(model.GetWindowRecords(), model, windows);
  // Six records give four windows. The builder takes top, left, width, height: 100, 10, 400, 300
  // becomes left 10, top 100, right 410, bottom 400. The chart at left -30, top 0 keeps its size
  // of 200 by 100 but moves to 0,40. The treemap whose note is gone falls back to the root; the
  // text window of the same lost note is dropped, and so is the record of kind 10.
  EXPECT_EQ(windows.Shown(),
            "map Letters 10,100,410,400 @9,7\n"
            "chart Letters 0,40,200,140 @9,7\n"
            "text Letters 70,60,370,260 @9,7\n"
            "treemap Root 70,60,370,260 @9,7\n");

  WindowData recorded;
  QuennscapeWindows::RecordViews(windows, recorded);
  ASSERT_EQ(recorded.Count(), 4u);
  const Bytes data = recorded.GetData();
  // Only the first 80 bytes can be held against the file: the chart was moved on restoring, so its
  // frame differs from the one read and is checked by itself below.
  EXPECT_EQ(Bytes(data.begin(), data.begin() + 80), Bytes(file.windows.begin(), file.windows.begin() + 80));
  EXPECT_EQ(recorded.WindowKind(2), 5);
  EXPECT_EQ(recorded.Frame(1), SRect(0, 40, 200, 140));
}

TEST(QuennscapeWindowsTest, AWindowOfAnotherKindIsNotRecordedAndALongCreatorIsCut) {
  FakeDocumentServices services;
  Hypertext model(&services);
  Node* note = model.Root();
  note->SetID(5, "creator9");
  WindowData records;
  SavedWindow window;
  window.note = note;
  window.kind = "info";
  EXPECT_FALSE(QuennscapeWindows::Add(window, records));
  window.kind = "outline";
  // The window has no frame set here, and is recorded all the same.
  EXPECT_TRUE(QuennscapeWindows::Add(window, records));
  QuennscapeWinStruct record;
  ASSERT_TRUE(records.Get(0, record));
  // Eight letters are cut to seven. The shortened creator no longer matches the note's own,
  // "creator9", so looking the record up in the model below finds nothing.
  EXPECT_EQ(record.creator, "creator");
  EXPECT_EQ(record.kind, 3);
  EXPECT_EQ(records.ForNode(0, &model), nullptr);
  // The refused "info" window left no record behind, and asking past the end returns false.
  EXPECT_FALSE(records.Get(1, record));
}

TEST(QuennscapeWindowsTest, TheActiveWindowComesToTheFrontAndARestoredTextWindowSelectsItsNote) {
  QnsBuilder file;
  file.notes = {{1, "dosa", "Root", ""}, {2, "dosa", "Letters", ""}, {3, "dosa", "Bills", ""}};
  file.tree = {{0, 0}, {0, 1}, {0, 2}};
  for (const Bytes& record : {
           QnsBuilder::Window(100, 10, 400, 300, 1, true, file.notes[1], 1),   // map, active
           QnsBuilder::Window(60, 70, 300, 200, 2, false, file.notes[2], 0),   // text
           QnsBuilder::Window(60, 70, 300, 200, 1, false, file.notes[1], 4),   // treemap
       }) {
    file.windows.insert(file.windows.end(), record.begin(), record.end());
  }
  FakeDocumentServices services;
  Hypertext model(SFile::At("/tmp/Windows.qns"), &services);
  QnsFile::Read(&model, file.Build());
  Node* letters = model.FindNodeNamed("Letters");
  Node* bills = model.FindNodeNamed("Bills");
  ASSERT_TRUE(letters != nullptr && bills != nullptr);
  RecordingWindows windows;
  QuennscapeWindows::RestoreViews(model.GetWindowRecords(), model, windows);
  EXPECT_EQ(windows.front, "map");
  // Letters has two windows, one of them active, yet stays unselected: selection follows the text
  // window, not the front one.
  EXPECT_TRUE(bills->IsSelected()) << "the text window's note";
  EXPECT_FALSE(letters->IsSelected());

  WindowData recorded;
  QuennscapeWindows::RecordViews(windows, recorded);
  ASSERT_EQ(recorded.Count(), 3u);
  // The active flag survives the round trip and stays with the map's record.
  EXPECT_EQ(std::vector<bool>({recorded.IsActive(0), recorded.IsActive(1), recorded.IsActive(2)}),
            std::vector<bool>({true, false, false}));
}

}  // namespace
