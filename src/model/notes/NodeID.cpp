/*
 * Numbers notes from one class-wide floor, last_id_, which holds the next free number, not the
 * last one used. A known number lifts the floor past itself through Reserve; MakeUnique takes a
 * fresh one from the clock or the floor, whichever is higher. Length-prefixed creators become
 * UTF-8 before they are stored or compared.
 */
#include "model/notes/NodeID.h"

#include <limits>

#include "foundation/core/Failure.h"
#include "foundation/time/STime.h"
#include "foundation/text/UnicodeString.h"
#include "model/seams/DocumentPrefs.h"
#include "model/document/Hypertext.h"

std::uint64_t NodeID::last_id_ = 0;
bool NodeID::exhausted_ = false;

NodeID::NodeID(std::uint64_t number, const std::string& creator)
    : number_(number), creator_(creator) {
  Reserve(number);
}

NodeID::NodeID(std::uint64_t number, const unsigned char* creator)
    : NodeID(number, FromPascal(ThrowIfNil(creator, "no creator"))) {}

NodeID::NodeID(const Hypertext* document)
    : number_(0),
      creator_(document != nullptr ? document->GetPreferences().GetString("Creator") : "system") {
  MakeUnique(document);
}

void NodeID::MakeUnique(const Hypertext*) {
  ThrowIfNot(!exhausted_, "no note identity numbers left");
  const std::int64_t now = STime::CurrentTime();
  // With the floor at 50 and the clock at 100, the number is 101 and the floor ends at 102. A
  // negative clock is skipped, since unsigned it would be huge.
  if (now >= 0 && static_cast<std::uint64_t>(now) >= last_id_) Reserve(now);
  number_ = last_id_;
  Reserve(number_);
}

void NodeID::Reserve(std::uint64_t number) {
  if (number < last_id_) return;
  // Adding one here would wrap the floor to 0 and hand out used numbers again.
  if (number == std::numeric_limits<std::uint64_t>::max()) {
    last_id_ = number;
    exhausted_ = true;
  } else {
    last_id_ = number + 1;
  }
}

std::string NodeID::FromPascal(const unsigned char* creator) {
  const std::string bytes(reinterpret_cast<const char*>(creator + 1), creator[0]);
  return UnicodeString(bytes.substr(0, bytes.find('\0')), false).UTF8();
}

bool NodeID::Equal(const NodeID& other) const {
  return Equal(other.number_, other.creator_);
}

bool NodeID::Equal(std::uint64_t number, const std::string& creator) const {
  return number_ == number && creator_ == creator;
}

bool NodeID::Equal(std::uint64_t number, const unsigned char* creator) const {
  // A null creator matches nothing here, while the constructor throws on it.
  return creator != nullptr && Equal(number, FromPascal(creator));
}

int NodeID::Compare(const NodeID& other) const {
  if (number_ != other.number_) return number_ > other.number_ ? 1 : -1;
  const int order = creator_.compare(other.creator_);
  return order > 0 ? 1 : (order < 0 ? -1 : 0);
}
