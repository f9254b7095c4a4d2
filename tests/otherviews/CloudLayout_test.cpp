#include "otherviews/CloudLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every letter as wide as half the size: a word's width is its length times
// its size over two.
std::int32_t HalfSize(const std::string& text, int size) {
  return std::int32_t(text.size()) * size / 2;
}

std::vector<int> Sizes(const CloudLayout& cloud) {
  std::vector<int> sizes;
  for (const CloudLine& line : cloud.Lines()) {
    for (const CloudWord& word : line.words) sizes.push_back(word.size);
  }
  return sizes;
}

// Sizes grow with the square root of the count: from the minimum at the
// smallest count by (max - min) / (sqrt(cmax) + 0.1 - sqrt(cmin)) a step.
TEST(CloudLayoutTest, WordsAreSizedByTheSquareRootOfTheirCounts) {
  struct Case {
    std::vector<WordRecord> words;
    int min;
    int max;
    std::vector<int> sizes;
  };
  const Case cases[] = {
      // 27 / 3.1 = 8.71 a step of the root: 9, 17.7, 26.4, 35.1.
      {{{"ant", 1}, {"bee", 4}, {"cat", 9}, {"dog", 16}}, 9, 36, {9, 17, 26, 35}},
      // All the same: every word at the minimum.
      {{{"ant", 7}, {"bee", 7}}, 9, 36, {9, 9}},
      // 60 / 9.1 a step: 12, 12 + 60 * 9 / 9.1.
      {{{"ant", 1}, {"bee", 100}}, 12, 72, {12, 71}},
  };
  for (const Case& c : cases) {
    CloudLayout cloud;
    cloud.Prepare(c.words, c.min, c.max, 0, 10000, HalfSize);
    EXPECT_EQ(Sizes(cloud), c.sizes);
  }
}

TEST(CloudLayoutTest, WordsFlowLeftToRightAndWrapAtTheEdge) {
  CloudLayout cloud;
  // Each word 3 letters at 10: 15 wide, then a gap of the minimum, 10.
  const std::vector<WordRecord> words = {{"ant", 5}, {"bee", 5}, {"cat", 5}};
  const std::int32_t bottom = cloud.Prepare(words, 10, 20, 0, 45, HalfSize);
  ASSERT_EQ(cloud.Lines().size(), 2U);
  EXPECT_EQ(cloud.Lines()[0].words[1].x, 25);
  EXPECT_EQ(cloud.Lines()[1].words[0].x, 0);
  // Each line as high as a third more than its size: room for descenders.
  EXPECT_EQ(cloud.Lines()[1].words[0].y, 26);
  EXPECT_EQ(cloud.Lines()[1].words[0].height, 13);
  EXPECT_EQ(bottom, 26);
}

TEST(CloudLayoutTest, AWordWiderThanThePaneTakesALineOfItsOwn) {
  CloudLayout cloud;
  const std::vector<WordRecord> words = {{"enormously", 5}, {"ant", 5}};
  cloud.Prepare(words, 10, 20, 0, 30, HalfSize);
  ASSERT_EQ(cloud.Lines().size(), 3U);
  EXPECT_TRUE(cloud.Lines()[0].words.empty());
  EXPECT_EQ(cloud.Lines()[0].LineHeight(), 0);
  EXPECT_EQ(cloud.Lines()[1].words[0].text, "enormously");
  EXPECT_EQ(cloud.Lines()[2].words[0].text, "ant");
}

TEST(CloudLayoutTest, WordsBelowNinePointsTakeNoRoomButCountForTheirLine) {
  CloudLayout cloud;
  cloud.Prepare({{"ant", 1}, {"bee", 100}}, 8, 30, 0, 1000, HalfSize);
  const CloudWord& small = cloud.Lines()[0].words[0];
  EXPECT_TRUE(small.TooSmall());
  EXPECT_EQ(small.width, 0);
  EXPECT_EQ(cloud.Lines()[0].words[1].x, 0);
}

TEST(CloudLayoutTest, ACloudThatFitsAtThirtySixWithRoomToSpareStaysAtThirtySix) {
  CloudLayout cloud;
  const std::vector<WordRecord> words = {{"ant", 1}, {"bee", 4}};
  cloud.Fit(words, SRect(0, 0, 600, 400), HalfSize);
  EXPECT_EQ(cloud.LargestSize(), 36);
  EXPECT_EQ(Sizes(cloud).back(), 33);
}

TEST(CloudLayoutTest, ACrowdedCloudShrinksUntilItFitsTheHeight) {
  std::vector<WordRecord> words;
  for (int i = 0; i < 100; ++i) words.emplace_back("word" + std::to_string(100 + i), i + 1);
  CloudLayout cloud;
  const SRect pane(0, 0, 400, 300);
  cloud.Fit(words, pane, HalfSize);
  EXPECT_LT(cloud.LargestSize(), 36);
  const CloudLine& last = cloud.Lines().back();
  EXPECT_LE(last.words.front().y, pane.Height());
}

TEST(CloudLayoutTest, PanesOfNoSizeAndNoWordsEndAtOnce) {
  const std::vector<WordRecord> words = {{"ant", 1}, {"bee", 4}};
  for (const SRect& pane : {SRect(), SRect(0, 0, 0, 300), SRect(0, 0, 300, 0)}) {
    CloudLayout cloud;
    cloud.Fit(words, pane, HalfSize);
    EXPECT_FALSE(cloud.Lines().empty());
  }
  CloudLayout empty;
  empty.Fit({}, SRect(0, 0, 300, 300), HalfSize);
  EXPECT_TRUE(empty.Lines().empty());
  EXPECT_EQ(empty.HitBy(SPoint(1, 1)), nullptr);
}

TEST(CloudLayoutTest, APointFindsTheWordWhoseRectangleHoldsIt) {
  CloudLayout cloud;
  cloud.Prepare({{"ant", 5}, {"bee", 5}}, 10, 20, 0, 1000, HalfSize);
  // ant: 0..15 + 10 trailing, bee from 25; both 10 high above y 10.
  EXPECT_EQ(cloud.HitBy(SPoint(3, 5))->text, "ant");
  EXPECT_EQ(cloud.HitBy(SPoint(26, 5))->text, "bee");
  EXPECT_EQ(cloud.HitBy(SPoint(3, 15)), nullptr);
}

}  // namespace
