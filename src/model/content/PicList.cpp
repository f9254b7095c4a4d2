/*
 * Keeps one data block and two parallel lists, descriptors and compressed flags, which must change
 * together and stay equally long. Set, FromSoup and AddPicture check counts and bounds before they
 * touch the members, and GetPicture cuts a copy back out by offset and length. FromSoup gathers
 * into local copies, moves them in at the end and then sorts. Replaced or dropped pictures can
 * leave bytes in the block that no descriptor points to.
 */
#include "model/content/PicList.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <utility>

#include "foundation/core/Failure.h"
#include "model/records/ByteOrder.h"
#include "model/records/QnsPicDes.h"

namespace {

// The text engine's soup: records of a 24-byte header and the object's data, every
// integer big-endian.
//   0  text offset of the object    12  data size in bytes
//   4  'PICT' or 'MOov'             16  height and width (not used)
//   8  reserved                     20  reserved
constexpr std::size_t kSoupHeaderSize = 24;
constexpr std::uint32_t kPictureType = MakeFourCharCode("PICT");
constexpr std::uint32_t kMovieType = MakeFourCharCode("MOov");

// The movie object's record: its rectangle (top, left, bottom, right) at byte 16
// and the number it was made with at byte 106.
constexpr std::size_t kMovieRectOffset = 16;
constexpr std::size_t kMovieNumberOffset = 106;

constexpr FourCharCode kOutOfRange = MakeFourCharCode("rang");

// Pins a frame edge to -32768..32767, so 40000 becomes 32767 instead of wrapping to -25536.
std::int16_t Clamp16(std::int32_t value) {
  return std::int16_t(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                               std::numeric_limits<std::int16_t>::max()));
}

void CheckCount(std::size_t count) {
  if (count > PicList::kMaxCount)
    throw Failure::Code(kOutOfRange, "A note's text holds at most " +
                                         std::to_string(PicList::kMaxCount) + " pictures");
}

// Offsets in the data block are 32-bit.
void CheckDataSize(std::size_t size) {
  if (size > std::numeric_limits<std::uint32_t>::max())
    throw Failure::Code(kOutOfRange, "A note's pictures are too large to keep");
}

// The offset is tested first so that the subtraction cannot wrap below 0. With 100 bytes of data,
// offset 90 takes a length of 10 but not 11, and offset 100 takes only length 0.
bool LiesWithin(const PicDes& descriptor, std::size_t dataSize) {
  return descriptor.length >= 0 && descriptor.offset <= dataSize &&
         std::size_t(descriptor.length) <= dataSize - descriptor.offset;
}

}  // namespace

void PicList::Clear() {
  data_.reset();
  descriptors_.clear();
  compressed_.clear();
}

void PicList::CheckDescriptors(const Bytes* data, const std::vector<PicDes>& descriptors) {
  CheckCount(descriptors.size());
  // No data counts as 0 bytes, so without a block only descriptors with length 0 and offset 0
  // pass.
  const std::size_t dataSize = data == nullptr ? 0 : data->size();
  for (std::size_t i = 0; i < descriptors.size(); ++i) {
    if (!LiesWithin(descriptors[i], dataSize))
      ThrowCorrupt("Picture " + std::to_string(i + 1),
                   "lies outside the note's picture data (" + std::to_string(dataSize) + " bytes)");
  }
}

void PicList::Set(const Bytes* data, const std::vector<PicDes>& descriptors) {
  CheckDescriptors(data, descriptors);
  Clear();
  if (data != nullptr) data_ = *data;
  descriptors_ = descriptors;
  // Neither form of Set is given flags, so they restart at 0, one per descriptor.
  compressed_.assign(descriptors_.size(), 0);
}

void PicList::Set(const Bytes* data, const Bytes* descriptors) {
  std::vector<PicDes> read;
  if (descriptors != nullptr) {
    // The division below would silently drop a partial record: 40 bytes are two records and 4
    // bytes over, so they throw.
    if (descriptors->size() % QnsPicDes::kSize != 0)
      ThrowCorrupt("The picture descriptors", "are not whole 18-byte records (" +
                                                  std::to_string(descriptors->size()) + " bytes)");
    const std::size_t count = descriptors->size() / QnsPicDes::kSize;
    CheckCount(count);
    for (std::size_t i = 0; i < count; ++i)
      read.emplace_back(QnsPicDes::FromQuennscapeHandle(int(i), descriptors));
  }
  Set(data, read);
}

