// The saved windows of the earlier product's documents: consecutive 80-byte
// records, one per window that was open when the document was saved, with its
// frame, whether it was the front one, the note it showed, its scroll position
// and its view kind. Integers are stored least significant byte first.
//
//    0  2  frame top                 16  8  that note's creator (7 bytes)
//    2  2  frame left                52  2  vertical scroll position
//    4  2  frame width               58  2  horizontal scroll position
//    6  2  frame height              60  2  view kind of class 1 (0 for text)
//    8  2  class: 1 view, 2 text     66  2  6
//   10  1  1 when it was active      68  2  32
//   12  4  identity number of the note      (every other byte 0)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "model/content/Bytes.h"

class Hypertext;
class Node;

struct QuennscapeWinStruct {
  static constexpr std::size_t kSize = 80;
  static constexpr std::int16_t kViewClass = 1;
  static constexpr std::int16_t kTextClass = 2;
  // The view kind a record of the text class stands for.
  static constexpr int kTextKind = 5;

  // A record of zeros but for the two constants the format holds.
  QuennscapeWinStruct() = default;
  // The record at `offset` of the block; a Failure 'crpt' when it is cut short.
  static QuennscapeWinStruct Read(const Bytes& block, std::size_t offset);
  // Its 80 bytes; a creator longer than 7 bytes is cut.
  Bytes Write() const;

  bool operator==(const QuennscapeWinStruct&) const = default;

  std::int16_t top = 0;
  std::int16_t left = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::int16_t windowClass = 0;
  bool active = false;
  std::uint32_t noteID = 0;
  std::string creator;
  std::int16_t vertical = 0;
  std::int16_t horizontal = 0;
  std::int16_t kind = 0;
  std::int16_t six = 6;
  std::int16_t thirtyTwo = 32;
};

class WindowData {
 public:
  virtual ~WindowData() = default;

  // The records become a copy of the block; none for null. A trailing part of
  // a record is not kept.
  virtual void FromHandle(const Bytes* block);
  // A copy of the records' bytes.
  virtual Bytes GetData() const { return data_; }
  virtual std::size_t Count() const { return data_.size() / QuennscapeWinStruct::kSize; }
  // 0 without record i; the kind of a view record; 5 for a text window.
  virtual int WindowKind(std::size_t i) const;
  // The note record i showed; null without the record, the model or the note.
  virtual Node* ForNode(std::size_t i, const Hypertext* model) const;
  // Horizontal and vertical scroll position; the point stays without record i.
  virtual void ScrollPosition(std::size_t i, SPoint& point) const;
  // Top, left, top + height, left + width; all 0 without record i.
  virtual SRect Frame(std::size_t i) const;
  virtual bool IsActive(std::size_t i) const;
  virtual void Clear() { data_.clear(); }
  // False without record i.
  virtual bool Get(std::size_t i, QuennscapeWinStruct& record) const;
  // Record i becomes `record`, the block growing to hold it.
  virtual void Set(std::size_t i, const QuennscapeWinStruct& record);

 private:
  Bytes data_;
};
