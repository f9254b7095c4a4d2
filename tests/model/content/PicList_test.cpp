/*
 * Checks a picture list kept as one shared data block plus a descriptor for each picture with its
 * length, offset, position and frame. Pictures come in singly through AddPicture, as descriptors
 * or legacy records through Set, or parsed from a soup by FromSoup, and descriptors go out in a
 * big-endian or a legacy little-endian form. Many tests start from TwoPictures, whose count of two
 * and 140 data bytes are the state that a refused call must leave untouched.
 */
#include "model/content/PicList.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/core/Failure.h"
#include "model/records/ByteOrder.h"
#include "model/records/QnsPicDes.h"
#include "support/FailureCode.h"
#include "support/PictureBytes.h"

namespace pb = picture_bytes;

namespace {

// A list of two pictures: 100 bytes of 1 at position 5, 40 bytes of 2 at position 9.
PicList TwoPictures() {
  PicList list;
  list.AddPicture(5, SRect(0, 0, 10, 10), Picture(pb::Filled(100, 1)), false);
  // Only this second picture is flagged as compressed, so tests can see whether the flag survives
  // or is reset.
  list.AddPicture(9, SRect(0, 0, 20, 20), Picture(pb::Filled(40, 2)), true);
  return list;
}

Bytes LegacyRecord(std::int32_t length, std::uint32_t offset, std::int16_t position,
                   const SRect& frame) {
  QnsPicDes record;
  record.length = length;
  record.offset = offset;
  record.position = position;
  record.frame = frame;
  Bytes bytes;
  // The writer appends to the vector it was given, so bytes is filled once Write returns.
  LittleEndianWriter out(bytes);
  record.Write(out);
  return bytes;
}

}  // namespace

TEST(PicListTest, AddedPicturesFollowEachOtherInTheDataBlock) {
  const PicList list = TwoPictures();
  ASSERT_EQ(list.Count(), 2);
  // The pictures lie back to back without padding: 100 + 40.
  EXPECT_EQ(list.GetPictureHandle()->size(), 140u);
  EXPECT_EQ(list.GetPicture(0)->Data(), pb::Filled(100, 1));
  EXPECT_EQ(list.GetPicture(1)->Data(), pb::Filled(40, 2));
  EXPECT_EQ(list.GetPicturePosition(1), 9);
  SRect frame;
  EXPECT_TRUE(list.GetPictureFrame(1, frame));
  EXPECT_EQ(frame, SRect(0, 0, 20, 20));
  EXPECT_FALSE(list.IsCompressed(0));
  EXPECT_TRUE(list.IsCompressed(1));
  // An index outside the list answers false here, while the frame and position getters throw for
  // it.
  EXPECT_FALSE(list.IsCompressed(2));
  EXPECT_FALSE(list.IsCompressed(-1));
  const std::optional<Bytes> descriptors = list.GetDescriptors();
  ASSERT_TRUE(descriptors);
  // The second descriptor starts at byte 20 and its offset field lies 4 bytes in. It must be 100,
  // the length of the first picture.
  EXPECT_EQ(BigEndianReader(*descriptors, "").U32(20 + 4), 100u);
}

TEST(PicListTest, EveryPictureKeepsItsBytesWhateverItsKind) {
  PicList list;
  // All three share position 0, so a position need not be unique in the list.
  for (const Bytes& bytes : {Bytes{'B', 'M', 7, 7}, pb::PNG(), pb::PICT(0, 0, 5, 5)})
    list.AddPicture(0, SRect(), Picture(bytes), false);
  EXPECT_EQ(list.GetPicture(0)->Kind(), PictureKind::kBMP);
  EXPECT_EQ(list.GetPicture(0)->Data(), (Bytes{'B', 'M', 7, 7}));
  EXPECT_EQ(list.GetPicture(1)->Kind(), PictureKind::kPNG);
  EXPECT_EQ(list.GetPicture(2)->Kind(), PictureKind::kPICT);
}

TEST(PicListTest, BadIndexesAnswerNoneFalseOrOutOfRange) {
  PicList list = TwoPictures();
  EXPECT_FALSE(list.GetPicture(2));
  EXPECT_FALSE(list.GetPicture(-1));
  SRect frame;
  EXPECT_THROW(list.GetPictureFrame(2, frame), std::out_of_range);
  EXPECT_THROW(list.SetPictureFrame(-1, frame), std::out_of_range);
  EXPECT_THROW(list.GetPicturePosition(2), std::out_of_range);
}

