// Reads XML text into a tree of XMLItem elements with expat, then hands the tree
// to Finish(), which each concrete reader overrides to build its own objects.
// A reader may also build as the parse goes, hearing each element open and
// close, and take what it has used out of the tree, so that a large input is
// never held whole; when the input then turns out truncated or malformed, the
// parse fails with the parse-failure message and the reader undoes what it
// built. A file is fed to expat in blocks; a block that leaves a token open
// over half its length (a long attribute value, which expat scans again at
// every block) makes the next one twice as large, so the rescans stay in
// proportion to the token. Readers that show progress hear how far the parse
// has come as elements begin and end. A reader that needs only an element's
// text (a value) may take it as it opens: it then gets no tree item, and its
// text gathers in one reused buffer. Text stays UTF-8 as expat delivers it.
// A large input is parsed on a worker thread whose events XMLEventRelay brings
// back in blocks: the reader builds on its own thread while expat reads on, and
// hears the same calls in the same order as when the parse runs on one thread.
#pragma once

#include <cstdint>
#include <exception>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/xml/XMLItem.h"

class SFile;
class XMLEventRelay;
struct XML_ParserStruct;

// Receives the root of a tree that a reader has finished.
class XMLClient {
 public:
  virtual ~XMLClient() = default;
  virtual void Finish(XMLItem& root) = 0;
};

class XMLReader {
 public:
  // The step in which progress is reported.
  static constexpr size_t kBlockSize = 32768;
  // A stream of unknown length is read in pieces of this size, a file in blocks
  // of it at first.
  static constexpr size_t kReadPiece = size_t(1) << 20;
  // The most expat is given in one call.
  static constexpr size_t kFeedSize = size_t(1) << 30;
  static constexpr size_t kProbeSize = 255;
  // Deeper nesting fails, so that code walking the tree recursively cannot run
  // out of stack.
  static constexpr int kMaxDepth = 4096;
  // Parses of at least this many bytes run expat on a worker thread, and the
  // size of the blocks its events come back in.
  static constexpr size_t kRelayFrom = size_t(1) << 20;
  static constexpr size_t kRelayBlockSize = size_t(256) << 10;
  // The start of the parse-failure message.
  static const char* const kParseFailure;
  // The start of the parse-failure message of this reader's input: a file's,
  // unless the reader reads something else.
  virtual std::string ParseFailure() const { return kParseFailure; }

  XMLReader() = default;
  virtual ~XMLReader();
  XMLReader(const XMLReader&) = delete;
  XMLReader& operator=(const XMLReader&) = delete;

  // Reads the file as Parse(istream&) does, its failure message naming the
  // file; a file that cannot be opened fails the same way. False when Finish() throws a Failure, whose text ErrorMessage() keeps.
  bool Parse(const SFile& file);
  // Reads the stream to its end. On success returns Finish(); on failure
  // shows the error to the user (and records it) and returns false with no tree.
  bool Parse(std::istream& in);
  // Parses text held in memory. On success returns Finish(); on failure records
  // the error without asking for a warning and returns false with no tree.
  bool Parse(const std::string& text);

  // The local name of the root element whose start tag lies within the first
  // `limit` bytes of the file, whether or not the bytes after it parse; empty
  // when none does. Keeps no tree and reports no error.
  std::string ProbeXML(const SFile& file, size_t limit = kProbeSize);

  // Builds the parse-failure message from expat's error (or from the reason the
  // parse was stopped) and the current line; with `warn` it is shown to the user
  // through the one warning dialog.
  void HandleErrors(bool warn);
  // The parse-failure message of the last parse; empty after a success.
  const std::string& ErrorMessage() const { return errorMessage_; }
  // Whether ErrorMessage() is one to show to the user (a failed stream parse).
  bool ErrorNeedsWarning() const { return errorNeedsWarning_; }

  // Makes the parser (Failure 'nilP' when expat cannot) or resets the existing
  // one, drops any earlier tree and error, and zeroes the element count.
  void Initialize();
  // Frees the parser and the tree the reader still owns.
  void Dispose();
  void Reset();

