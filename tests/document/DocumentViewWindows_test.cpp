/*
 * Writes documents to disk, opens, saves and reopens them, and checks that their windows and the
 * toolbar come back as they were. The fixture registers makers under the window names the program
 * asks for; when a document opens a window, the maker builds a StateWindow, logs it and adds it to
 * the document. Saving collects each window's state through RecordState, and reopening hands it
 * back through RestoreState, which logs it. The tests therefore read one shared log to see which
 * windows were made, on which note, in what order and with what state.
 */
#include "document/DocumentViewWindows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "document/DocumentFormat.h"
#include "document/ListedView.h"
#include "document/NoteKinds.h"
#include "document/QnsBuilder.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "document/ViewFactory.h"
#include "document/ViewManager.h"
#include "document/ViewWindows.h"
#include "foundation/changes/Changeable.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/ToolbarUpdater.h"
#include "framework/FrameworkTest.h"
#include "framework/TestCommander.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowMenu.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/IsolatedUser.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace fs = std::filesystem;

namespace {

SWindowInfo InfoFor(const std::string& title) {
  SWindowInfo info;
  info.title = title;
  info.bounds = SRect(60, 60, 360, 260);
  return info;
}

// A view window a registered maker opens: it keeps the state a file records
// and logs the state handed back to it.
class StateWindow : public LWindow, public ListedView, public Changeable {
 public:
  StateWindow(HypertextDoc& document, std::string name, int type, Node* note,
              std::vector<std::string>& log)
      : LWindow(InfoFor(name), nullptr),
        handle_(this),
        document_(document),
        type_(type),
        note_(note),
        log_(log) {}
  // Takes handle_ out of the window menu before the member is destroyed, so that the menu is not
  // left with its address.
  ~StateWindow() override { WindowMenu().Remove(&handle_); }

  int GetType() const override { return type_; }
  Node* Viewing() const override { return note_; }
  Window* GetWindow() const override { return &handle_; }
  bool IsIn(const HypertextDoc* d) const override { return d == &document_; }
  Changeable* GetChangeable() override { return this; }
  void Update(const Node*) override {}
  void UpdateAfterRules(const Node*) override {}
  void RefreshLayout(const Node*) override {}
  void LayoutIfNeeded() override {}
  void Inscribe() override {}
  void ValidateMe() override {}
  void SetPreferences(Prefs*) override {}
  void ForceGoTo(bool) override {}
  void GoTo(Node*, long, bool) override {}
  void ScrollTo(Node*) override {}
  void SetModified(bool) override {}
  // Closing only takes the view off the document's list. The object itself lives on in the
  // fixture's windows_, which owns it.
  void DoClose() override { document_.Views().Remove(this); }
  bool IgnoringChanges() override { return false; }

  // Copies out what a test has put in the public fields. With no expanded note nothing is added,
  // so the saved list holds no null entry.
  void RecordState(SavedWindow& window) override {
    window.x = x;
    window.y = y;
    window.columns = columns;
    if (expanded != nullptr) window.expanded.Add(expanded);
  }
  // Logs the state rather than applying it, so x, y and columns keep their defaults in a reopened
  // window. Parts without content are left out: a plain window gives "restored 0,0", a full one
  // "restored 12,34 columns Due;80 expanding Replies".
  void RestoreState(const SavedWindow& window) override {
    std::string text = "restored " + std::to_string(window.x) + "," + std::to_string(window.y);
    if (!window.columns.empty()) text += " columns " + window.columns;
    for (const Node* note : window.expanded) text += " expanding " + note->Name();
    log_.push_back(text);
  }

  long x = 0;
  long y = 0;
  std::string columns;
  Node* expanded = nullptr;

 private:
  // GetWindow is const but returns a Window that callers may move and resize, hence mutable.
  mutable Window handle_;
  HypertextDoc& document_;
  int type_;
  Node* note_;
  std::vector<std::string>& log_;
};

// The toolbar as a document sees it: shown or hidden, and where.
class PlacedToolbar : public ToolbarUpdater {
 public:
  void UpdateSelf(const Node*) override {}
  bool IsVisibleSelf() const override { return visible; }
  void ShowSelf() override { visible = true; }
  void HideSelf() override { visible = false; }
  SPoint LocationSelf() const override { return place; }
  void MoveToSelf(std::int16_t h, std::int16_t v) override { place = SPoint(h, v); }

