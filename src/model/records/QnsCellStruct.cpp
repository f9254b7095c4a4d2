/*
 * Carries a note's data between the model and its stored record. The constructor gathers the
 * fields from a note, Write lays them out in order, and Read takes them back by offset and checks
 * them. The record holds only places and lengths of the text, style and pictures; the From methods
 * copy those bytes out of a separate block. Read cannot know that block's size, so a stretch
 * running past its end is found only when it is taken out.
 */
#include "model/records/QnsCellStruct.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "foundation/text/UnicodeString.h"
#include "model/content/Content.h"
#include "model/records/LegacyString.h"
#include "model/records/ByteOrder.h"
#include "model/notes/Node.h"

namespace {

constexpr const char* kWhat = "The cell record";

struct Field {
  std::size_t offset;
  std::size_t size;
};
// Each size includes the length byte. The four fields adjoin (4 + 8 = 12, 12 + 26 = 38, 38 + 22 =
// 60, 60 + 12 = 72), which Write relies on, as it appends them without gaps.
constexpr Field kCreator{4, 8};
constexpr Field kName{12, 26};
constexpr Field kEntryScript{38, 22};
constexpr Field kExitScript{60, 12};
constexpr std::size_t kModified = 72;
constexpr std::size_t kTextOffset = 76;
constexpr std::size_t kX = 108;
constexpr std::size_t kReservedAfterPosition = 14;  // 116 ... 129
constexpr std::size_t kWindow = 130;
constexpr std::size_t kFlags = 140;

template <typename T>
T Pinned(double value) {
  // NaN passes through clamp unchanged, and converting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  // Drops the fraction, then limits the value before the cast, which would be undefined out of
  // range: for 32 signed bits -1.5 gives -1 and 3e9 gives 2147483647.
  return T(std::clamp<double>(std::trunc(value), std::numeric_limits<T>::min(),
                              std::numeric_limits<T>::max()));
}

std::int32_t Length(std::size_t size) {
  return Pinned<std::int32_t>(double(size));
}

std::uint16_t Edge(std::int32_t value) {
  // 40000 becomes 32767; a negative edge keeps its two's complement bits, so -1 is stored as
  // 0xFFFF and I16 reads it back as -1.
  return std::uint16_t(std::int16_t(std::clamp<std::int32_t>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max())));
}

// An offset of -1 means none, whatever the length says.
void CheckStretch(std::int32_t offset, std::int32_t length, const char* what) {
  if (offset == QnsCellStruct::kNone) return;
  // Stretch casts offset and length to an unsigned type, where a negative number would turn into a
  // huge one.
  if (offset < 0) ThrowCorrupt(kWhat, std::string("has a negative ") + what + " offset");
  if (length < 0) ThrowCorrupt(kWhat, std::string("has a negative ") + what + " length");
}

std::optional<Bytes> Stretch(const Bytes& block, std::int32_t offset, std::int32_t length,
                             const char* what) {
  // No offset gives nullopt, while a valid offset with length 0 gives empty bytes; callers can
  // tell the two apart.
  if (offset == QnsCellStruct::kNone) return std::nullopt;
  const ByteRecordReader in(block, std::string("The note's ") + what);
  const std::uint8_t* bytes = in.At(std::size_t(offset), std::size_t(length));
  return Bytes(bytes, bytes + length);
}

}  // namespace

QnsCellStruct::QnsCellStruct(Node* note) {
  const Content& content = note->GetContent();
  id = note->GetQuennscapeID();
  creator = note->Creator();
  name = note->Name();
  entryScript = note->GetString(Node::kEntryScript);
  exitScript = note->GetString(Node::kExitScript);
  modified = Pinned<std::uint32_t>(double(note->Modified().GetNew()));
  // Measured after conversion because the stored text is Mac OS Roman: an accented letter of two
  // UTF-8 bytes counts as one here.
  textLength = Length(UnicodeString(content.GetText(), true).MacRoman().size());
  styleLength = Length(content.GetStyleDataSize());
  const std::optional<Bytes> pictures = content.GetQuennscapePictures();
  pictureLength = Length(pictures ? pictures->size() : 0);
  const std::optional<Bytes> descriptors = content.GetQuennscapeDescriptors();
  descriptorLength = Length(descriptors ? descriptors->size() : 0);
  double px = 0, py = 0;
  note->GetPosition(px, py);
  // 1.5 becomes 98304. Positions outside -32768 to just under 32768 are pinned.
  x = Pinned<std::int32_t>(px * 65536);
  y = Pinned<std::int32_t>(py * 65536);
  window = note->GetWindowPosition();
  const int justification = note->Justification();
  flags = justification == 1 ? kCentred : justification == -1 ? kRightAligned : 0;
}

