/*
 * Checks a drop target interface that has one pair of methods for each kind of drag. By default
 * every kind tried here is refused, and a target accepts a kind by overriding the methods for it.
 */
#include "foundation/seams/Recipient.h"

#include <gtest/gtest.h>

namespace {

// A drop target that takes text and nothing else.
class TextTarget : public Recipient {
 public:
  bool IsAcceptable(TextDrag*) override { return true; }
  bool Accept(TextDrag*, std::uint32_t, const SRect&) override { return true; }
};

TEST(Recipient, ARecipientThatOverridesNothingRefusesEveryDrag) {
  struct Nothing : Recipient {
  } recipient;
  // Calls go through the base type, as a caller that knows only the interface would make them.
  Recipient& base = recipient;
  const SRect bounds(0, 0, 10, 10);
  // The drag is null, so the cast does the work: its type selects the overload.
  EXPECT_FALSE(base.IsAcceptable(static_cast<NativeDrag*>(nullptr)));
  EXPECT_FALSE(base.IsAcceptable(static_cast<UnknownDrag*>(nullptr)));
  EXPECT_FALSE(base.IsAcceptable(static_cast<ColumnDrag*>(nullptr)));
  EXPECT_FALSE(base.Accept(static_cast<NativeDrag*>(nullptr), 2, bounds));
  EXPECT_FALSE(base.Accept(static_cast<FileDrag*>(nullptr), 0, bounds));
  EXPECT_FALSE(base.Accept(static_cast<ColumnDrag*>(nullptr), 0, bounds));
}

TEST(Recipient, ATargetTakesOnlyTheKindsItOverrides) {
  TextTarget target;
  // The base reference is needed here, because the two overrides in the derived class hide the
  // overloads for the other kinds of drag.
  Recipient& base = target;
  EXPECT_TRUE(base.IsAcceptable(static_cast<TextDrag*>(nullptr)));
  EXPECT_TRUE(base.Accept(static_cast<TextDrag*>(nullptr), 2, SRect()));
  EXPECT_FALSE(base.IsAcceptable(static_cast<URLDrag*>(nullptr)));
  EXPECT_FALSE(base.Accept(static_cast<PictureDrag*>(nullptr), 2, SRect()));
}

}  // namespace
