#include "foundation/text/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// The C library's %.*g, which rounds exactly.
std::string Printed(double number, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, number);
  return buffer;
}

// Display and computed texts are printf's %.10g and %.15g: for numbers of few
// digits, numbers at the edges of fixed notation, subnormal numbers and
// numbers of any bits.
TEST(NumberTextTest, DisplayAndComputedFormsRoundAsPrintfDoes) {
  std::vector<double> numbers = {123.25, -0.1, 0.3, 1e-4, 9.99999e-5, 99999.5, 1e14, 1e15,
                                 123456789012345.0, 1234567890123456.0, 0.000123456789012345,
                                 2.2250738585072014e-308, 1e-310, 4.9e-324, 1e300, 5e-5};
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double any;
    std::memcpy(&any, &bits, sizeof any);
    if (std::isfinite(any) && any != 0) numbers.push_back(any);
    numbers.push_back(double(std::int64_t(random() % 2000001) - 1000000) / 100);
    numbers.push_back(double(random() % 100000) * std::pow(10.0, int(random() % 40) - 20));
  }
  for (const double number : numbers) {
    SCOPED_TRACE(Printed(number, 17));
    EXPECT_EQ(NumberText::Display(number), Printed(number, 10));
    EXPECT_EQ(NumberText::Computed(number), Printed(number, 15));
  }
}