// Each record lands on the descriptor of its rank, whose position and frame stay
// for a record of neither kind; the data are gathered into a new block in soup
// order, and the descriptors are sorted by position at the end.
void PicList::FromSoup(const Bytes* soup, double scale) {
  if (soup == nullptr) return Clear();
  ThrowIfNot(!soup->empty(), "a soup without data");
  const BigEndianReader in(*soup, "The text's embedded objects");
  // Working copies, so that a throw while reading leaves the members alone. They start from the
  // present lists because a flag, like the position and frame of a record of neither kind, is
  // carried over by rank.
  std::vector<PicDes> descriptors = descriptors_;
  std::vector<std::int32_t> compressed = compressed_;
  Bytes data;
  std::size_t count = 0;
  // A tail of 24 bytes or fewer ends the loop unread. Records follow each other without padding:
  // one with 10 data bytes at 0 puts the next at 34.
  for (std::size_t r = 0; r + kSoupHeaderSize < in.Size();) {
    const std::uint32_t size = in.U32(r + 12);
    const std::uint8_t* bytes = in.At(r + kSoupHeaderSize, size);
    CheckCount(++count);
    CheckDataSize(data.size() + size);
    if (descriptors.size() < count) {
      descriptors.resize(count);
      compressed.resize(count, 0);
    }
    // Taken after the resize, which may move the elements and would leave an earlier reference
    // dangling.
    PicDes& descriptor = descriptors[count - 1];
    const std::uint32_t type = in.U32(r + 4);
    if (type == kPictureType) PictureFromSoup(descriptor, in, r, size);
    if (type == kMovieType) MovieFromSoup(descriptor, in, r, size);
    descriptor.length = std::int32_t(size);
    // The block's size before the insert is where these bytes will start: records of 10 and 6
    // bytes get offsets 0 and 10.
    descriptor.offset = std::uint32_t(data.size());
    data.insert(data.end(), bytes, bytes + size);
    r += kSoupHeaderSize + size;
  }
  // Drops the descriptors left over when the old list was longer than the soup.
  descriptors.resize(count);
  compressed.resize(count);
  data_.reset();
  if (count > 0) data_ = std::move(data);
  descriptors_ = std::move(descriptors);
  compressed_ = std::move(compressed);
  // Only descriptors and flags move; the bytes stay in soup order, since each descriptor carries
  // its offset along.
  SortDescriptors();
}

void PicList::PictureFromSoup(PicDes& descriptor, const BigEndianReader& soup, std::size_t record,
                              std::uint32_t size) {
  descriptor.frame = Picture(soup.At(record + kSoupHeaderSize, size), size).Bounds();
  descriptor.position = soup.I32(record);
}

void PicList::MovieFromSoup(PicDes& descriptor, const BigEndianReader& soup, std::size_t record,
                            std::uint32_t size) {
  const BigEndianReader movie(soup.At(record + kSoupHeaderSize, size), size, "The movie record");
  // Edges are held in 32 bits because the difference of two 16-bit edges can reach 65535.
  const std::int32_t top = movie.I16(kMovieRectOffset);
  const std::int32_t left = movie.I16(kMovieRectOffset + 2);
  const std::int32_t bottom = movie.I16(kMovieRectOffset + 4);
  const std::int32_t right = movie.I16(kMovieRectOffset + 6);
  // Moves the rectangle's corner to 0, 0 and keeps its size: top 10, left 20, bottom 110, right
  // 180 give a width of 160 and a height of 100. The top is then given over to the movie's number.
  SRect frame(0, 0, right - left, bottom - top);
  frame.SetTop(movie.I16(kMovieNumberOffset));
  descriptor.frame = frame;
  descriptor.position = soup.I32(record);
}

void PicList::ForPicture(const Picture& picture) {
  // Built aside and moved in, so a throw from AddPicture leaves this list as it was.
  PicList single;
  single.AddPicture(0, picture.Bounds(), picture, false);
  *this = std::move(single);
}

void PicList::AddPicture(std::int32_t position, const SRect& frame, const Picture& picture,
                         bool compressed) {
  CheckCount(descriptors_.size() + 1);
  // New bytes go at the end, so their offset is the size before the insert, or 0 without a block.
  const std::size_t offset = data_ ? data_->size() : 0;
  CheckDataSize(offset + picture.Size());
  if (!data_) data_.emplace();
  data_->insert(data_->end(), picture.Data().begin(), picture.Data().end());
  descriptors_.emplace_back(std::int32_t(picture.Size()), std::uint32_t(offset), position, frame);
  compressed_.push_back(compressed ? 1 : 0);
}

std::optional<Picture> PicList::GetPicture(int i) const {
  // A good index can still yield nothing: SetCount on an empty list makes descriptors but no data
  // block.
  if (!IsIndex(i) || !data_ || !LiesWithin(descriptors_[i], data_->size())) return std::nullopt;
  const PicDes& descriptor = descriptors_[i];
  return Picture(data_->data() + descriptor.offset, std::size_t(descriptor.length));
}

