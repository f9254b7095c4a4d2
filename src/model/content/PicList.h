// The pictures and movies of a note's text: one block with the bytes of every
// picture, one descriptor per picture (where its bytes are, where it stands in the
// text, the frame it is drawn in) and one compressed flag per descriptor, kept in
// step with the descriptors. Every descriptor lies within the data block: lists
// read from outside are checked before anything changes.
//
// Pictures arrive from the text engine's soup, one by one from the document
// reader, as a picture note's single picture, and from the earlier product's files;
// they leave as single pictures, as a copy of the data block and as descriptor
// blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/geometry/SRect.h"
#include "model/content/Bytes.h"
#include "model/content/PicDes.h"
#include "model/content/Picture.h"
#include "model/records/ByteOrder.h"

class PicList {
 public:
  // Counts and indexes are reported as signed 16-bit numbers.
  static constexpr std::size_t kMaxCount = 32767;
  static constexpr std::size_t kDescriptorSize = 20;

  PicList() = default;

  // Forgets the data block, every descriptor and every flag.
  void Clear();
  // The data block becomes a copy of `data` (none for null) and the descriptors a
  // copy of `descriptors`, each not compressed. A Failure 'crpt', with nothing
  // changed, when a descriptor lies outside the data.
  void Set(const Bytes* data, const std::vector<PicDes>& descriptors);
  // The same from the earlier product's block of 18-byte records (none for null);
  // a block that is not whole records is corrupt too.
  void Set(const Bytes* data, const Bytes* descriptors);
  // Rebuilds the list from the text engine's soup (see PicList.cpp); no soup clears
  // the list, an empty one is a Failure 'asrt', a malformed one a Failure 'crpt'
  // with nothing changed. The scale is not used.
  void FromSoup(const Bytes* soup, double scale);
  // Only this picture, at text position 0, framed by its own bounds.
  void ForPicture(const Picture& picture);
  // Appends the picture's bytes and a descriptor for them, framed by `frame`.
  void AddPicture(std::int32_t position, const SRect& frame, const Picture& picture,
                  bool compressed);

  std::uint16_t Count() const { return std::uint16_t(descriptors_.size()); }
  // A copy of picture i; none for a bad index.
  std::optional<Picture> GetPicture(int i) const;
  // New bytes for picture i: written over the old when they fit, else appended to
  // the data block (which never shrinks). Null or empty data is a Failure 'asrt'; a
  // bad index does nothing.
  void ReplacePicture(int i, const Bytes* data);
  // These three throw std::out_of_range for a bad index.
  bool GetPictureFrame(int i, SRect& frame) const;
  bool SetPictureFrame(int i, const SRect& frame);
  std::int32_t GetPicturePosition(int i) const;
  // The first picture standing at the position; -1 when none.
  int IndexOfPictureAt(unsigned long position) const;
  // The pictures standing before the position (positions read as unsigned).
  std::uint16_t CountPicturesBefore(unsigned long position) const;
  // False for a bad index.
  bool IsCompressed(int i) const;

  // A copy of the data block; none when there is none.
  std::optional<Bytes> GetPictures() const;
  // The data block itself, still the list's; null when there is none.
  const Bytes* GetPictureHandle() const { return data_ ? &*data_ : nullptr; }
  // The descriptors as 20-byte big-endian records (length, offset, position, frame
  // top, left, bottom, right); none without pictures.
  std::optional<Bytes> GetDescriptors() const;
  // The descriptors as the earlier product's 18-byte records; none without
  // pictures; a Failure 'rang' when a position cannot be held in 16 bits.
  std::optional<Bytes> GetQuennscapeDescriptors() const;

  // n <= 0 clears; otherwise empty descriptors are appended or the last removed
  // until there are n.
  void SetCount(int n);
  // Stable by text position.
  void SortDescriptors();

 private:
  static void CheckDescriptors(const Bytes* data, const std::vector<PicDes>& descriptors);
  static void PictureFromSoup(PicDes& descriptor, const BigEndianReader& soup, std::size_t record,
                              std::uint32_t size);
  static void MovieFromSoup(PicDes& descriptor, const BigEndianReader& soup, std::size_t record,
                            std::uint32_t size);
  bool IsIndex(int i) const { return i >= 0 && std::size_t(i) < descriptors_.size(); }

  std::optional<Bytes> data_;
  std::vector<PicDes> descriptors_;
  // 1 when the picture's bytes are already JPEG-compressed, else 0.
  std::vector<std::int32_t> compressed_;
};