TEST(PicListTest, ForPictureHoldsOnlyThatPictureFramedByItsBounds) {
  PicList list = TwoPictures();
  // The two earlier pictures and their data are dropped. The PICT helper takes top, left, bottom,
  // right, so 30 and 40 give a frame 40 wide and 30 high.
  list.ForPicture(Picture(pb::PICT(0, 0, 30, 40)));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetPicturePosition(0), 0);
  SRect frame;
  list.GetPictureFrame(0, frame);
  EXPECT_EQ(frame, SRect(0, 0, 40, 30));
  EXPECT_EQ(*list.GetPictures(), pb::PICT(0, 0, 30, 40));
  EXPECT_FALSE(list.IsCompressed(0));
}

TEST(PicListTest, PositionsAreFoundAndCounted) {
  PicList list = TwoPictures();
  // Positions are now 5, 9 and -1, and the lookups below take unsigned positions.
  list.AddPicture(-1, SRect(), Picture(pb::Filled(1, 3)), false);
  EXPECT_EQ(list.IndexOfPictureAt(9), 1);
  EXPECT_EQ(list.IndexOfPictureAt(6), -1);
  // Read as an unsigned 32-bit number, -1 is 0xFFFFFFFF, so this finds the third picture.
  EXPECT_EQ(list.IndexOfPictureAt(0xFFFFFFFFul), 2);
  EXPECT_EQ(list.CountPicturesBefore(0), 0);
  EXPECT_EQ(list.CountPicturesBefore(6), 1);
  // Positions 5 and 9 lie below 10. The -1 does not count, since it compares as the largest value.
  EXPECT_EQ(list.CountPicturesBefore(10), 2);
  // A negative position read as unsigned stands after every other.
  EXPECT_EQ(list.CountPicturesBefore(0xFFFFFFFFul), 2);
}

TEST(PicListTest, SetCountGrowsWithEmptyDescriptorsAndZeroClears) {
  PicList list;
  list.SetCount(3);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetPicturePosition(2), 0);
  EXPECT_FALSE(list.IsCompressed(2));
  // A descriptor added by SetCount has no bytes behind it, so there is no picture to return even
  // though the index is valid.
  EXPECT_EQ(list.GetPicture(0), std::nullopt);

  list = TwoPictures();
  list.SetCount(1);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetPicture(0)->Data(), pb::Filled(100, 1));
  // A count of zero also gives up the data block, so the handle becomes null and not merely empty.
  list.SetCount(0);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.GetPictureHandle(), nullptr);
  EXPECT_EQ(list.GetPictures(), std::nullopt);
  EXPECT_EQ(list.GetDescriptors(), std::nullopt);
  // A count above kMaxCount fails before anything changes, which the count of 0 below confirms.
  EXPECT_EQ(CodeOf([&] { list.SetCount(PicList::kMaxCount + 1); }), MakeFourCharCode("rang"));
  EXPECT_EQ(list.Count(), 0);
}

TEST(PicListTest, ReplacingOverwritesInPlaceWhenTheBytesFitElseAppends) {
  PicList list = TwoPictures();
  const Bytes fifty = pb::Filled(50, 7);
  // The 50 bytes fit in the old 100 and are written at the same offset. The block stays at 140
  // bytes, and only the picture's length shrinks.
  list.ReplacePicture(0, &fifty);
  EXPECT_EQ(list.GetPicture(0)->Data(), fifty);
  EXPECT_EQ(list.GetPictureHandle()->size(), 140u);
  EXPECT_EQ((*list.GetPictureHandle())[0], 7);

  const Bytes larger = pb::Filled(150, 8);
  // 150 bytes do not fit, so they go to the end of the block: 140 + 150 = 290. The old bytes stay
  // behind unused, which keeps the second picture's offset valid.
  list.ReplacePicture(0, &larger);
  EXPECT_EQ(list.GetPictureHandle()->size(), 290u);
  const Bytes descriptors = *list.GetDescriptors();
  // Bytes 4 to 7 of the first descriptor hold its offset, now the former end of the block.
  EXPECT_EQ(BigEndianReader(descriptors, "").U32(4), 140u);
  EXPECT_EQ(list.GetPicture(0)->Data(), larger);
  EXPECT_EQ(list.GetPicture(1)->Data(), pb::Filled(40, 2));
  EXPECT_TRUE(list.IsCompressed(1));
}

