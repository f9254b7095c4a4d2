/*
 * Pins down the arithmetic of text spans and how a bundle gathers them. A span is a start, a
 * length and a flag; its end is start plus length and counts as inside, so spans that merely touch
 * overlap. Adding one span to another gives their union or leaves the target alone, and the bundle
 * applies the same merge to the spans it holds.
 */
#include "model/content/TextSpan.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model/content/SpanBundle.h"

TEST(TextSpanTest, DefaultSpanIsNoRangeAndContainsOnlyMinusOne) {
  const TextSpan none;
  EXPECT_EQ(none.Start(), -1);
  EXPECT_EQ(none.Length(), 0u);
  EXPECT_FALSE(none.GetFlag());
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_TRUE(none.empty());
  // Even an empty span contains its own start, because the end counts as inside: with start -1 and
  // length 0, both bounds are -1.
  EXPECT_TRUE(none.IsInSpan(-1));
  EXPECT_FALSE(none.IsInSpan(0));
  EXPECT_FALSE(none.IsInSpan(-2));
}

TEST(TextSpanTest, PositionsAgainstASpanCountTheEndAsInside) {
  const TextSpan span(5, 3);
  struct Case {
    long position;
    bool before, inside, after;
  };
  const Case cases[] = {
      {4, true, false, false}, {5, false, true, false},  {8, false, true, false},
      {9, false, false, true}, {-1, true, false, false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(span.IsBeforeSpan(test.position), test.before) << test.position;
    EXPECT_EQ(span.IsInSpan(test.position), test.inside) << test.position;
    EXPECT_EQ(span.IsAfterSpan(test.position), test.after) << test.position;
  }
  EXPECT_EQ(span.End(), 8);
}

TEST(TextSpanTest, SettersAndSetEnd) {
  TextSpan span(5, 3, true);
  span.SetEnd(12);
  EXPECT_EQ(span, TextSpan(5, 7, true));
  // An end before the start gives length 0; 3 - 5 stored in the unsigned length would wrap to a
  // huge value.
  span.SetEnd(3);
  EXPECT_EQ(span, TextSpan(5, 0, true));
  span.SetEnd(5);
  EXPECT_EQ(span.Length(), 0u);
  // The distance from -1 to the largest 64-bit value is 2^63, which does not fit a signed 64-bit
  // integer, let alone the 32-bit length. The length is held at its maximum instead.
  span.SetStart(-1);
  span.SetEnd(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(span.Length(), std::numeric_limits<std::uint32_t>::max());
  span.Set(2, 4, false);
  EXPECT_EQ(span, TextSpan(2, 4, false));
  span.SetLength(9);
  EXPECT_EQ(span.End(), 11);
}

TEST(TextSpanTest, OverlappingSpansMergeIntoTheirUnion) {
  struct Case {
    TextSpan held, added;
    bool overlaps;
    TextSpan after;
  };
  const Case cases[] = {
      {{5, 3}, {8, 2}, true, {5, 5}},                     // touching at 8
      {{5, 3}, {9, 2}, false, {5, 3}},                    // a gap of one
      {{5, 3}, {1, 2}, false, {5, 3}},                    // ends at 3, before 5
      {{5, 3}, {1, 4}, true, {1, 7}},                     // touching at 5
      {{5, 10}, {7, 2}, true, {5, 10}},                   // inside
      {{7, 2}, {5, 10}, true, {5, 10}},                   // around
      {{5, 3, false}, {6, 1, true}, true, {5, 3, true}},  // a flag on either side sticks
      {{5, 3, true}, {6, 1, false}, true, {5, 3, true}},
      {{0, 0}, {0, 0}, true, {0, 0}},
  };
  for (const Case& test : cases) {
    TextSpan span = test.held;
    EXPECT_EQ(span.Overlaps(test.added), test.overlaps) << test.held.Start();
    // Overlap has to be symmetric, so each pair is asked both ways round, and Add must return that
    // same answer.
    EXPECT_EQ(test.added.Overlaps(test.held), test.overlaps) << test.held.Start();
    EXPECT_EQ(span.Add(test.added), test.overlaps) << test.held.Start();
    EXPECT_EQ(span, test.after) << test.held.Start() << " + " << test.added.Start();
  }
}

TEST(SpanBundleTest, SpansMergeIntoTheFirstHeldSpanTheyOverlap) {
  struct Case {
    std::vector<TextSpan> added;
    std::vector<TextSpan> held;
  };
  const Case cases[] = {
      {{{5, 3}, {8, 2}}, {{5, 5}}},
      {{{5, 3}, {9, 2}}, {{5, 3}, {9, 2}}},
      // Merging (1, 6) into the first span does not then merge it with (6, 2).
      {{{0, 2}, {6, 2}, {1, 6}}, {{0, 7}, {6, 2}}},
      {{{0, 2, false}, {2, 1, true}}, {{0, 3, true}}},
      {{}, {}},
  };
  for (const Case& test : cases) {
    SpanBundle bundle;
    // The order of adding matters: (1, 6) runs from 1 to 7 and meets both held spans, but only the
    // earlier one grows.
    for (const TextSpan& span : test.added) bundle.Add(span);
    EXPECT_EQ(std::vector<TextSpan>(bundle.begin(), bundle.end()), test.held);
  }
}

TEST(SpanBundleTest, HeldSpansAreCopies) {
  SpanBundle bundle;
  TextSpan span(1, 2);
  bundle.Add(span);
  span.SetStart(40);
  ASSERT_EQ(bundle.size(), 1u);
  EXPECT_EQ(bundle[0], TextSpan(1, 2));
  // Index 1 is one past the only entry; access by index is checked and throws.
  EXPECT_THROW(bundle[1], std::out_of_range);
}
