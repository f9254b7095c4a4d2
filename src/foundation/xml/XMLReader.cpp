#include "foundation/xml/XMLReader.h"

#include "foundation/seams/Warn.h"

// Expat is built with DTD support; this also declares its entity-expansion limits.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/xml/XMLEventRelay.h"

const char* const XMLReader::kParseFailure =
    "Lorrimond was unable to parse this file. It may be damaged, or you may need a newer "
    "version of Lorrimond.  ";

namespace {
// Separates a namespace name from the local name in the names expat reports.
constexpr char kNamespaceSeparator = '*';
const char* const kReadError = "the input could not be read";
const char* const kOpenError = "the file could not be opened";
// Expat refuses entity expansions that grow the input more than this factor once
// they pass the threshold: a few bytes of declarations cannot become gigabytes.
constexpr float kMaximumAmplification = 10.0f;
constexpr unsigned long long kAmplificationThreshold = 8 * 1024 * 1024;
// An element takes at least four bytes of input ("<a/>"); more elements than
// that can only come from entity expansion, which is refused past this slack.
constexpr size_t kBytesPerElement = 4;
constexpr size_t kExpandedElementSlack = 1024;
// The blocks of events in flight between the worker and the reading thread:
// enough for each to work while the other does, few enough to bound the memory.
constexpr size_t kRelayBlocks = 4;

// The namespace name and the local name of a name as expat reports it. A
// namespace name may itself hold the separator; a local name never does.
std::pair<std::string_view, std::string_view> SplitName(const char* name) {
  const std::string_view qualified(name);
  const size_t separator = qualified.rfind(kNamespaceSeparator);
  if (separator == std::string_view::npos) return {std::string_view(), qualified};
  return {qualified.substr(0, separator), qualified.substr(separator + 1)};
}
}  // namespace

XMLReader::~XMLReader() {
  Dispose();
}

void XMLReader::Initialize() {
  if (parser_ == nullptr) {
    parser_ = ThrowIfNil(XML_ParserCreateNS(nullptr, kNamespaceSeparator), "no XML parser");
  } else {
    XML_ParserReset(parser_, nullptr);
  }
  HearDirectly();
  ThrowIfNot(
      XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser_, kMaximumAmplification) &&
          XML_SetBillionLaughsAttackProtectionActivationThreshold(parser_, kAmplificationThreshold),
      "no entity expansion limits");
  root_.reset();
  current_ = nullptr;
  elementCount_ = 0;
  depth_ = 0;
  feeding_ = Feeding();
  hearingFailure_ = nullptr;
  nextProgress_ = 0;
  pendingText_.clear();
  takenDepth_ = 0;
  takenText_.clear();
  abortReason_.clear();
  errorMessage_.clear();
  errorNeedsWarning_ = false;
}

void XMLReader::HearDirectly() {
  XML_SetElementHandler(parser_, StartElementCallback, EndElementCallback);
  XML_SetCharacterDataHandler(parser_, CharDataCallback);
  XML_SetUserData(parser_, this);
}

void XMLReader::Dispose() {
  if (parser_ != nullptr) XML_ParserFree(parser_);
  parser_ = nullptr;
  root_.reset();
  current_ = nullptr;
}

void XMLReader::Reset() {
  Dispose();
  Initialize();
}

std::unique_ptr<XMLItem> XMLReader::Release() {
  current_ = nullptr;
  return std::move(root_);
}

std::int64_t XMLReader::GetPos() const {
  // The parser belongs to the worker while a relay runs.
  if (relay_ != nullptr) return feeding_.lastEvent;
  return parser_ == nullptr ? 0 : XML_GetCurrentByteIndex(parser_);
}

bool XMLReader::Finish(XMLClient& client) {
  client.Finish(*ThrowIfNil(root_.get(), "no XML tree"));
  return true;
}

bool XMLReader::Parse(const SFile& file) {
  fileName_ = file.Name();
  const bool parsed = ParseFile(file);
  fileName_.clear();
  return parsed;
}