void PicList::ReplacePicture(int i, const Bytes* data) {
  ThrowIfNot(data != nullptr && !data->empty(), "replacing a picture by no data");
  if (!IsIndex(i)) return;
  PicDes& descriptor = descriptors_[i];
  // A negative length is raised to 0 before the cast, which would make it a huge size. The room is
  // the present length, not the original one: 100 bytes replaced by 60 stay in place with length
  // 60, and a later 80 is then appended.
  if (data_ && data->size() <= std::size_t(std::max(descriptor.length, 0)) &&
      LiesWithin(descriptor, data_->size())) {
    std::copy(data->begin(), data->end(), data_->begin() + descriptor.offset);
  } else {
    const std::size_t end = data_ ? data_->size() : 0;
    CheckDataSize(end + data->size());
    if (!data_) data_.emplace();
    data_->insert(data_->end(), data->begin(), data->end());
    descriptor.offset = std::uint32_t(end);
  }
  descriptor.length = std::int32_t(data->size());
}

bool PicList::GetPictureFrame(int i, SRect& frame) const {
  // A negative index becomes a huge size_t, so at() throws for it as for one past the end.
  frame = descriptors_.at(std::size_t(i)).frame;
  return true;
}

bool PicList::SetPictureFrame(int i, const SRect& frame) {
  descriptors_.at(std::size_t(i)).frame = frame;
  return true;
}

std::int32_t PicList::GetPicturePosition(int i) const {
  return descriptors_.at(std::size_t(i)).position;
}

int PicList::IndexOfPictureAt(unsigned long position) const {
  for (std::size_t i = 0; i < descriptors_.size(); ++i) {
    // Positions are compared as unsigned 32-bit numbers, so a stored -1 is found as 4294967295.
    if (std::uint32_t(descriptors_[i].position) == position) return int(i);
  }
  return -1;
}

std::uint16_t PicList::CountPicturesBefore(unsigned long position) const {
  // Counts over the whole list, so the descriptors need not be sorted; kMaxCount keeps the result
  // within 16 bits.
  return std::uint16_t(
      std::count_if(descriptors_.begin(), descriptors_.end(),
                    [position](const PicDes& d) { return std::uint32_t(d.position) < position; }));
}

bool PicList::IsCompressed(int i) const {
  return IsIndex(i) && compressed_[i] != 0;
}

std::optional<Bytes> PicList::GetPictures() const {
  return data_;
}

std::optional<Bytes> PicList::GetDescriptors() const {
  if (descriptors_.empty()) return std::nullopt;
  Bytes block;
  BigEndianWriter out(block);
  for (const PicDes& d : descriptors_) {
    out.U32(std::uint32_t(d.length));
    out.U32(d.offset);
    out.U32(std::uint32_t(d.position));
    // Three 32-bit fields and four 16-bit edges make the 20 bytes. Edges too large for 16 bits are
    // pinned, not refused.
    for (std::int32_t edge : {d.frame.Top(), d.frame.Left(), d.frame.Bottom(), d.frame.Right()})
      out.U16(std::uint16_t(Clamp16(edge)));
  }
  return block;
}

std::optional<Bytes> PicList::GetQuennscapeDescriptors() const {
  if (descriptors_.empty()) return std::nullopt;
  Bytes block;
  LittleEndianWriter out(block);
  for (const PicDes& d : descriptors_) QnsPicDes(d).Write(out);
  return block;
}

void PicList::SetCount(int n) {
  if (n <= 0) return Clear();
  CheckCount(std::size_t(n));
  // Added descriptors have length 0 and offset 0. Bytes of removed ones stay in the data block,
  // which goes only when n is 0 or less.
  descriptors_.resize(std::size_t(n));
  compressed_.resize(std::size_t(n), 0);
}

void PicList::SortDescriptors() {
  // Indexes are sorted instead of descriptors, so that one order serves both lists and each flag
  // stays with its picture. Positions 30, 10, 20 give the order 1, 2, 0.
  std::vector<std::size_t> order(descriptors_.size());
  std::iota(order.begin(), order.end(), 0);
  const PicturePositionComparator before;
  // Stability keeps pictures at one position in their order, so IndexOfPictureAt still finds the
  // same one first.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return before(descriptors_[a], descriptors_[b]);
  });
  std::vector<PicDes> descriptors;
  std::vector<std::int32_t> compressed;
  for (std::size_t i : order) {
    descriptors.push_back(descriptors_[i]);
    compressed.push_back(compressed_[i]);
  }
  descriptors_ = std::move(descriptors);
  compressed_ = std::move(compressed);
}