  // Gives the tree to the caller; the reader forgets it.
  std::unique_ptr<XMLItem> Release();
  XMLItem* Root() const { return root_.get(); }
  // The number of elements started since Initialize.
  size_t ElementCount() const { return elementCount_; }
  // The pieces of input handed to expat since Initialize. Expat scans a token
  // it has not seen the end of again with each piece, so a long one is fed in
  // pieces that double.
  size_t PiecesFed() const { return feeding_.pieces; }
  // The byte index in the input of the event being heard (during a parse), or
  // where the parser stopped.
  std::int64_t GetPos() const;
  // Parses of at least `bytes` bytes run expat on a worker thread, its events
  // coming back in blocks of `blockSize` bytes (kRelayFrom and kRelayBlockSize
  // unless set).
  void RelayFrom(size_t bytes, size_t blockSize = kRelayBlockSize) {
    relayFrom_ = bytes;
    relayBlockSize_ = blockSize;
  }

  // Builds the reader's own objects from the tree after a successful parse.
  virtual bool Finish() { return true; }
  // Hands the root to the client; Failure 'nilP' when there is no tree.
  bool Finish(XMLClient& client);

 protected:
  // The progress of a parse of `size` bytes: ReadingStarted before the first
  // byte, ReadingAdvanced with the bytes parsed so far, at most once for each
  // kBlockSize bytes, and ReadingEnded when the parse stops, before Finish(),
  // whatever the outcome. Nothing here.
  virtual void ReadingStarted(std::uint64_t size) {}
  virtual void ReadingAdvanced(std::uint64_t parsed) {}
  virtual void ReadingEnded() {}

  // Heard as the parse goes: an element just added to the tree with its
  // attributes, and one whose end was reached, its text and children complete;
  // ElementClosed may take the element, or children of its parent, out of the
  // tree. An exception ends the hearing: the parse runs on to tell whether the
  // input is well formed, and then the exception is thrown in place of Finish().
  virtual void ElementOpened(XMLItem& element) {}
  virtual void ElementClosed(XMLItem& element) {}
  // Undoes what was built from the elements heard, when the parse fails.
  virtual void Abandon() {}
  // Asked as an element other than the root opens, before it gets a tree item,
  // with the item it would go under, its local name and its attributes (expat's
  // list of names and values). A reader that takes it answers true: the element
  // then gets no item, the elements inside it are skipped (counted, not heard),
  // and TakenElementClosed hears its own text when it ends. Heard as the others
  // are: after a failed hearing nothing more is taken. Nothing is taken here.
  virtual bool TakesElement(const XMLItem& parent, std::string_view kind,
                            const char** attributes) {
    return false;
  }
  // The text of the element just taken, complete; the reader may keep the
  // string by swapping it for another, whose room is then reused.
  virtual void TakenElementClosed(std::string& text) {}

 private:
  bool ParseFile(const SFile& file);
  // What the thread running expat keeps to size the blocks it feeds: the bytes
  // given to the parser in how many pieces, and the index of the last event
  // the parser reported.
  struct Feeding {
    size_t fed = 0;
    size_t pieces = 0;
    std::int64_t lastEvent = 0;
    // The relay of a parse on a worker thread, which hears how much was fed.
    XMLEventRelay* relay = nullptr;
  };
  // The worker thread's side of a relayed parse: it records expat's events and
  // stops expat at the same limits the reading thread checks. It has cache
  // lines of its own: the worker writes it at every event.
  struct alignas(64) Worker {
    XML_ParserStruct* parser = nullptr;
    XMLEventRelay* relay = nullptr;
    Feeding feeding;
    int depth = 0;
    size_t elementCount = 0;
    // Why the worker stopped the parser.
    std::string reason;
  };

  // Sends expat's events straight to this reader's handlers.
  void HearDirectly();
  static void StartElementCallback(void* reader, const char* name, const char** attributes);
  // Hears the root's start tag as StartElementCallback does, then stops the
  // parser: a probe reads no further.
  static void ProbeStartCallback(void* reader, const char* name, const char** attributes);
  static void EndElementCallback(void* reader, const char* name);
  static void CharDataCallback(void* reader, const char* bytes, int length);
  static void RecordStartCallback(void* worker, const char* name, const char** attributes);
  static void RecordEndCallback(void* worker, const char* name);
  static void RecordTextCallback(void* worker, const char* bytes, int length);
  // Runs `record`, which answers whether to go on, and stops the worker's
  // parser (from its own thread) when it answers false or throws.
  template <typename Record>
  static void Recorded(Worker& worker, Record record);

