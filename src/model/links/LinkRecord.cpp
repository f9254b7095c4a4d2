/*
 * Carries a link's values between a live Link, a LinkRecord and the text form. The writer and
 * FromStream go through the fields in the same order, so a change to one needs the same change in
 * the other. The small readers answer false on bad input, which stops the chain in FromStream at
 * the first failure. The record is replaced only once everything has been read and checked.
 */
#include "model/links/LinkRecord.h"

#include <istream>
#include <limits>
#include <ostream>

#include "foundation/core/Failure.h"
#include "foundation/text/CharClass.h"
#include "foundation/text/NumberText.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/Linked.h"
#include "model/notes/Node.h"

namespace {

// Stands between an identity number and a creator that would otherwise run on
// from the number's digits.
constexpr char kCreatorMark = ' ';

// Takes an int so that the end-of-file value of peek() can be passed in and is simply no digit.
bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}

void WriteText(std::ostream& stream, const std::string& text) {
  for (char c : text) {
    if (c != '\0') stream.put(c);
  }
  stream.put('\0');
}

// Identity 12 with creator "3ab" is written as "12 3ab"; without the space it would read back as
// identity 123 and creator "ab".
void WriteEnd(std::ostream& stream, const Linked& end) {
  const std::string creator = end.Creator();
  stream << NumberText::WriteUnsigned(end.GetQuennscapeID());
  if (!creator.empty() && (IsDigit(creator.front()) || creator.front() == kCreatorMark)) {
    stream.put(kCreatorMark);
  }
  WriteText(stream, creator);
}

void SkipSpace(std::istream& stream) {
  while (CharClass::IsAsciiWhiteSpace(stream.peek())) stream.get();
}

// Digits at the stream, at least one, without overflow.
bool ReadDigits(std::istream& stream, std::uint64_t limit, std::uint64_t& value) {
  value = 0;
  bool any = false;
  while (IsDigit(stream.peek())) {
    const auto digit = static_cast<std::uint64_t>(stream.get() - '0');
    // Tests before multiplying, so value never passes the limit. With limit 2147483647 and value
    // 214748364, a next digit 7 gives the bound 214748364 and is taken, while 8 gives 214748363
    // and is refused. The limit must be at least 9, or the subtraction would wrap.
    if (value > (limit - digit) / 10) return false;
    value = value * 10 + digit;
    any = true;
  }
  return any;
}

bool ReadUnsigned(std::istream& stream, std::uint64_t& value) {
  SkipSpace(stream);
  return ReadDigits(stream, std::numeric_limits<std::uint64_t>::max(), value);
}

bool ReadSigned(std::istream& stream, std::int32_t& value) {
  SkipSpace(stream);
  const bool negative = stream.peek() == '-';
  if (negative) stream.get();
  constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::uint64_t magnitude = 0;
  // The negative side reaches one further, to 2147483648, the magnitude of the smallest 32-bit
  // value. A lone minus sign fails because a digit is required.
  if (!ReadDigits(stream, negative ? kMax + 1 : kMax, magnitude)) return false;
  // Negated in 64 bits, since that largest magnitude does not fit a positive 32-bit integer.
  value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                             : static_cast<std::int64_t>(magnitude));
  return true;
}

// The bytes up to the next NUL byte, which is taken too.
bool ReadText(std::istream& stream, std::string& text) {
  std::getline(stream, text, '\0');
  // Reaching the end of the stream means the closing NUL was missing, so the text is refused as
  // cut off; an empty text with its NUL is accepted.
  return !stream.fail() && !stream.eof();
}

bool ReadEnd(std::istream& stream, Hypertext* document, Linked*& end) {
  std::uint64_t number = 0;
  std::string creator;
  if (!ReadUnsigned(stream, number)) return false;
  // Takes one space at most, so a creator that itself begins with a space keeps it.
  if (stream.peek() == kCreatorMark) stream.get();
  if (!ReadText(stream, creator)) return false;
  // An unknown note gives a null end but still counts as read, so the stream stays in step for the
  // fields that follow.
  end = document != nullptr ? document->FindNode(number, creator) : nullptr;
  return true;
}

