/*
 * Opens shared libraries by file name, looks up functions in them and checks that a failure is
 * kept as readable text. Find does not throw; the caller asks for Problem or calls ThrowIfProblem
 * afterwards.
 */
#include "foundation/core/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/core/Failure.h"

TEST(SharedLibraryTest, FindsTheFunctionsOfALibraryOpenedByItsFileName) {
  // This is the name the GNU C library has on Linux, so the test needs such a system.
  SharedLibrary library("libc.so.6", "The C library");
  ASSERT_TRUE(library.Loaded());
  decltype(&std::strlen) length = nullptr;
  library.Find(length, "strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("seven"), 5u);
  EXPECT_EQ(library.Problem(), "");
  EXPECT_NO_THROW(library.ThrowIfProblem());
}

// What the person reads when a library or one of its functions is missing
// names what it was for and the file.
TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsToldInASentenceNotACrash) {
  struct Case {
    const char* file;
    const char* function;
    const char* told;
  };
  const Case cases[] = {
      {"liblorrimond-nowhere.so.9", "strlen",
       "The sound library (liblorrimond-nowhere.so.9) could not be loaded: "},
      {"libc.so.6", "lorrimond_no_such_function",
       "The sound library (libc.so.6) has no function lorrimond_no_such_function: it is too old"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.file);
    SharedLibrary library(each.file, "The sound library");
    // Starts out non-null, so the check for null below proves that Find cleared it.
    decltype(&std::strlen) function = &std::strlen;
    library.Find(function, each.function);
    EXPECT_EQ(function, nullptr);
    // Searching from position 0 makes this a prefix test, which leaves room for the loader's own
    // reason after the colon.
    EXPECT_EQ(library.Problem().rfind(each.told, 0), 0u) << library.Problem();
    try {
      library.ThrowIfProblem();
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.GetCode(), kNilPointer);
      EXPECT_EQ(failure.Detail(), library.Problem());
    }
  }
}