TEST(PicListTest, ReplacingChecksItsArguments) {
  PicList list = TwoPictures();
  const Bytes empty;
  EXPECT_EQ(CodeOf([&] { list.ReplacePicture(0, nullptr); }), kAssertionFailed);
  EXPECT_EQ(CodeOf([&] { list.ReplacePicture(0, &empty); }), kAssertionFailed);
  const Bytes some = pb::Filled(3, 9);
  // An index outside the list is ignored without a failure, unlike null or empty data.
  list.ReplacePicture(2, &some);
  list.ReplacePicture(-1, &some);
  EXPECT_EQ(list.GetPictureHandle()->size(), 140u);

  PicList counted;
  counted.SetCount(1);
  // The descriptor is empty and there is no data block yet, so replacing also has to create the
  // block.
  counted.ReplacePicture(0, &some);
  EXPECT_EQ(counted.GetPicture(0)->Data(), some);
}

TEST(PicListTest, DescriptorBlockIsBigEndianTwentyBytesAPicture) {
  PicList list;
  list.AddPicture(5, SRect(0, 0, 200, 100), Picture(pb::Filled(1000, 0)), false);
  // In order: length 1000 as 03 E8, offset 0, position 5 in four bytes, then the frame as top,
  // left, bottom 100 and right 200. SRect itself takes left, top, right, bottom.
  EXPECT_EQ(*list.GetDescriptors(),
            (Bytes{0x00, 0x00, 0x03, 0xE8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                   0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0xC8}));
}

TEST(PicListTest, SetCopiesDataAndDescriptorsWithoutCompression) {
  const Bytes data = pb::Filled(30, 4);
  PicList list = TwoPictures();
  // The second descriptor ends exactly at the end of the data, 10 + 20 = 30, which is allowed. Its
  // compressed flag from TwoPictures must be cleared.
  list.Set(&data, {PicDes(10, 0, 3, SRect(0, 0, 5, 5)), PicDes(20, 10, 1, SRect())});
  ASSERT_EQ(list.Count(), 2);
  EXPECT_FALSE(list.IsCompressed(1));
  EXPECT_EQ(list.GetPicture(1)->Size(), 20u);
  // Naming the vector type selects the overload that takes descriptors, not the one for legacy
  // records.
  list.Set(nullptr, std::vector<PicDes>{});
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.GetPictureHandle(), nullptr);
}

TEST(PicListTest, SetRefusesDescriptorsOutsideTheDataAndKeepsTheList) {
  const Bytes data = pb::Filled(30, 4);
  // In turn: longer than the 30 bytes, ending at 25 + 10 = 35, a negative length, and an offset
  // that would wrap to 0 if 1 were added in 32 bits. The last one slips past a check that sums
  // without widening.
  const std::vector<std::vector<PicDes>> bad = {
      {PicDes(31, 0, 0, SRect())},
      {PicDes(10, 25, 0, SRect())},
      {PicDes(-1, 0, 0, SRect())},
      {PicDes(1, 0xFFFFFFFF, 0, SRect())},
  };
  for (const auto& descriptors : bad) {
    PicList list = TwoPictures();
    EXPECT_EQ(CodeOf([&] { list.Set(&data, descriptors); }), kCorruptData);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetPictureHandle()->size(), 140u);
  }
  PicList list;
  // Without data, a descriptor of even one byte points outside it.
  EXPECT_EQ(CodeOf([&] { list.Set(nullptr, {PicDes(1, 0, 0, SRect())}); }), kCorruptData);
}

TEST(PicListTest, LegacyRecordsAreReadInTheirOrder) {
  const Bytes data = pb::Filled(30, 4);
  // The first record points at byte 20 and the second at byte 0, so a list sorted by offset would
  // fail here.
  Bytes records = LegacyRecord(10, 20, -2, SRect(1, 2, 3, 4));
  const Bytes second = LegacyRecord(20, 0, 300, SRect(0, 0, 64, 32));
  records.insert(records.end(), second.begin(), second.end());
  PicList list;
  list.Set(&data, &records);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetPicturePosition(0), -2);
  EXPECT_EQ(list.GetPicturePosition(1), 300);
  SRect frame;
  list.GetPictureFrame(0, frame);
  EXPECT_EQ(frame, SRect(1, 2, 3, 4));
  EXPECT_EQ(list.GetPicture(1)->Size(), 20u);
  // Writing the records back gives the same bytes, so neither order nor any field is lost on the
  // way.
  EXPECT_EQ(*list.GetQuennscapeDescriptors(), records);
}

