/*
 * Converts a note's place in the tree to and from its 24-byte record. For picks the two notes and
 * Set copies their numbers and creators; Read and Write handle the same four fields in the same
 * order, so a change to one needs the same change in the other.
 */
#include "model/records/QnsPair.h"

#include "model/records/LegacyString.h"
#include "model/records/ByteOrder.h"
#include "model/notes/Node.h"

namespace {

constexpr std::size_t kCreatorSize = 8;
// Each half is a 4-byte number and an 8-byte creator, so the second starts at 12 and ends at 24.
constexpr std::size_t kSecond = 12;

// The creator as the record holds it: at most 7 Mac OS Roman bytes.
std::string StoredCreator(const Node& note) {
  // Writing the creator and reading it back gives the text a file would return, so a pair made
  // from a note can compare equal to one read from a record.
  Bytes field;
  LittleEndianWriter out(field);
  WriteLegacyString(out, note.Creator(), kCreatorSize);
  return ReadLegacyString(LittleEndianReader(field, "The creator"), 0, kCreatorSize, "creator");
}

}  // namespace

QnsPair QnsPair::For(Node* note) {
  QnsPair pair;
  Node* father = note == nullptr ? nullptr : note->Father();
  // For a null note both arguments are null, and Set leaves the pair at its defaults.
  pair.Set(father != nullptr ? father : note, note);
  return pair;
}

void QnsPair::Set(Node* first, Node* second) {
  if (first != nullptr) {
    firstID = first->GetQuennscapeID();
    firstCreator = StoredCreator(*first);
  }
  if (second != nullptr) {
    secondID = second->GetQuennscapeID();
    secondCreator = StoredCreator(*second);
  }
}

QnsPair QnsPair::Read(const std::uint8_t* bytes, std::size_t size) {
  const LittleEndianReader in(bytes, size, "The tree pair record");
  in.Need(0, kSize);
  QnsPair pair;
  pair.firstID = in.U32(0);
  pair.firstCreator = ReadLegacyString(in, 4, kCreatorSize, "first creator");
  pair.secondID = in.U32(kSecond);
  pair.secondCreator = ReadLegacyString(in, kSecond + 4, kCreatorSize, "second creator");
  return pair;
}

Bytes QnsPair::Write() const {
  Bytes record;
  LittleEndianWriter out(record);
  out.U32(firstID);
  WriteLegacyString(out, firstCreator, kCreatorSize);
  out.U32(secondID);
  WriteLegacyString(out, secondCreator, kCreatorSize);
  return record;
}
