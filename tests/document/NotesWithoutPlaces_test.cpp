// Notes a file gives no place are put where a new note after their elder
// sibling would go, moved on past any sibling in the way; placing them takes
// time in proportion to their number, not its square.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "document/ReadingWorkTest.h"
#include "model/document/SiblingBoxes.h"

namespace format_test {
namespace {

// One note element: a name and the values given, as attribute elements.
std::string Item(int id, const std::string& name, const std::string& values,
                 const std::string& inside = "") {
  return "<item ID=\"" + std::to_string(id) + "\" Creator=\"a\" >\n<attribute name=\"Name\" >" + name +
         "</attribute>\n" + values + inside + "</item>\n";
}

std::string Value(const std::string& name, const std::string& value) {
  return "<attribute name=\"" + name + "\" >" + value + "</attribute>\n";
}

std::string Document(const std::string& notes) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n" +
         Item(1, "Desk", "", notes) + "</lorrimond>\n";
}

// A root whose notes without a place meet a wall, a floor, a note of
// negative width and a giant the file placed after them, pass over a
// separator, and give up on the giant after the most moves; a container's
// children sit around its middle.
std::string Crossing() {
  const auto box = [](double width, double height) {
    return Value("Width", std::to_string(width)) + Value("Height", std::to_string(height));
  };
  const auto at = [](double x, double y) {
    return Value("Xpos", std::to_string(x)) + Value("Ypos", std::to_string(y));
  };
  return Document(
      Item(2, "One", box(4, 2)) + Item(3, "Two", box(3, 1)) + Item(4, "Wall", at(5, -1) + box(2, 6)) +
      Item(5, "Three", box(6, 3)) + Item(6, "Four", box(5, 2)) + Item(7, "Floor", at(0, 2) + box(60, 1)) +
      Item(8, "Five", box(3, 1)) + Item(9, "Rule", Value("Separator", "true") + at(30, 0) + box(9, 9)) +
      Item(10, "Narrow", at(24, 4) + box(-2, 3)) + Item(11, "Post", at(17.5, 4) + box(3, 1)) +
      Item(12, "Six", box(4, 1)) +
      Item(13, "Box", box(8, 4), Item(14, "Inner one", box(3, 1)) + Item(15, "Inner two", box(3, 1))) +
      Item(16, "Sky", box(3, 1)) + Item(17, "Giant", at(0, 7) + box(1e6, 1e6)));
}

// n notes without a place in one parent, each of its own width.
std::string Siblings(int n) {
  std::string notes;
  for (int i = 0; i < n; ++i) {
    notes += Item(2 + i, "N" + std::to_string(i), Value("Width", std::to_string(2 + i % 5)));
  }
  return Document(notes);
}

using NotesWithoutPlacesTest = ReadingWorkTest;

TEST_F(NotesWithoutPlacesTest, EachGoesWhereANewNoteAfterItsElderWouldGo) {
  ReadDocument document(Preferences());
  ASSERT_TRUE(document.Read(Crossing()));
  struct Case {
    const char* name;
    double x;
    double y;
  };
  const Case cases[] = {
      {"One", 9, 3}, {"Two", 13.5, 3}, {"Wall", 5, -1},
      {"Three", 30007.5, 9999}, {"Four", 60014, 19999}, {"Floor", 0, 2},
      {"Five", 60.5, 2}, {"Rule", 30, 0}, {"Narrow", 24, 4},
      {"Post", 17.5, 4}, {"Six", 24, 5}, {"Box", 30028.5, 10005},
      {"Inner one", -4, 0}, {"Inner two", -0.5, 0}, {"Sky", 60037, 20005},
      {"Giant", 0, 7},
  };
  for (const Case& c : cases) {
    const Node& note = document.Note(c.name);
    EXPECT_EQ(note.GetDouble("Xpos"), c.x) << c.name;
    EXPECT_EQ(note.GetDouble("Ypos"), c.y) << c.name;
  }
}

// Each note is compared only with the siblings near where it goes, which
// here are none it meets: each compared with every sibling placed before it,
// 4,000 notes took eight million comparisons and sixteen times as long as 1,000.
TEST_F(NotesWithoutPlacesTest, PlacingGrowsWithTheNumberOfNotes) {
  for (const int notes : {1'000, 4'000}) {
    const std::uint64_t compared = WorkToRead(Siblings(notes), SiblingBoxes::Compared);
    EXPECT_LE(compared, std::uint64_t(notes)) << compared << " boxes compared for " << notes << " notes";
  }
}

}  // namespace
}  // namespace format_test