TEST(PicListTest, LegacyRecordsAreLaidOutLeastSignificantByteFirst) {
  // A record is 18 bytes: length, offset, a two-byte position, then top, left, bottom and right.
  EXPECT_EQ(LegacyRecord(0x01020304, 0x05060708, -2, SRect(0x0102, 0x0304, 0x0506, 0x0708)),
            (Bytes{0x04, 0x03, 0x02, 0x01, 0x08, 0x07, 0x06, 0x05, 0xFE, 0xFF, 0x04, 0x03,
                   0x02, 0x01, 0x08, 0x07, 0x06, 0x05}));
}

TEST(PicListTest, CorruptLegacyRecordsChangeNothing) {
  const Bytes data = pb::Filled(30, 4);
  Bytes partial = LegacyRecord(10, 0, 0, SRect());
  // 17 bytes are not a whole number of 18-byte records.
  partial.pop_back();
  const Bytes pastTheEnd = LegacyRecord(10, 25, 0, SRect());
  const Bytes negative = LegacyRecord(-5, 0, 0, SRect());
  for (const Bytes* records :
       std::initializer_list<const Bytes*>{&partial, &pastTheEnd, &negative}) {
    PicList list = TwoPictures();
    const FourCharCode code = CodeOf([&] { list.Set(&data, records); });
    EXPECT_EQ(code, kCorruptData);
    EXPECT_EQ(list.Count(), 2);
  }
  PicList list;
  // Null records are not an error: the list has no pictures but still takes the 30 bytes of data.
  list.Set(&data, static_cast<const Bytes*>(nullptr));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.GetPictureHandle()->size(), 30u);
}

TEST(PicListTest, FromQuennscapeHandleGivesZerosOutsideTheWholeRecords) {
  Bytes block = LegacyRecord(10, 20, 30, SRect(1, 2, 3, 4));
  const Bytes second = LegacyRecord(5, 6, 7, SRect(8, 9, 10, 11));
  block.insert(block.end(), second.begin(), second.end());
  // 40 bytes hold two whole records of 18 and 4 bytes of a third, so index 2 must give the zero
  // record and not read the fragment.
  block.resize(40);
  EXPECT_EQ(QnsPicDes::FromQuennscapeHandle(1, &block).position, 7);
  EXPECT_EQ(QnsPicDes::FromQuennscapeHandle(2, &block), QnsPicDes());
  EXPECT_EQ(QnsPicDes::FromQuennscapeHandle(-1, &block), QnsPicDes());
  EXPECT_EQ(QnsPicDes::FromQuennscapeHandle(0, nullptr), QnsPicDes());
}

TEST(PicListTest, LegacyDescriptorsHoldOnlySixteenBitPositions) {
  PicList list;
  // 40000 fits the four-byte position of the list but not the signed 16-bit one of a legacy
  // record, whose largest value is 32767.
  list.AddPicture(40000, SRect(), Picture(pb::Filled(1, 1)), false);
  EXPECT_EQ(CodeOf([&] { list.GetQuennscapeDescriptors(); }), MakeFourCharCode("rang"));
  EXPECT_EQ(PicList().GetQuennscapeDescriptors(), std::nullopt);
}

TEST(PicListTest, SoupPicturesAreSortedByPositionWithDataInSoupOrder) {
  const Bytes first = pb::PICT(0, 0, 30, 40, 20);
  const Bytes second = pb::PICT(0, 0, 10, 10, 12);
  Bytes soup;
  pb::AddRecord(soup, 40, "PICT", first);
  pb::AddRecord(soup, 10, "PICT", second);
  PicList list;
  // Only the descriptors are sorted. The record at position 40 was read first, so its 20 bytes
  // stay at offset 0 and the other picture starts at 20.
  list.FromSoup(&soup, 2.0);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetPicturePosition(0), 10);
  EXPECT_EQ(list.GetPicturePosition(1), 40);
  EXPECT_EQ(list.GetPicture(0)->Data(), second);
  EXPECT_EQ(list.GetPicture(1)->Data(), first);
  const Bytes descriptors = *list.GetDescriptors();
  EXPECT_EQ(BigEndianReader(descriptors, "").U32(4), 20u);
  EXPECT_EQ(BigEndianReader(descriptors, "").U32(20 + 4), 0u);
  SRect frame;
  list.GetPictureFrame(1, frame);
  // The frame is the picture's own bounds; the factor of 2.0 passed above does not enlarge it.
  EXPECT_EQ(frame, SRect(0, 0, 40, 30));
}

