/*
 * Checks how a three-part version is read, written and compared, and how version records are
 * decoded from raw bytes. Text and integers both end as three 8-bit parts, which are compared from
 * the first to the last. Records are registered under a number and then read by constructing a
 * VersionResource with that number. The registry is shared by the whole program, so the tests here
 * use different numbers for their records.
 */
#include "foundation/core/Version.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/core/VersionResource.h"

namespace {

// Goes through the stream operator, so the cases below check reading and writing together.
std::string Text(const Version& version) {
  std::ostringstream out;
  out << version;
  return out.str();
}

}  // namespace

TEST(VersionTest, ReadFromText) {
  struct Case {
    std::string text;
    std::string version;
  };
  // Each item is read as far as its digits go, so \"1b3\" counts as 1 and \"x\" as 0. Items after
  // the third are ignored and absent ones are 0. For 300 the kept part is 300 - 256 = 44.
  const Case cases[] = {
      {"5.1", "5.1.0"},
      {"5.1.2.9", "5.1.2"},
      {"5.x.2", "5.0.2"},
      // The empty item is dropped before counting.
      {"5..2", "5.2.0"},
      {"", "0.0.0"},
      {"5.1b3.7", "5.1.7"},
      {" 6 . 2 .1", "6.2.1"},
      // Kept in 8 bits, however long the number.
      {"5.300.1", "5.44.1"},
      {"99999999999999999999999.1", "255.1.0"},
      {"-1.0.0", "255.0.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(Version(c.text)), c.version) << c.text;
  EXPECT_EQ(Text(Version(5, 0, 2)), "5.0.2");
  // The integer form wraps the same way: 256 becomes 0, 257 becomes 1 and -1 becomes 255.
  EXPECT_EQ(Text(Version(256, 257, -1)), "0.1.255");
}

TEST(VersionTest, ComparesMajorThenMinorThenFix) {
  // Parts compare as numbers; as text, \"5.10.0\" would sort before \"5.9.9\".
  EXPECT_GT(Version("5.10.0"), Version("5.9.9"));
  EXPECT_EQ(Version("5.1.2"), Version(5, 1, 2));
  EXPECT_LT(Version(4, 255, 255), Version(5, 0, 0));
  EXPECT_LT(Version(5, 1, 1), Version(5, 1, 2));
  EXPECT_GE(Version(5, 1, 2), Version(5, 1, 2));
  EXPECT_LE(Version(5, 1, 2), Version(5, 1, 2));
  EXPECT_NE(Version(5, 1, 2), Version(5, 1, 3));
  // The parts have to compare as unsigned: as a signed byte 200 would be -56 and come out below
  // 100.
  EXPECT_EQ(Version(200, 0, 0).compare(Version(100, 0, 0)), 1);
  EXPECT_EQ(Version(1, 0, 0).compare(Version(1, 0, 0)), 0);
  EXPECT_EQ(Version(0, 0, 1).compare(Version(0, 1, 0)), -1);
}

TEST(VersionResourceTest, ReadsTheRegisteredRecord) {
  // The explicit length is needed because the record holds zero bytes, at which a string built
  // from the bare literal would end. The literal is split before \"5.1\" because a hex escape
  // takes in every hex digit that follows, and the 5 would join it.
  VersionResource::Register(7001, std::string("\x05\x12\x80\x00\x00\x01\x03"
                                              "5.1\x0fLorrimond 5.1.2",
                                              26));
  const VersionResource final(7001);
  EXPECT_EQ(Text(final.AsVersion()), "5.1.2");
  EXPECT_FALSE(final.IsTestRelease());
  EXPECT_EQ(final.Region(), 1);
  EXPECT_STREQ(final.ShortVersion().c_str(), "5.1");
  EXPECT_STREQ(final.LongVersion().c_str(), "Lorrimond 5.1.2");

  // Nibbles are plain numbers: 0xAB is minor 10, fix 11.
  VersionResource::Register(7002, std::string("\x02\xAB\x60\x03\x01\x02", 6));
  const VersionResource beta(7002);
  EXPECT_EQ(beta.AsVersion(), Version(2, 10, 11));
  EXPECT_TRUE(beta.IsTestRelease());
  EXPECT_EQ(beta.PreRelease(), 3);
  EXPECT_EQ(beta.Region(), 0x0102);
  EXPECT_TRUE(beta.ShortVersion().empty());
}

TEST(VersionResourceTest, TheProgramsRecordCarriesTheBuildsVersion) {
  const VersionResource program(VersionResource::kProgram);
  EXPECT_STREQ(program.ShortVersion().c_str(), LORRIMOND_VERSION);
  // The macro must be a string literal, since it is joined to the text beside it at compile time.
  EXPECT_STREQ(program.LongVersion().c_str(), "Lorrimond " LORRIMOND_VERSION);
  EXPECT_EQ(program.AsVersion(), Version(LORRIMOND_VERSION));
  EXPECT_FALSE(program.IsTestRelease());
}

TEST(VersionResourceTest, MissingShortOrTruncatedRecords) {
  const VersionResource missing(7099);
  EXPECT_EQ(missing.AsVersion(), Version());
  EXPECT_EQ(missing.Stage(), 0);
  EXPECT_TRUE(missing.LongVersion().empty());
  VersionResource::Register(7003, std::string("\x05\x12\x80", 3));
  // The same leading bytes gave 5.1.2 above, but a record this short is treated as if it were
  // missing.
  EXPECT_EQ(VersionResource(7003).AsVersion(), Version());
  // A text longer than what follows keeps what is there.
  VersionResource::Register(7004, std::string("\x05\x12\x80\x00\x00\x00\x09"
                                              "5.1",
                                              10));
  // The short text claims 9 characters and only 3 remain; it takes those, which leaves nothing for
  // the long text.
  const VersionResource cut(7004);
  EXPECT_EQ(cut.AsVersion(), Version(5, 1, 2));
  EXPECT_STREQ(cut.ShortVersion().c_str(), "5.1");
  EXPECT_TRUE(cut.LongVersion().empty());
}
