// Carries a parser's events from a worker thread, where expat runs, to the
// thread that builds from them, so that parsing and building overlap. The worker
// records each event (an element's start with its name and attributes, its end,
// a piece of text, how much input the parser has been given) into a byte block,
// copying the strings in; a full block passes to the reading thread through a
// small bounded queue, and a block read comes back to the worker for reuse. The
// threads meet once per block, never per event. Events come out in the order
// they went in.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class XMLEventRelay {
 public:
  enum class Kind : char { kStart, kEnd, kText, kFed };
  // One event as the reading thread gets it. Its pointers stay good until the
  // next call of Next().
  struct Event {
    Kind kind = Kind::kEnd;
    // The parser's byte index of the event (not of kFed).
    std::int64_t index = 0;
    // kStart: the name and expat's null-terminated list of names and values.
    const char* name = nullptr;
    const char** attributes = nullptr;
    // kText: the bytes, not terminated.
    const char* bytes = nullptr;
    std::size_t length = 0;
    // kFed: how many bytes the parser has been given in all.
    std::uint64_t fed = 0;
  };

  // `blocks` blocks of `blockSize` bytes circulate (at least two); a block grows
  // to hold an element start larger than itself.
  XMLEventRelay(std::size_t blockSize, std::size_t blocks);
  // Stops the worker and waits for it.
  ~XMLEventRelay();
  XMLEventRelay(const XMLEventRelay&) = delete;
  XMLEventRelay& operator=(const XMLEventRelay&) = delete;

  // Runs `work` on the worker thread; what it records reaches Next(), and the
  // events end when it returns.
  void Start(std::function<void()> work);

  // Called on the worker. Each answers false once the reading thread has asked
  // to stop: the worker should then stop its parser; what it records after
  // that is dropped.
  bool RecordStart(std::int64_t index, const char* name, const char** attributes);
  bool RecordEnd(std::int64_t index);
  bool RecordText(std::int64_t index, const char* bytes, std::size_t length);
  bool RecordFed(std::uint64_t fed);
  bool Stopping() const { return stop_.load(std::memory_order_relaxed); }

  // Called on the reading thread. The next event, waiting for the worker when
  // none is ready; false once the worker has ended and every event was read.
  bool Next(Event& event);
  // Asks the worker to stop; the events not yet read are dropped.
  void Stop();
  // Waits for the worker to end and throws what its work threw.
  void Finish();

 private:
  // What one thread writes for each event lies on cache lines of its own, which
  // the other thread never touches: sharing one would cost a transfer per event.
  static constexpr std::size_t kCacheLine = 64;

  struct alignas(kCacheLine) Block {
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
    std::size_t used = 0;
  };

  void Run(const std::function<void()>& work);
  // Makes room for `size` bytes in the block being filled, handing it over
  // when it has no room left; false when stopping.
  bool Reserve(std::size_t size);
  // Queues the block being filled and takes a free one, waiting for one.
  bool HandOver();
  template <typename Value>
  void Put(const Value& value);
  // The length, then the string with its terminator.
  void PutString(const char* string, std::size_t length);
  void PutBytes(const void* bytes, std::size_t length);
  // Hands the block read back to the worker and takes the next full one.
  bool TakeFull();
  template <typename Value>
  Value Get();
  // The string at the read position; the position moves past it.
  const char* GetString();

  std::vector<std::unique_ptr<Block>> all_;
  std::mutex mutex_;
  std::condition_variable filled_;
  std::condition_variable freed_;
  std::deque<Block*> full_;
  std::vector<Block*> free_;
  bool ended_ = false;
  std::atomic<bool> stop_{false};
  std::exception_ptr failure_;
  std::thread worker_;
  // The worker's block.
  alignas(kCacheLine) Block* filling_ = nullptr;
  // Where in the block being filled the text event recorded last begins, when
  // the event recorded last is a text.
  static constexpr std::size_t kNoText = std::size_t(-1);
  std::size_t lastText_ = kNoText;
  // The lengths of the strings of the element start being recorded.
  std::vector<std::size_t> lengths_;
  // The reader's block and its position in it.
  alignas(kCacheLine) Block* reading_ = nullptr;
  std::size_t readAt_ = 0;
  // The attribute list of the last start event read.
  std::vector<const char*> attributes_;
};
