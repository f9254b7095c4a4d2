/*
 * Moves events between two threads as packed bytes in blocks that circulate. On the worker, the
 * Record methods write into the filling block without a lock, and HandOver queues it and takes a
 * free one. On the reading thread, Next decodes from its own block, and TakeFull gives that back
 * and takes the oldest queued one. The mutex guards the two block queues and the ended flag, while
 * a block's bytes belong to one thread at a time. Next must read the fields in the order in which
 * the Record methods wrote them.
 */
#include "foundation/xml/XMLEventRelay.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// The smallest block: room for a text event's header and some of its bytes.
constexpr std::size_t kSmallestBlock = 64;
constexpr std::size_t kKindSize = 1;
constexpr std::size_t kIndexSize = sizeof(std::int64_t);
constexpr std::size_t kCountSize = sizeof(std::uint32_t);
// 1 + 8 + 4 = 13 bytes, so even the smallest block of 64 has room for 51 bytes of text after a
// header.
constexpr std::size_t kTextHeader = kKindSize + kIndexSize + kCountSize;
// A text starts a new block rather than leave a piece smaller than this in the old one.
constexpr std::size_t kSmallestPiece = 256;
}  // namespace

XMLEventRelay::XMLEventRelay(std::size_t blockSize, std::size_t blocks) {
  blockSize = std::max(blockSize, kSmallestBlock);
  // At least two, so that the worker can fill one while the other is queued or being read.
  for (std::size_t i = 0; i < std::max<std::size_t>(blocks, 2); ++i) {
    auto block = std::make_unique<Block>();
    // Not zeroed: every byte read was written first.
    block->bytes.reset(new char[blockSize]);
    block->capacity = blockSize;
    free_.push_back(block.get());
    all_.push_back(std::move(block));
  }
  filling_ = free_.back();
  free_.pop_back();
}

XMLEventRelay::~XMLEventRelay() {
  // Stop comes before the join: a worker waiting in HandOver for a free block would otherwise
  // never wake, and the join would never return.
  Stop();
  if (worker_.joinable()) worker_.join();
}

void XMLEventRelay::Start(std::function<void()> work) {
  worker_ = std::thread([this, work = std::move(work)] { Run(work); });
}

void XMLEventRelay::Run(const std::function<void()>& work) {
  try {
    work();
  } catch (...) {
    // An exception leaving the thread's function would terminate the program, so it is kept for
    // Finish, which reads it only after the join.
    failure_ = std::current_exception();
  }
  std::lock_guard lock(mutex_);
  // The last block is usually only partly full and no HandOver will follow, so it is queued here.
  // This happens before the end is announced, under the same lock, so the reader sees both
  // together.
  if (!stop_ && filling_->used > 0) full_.push_back(filling_);
  ended_ = true;
  filled_.notify_one();
}

bool XMLEventRelay::RecordStart(std::int64_t index, const char* name,
                                const char** attributes) {
  lastText_ = kNoText;
  // Each string goes with its length, so that neither side measures it twice.
  lengths_.clear();
  lengths_.push_back(std::strlen(name));
  // Kind, index, the number of attribute strings, then the name as length, bytes and terminator.
  // The name "p" without attributes takes 1 + 8 + 4 + 4 + 1 + 1 = 19 bytes.
  std::size_t size = kKindSize + kIndexSize + kCountSize + kCountSize + lengths_.back() + 1;
  for (const char** string = attributes; string != nullptr && *string != nullptr; ++string) {
    lengths_.push_back(std::strlen(*string));
    size += kCountSize + lengths_.back() + 1;
  }
  const bool going = Reserve(size);
  Put(Kind::kStart);
  Put(index);
  // Counts names and values separately and leaves out the element's name: two attributes give 4.
  Put(std::uint32_t(lengths_.size() - 1));
  PutString(name, lengths_[0]);
  for (std::size_t i = 1; i < lengths_.size(); ++i) PutString(attributes[i - 1], lengths_[i]);
  return going;
}

bool XMLEventRelay::RecordEnd(std::int64_t index) {
  // Forgetting the last text keeps text after this end from joining text before it, which would
  // put the characters in the wrong element.
  lastText_ = kNoText;
  const bool going = Reserve(kKindSize + kIndexSize);
  Put(Kind::kEnd);
  Put(index);
  return going;
}

bool XMLEventRelay::RecordText(std::int64_t index, const char* bytes, std::size_t length) {
  // Expat gives a line's end, an entity and a run of characters each in a call
  // of its own; text that follows text joins it, taking its index.
  if (length > 0 && lastText_ != kNoText && filling_->capacity - filling_->used >= length) {
    // The block is still the worker's, so the header can be changed in place. "ab" followed by "c"
    // becomes one event of 3 bytes. The fields are copied with memcpy because they lie at
    // unaligned addresses.
    char* header = filling_->bytes.get() + lastText_;
    std::uint32_t joined = 0;
    std::memcpy(&joined, header + kKindSize + kIndexSize, kCountSize);
    joined += std::uint32_t(length);
    std::memcpy(header + kKindSize, &index, kIndexSize);
    std::memcpy(header + kKindSize + kIndexSize, &joined, kCountSize);
    PutBytes(bytes, length);
    return !Stopping();
  }
  bool going = true;
  // A text larger than the room left goes in pieces, each an event of its own.
  while (length > 0) {
    const std::size_t wanted = kTextHeader + std::min(length, kSmallestPiece);
    // After this test the block has room for a header and at least one byte, so the subtraction
    // below cannot wrap and each round makes progress. With blocks of 64, a text of 100 bytes goes
    // as 51 and 49.
    if (filling_->used > 0 && filling_->capacity - filling_->used < wanted) {
      going = HandOver() && going;
    }
    const std::size_t piece = std::min(length, filling_->capacity - filling_->used - kTextHeader);
    lastText_ = filling_->used;
    Put(Kind::kText);
    Put(index);
    Put(std::uint32_t(piece));
    PutBytes(bytes, piece);
    bytes += piece;
    length -= piece;
  }
  return going && !Stopping();
}