// Each number in the three forms: stored keeps every bit, display ten digits,
// computed fifteen digits without binary noise.
// Numbers are stored as the shortest text that reads back to them, with an
// exponent where that is shorter: whole numbers of any size, short decimals,
// decimals that a double holds only nearly and numbers of every bit pattern.
TEST(NumberTextTest, StoresNumbersAsTheirShortestText) {
  auto shortest = [](double number) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
  };
  std::vector<double> numbers;
  for (int whole = -100'000; whole <= 100'000; ++whole) {
    if (whole != 0) numbers.push_back(whole);
  }
  std::mt19937_64 random(11);
  for (int i = 0; i < 100'000; ++i) {
    const double scale = std::pow(10.0, int(random() % 8));
    numbers.push_back(double(std::int64_t(random() % 2'000'000'001) - 1'000'000'000) / scale);
    numbers.push_back(double(random() % 1'000'000'000'000'000) / double(1 + random() % 1000));
    numbers.push_back(double(random() >> 11) / 9007199254740992.0 * std::pow(10.0, 16));
    const std::uint64_t bits = random();
    double any = 0;
    std::memcpy(&any, &bits, sizeof any);
    if (std::isfinite(any) && any != 0) numbers.push_back(any);
  }
  for (const double number : numbers) {
    // Whole numbers beyond 32 bits keep an exponent (WritesTheThreeForms).
    if (number == std::trunc(number) && std::fabs(number) > 2147483647.0) continue;
    ASSERT_EQ(NumberText::Stored(number), shortest(number)) << number;
  }
  const struct {
    double number;
    const char* stored;
  } cases[] = {{99999, "99999"},     {-99999, "-99999"}, {100000, "1e+05"},
               {-100000, "-1e+05"},  {120000, "120000"}, {123456, "123456"},
               {1e6, "1e+06"},       {-0.0, "0"},        {0.5, "0.5"},
               {99999.5, "99999.5"}, {-1, "-1"},         {1e5 - 0.25, "99999.75"}};
  for (const auto& c : cases) EXPECT_EQ(NumberText::Stored(c.number), c.stored) << c.stored;
}

TEST(NumberTextTest, WritesTheThreeForms) {
  struct Case {
    double number;
    const char* stored;
    const char* display;
    const char* computed;
  };
  const Case cases[] = {
      {0.1 + 0.2, "0.30000000000000004", "0.3", "0.3"},
      {1234567.5, "1234567.5", "1234567.5", "1234567.5"},
      {1234567, "1234567", "1234567", "1234567"},
      {2000000, "2e+06", "2000000", "2000000"},
      {1.0 / 3.0, "0.3333333333333333", "0.3333333333", "0.333333333333333"},
      {std::sqrt(2.0), "1.4142135623730951", "1.414213562", "1.4142135623731"},
      // sin(radians(90)) with the language's pi.
      {std::sin(3.1415927 * 90 / 180), "0.9999999999999998", "1", "1"},
      {3.14159265358979, "3.14159265358979", "3.141592654", "3.14159265358979"},
      {2.5, "2.5", "2.5", "2.5"},
      {-12.75, "-12.75", "-12.75", "-12.75"},
      {0.0, "0", "0", "0"},
      {-0.0, "0", "0", "0"},
      {kNaN, "nan", "nan", "nan"},
      {-kNaN, "nan", "nan", "nan"},
      {kInfinity, "inf", "inf", "inf"},
      {-kInfinity, "-inf", "-inf", "-inf"},
      // Fixed notation while the whole part has at most fifteen digits.
      {1e10, "1e+10", "1e+10", "10000000000"},
      {999999999999999, "9.99999999999999e+14", "1e+15", "999999999999999"},
      {1e15, "1e+15", "1e+15", "1e+15"},
      {1e16, "1e+16", "1e+16", "1e+16"},
      {0.0001, "1e-04", "0.0001", "0.0001"},
      {1e-5, "1e-05", "1e-05", "1e-05"},
      {1e-7, "1e-07", "1e-07", "1e-07"},
      // Whole numbers beyond 32 bits keep an exponent when stored, so they do not
      // read back as integers that do not fit.
      {2147483647, "2147483647", "2147483647", "2147483647"},
      {-2147483648.0, "-2147483648", "-2147483648", "-2147483648"},
      {4294967296.0, "4.294967296e+09", "4294967296", "4294967296"},
      {-2147483649.0, "-2.147483649e+09", "-2147483649", "-2147483649"},
      // Integers beyond 2^53.
      {9007199254740992.0, "9.007199254740992e+15", "9.007199255e+15", "9.00719925474099e+15"},
      {9007199254740994.0, "9.007199254740994e+15", "9.007199255e+15", "9.00719925474099e+15"},
      {18446744073709551616.0, "1.8446744073709552e+19", "1.844674407e+19", "1.84467440737096e+19"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308", "1.797693135e+308",
       "1.79769313486232e+308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324", "4.940656458e-324",
       "4.94065645841247e-324"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(NumberText::Stored(c.number), c.stored);
    EXPECT_EQ(NumberText::Display(c.number), c.display);
    EXPECT_EQ(NumberText::Computed(c.number), c.computed);
    if (std::isfinite(c.number)) {
      EXPECT_EQ(NumberText::ReadDouble(NumberText::Stored(c.number)), c.number);
    }
  }
}

// A stated count of decimals is kept as given, however many digits that makes.
TEST(NumberTextTest, FixedKeepsTheStatedDecimals) {
  struct Case {
    double number;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {3.5, 2, "3.50"},
      {4, 2, "4.00"},
      {1234567.891, 1, "1234567.9"},
      {2.675, 2, "2.67"},  // 2.675 is a little below itself in binary
      {1.0 / 3.0, 0, "0"},
      {-1.5, 3, "-1.500"},
      {1e20, 0, "100000000000000000000"},
      {0.1 + 0.2, 17, "0.30000000000000004"},
      {kNaN, 2, "nan"},
      {-kNaN, 2, "nan"},
      {-kInfinity, 2, "-inf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText::Fixed(c.number, c.decimals), c.text) << c.number << ", " << c.decimals;
  }
  const std::string widest = NumberText::Fixed(-std::numeric_limits<double>::max(), 1000);
  EXPECT_EQ(widest.size(), 1 + 309 + 1 + 1000u);
  EXPECT_EQ(widest.substr(0, 6), "-17976");
}

TEST(NumberTextTest, WritesWholeNumbersInDecimal) {
  EXPECT_EQ(NumberText::Write(std::int64_t(0)), "0");
  EXPECT_EQ(NumberText::Write(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(NumberText::WriteUnsigned(std::numeric_limits<std::uint64_t>::max()),
            "18446744073709551615");
}