// No anchor (-1, 0), or one that lies within the 32-bit offsets.
bool IsAnchor(std::int32_t start, std::int32_t length) {
  if (start == -1) return length == 0;
  // Added in 64 bits because the sum may pass the 32-bit range: start 2147483647 with length 1 is
  // refused, with length 0 it is accepted.
  return start >= 0 && length >= 0 &&
         std::int64_t{start} + length <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

LinkRecord::LinkRecord() = default;

LinkRecord::LinkRecord(Linked* sourceEnd, std::int32_t start, std::int32_t length,
                       const SRect& frameRect)
    : source(sourceEnd), sourceStart(start), sourceLength(length), frame(frameRect) {
  Hypertext* document = sourceEnd != nullptr ? sourceEnd->GetHypertext() : nullptr;
  if (document != nullptr) name = document->GetDefaultPathname();
}

LinkRecord::LinkRecord(const Link* link) {
  ThrowIfNot(link != nullptr, "no link to record");
  source = link->Source();
  dest = link->Dest();
  sourceStart = link->GetSourceStart();
  sourceLength = link->GetSourceLength();
  destStart = link->GetDestStart();
  destLength = link->GetDestLength();
  frame = link->GetGraphicRect();
  guard = link->Guard();
  name = link->Name();
  url = link->URL();
  target = link->Target();
  title = link->Title();
  cssClass = link->GetCSSClass();
  style = link->GetStyle();
}

bool LinkRecord::IsWebLink() const {
  return source != nullptr && dest != nullptr && dest->IsDestinationOfWebLink();
}

Node* LinkRecord::SourceNode() const {
  return dynamic_cast<Node*>(source);
}

Node* LinkRecord::DestNode() const {
  return dynamic_cast<Node*>(dest);
}

bool LinkRecord::HasEndIn(const Hypertext* document) const {
  for (const Linked* end : {source, dest}) {
    if (end != nullptr && end->GetHypertext() == document) return true;
  }
  return false;
}

bool LinkRecord::FromStream(std::istream& stream, Hypertext* document) {
  // Starts as a copy of this record, so the CSS class and style, which the text lacks, carry over
  // and a failure leaves the record untouched.
  LinkRecord read(*this);
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  // Each number skips the space left by the one before; the last space is taken explicitly, so the
  // stream ends up just past the record.
  const bool whole =
      ReadEnd(stream, document, read.source) && ReadEnd(stream, document, read.dest) &&
      ReadText(stream, read.name) && ReadText(stream, read.guard) && ReadText(stream, read.url) &&
      ReadText(stream, read.target) && ReadText(stream, read.title) &&
      ReadSigned(stream, read.sourceStart) && ReadSigned(stream, read.sourceLength) &&
      ReadSigned(stream, read.destStart) && ReadSigned(stream, read.destLength) &&
      ReadSigned(stream, left) && ReadSigned(stream, top) && ReadSigned(stream, right) &&
      ReadSigned(stream, bottom) && stream.get() == ' ';
  if (!whole || !IsAnchor(read.sourceStart, read.sourceLength) ||
      !IsAnchor(read.destStart, read.destLength)) {
    // A bad anchor can follow reads that all succeeded, so the stream is failed here by hand.
    stream.setstate(std::ios::failbit);
    return false;
  }
  read.frame = SRect(left, top, right, bottom);
  *this = read;
  return true;
}

std::ostream& operator<<(std::ostream& stream, const LinkRecord& record) {
  ThrowIfNot(record.source != nullptr && record.dest != nullptr, "a link record needs both ends");
  WriteEnd(stream, *record.source);
  WriteEnd(stream, *record.dest);
  for (const std::string* text :
       {&record.name, &record.guard, &record.url, &record.target, &record.title}) {
    WriteText(stream, *text);
  }
  // A source anchor at 5 of length 3, with no destination anchor and no frame, gives "5 3 -1 0 -1
  // -1 -1 -1 ", the final space included.
  for (std::int32_t number :
       {record.sourceStart, record.sourceLength, record.destStart, record.destLength,
        record.frame.Left(), record.frame.Top(), record.frame.Right(), record.frame.Bottom()}) {
    stream << NumberText::Write(number);
    stream.put(' ');
  }
  return stream;
}
