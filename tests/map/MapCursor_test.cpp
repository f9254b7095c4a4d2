// Which cursor the map shows over the background and over the parts of a note.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Platform.h"
#include "foundation/drawing/MapCursorImpl.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/MapCursor.h"
#include "map/MapItem.h"
#include "map/MapWorld.h"
#include "platform/PlatformFactoryQt.h"
#include "support/ScopedInstall.h"

namespace {

// Checks which cursor MapCursor picks for given flags, part numbers and drag kinds. The fixture
// installs a platform whose cursor implementation appends one word per call to this list, so a
// test calls MapCursor and then compares the words. The list is a global that outlives each
// cursor, so it has to be cleared before a call that is to be judged alone.
std::vector<std::string> shown;

class RecordingCursor : public MapCursorImpl {
 public:
  void GrabbyHandWithMenu() override { shown.push_back("hand+menu"); }
  void GrabbyHand() override { shown.push_back("hand"); }
  void Grab() override { shown.push_back("grab"); }
  void Arrow() override { shown.push_back("arrow"); }
  void ArrowWithMenu() override { shown.push_back("arrow+menu"); }
  void Resize(int handle) override { shown.push_back("resize " + std::to_string(handle)); }
  void Create() override { shown.push_back("create"); }
  void Cross() override { shown.push_back("cross"); }
  void AddBefore() override { shown.push_back("before"); }
  void AddAfter() override { shown.push_back("after"); }
  void AddChild() override { shown.push_back("child"); }
  void Poof() override { shown.push_back("poof"); }
  void AddURL() override { shown.push_back("url"); }
};

class CursorPlatform : public PlatformFactoryQt {
 public:
  // Each recorder is stateless and writes to the one list, so the words stay readable after the
  // MapCursor that caused them is gone.
  std::unique_ptr<MapCursorImpl> MakeMapCursorImpl() override {
    return std::make_unique<RecordingCursor>();
  }
};

class MapCursorTest : public ::testing::Test {
 protected:
  MapCursorTest() { shown.clear(); }

  // What the cursor shows over a note's part.
  std::string Over(int part, bool create, bool menu, bool marquee, bool locked,
                   bool container = false) {
    shown.clear();
    LayoutMap empty;
    MapItem item(SPoint(0, 0), empty, nullptr, nullptr, false);
    // The record has to be set before the next line, which takes the note from it.
    item.record = container ? &containerRecord : &noteRecord;
    item.note = item.record->note;
    item.part = part;
    MapCursor().OverItem(item, create, menu, marquee, locked);
    // Answers "?" when no cursor or more than one was shown, so a stray second call fails the
    // comparison as well.
    return shown.size() == 1 ? shown[0] : "?";
  }

  // Declared first, so the platform is in place before the world is built and is removed only
  // after the members below are destroyed.
  ScopedInstall<CursorPlatform, Platform> platform;
  map_test::MapWorld world;
  CNode& note = world.Make("note");
  CNode& container = world.Make("container");
  // Apart from its name, this child is all that sets the container apart from the plain note.
  CNode& child = world.Make("child", &container);
  LayoutInfo noteRecord;
  LayoutInfo containerRecord;

  void SetUp() override {
    noteRecord.note = &note;
    containerRecord.note = &container;
  }
};

TEST_F(MapCursorTest, OverTheBackground) {
  struct Row {
    bool create, menu, marquee, scroll;
    const char* cursor;
  };
  // Create wins with every flag on, and marquee wins over scrolling. Otherwise scroll chooses
  // between hand and arrow, and menu adds the menu form of either.
  const Row rows[] = {
      {true, true, true, true, "create"}, {false, false, true, true, "cross"},
      {false, false, false, true, "hand"}, {false, true, false, true, "hand+menu"},
      {false, false, false, false, "arrow"}, {false, true, false, false, "arrow+menu"},
  };
  for (const Row& row : rows) {
    shown.clear();
    MapCursor().OverBackground(row.create, row.menu, row.marquee, row.scroll);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], row.cursor) << row.create << row.menu << row.marquee << row.scroll;
  }
}

TEST_F(MapCursorTest, OverThePartsOfANote) {
  EXPECT_EQ(Over(2, true, false, false, false), "create");
  EXPECT_EQ(Over(2, false, false, true, false), "hand");
  EXPECT_EQ(Over(2, false, false, true, true), "cross");
  // A widget is not covered by the marquee.
  EXPECT_EQ(Over(4, false, false, true, false), "arrow");
  // Resize handles show even on a locked note.
  EXPECT_EQ(Over(103, false, false, false, true), "resize 3");
  // Handle parts count from 100, so 108 gives handle 8.
  EXPECT_EQ(Over(108, false, false, false, false), "resize 8");
  EXPECT_EQ(Over(2, false, true, false, true), "hand+menu");
  EXPECT_EQ(Over(14, false, true, false, false), "arrow+menu");
  EXPECT_EQ(Over(19, false, false, false, false), "resize 2");
  EXPECT_EQ(Over(20, false, false, false, false), "resize 2");
  EXPECT_EQ(Over(21, false, false, false, false), "cross");
  // The menu flag leaves this part's arrow as it is, unlike part 14 above.
  EXPECT_EQ(Over(22, false, true, false, false), "arrow");
  EXPECT_EQ(Over(2, false, false, false, false), "arrow");
  // The same flags gave an arrow for the plain note; with a container, part 2 shows the hand but
  // part 1 does not.
  EXPECT_EQ(Over(2, false, false, false, false, true), "hand");
  EXPECT_EQ(Over(1, false, false, false, false, true), "arrow");
}

TEST_F(MapCursorTest, ABodyOfANestedContainerDoesNotPan) {
  // Only this flag differs from the call that showed the hand for the container's part 2.
  containerRecord.inside = true;
  EXPECT_EQ(Over(2, false, false, false, false, true), "arrow");
}

TEST_F(MapCursorTest, DragsShowWhereTheNoteWouldGo) {
  // Kinds 5 and 15 share a cursor, as do 6 and 16.
  const std::pair<int, const char*> rows[] = {{5, "before"}, {15, "before"}, {6, "after"},
                                              {16, "after"}, {7, "child"},   {0, "arrow"}};
  for (const auto& [kind, cursor] : rows) {
    shown.clear();
    MapCursor().Drag(kind);
    EXPECT_EQ(shown, std::vector<std::string>{cursor}) << kind;
  }
  shown.clear();
  // One cursor serves three calls here, so the list also proves their order and that each shows
  // exactly one cursor.
  MapCursor cursor;
  cursor.Poof();
  cursor.AddURL();
  cursor.Grab();
  EXPECT_EQ(shown, (std::vector<std::string>{"poof", "url", "grab"}));
}

}  // namespace
