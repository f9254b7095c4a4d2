// A note carrying many values of attributes its file never declares, in no
// order: each is kept, the attributes they make stand in name order, and the
// work to read grows with the file, not with its square.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/ReadingWorkTest.h"
#include "model/attributes/Attribute.h"
#include "model/notes/ValueMoves.h"

namespace format_test {
namespace {

// The i-th of n names, in an order scattered over the alphabet.
std::string ScatteredName(int i, int n) {
  return "Field" + std::to_string((long(i) * 7919) % n);
}

// One note of n values as value elements, the first tenth in its start tag.
std::string Crowded(int n) {
  std::string tag = "<item ID=\"2\" Creator=\"a\"";
  std::string values;
  for (int i = 0; i < n; ++i) {
    const std::string pair = ScatteredName(i, n);
    if (i < n / 10) {
      tag += " " + pair + "=\"v" + std::to_string(i) + "\"";
    } else {
      values += "<attribute name=\"" + pair + "\" >v" + std::to_string(i) + "</attribute>\n";
    }
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"a\" >\n<attribute name=\"Name\" >Desk</attribute>\n" +
         tag + " >\n<attribute name=\"Name\" >Crowded</attribute>\n" + values +
         "</item>\n</item>\n</lorrimond>\n";
}

using UndeclaredValuesTest = ReadingWorkTest;

TEST_F(UndeclaredValuesTest, EachValueIsKeptAndTheAttributesStandInNameOrder) {
  constexpr int kValues = 3000;
  ReadDocument document(Preferences());
  ASSERT_TRUE(document.Read(Crowded(kValues)));
  const Node& crowded = document.Note("Crowded");
  for (int i = 0; i < kValues; ++i) {
    ASSERT_EQ(crowded.GetString(ScatteredName(i, kValues)), "v" + std::to_string(i)) << i;
  }
  std::vector<std::string> names;
  const Attribute* user = document.model.GetAttribute("User");
  for (const Attribute* each = user->Son(); each != nullptr; each = each->Brother()) {
    if (each->Name().starts_with("Field")) names.push_back(each->Name());
  }
  EXPECT_EQ(names.size(), std::size_t(kValues));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  const std::string written = document.Written();
  ReadDocument again(Preferences());
  ASSERT_TRUE(again.Read(written));
  EXPECT_EQ(again.Written(), written);
}

// A note's values stand in name order: each value set among the others as it
// came moved those after it aside, some 10,000 for each of 40,000 values, and
// reading took twenty times as long as for 5,000. Set in name order, each
// moves at most the few other values of the note whose names sort after it.
TEST_F(UndeclaredValuesTest, ReadingGrowsWithTheNumberOfValues) {
  for (const int values : {5'000, 40'000}) {
    const std::uint64_t moved = WorkToRead(Crowded(values), ValueMoves::Count);
    EXPECT_LE(moved, 16u * values) << moved << " values moved aside for " << values;
  }
}

}  // namespace
}  // namespace format_test