QnsCellStruct QnsCellStruct::Read(const std::uint8_t* bytes, std::size_t size) {
  const LittleEndianReader in(bytes, size, kWhat);
  // Checked as a whole first, so a short record fails before a field is read; bytes after the
  // 148th are ignored.
  in.Need(0, kSize);
  QnsCellStruct cell;
  cell.id = in.U32(0);
  cell.creator = ReadLegacyString(in, kCreator.offset, kCreator.size, "creator");
  cell.name = ReadLegacyString(in, kName.offset, kName.size, "name");
  cell.entryScript = ReadLegacyString(in, kEntryScript.offset, kEntryScript.size, "entry script");
  cell.exitScript = ReadLegacyString(in, kExitScript.offset, kExitScript.size, "exit script");
  cell.modified = in.U32(kModified);
  // Listed in stored order, since the index gives the place: styleLength is entry 3, at 76 + 4 * 3
  // = 88.
  std::int32_t* stretches[] = {&cell.textOffset,       &cell.textLength,      &cell.styleOffset,
                               &cell.styleLength,      &cell.pictureOffset,   &cell.pictureLength,
                               &cell.descriptorOffset, &cell.descriptorLength};
  for (std::size_t i = 0; i < std::size(stretches); ++i)
    *stretches[i] = in.I32(kTextOffset + 4 * i);
  CheckStretch(cell.textOffset, cell.textLength, "text");
  CheckStretch(cell.styleOffset, cell.styleLength, "style");
  CheckStretch(cell.pictureOffset, cell.pictureLength, "picture");
  CheckStretch(cell.descriptorOffset, cell.descriptorLength, "picture descriptor");
  cell.x = in.I32(kX);
  cell.y = in.I32(kX + 4);
  // The record holds top before left and bottom before right; the rectangle is given left, top,
  // right, bottom, hence the crossed offsets.
  cell.window =
      SRect(in.I16(kWindow + 2), in.I16(kWindow), in.I16(kWindow + 6), in.I16(kWindow + 4));
  cell.flags = in.U32(kFlags);
  return cell;
}

// Nothing here names an offset: each field lands where the one before ended, so the order of these
// calls is the layout. Reserved bytes are written as zeros, whatever a record that was read held
// there.
Bytes QnsCellStruct::Write() const {
  Bytes record;
  LittleEndianWriter out(record);
  out.U32(id);
  WriteLegacyString(out, creator, kCreator.size);
  WriteLegacyString(out, name, kName.size);
  WriteLegacyString(out, entryScript, kEntryScript.size);
  WriteLegacyString(out, exitScript, kExitScript.size);
  out.U32(modified);
  for (std::int32_t value : {textOffset, textLength, styleOffset, styleLength, pictureOffset,
                             pictureLength, descriptorOffset, descriptorLength})
    out.U32(std::uint32_t(value));
  out.U32(std::uint32_t(x));
  out.U32(std::uint32_t(y));
  out.Zeros(kReservedAfterPosition);
  for (std::int32_t edge : {window.Top(), window.Left(), window.Bottom(), window.Right()})
    out.U16(Edge(edge));
  // The window ends at 138 and the flags belong at 140.
  out.Zeros(2);
  out.U32(flags);
  // 144 bytes are written by now, so this adds the last 4.
  out.Zeros(kSize - record.size());
  return record;
}

std::optional<std::string> QnsCellStruct::TextFrom(const Bytes& block) const {
  const std::optional<Bytes> text = Stretch(block, textOffset, textLength, "text");
  if (!text) return std::nullopt;
  return UnicodeString(std::string(text->begin(), text->end()), false).UTF8();
}

std::optional<Bytes> QnsCellStruct::StyleFrom(const Bytes& block) const {
  return Stretch(block, styleOffset, styleLength, "style data");
}

std::optional<Bytes> QnsCellStruct::PicturesFrom(const Bytes& block) const {
  return Stretch(block, pictureOffset, pictureLength, "picture data");
}

std::optional<Bytes> QnsCellStruct::DescriptorsFrom(const Bytes& block) const {
  return Stretch(block, descriptorOffset, descriptorLength, "picture descriptors");
}

int QnsCellStruct::Justification() const {
  // Centred is tested first and wins when both bits are set.
  if ((flags & kCentred) != 0) return 1;
  if ((flags & kRightAligned) != 0) return -1;
  return 0;
}