  void StartElement(const char* name, const char** attributes, std::int64_t index);
  // Whether a reader takes the element opening now; if so it becomes the taken one.
  bool Take(std::string_view kind, const char** attributes);
  void EndElement(std::int64_t index);
  void CharData(const char* bytes, int length, std::int64_t index);
  // Runs a handler; an exception stops the parser and becomes the parse error.
  template <typename Handler>
  void Guarded(Handler handler);
  void Abort(const std::string& reason);
  // Stops the parse when the nesting or the element count passes its limit.
  bool WithinLimits();
  // Why the parse must stop at this depth and element count with `fed` bytes
  // given to the parser; empty within the limits.
  static std::string LimitPassed(int depth, size_t elementCount, size_t fed);
  // Runs a hearing unless one has failed; keeps the failure of one.
  template <typename Hearing>
  void Tell(Hearing hearing);

  // Reads the stream to its end, `expected` bytes long when known (else 0),
  // and parses it as Parse(istream&) does. A stream of known length is read
  // block by block straight into the parser's buffer.
  bool ParseStream(std::istream& in, std::size_t expected);
  // Parses the stream block by block, with progress; true when it parsed.
  // `unread` is set when the stream failed.
  bool ParseBlocks(std::istream& in, std::size_t expected, bool& unread);
  // Feeds the stream to the parser block by block; true when it parsed.
  bool FeedBlocks(std::istream& in, Feeding& feeding, bool& unread);
  // Parses the whole text, with progress; true when it parsed. Conclude() follows.
  bool ParseText(const char* bytes, size_t length);
  // Runs the parse between ReadingStarted and ReadingEnded; an exception fails it.
  template <typename Step>
  bool WithProgress(size_t length, Step parse);
  // Runs `feed` (which feeds the parser, given its Feeding, and says whether the
  // input parsed) on this thread for a small input, else on a worker thread
  // while this one hears the events it relays.
  template <typename FeedInput>
  bool Parsed(size_t length, FeedInput feed);
  template <typename FeedInput>
  bool Relay(FeedInput feed);
  // Runs the handlers on the relayed events until they end or the parse aborts.
  void HearRelayed(XMLEventRelay& relay);
  // Gives the parser `size` more bytes; false when a relay is stopping.
  static bool Fed(Feeding& feeding, size_t size);
  // Parses the bytes in calls of at most kFeedSize; `last` closes the input.
  bool Feed(const char* bytes, size_t length, bool last, Feeding& feeding);
  // Reports progress when the parse has passed the next step.
  void Advance(std::int64_t index);
  // Finishes a parse: Finish() when it parsed, else the error and no tree.
  bool Conclude(bool parsed, bool warn);
  // Fails a parse that could not start, for the reason given.
  bool FailBeforeParsing(const char* reason);

  XML_ParserStruct* parser_ = nullptr;
  XMLItem* current_ = nullptr;
  std::unique_ptr<XMLItem> root_;
  size_t elementCount_ = 0;
  int depth_ = 0;
  // How much input the parser had been given, and the index of the event heard
  // last: on a relayed parse, as the events heard say.
  Feeding feeding_;
  size_t relayFrom_ = kRelayFrom;
  size_t relayBlockSize_ = kRelayBlockSize;
  // The relay of a parse under way on a worker thread.
  XMLEventRelay* relay_ = nullptr;
  // The failure of a hearing, thrown once the parse has ended.
  std::exception_ptr hearingFailure_;
  std::uint64_t nextProgress_ = 0;
  // The character data of each open element, by depth; an element takes its
  // text when it ends, in one allocation of the right size.
  std::vector<std::string> pendingText_;
  // The depth of the element a reader took, 0 when none is open, and its text.
  int takenDepth_ = 0;
  std::string takenText_;
  std::string abortReason_;
  std::string errorMessage_;
  // The name of the file being parsed, which the parse-failure message names.
  std::string fileName_;
  bool errorNeedsWarning_ = false;
};