bool XMLReader::ParseFile(const SFile& file) {
  try {
    if (file.GetSpecifier().empty()) return FailBeforeParsing(kOpenError);
    std::ifstream in(file.GetSpecifier(), std::ios::binary);
    if (!in.is_open()) return FailBeforeParsing(kOpenError);
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(file.GetSpecifier(), unknown);
    return ParseStream(in, unknown ? 0 : std::size_t(size));
  } catch (const Failure& failure) {
    // The client refused the tree: the reason stays for the caller to read.
    errorMessage_ = failure.what();
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

std::string XMLReader::ProbeXML(const SFile& file, size_t limit) {
  Initialize();
  XML_SetStartElementHandler(parser_, ProbeStartCallback);
  std::string kind;
  if (!file.GetSpecifier().empty()) {
    std::ifstream in(file.GetSpecifier(), std::ios::binary);
    std::vector<char> block;
    // Read until the root's start tag is heard, the bytes stop parsing, or the limit.
    for (size_t read = 0; root_ == nullptr && read < limit && in;) {
      block.resize(std::min({2 * read + kProbeSize, kBlockSize, limit - read}));
      in.read(block.data(), std::streamsize(block.size()));
      const auto got = size_t(in.gcount());
      read += got;
      if (in.bad() || !Feed(block.data(), got, false, feeding_)) break;
    }
    // What comes after the start tag may be damaged: the file still says what it is.
    if (root_ != nullptr) kind = root_->Kind();
  }
  Dispose();
  return kind;
}

bool XMLReader::Parse(std::istream& in) {
  return ParseStream(in, 0);
}

bool XMLReader::ParseStream(std::istream& in, std::size_t expected) {
  if (expected > 0) {
    bool unread = false;
    const bool parsed = ParseBlocks(in, expected, unread);
    return unread ? FailBeforeParsing(kReadError) : Conclude(parsed, true);
  }
  std::string text;
  try {
    for (;;) {
      const size_t had = text.size();
      text.resize(had + kReadPiece);
      in.read(text.data() + had, std::streamsize(kReadPiece));
      text.resize(had + size_t(in.gcount()));
      if (in.bad()) return FailBeforeParsing(kReadError);
      if (!in) break;
    }
  } catch (const std::exception&) {
    return FailBeforeParsing(kReadError);
  }
  const bool parsed = ParseText(text.data(), text.size());
  // The text is not needed to build from the tree.
  std::string().swap(text);
  return Conclude(parsed, true);
}

bool XMLReader::Parse(const std::string& text) {
  return Conclude(ParseText(text.data(), text.size()), false);
}

template <typename Step>
bool XMLReader::WithProgress(size_t length, Step parse) {
  bool parsed = false;
  try {
    ReadingStarted(length);
    parsed = parse();
  } catch (const std::exception&) {
    abortReason_ = kReadError;
  }
  ReadingEnded();
  return parsed;
}

bool XMLReader::ParseText(const char* bytes, size_t length) {
  Initialize();
  return WithProgress(length, [&] {
    return Parsed(length, [&](Feeding& feeding) { return Feed(bytes, length, true, feeding); });
  });
}

bool XMLReader::ParseBlocks(std::istream& in, std::size_t expected, bool& unread) {
  Initialize();
  return WithProgress(expected, [&] {
    return Parsed(expected, [&](Feeding& feeding) { return FeedBlocks(in, feeding, unread); });
  });
}

template <typename FeedInput>
bool XMLReader::Parsed(size_t length, FeedInput feed) {
  return length >= relayFrom_ ? Relay(feed) : feed(feeding_);
}

template <typename FeedInput>
bool XMLReader::Relay(FeedInput feed) {
  // What the worker uses outlives the relay, which joins the worker as it goes.
  bool parsed = false;
  Worker worker;
  struct Forget {
    XMLReader* reader;
    ~Forget() {
      reader->relay_ = nullptr;
      reader->HearDirectly();
    }
  } forget{this};
  XMLEventRelay relay(relayBlockSize_, kRelayBlocks);
  worker.parser = parser_;
  worker.relay = worker.feeding.relay = &relay;
  XML_SetElementHandler(parser_, RecordStartCallback, RecordEndCallback);
  XML_SetCharacterDataHandler(parser_, RecordTextCallback);
  XML_SetUserData(parser_, &worker);
  relay_ = &relay;
  try {
    relay.Start([&] { parsed = feed(worker.feeding); });
  } catch (const std::system_error&) {
    // No thread to be had: the parse runs on this one.
    relay_ = nullptr;
    HearDirectly();
    return feed(feeding_);
  }
  HearRelayed(relay);
  relay.Stop();
  relay.Finish();
  if (abortReason_.empty()) abortReason_ = worker.reason;
  return parsed;
}

void XMLReader::HearRelayed(XMLEventRelay& relay) {
  XMLEventRelay::Event event;
  // An abort stops the worker; what it parsed after is never heard.
  while (abortReason_.empty() && relay.Next(event)) {
    switch (event.kind) {
      case XMLEventRelay::Kind::kStart:
        Guarded([&] { StartElement(event.name, event.attributes, event.index); });
        break;
      case XMLEventRelay::Kind::kEnd:
        Guarded([&] { EndElement(event.index); });
        break;
      case XMLEventRelay::Kind::kText:
        Guarded([&] { CharData(event.bytes, int(event.length), event.index); });
        break;
      case XMLEventRelay::Kind::kFed:
        feeding_.fed = size_t(event.fed);
        ++feeding_.pieces;
        break;
    }
  }
}

bool XMLReader::FeedBlocks(std::istream& in, Feeding& feeding, bool& unread) {
  size_t block = kReadPiece;
  for (;;) {
    // Read straight into the parser's buffer: handed a text, expat copies it.
    char* buffer = static_cast<char*>(XML_GetBuffer(parser_, int(block)));
    if (buffer != nullptr) in.read(buffer, std::streamsize(block));
    if (buffer == nullptr || in.bad()) {
      unread = true;
      return false;
    }
    const auto got = size_t(in.gcount());
    const bool last = got < block;
    if (!Fed(feeding, got)) return false;
    if (XML_ParseBuffer(parser_, int(got), last) != XML_STATUS_OK) return false;
    if (last) return true;
    if (feeding.fed - size_t(feeding.lastEvent) > block / 2) block = std::min(2 * block, kFeedSize);
  }
}

bool XMLReader::Fed(Feeding& feeding, size_t size) {
  feeding.fed += size;
  ++feeding.pieces;
  return feeding.relay == nullptr || feeding.relay->RecordFed(feeding.fed);
}

bool XMLReader::Feed(const char* bytes, size_t length, bool last, Feeding& feeding) {
  do {
    size_t size = std::min(length, kFeedSize);
    bool final = last && size == length;
    if (!Fed(feeding, size)) return false;
    if (XML_Parse(parser_, bytes, int(size), final) != XML_STATUS_OK) return false;
    bytes += size;
    length -= size;
  } while (length > 0);
  return true;
}

void XMLReader::Advance(std::int64_t index) {
  feeding_.lastEvent = index;
  if (index < 0 || std::uint64_t(index) < nextProgress_) return;
  const std::uint64_t parsed = std::uint64_t(index);
  nextProgress_ = (parsed / kBlockSize + 1) * kBlockSize;
  ReadingAdvanced(parsed);
}

bool XMLReader::Conclude(bool parsed, bool warn) {
  if (parsed && abortReason_.empty()) {
    // The parser holds input, which building from the tree does not need; the
    // next parse makes a new parser.
    XML_ParserFree(parser_);
    parser_ = nullptr;
    if (hearingFailure_ != nullptr) std::rethrow_exception(std::exchange(hearingFailure_, nullptr));
    return Finish();
  }
  HandleErrors(warn);
  hearingFailure_ = nullptr;
  Abandon();
  root_.reset();
  current_ = nullptr;
  return false;
}

bool XMLReader::FailBeforeParsing(const char* reason) {
  Initialize();
  abortReason_ = reason;
  return Conclude(false, true);
}

void XMLReader::HandleErrors(bool warn) {
  std::string said = abortReason_;
  unsigned long line = 0;
  if (parser_ != nullptr) {
    if (said.empty()) {
      const char* text = XML_ErrorString(XML_GetErrorCode(parser_));
      said = text != nullptr ? text : "unknown error";
    }
    line = XML_GetCurrentLineNumber(parser_);
  }
  const std::string of = fileName_.empty() ? "" : " of \u201C" + fileName_ + "\u201D";
  errorMessage_ = ParseFailure() + "The XML parser said: " + said + " (line " +
                  std::to_string(line) + of + ")";
  errorNeedsWarning_ = warn;
  if (warn) ::warn(errorMessage_);
}

void XMLReader::StartElementCallback(void* reader, const char* name, const char** attributes) {
  auto* self = static_cast<XMLReader*>(reader);
  if (self == nullptr) return;
  self->Guarded([&] {
    self->StartElement(name, attributes, XML_GetCurrentByteIndex(self->parser_));
  });
}

void XMLReader::ProbeStartCallback(void* reader, const char* name, const char** attributes) {
  StartElementCallback(reader, name, attributes);
  if (auto* self = static_cast<XMLReader*>(reader)) XML_StopParser(self->parser_, XML_FALSE);
}

void XMLReader::EndElementCallback(void* reader, const char*) {
  auto* self = static_cast<XMLReader*>(reader);
  if (self != nullptr) self->Guarded([&] { self->EndElement(XML_GetCurrentByteIndex(self->parser_)); });
}

void XMLReader::CharDataCallback(void* reader, const char* bytes, int length) {
  auto* self = static_cast<XMLReader*>(reader);
  if (self == nullptr) return;
  self->Guarded([&] { self->CharData(bytes, length, XML_GetCurrentByteIndex(self->parser_)); });
}

template <typename Record>
void XMLReader::Recorded(Worker& worker, Record record) {
  // Exceptions must not unwind through expat's C frames.
  bool going = false;
  try {
    going = record();
  } catch (const std::exception& e) {
    worker.reason = e.what();
  } catch (...) {
    worker.reason = "the reader failed";
  }
  if (!going) XML_StopParser(worker.parser, XML_FALSE);
}

void XMLReader::RecordStartCallback(void* data, const char* name, const char** attributes) {
  auto& worker = *static_cast<Worker*>(data);
  Recorded(worker, [&] {
    const XML_Index index = XML_GetCurrentByteIndex(worker.parser);
    worker.feeding.lastEvent = index;
    const bool going = worker.relay->RecordStart(index, name, attributes);
    // The reading thread finds the same; stopping here keeps the line of the
    // failure where it is on one thread.
    std::string passed = LimitPassed(++worker.depth, ++worker.elementCount, worker.feeding.fed);
    if (passed.empty()) return going;
    worker.reason = std::move(passed);
    return false;
  });
}

void XMLReader::RecordEndCallback(void* data, const char*) {
  auto& worker = *static_cast<Worker*>(data);
  Recorded(worker, [&] {
    const XML_Index index = XML_GetCurrentByteIndex(worker.parser);
    worker.feeding.lastEvent = index;
    --worker.depth;
    return worker.relay->RecordEnd(index);
  });
}

void XMLReader::RecordTextCallback(void* data, const char* bytes, int length) {
  auto& worker = *static_cast<Worker*>(data);
  Recorded(worker, [&] {
    const XML_Index index = XML_GetCurrentByteIndex(worker.parser);
    worker.feeding.lastEvent = index;
    return worker.relay->RecordText(index, bytes, size_t(std::max(length, 0)));
  });
}

template <typename Handler>
void XMLReader::Guarded(Handler handler) {
  // After an abort nothing more is heard (expat still reports the end of an
  // empty element whose start stopped it).
  if (!abortReason_.empty()) return;
  // Exceptions must not unwind through expat's C frames.
  try {
    handler();
  } catch (const std::exception& e) {
    Abort(e.what());
  } catch (...) {
    Abort("the reader failed");
  }
}

template <typename Hearing>
void XMLReader::Tell(Hearing hearing) {
  if (hearingFailure_ != nullptr) return;
  try {
    hearing();
  } catch (...) {
    hearingFailure_ = std::current_exception();
  }
}

void XMLReader::Abort(const std::string& reason) {
  if (abortReason_.empty()) abortReason_ = reason;
  // The worker stops its parser itself: only its own thread may.
  if (relay_ != nullptr) {
    relay_->Stop();
  } else {
    XML_StopParser(parser_, XML_FALSE);
  }
}

bool XMLReader::WithinLimits() {
  const std::string passed = LimitPassed(depth_, elementCount_, feeding_.fed);
  if (passed.empty()) return true;
  Abort(passed);
  return false;
}

std::string XMLReader::LimitPassed(int depth, size_t elementCount, size_t fed) {
  if (depth > kMaxDepth) {
    return "elements are nested more than " + std::to_string(kMaxDepth) + " deep";
  }
  if (elementCount > fed / kBytesPerElement + kExpandedElementSlack) {
    return "entities expand to more elements than the input holds";
  }
  return std::string();
}

void XMLReader::StartElement(const char* name, const char** attributes, std::int64_t index) {
  Advance(index);
  ++depth_;
  ++elementCount_;
  if (!WithinLimits() || takenDepth_ != 0) return;
  auto [nameSpace, kind] = SplitName(name);
  if (current_ != nullptr && Take(kind, attributes)) return;
  if (pendingText_.size() < size_t(depth_)) pendingText_.resize(size_t(depth_));
  auto item = std::make_unique<XMLItem>(nameSpace, kind, nullptr);
  if (attributes != nullptr) item->SetAttributes(attributes);
  XMLItem* added = item.get();
  if (current_ != nullptr) {
    current_->AddChild(added);
    added->SetTextOffset(current_->Text().size() + pendingText_[size_t(depth_ - 2)].size());
    item.release();
  } else {
    ThrowIfNot(root_ == nullptr, "a second root element");
    root_ = std::move(item);
  }
  current_ = added;
  Tell([&] { ElementOpened(*added); });
}

bool XMLReader::Take(std::string_view kind, const char** attributes) {
  bool taken = false;
  Tell([&] { taken = TakesElement(*current_, kind, attributes); });
  if (!taken) return false;
  takenDepth_ = depth_;
  takenText_.clear();
  return true;
}

void XMLReader::EndElement(std::int64_t index) {
  Advance(index);
  if (takenDepth_ != 0) {
    if (depth_-- == takenDepth_) {
      takenDepth_ = 0;
      Tell([&] { TakenElementClosed(takenText_); });
    }
    return;
  }
  if (current_ == nullptr) return;
  XMLItem* closed = current_;
  std::string& text = pendingText_[size_t(depth_ - 1)];
  closed->AddText(text);
  text.clear();
  current_ = closed->Parent();
  --depth_;
  Tell([&] { ElementClosed(*closed); });
}

void XMLReader::CharData(const char* bytes, int length, std::int64_t index) {
  if (current_ == nullptr || length <= 0) return;
  if (takenDepth_ == 0) {
    pendingText_[size_t(depth_ - 1)].append(bytes, size_t(length));
  } else if (depth_ == takenDepth_) {
    takenText_.append(bytes, size_t(length));
  }
  feeding_.lastEvent = index;
}