bool XMLEventRelay::RecordFed(std::uint64_t fed) {
  lastText_ = kNoText;
  const bool going = Reserve(kKindSize + sizeof fed);
  Put(Kind::kFed);
  Put(fed);
  return going && !Stopping();
}

bool XMLEventRelay::Reserve(std::size_t size) {
  if (filling_->capacity - filling_->used >= size) return !Stopping();
  bool going = true;
  if (filling_->used > 0) going = HandOver();
  // The block is empty here, so its old bytes can be let go without copying. It keeps the larger
  // size when it circulates again.
  if (filling_->capacity < size) {
    filling_->bytes.reset(new char[size]);
    filling_->capacity = size;
  }
  return going && !Stopping();
}

bool XMLEventRelay::HandOver() {
  std::unique_lock lock(mutex_);
  if (!stop_) {
    // The block goes to the back and TakeFull takes from the front, which keeps the events in
    // order.
    full_.push_back(filling_);
    filled_.notify_one();
    freed_.wait(lock, [this] { return !free_.empty() || stop_; });
  }
  if (!free_.empty()) {
    filling_ = free_.back();
    free_.pop_back();
  } else if (!full_.empty() && stop_) {
    // Stopped while waiting: the queued blocks will never be read.
    filling_ = full_.back();
    full_.pop_back();
  }
  // When stopping, this discards what was recorded, and the worker can go on writing into a valid
  // block until its parser ends.
  filling_->used = 0;
  lastText_ = kNoText;
  return !stop_;
}

template <typename Value>
void XMLEventRelay::Put(const Value& value) {
  PutBytes(&value, sizeof value);
}

void XMLEventRelay::PutString(const char* string, std::size_t length) {
  Put(std::uint32_t(length));
  PutBytes(string, length + 1);
}

void XMLEventRelay::PutBytes(const void* bytes, std::size_t length) {
  std::memcpy(filling_->bytes.get() + filling_->used, bytes, length);
  filling_->used += length;
}

bool XMLEventRelay::Next(Event& event) {
  // A block is used up when the read position reaches its fill mark; only then is the lock taken
  // again.
  while (reading_ == nullptr || readAt_ == reading_->used) {
    if (!TakeFull()) return false;
  }
  event.kind = Get<Kind>();
  switch (event.kind) {
    case Kind::kStart: {
      event.index = Get<std::int64_t>();
      const auto strings = Get<std::uint32_t>();
      event.name = GetString();
      // One more place for the null that ends the list. The vector is reused, so its storage is
      // seldom allocated anew.
      attributes_.resize(strings + 1);
      for (std::uint32_t i = 0; i < strings; ++i) attributes_[i] = GetString();
      attributes_[strings] = nullptr;
      event.attributes = attributes_.data();
      break;
    }
    case Kind::kEnd:
      event.index = Get<std::int64_t>();
      break;
    case Kind::kText:
      event.index = Get<std::int64_t>();
      event.length = Get<std::uint32_t>();
      // Points into the block itself without a copy, so it is good only until a later call hands
      // the block back.
      event.bytes = reading_->bytes.get() + readAt_;
      readAt_ += event.length;
      break;
    case Kind::kFed:
      event.fed = Get<std::uint64_t>();
      break;
  }
  return true;
}

bool XMLEventRelay::TakeFull() {
  std::unique_lock lock(mutex_);
  if (reading_ != nullptr) {
    // Given back before the wait, so that a worker out of free blocks can go on while this thread
    // waits.
    free_.push_back(std::exchange(reading_, nullptr));
    freed_.notify_one();
  }
  filled_.wait(lock, [this] { return !full_.empty() || ended_; });
  // Blocks still queued when the worker ends are read first; an empty queue after the wait means
  // that nothing more will come.
  if (full_.empty()) return false;
  reading_ = full_.front();
  full_.pop_front();
  readAt_ = 0;
  return true;
}

template <typename Value>
Value XMLEventRelay::Get() {
  Value value;
  std::memcpy(&value, reading_->bytes.get() + readAt_, sizeof value);
  readAt_ += sizeof value;
  return value;
}

const char* XMLEventRelay::GetString() {
  const auto length = Get<std::uint32_t>();
  const char* string = reading_->bytes.get() + readAt_;
  readAt_ += length + 1;
  return string;
}

void XMLEventRelay::Stop() {
  std::lock_guard lock(mutex_);
  // Set under the mutex, so that a worker about to wait in HandOver cannot test the flag too early
  // and then miss the wake-up.
  stop_ = true;
  freed_.notify_one();
}

void XMLEventRelay::Finish() {
  if (worker_.joinable()) worker_.join();
  // The exchange clears the failure, so a second call does not throw it again.
  if (failure_ != nullptr) std::rethrow_exception(std::exchange(failure_, nullptr));
}