  bool visible = true;
  SPoint place = SPoint(30, 40);
};

// The nested items go in after the name and before the closing tag, so a call passed as inside
// becomes a child of this item.
std::string Item(int id, const std::string& name, const std::string& inside = "") {
  return "<item ID=\"" + std::to_string(id) + "\" Creator=\"me\" >\n<attribute name=\"Name\" >" +
         name + "</attribute>\n" + inside + "</item>\n";
}

// Three notes, each inside the one before: 1 Desk, 2 Letters, 3 Replies. Window records refer to
// them by these numbers, so a record with any other ID points at no note.
std::string DocumentText(const std::string& windows) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
         "<lorrimond version=\"2\" revision=\"9\" savedBy=\"test\" >\n" +
         Item(1, "Desk", Item(2, "Letters", Item(3, "Replies"))) + "<windows>\n" + windows +
         "</windows>\n</lorrimond>\n";
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

SRect Frame(const ListedView& view) {
  SRect frame;
  view.GetWindow()->GlobalFrameRect(frame);
  return frame;
}

// Owns the windows its makers create and the documents still open. StateWindow keeps a reference
// to log_, so log_ has to outlive windows_, as does appLog_ the application.
class DocumentViewWindowsTest : public FrameworkTest {
 protected:
  DocumentViewWindowsTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
    Register("TovraMapView", ViewFactory::kMap);
    Register("TovraOutlineView", ViewFactory::kOutline);
  }
  // The order matters. Documents go first, while the windows they list still exist; then the
  // makers, which hold a pointer to this fixture, are replaced by empty ones; only then are the
  // windows freed.
  ~DocumentViewWindowsTest() override {
    for (TovraDoc* document : documents_) delete document;
    for (const std::string& name : registered_) ViewWindows::Register(name, {});
    windows_.clear();
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  // Registers a maker of fake windows of that kind, each logged as made.
  void Register(const std::string& window, int kind) {
    registered_.push_back(window);
    ViewWindows::Register(window, [this, window, kind](HypertextDoc& document, Node* note) {
      // A window made without a note is logged with "-" in place of the name.
      const std::string name = window + ":" + (note != nullptr ? note->Name() : "-");
      windows_.push_back(std::make_unique<StateWindow>(document, name, kind, note, log_));
      log_.push_back("made " + name);
      document.AddView(windows_.back().get());
      return windows_.back().get();
    });
  }
  fs::path WriteFile(const std::string& name, const std::string& text) {
    const fs::path path = user_.Home() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Returns null when no document could be made; only a real one is put on the list for the
  // destructor to delete.
  TovraDoc* Open(const fs::path& path, bool restoreViews) {
    SFile file = SFile::At(path);
    TovraDoc* document = TovraDoc::Create(&application_, file, restoreViews);
    if (document != nullptr) documents_.push_back(document);
    return document;
  }
  void Close(TovraDoc* document) {
    // Struck from the list before it closes, so that the destructor deletes only documents that
    // are still open.
    std::erase(documents_, document);
    EXPECT_TRUE(document->AttemptClose(false));
  }
  StateWindow* LastWindow() { return windows_.empty() ? nullptr : windows_.back().get(); }

  std::vector<std::string> log_;
  IsolatedUser user_;

 private:
  std::vector<std::string> appLog_;
  TestCommander application_{nullptr, "application", appLog_};
  std::vector<std::string> registered_;
  std::vector<std::unique_ptr<StateWindow>> windows_;
  std::vector<TovraDoc*> documents_;
};

// Three openings of one file: the first has no window records and gets an outline, the second
// restores the two windows saved, and the third asks for no views.
TEST_F(DocumentViewWindowsTest, AWindowOpenWhenSavedReopensOnItsNoteAtItsPlaceWithItsState) {
  const fs::path path = WriteFile("Notes.lrd", DocumentText(""));
  TovraDoc* document = Open(path, true);
  ASSERT_NE(document, nullptr);
  EXPECT_THAT(log_, ElementsAre("made TovraOutlineView:Notes"));  // Nothing saved: the root.

  Hypertext* model = document->GetHypertext();
  ListedView* map = document->ViewFactory(ViewFactory::kMap, model->FindNodeNamed("Letters"), true);
  ASSERT_EQ(map, LastWindow());
  map->GetWindow()->MoveWindowTo(150, 120);
  map->GetWindow()->ResizeWindowTo(320, 210);
  // The frame is read back after the move and resize instead of being worked out from 150, 120,
  // 320 and 210, so the later comparison needs no knowledge of how a frame relates to those
  // numbers.
  const SRect placed = Frame(*map);
  LastWindow()->x = 12;
  LastWindow()->y = 34;
  LastWindow()->columns = "Due;80";
  LastWindow()->expanded = model->FindNodeNamed("Replies");
  document->SetModified(true);
  ASSERT_TRUE(document->DoSave());
  EXPECT_THAT(Contents(path), HasSubstr("type=\"map\""));
  Close(document);

  log_.clear();
  document = Open(path, true);
  ASSERT_NE(document, nullptr);
  // Written from the last view to the first, read back in that order.
  EXPECT_THAT(log_, ElementsAre("made TovraMapView:Letters",
                                "restored 12,34 columns Due;80 expanding Replies",
                                "made TovraOutlineView:Notes", "restored 0,0"));
  ASSERT_EQ(document->CountViews(), 2);
  ListedView* reopened = document->FindView(ViewFactory::kMap, nullptr);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(Frame(*reopened), placed);
  // Restoring windows moves and fills them, which must not count as an edit to the document.
  EXPECT_FALSE(document->IsModified());
  Close(document);

  log_.clear();
  // Without restoreViews not even the outline that stands in for missing records is opened,
  // although the file now holds two windows.
  document = Open(path, false);
  ASSERT_NE(document, nullptr);
  EXPECT_THAT(log_, IsEmpty());
  EXPECT_EQ(document->CountViews(), 0);
}

TEST_F(DocumentViewWindowsTest, KindsWithoutAWindowOpenNothingAndAreToldOnce) {
  // Of four records only the last opens a window; no note has the ID 9 it names. The two treemap
  // records share one warning, and the sundial, a kind without a warning here, is passed over in
  // silence.
  const fs::path path = WriteFile(
      "Kinds.lrd", DocumentText("<window ID=\"2\" Creator=\"me\" type=\"treemap\" />\n"
                                "<window ID=\"3\" Creator=\"me\" type=\"sundial\" />\n"
                                "<window ID=\"3\" Creator=\"me\" type=\"treemap\" />\n"
                                "<window ID=\"9\" Creator=\"me\" type=\"map\" />\n"));
  TovraDoc* document = Open(path, true);
  ASSERT_NE(document, nullptr);
  // A note that is gone leaves the window on the first note.
  EXPECT_THAT(log_, ElementsAre("made TovraMapView:Letters", "restored 0,0"));
  EXPECT_THAT(dialogs_->Warnings(),
              ElementsAre("The treemap window is not part of this version of Lorrimond yet."));
}

TEST_F(DocumentViewWindowsTest, TheEarlierProductsWindowRecordsOpenTheirWindows) {
  QnsBuilder old;
  old.notes = {{1, "dosa", "Old", ""}, {2, "dosa", "Letters", "Dear"}};
  old.tree = {{0, 0}, {0, 1}};
  old.windows = QnsBuilder::Window(5, 70, 300, 200, 1, true, old.notes[1], ViewFactory::kMap);
  const Bytes bytes = old.Build();
  // The bytes are copied by range and written in binary mode, so zero bytes inside the old file
  // neither cut it short nor change.
  TovraDoc* document = Open(WriteFile("Old.qns", std::string(bytes.begin(), bytes.end())), true);
  ASSERT_NE(document, nullptr);
  EXPECT_THAT(log_, ElementsAre("made TovraMapView:Letters", "restored 9,7"));
  ASSERT_EQ(document->CountViews(), 1);
  const SRect frame = Frame(*document->GetView(0));
  EXPECT_EQ(frame.Width(), 300);
  EXPECT_EQ(frame.Height(), 200);
}

TEST_F(DocumentViewWindowsTest, TheToolbarsVisibilityAndPlaceTravelWithTheDocument) {
  PlacedToolbar toolbar;
  // The toolbar is a local object, so the previous updater has to be installed again before this
  // test returns.
  ToolbarUpdater* previous = ToolbarUpdater::Install(&toolbar);
  const fs::path path = WriteFile("Notes.lrd", DocumentText(""));
  TovraDoc* document = Open(path, true);
  ASSERT_NE(document, nullptr);
  toolbar.place = SPoint(300, 220);
  ASSERT_TRUE(document->DoSave());
  Close(document);

  // Moved away while no document is open, so that finding it at 300, 220 again can only be the
  // work of the reopened document.
  toolbar.place = SPoint(60, 400);
  document = Open(path, true);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(toolbar.place, SPoint(300, 220)) << "the toolbar goes back where the document had it";
  EXPECT_TRUE(toolbar.visible);
  toolbar.visible = false;
  ASSERT_TRUE(document->DoSave());
  Close(document);

  // Shown again for the same reason: the hidden state must come from the file and not be left over
  // from before the close.
  toolbar.visible = true;
  document = Open(path, true);
  ASSERT_NE(document, nullptr);
  EXPECT_FALSE(toolbar.visible) << "the document had the toolbar hidden";
  ToolbarUpdater::Install(previous);
}

}  // namespace
