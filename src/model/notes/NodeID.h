// The identity of a note: a number and the creator who made it. Links, document
// files, the clipboard and the earlier product's files find notes by it. New
// numbers never decrease: each is above every number handed out or read (from a
// file, a record) before it, and at least one above the present second count.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

class Hypertext;

class NodeID {
 public:
  // Raises the class-wide floor of new numbers above `number`.
  NodeID(std::uint64_t number, const std::string& creator);
  // The creator given as the earlier product's records hold it: a length byte,
  // then Mac OS Roman bytes.
  NodeID(std::uint64_t number, const unsigned char* creator);
  // A new identity: the document's "Creator" preference ("system" without a
  // document), and a fresh number.
  explicit NodeID(const Hypertext* document);
  NodeID(const NodeID&) = default;
  NodeID& operator=(const NodeID&) = default;
  virtual ~NodeID() = default;

  virtual std::uint64_t GetID() const { return number_; }
  virtual const std::string& GetCreator() const { return creator_; }
  // Gives this identity a fresh number; the creator stays. Throws 'asrt' once
  // every 64-bit number has been used.
  virtual void MakeUnique(const Hypertext* document);

  // Equal numbers and byte-wise equal creators.
  virtual bool Equal(const NodeID& other) const;
  virtual bool Equal(std::uint64_t number, const std::string& creator) const;
  // The creator as a length-prefixed Mac OS Roman string, read up to a zero byte.
  virtual bool Equal(std::uint64_t number, const unsigned char* creator) const;
  // 1 when this identity orders after `other`, -1 before, 0 equal: by number,
  // then by creator byte-wise.
  virtual int Compare(const NodeID& other) const;
  // True when this identity orders after `other`: identities sort newest first.
  virtual bool operator<(const NodeID& other) const { return Compare(other) == 1; }

  // The lowest number the next new identity may take.
  static std::uint64_t NextFreeNumber() { return last_id_; }
  // The largest number a note may keep from a file or clip: the numbers above
  // it stay free for new identities, so no file can use them up.
  static constexpr std::uint64_t kLargestKeptNumber = std::uint64_t(std::numeric_limits<std::int64_t>::max());

 private:
  static void Reserve(std::uint64_t number);
  static std::string FromPascal(const unsigned char* creator);

  static std::uint64_t last_id_;
  // Set once the number 2^64 - 1 is taken: no new number is left.
  static bool exhausted_;

  std::uint64_t number_;
  std::string creator_;
};
