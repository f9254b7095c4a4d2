/*
 * Checks that a Failure carries either a four-character code with a detail or an OS error number,
 * and that the throwing helpers raise one or hand a good argument back.
 */
#include "foundation/core/Failure.h"

#include <gtest/gtest.h>

TEST(FailureTest, CarriesFourCharCodeOrOSError) {
  Failure code = Failure::Code(kAssertionFailed, "no registry");
  EXPECT_TRUE(code.HasCode());
  EXPECT_EQ(code.GetCode(), MakeFourCharCode("asrt"));
  EXPECT_STREQ(code.what(), "'asrt': no registry");

  Failure os = Failure::OSError(13);
  EXPECT_FALSE(os.HasCode());
  EXPECT_EQ(os.GetOSError(), 13);
  EXPECT_STREQ(os.what(), "OS error 13");
}

TEST(FailureTest, ThrowHelpers) {
  EXPECT_THROW(ThrowIfNot(false), Failure);
  EXPECT_NO_THROW(ThrowIfNot(true));
  int value = 3;
  EXPECT_EQ(ThrowIfNil(&value), &value);
  try {
    ThrowIfNil<int>(nullptr);
    // Reached only when ThrowIfNil lets a null through; without it the test would pass with the
    // catch never run.
    FAIL();
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
}