TEST(PicListTest, SoupMoviesTakeTheirRectangleAtTheOriginAndTheirNumberAsTop) {
  Bytes soup;
  pb::AddRecord(soup, 7, "MOov", pb::Movie(50, 20, 170, 180, 3));
  PicList list;
  list.FromSoup(&soup, 1.0);
  ASSERT_EQ(list.Count(), 1);
  SRect frame;
  list.GetPictureFrame(0, frame);
  // The movie's rectangle is 180 - 20 = 160 wide and 170 - 50 = 120 high. Its number 3 becomes the
  // top alone; the bottom stays 120 and is not moved to 123.
  EXPECT_EQ(frame, SRect(0, 3, 160, 120));
  EXPECT_EQ(list.GetPicturePosition(0), 7);
  EXPECT_EQ(list.GetPicture(0)->Kind(), PictureKind::kMovie);
}

TEST(PicListTest, SoupRecordsOfOtherKindsKeepThePlaceOfTheDescriptorTheyLandOn) {
  PicList list = TwoPictures();
  Bytes soup;
  pb::AddRecord(soup, 99, "snd ", pb::Filled(4, 6));
  // Descriptor 0 is reused from the old list, so position 5 remains and the record's 99 is not
  // taken, while data and count are replaced.
  list.FromSoup(&soup, 1.0);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetPicturePosition(0), 5);
  EXPECT_EQ(list.GetPicture(0)->Data(), pb::Filled(4, 6));
  EXPECT_EQ(list.GetPictureHandle()->size(), 4u);
}

TEST(PicListTest, SoupsWithoutRecordsLeaveNoPictures) {
  // Neither one byte nor 24 zero bytes yield a record, and both clear the list without a failure.
  for (std::size_t size : {1, 24}) {
    PicList list = TwoPictures();
    const Bytes soup(size, 0);
    list.FromSoup(&soup, 1.0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.GetPictureHandle(), nullptr);
  }
  PicList list = TwoPictures();
  list.FromSoup(nullptr, 1.0);
  EXPECT_EQ(list.Count(), 0);
  const Bytes empty;
  // A null soup clears the list, but a soup of zero bytes breaks a precondition.
  EXPECT_EQ(CodeOf([&] { list.FromSoup(&empty, 1.0); }), kAssertionFailed);
}

TEST(PicListTest, MalformedSoupsChangeNothing) {
  Bytes pastTheEnd;
  pb::AddRecord(pastTheEnd, 0, "PICT", pb::PICT(0, 0, 1, 1), 1000);
  Bytes hugeSize;
  pb::AddRecord(hugeSize, 0, "PICT", pb::PICT(0, 0, 1, 1), 0xFFFFFFFF);
  Bytes shortMovie;
  pb::AddRecord(shortMovie, 0, "MOov", pb::Movie(0, 0, 1, 1, 1, 100));
  Bytes cutAfterGoodRecord;
  pb::AddRecord(cutAfterGoodRecord, 0, "PICT", pb::PICT(0, 0, 1, 1));
  cutAfterGoodRecord.resize(cutAfterGoodRecord.size() + 30, 0);
  // The good record is followed by 30 bytes that are zero except for a 9 at index 15. The failure
  // comes after one record has been read, so results must be held back until the whole soup is
  // accepted.
  cutAfterGoodRecord[cutAfterGoodRecord.size() - 30 + 15] = 9;
  for (const Bytes* soup : {&pastTheEnd, &hugeSize, &shortMovie, &cutAfterGoodRecord}) {
    PicList list = TwoPictures();
    EXPECT_EQ(CodeOf([&] { list.FromSoup(soup, 1.0); }), kCorruptData);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetPicture(1)->Data(), pb::Filled(40, 2));
  }
}
