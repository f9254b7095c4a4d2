/*
 * Evaluates guard texts against a reader's context and checks whether they pass. Each evaluation
 * builds a new GuardField, so reading the text and judging it are tested together, with the model
 * supplying the reading history that quoted names ask for. Words and operators are covered by a
 * table, quoted names by reading a note between two rounds, and random terms by counting passes
 * over many draws.
 */
#include "model/links/GuardField.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/notes/History.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

namespace {

class GuardFieldTest : public ::testing::Test {
 protected:
  bool Satisfied(const std::string& guard, const char* context) {
    return GuardField(guard, &model_).Satisfied(context);
  }
  // How many of `draws` evaluations of the guard pass.
  int Passes(const std::string& guard, int draws) {
    // Each call starts from the same seed and so repeats the same random sequence. This is what
    // lets a guard and its negation be compared exactly below.
    std::srand(7);
    int passed = 0;
    for (int i = 0; i < draws; ++i) passed += Satisfied(guard, "") ? 1 : 0;
    return passed;
  }

  NoteWorld world_;
  Tovra& model_ = world_.model;
  CNode* rose_ = &world_.Make("Rose Garden");
};

struct Case {
  const char* guard;
  const char* context;
  bool satisfied;
};

TEST_F(GuardFieldTest, WordsOperatorsAndContexts) {
  // A blank guard passes. Words ignore case and must match the whole context, for which "*" stands
  // in as a match. "Textlink" is special: spelled exactly so, it passes even with no context.
  const Case cases[] = {
      {"", nullptr, true},
      {"   ", "", true},
      {"apple", "APPLE", true},
      {"apple", "Apple", true},
      {"apple", "*", true},
      {"apple", "apples", false},
      {"apple", nullptr, false},
      {"apple", "", false},
      {"Textlink", nullptr, true},
      {"Textlink", "pear", true},
      {"textlink", "pear", false},
      {"red apple", "red apple", true},
      {"red apple",
       "red\xC2\xA0"
       "apple",
       true},
      {"red\xC2\xA0"
       "apple",
       "Red apple", true},
      {"red apple", "redapple", false},
      {"*x ~y", "*X ~Y", true},
      {"~apple", "pear", true},
      {"~apple", "apple", false},
      {"apple | pear", "pear", true},
      {"apple | pear", "plum", false},
      {"apple & pear", "apple", false},
      // No precedence: the right side is grouped.
      {"apple & pear | apple", "apple", true},
      {"apple | pear & plum", "apple", true},
      {"pear | apple & plum", "apple", false},
      // An operator where an operand belongs is read as a word.
      {"& apple", "&", false},
      {"| apple", "apple", true},
      // A not sign before anything but a term is never satisfied.
      {"~~apple", "pear", false},
      {"~", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Satisfied(c.guard, c.context), c.satisfied)
        << c.guard << " with " << (c.context ? c.context : "(none)");
  }
}

TEST_F(GuardFieldTest, QuotedNamesAskTheReadingHistory) {
  EXPECT_FALSE(Satisfied("\"Rose Garden\"", ""));
  EXPECT_TRUE(Satisfied("~\"Rose Garden\"", ""));
  // "apple" holds, but neither the unread note nor "pear" does, so the right side fails. Reading
  // the note turns the same guard true.
  EXPECT_FALSE(Satisfied("apple & \"Rose Garden\" | pear", "apple"));
  model_.GetHistory().Remember(rose_);
  EXPECT_TRUE(Satisfied("\"Rose Garden\"", ""));
  EXPECT_FALSE(Satisfied("~\"Rose Garden\"", ""));
  EXPECT_TRUE(Satisfied("apple & \"Rose Garden\" | pear", "apple"));
  // An unclosed quote names the rest of the text.
  EXPECT_TRUE(Satisfied("\"Rose Garden", ""));
}

TEST_F(GuardFieldTest, RandomTermsPassAboutOneTimeInN) {
  constexpr int kDraws = 8000;
  const int quarter = Passes("?(4)", kDraws);
  // 8000 draws at one in four give about 2000, with 400 allowed either way.
  EXPECT_NEAR(quarter, kDraws / 4, kDraws / 20);
  // A number below 2, a missing one or a word falls back to one chance in two, or about 4000
  // passes.
  for (const char* half : {"?(1)", "?(0)", "?()", "?(x)"}) {
    EXPECT_NEAR(Passes(half, kDraws), kDraws / 2, kDraws / 20) << half;
  }
  EXPECT_NEAR(Passes("~?(4)", kDraws), kDraws - quarter, 0);
  // Too large for 64 bits, the number must act as a huge one and not fall back to one in two.
  EXPECT_LT(Passes("?(99999999999999999999)", kDraws), 5);
}

}  // namespace
