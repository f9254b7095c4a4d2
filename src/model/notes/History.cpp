/*
 * Keeps the visited notes, oldest first, with the time of each visit; the last entry is the
 * current one. Remember adds at the end, Pop and RewindTo take from it, and Remove drops a note
 * wherever it stands. The list is saved as text in a file's resource or as XML, with number,
 * creator and time for each note. Both readers reset the list, look the notes up again through
 * Append and then notify the clients. Remember and Append refuse a null note, and the writers
 * depend on that.
 */
#include "model/notes/History.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>

#include "foundation/files/SFile.h"
#include "foundation/time/STime.h"
#include "foundation/xml/XMLItem.h"
#include "foundation/xml/XMLWriter.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/records/ResourceFork.h"

namespace {
// A whole word read as a number of type T.
template <typename T>
bool ReadNumber(std::istream& stream, T& number) {
  std::string word;
  if (!(stream >> word)) return false;
  const char* end = word.data() + word.size();
  auto [stop, error] = std::from_chars(word.data(), end, number);
  // The whole word must be a number that fits T: "12x" stops at the x, and too large a value
  // reports an error.
  return error == std::errc() && stop == end;
}

bool ReadWord(std::istream& stream, const char* expected) {
  std::string word;
  return stream >> word && word == expected;
}

// Where reading a line of the text form ended.
enum class Line { kRead, kEnd, kBad };

// No creator comes near this many bytes; a count beyond it is damage.
constexpr std::size_t kLongestCreator = std::size_t{1} << 20;

// A creator the word form keeps: one word that is not the closing bracket.
bool IsOneWord(const std::string& creator) {
  // A creator "]" would be read back as the end of empty brackets.
  if (creator == "]") return false;
  // The cast keeps bytes above 0x7F from turning negative where char is signed and passing for
  // control characters.
  return std::none_of(creator.begin(), creator.end(),
                      [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
}

// The counted form's creator: "count] " and that many bytes, after the "[".
bool ReadCountedCreator(std::istream& stream, std::string& creator) {
  std::size_t count = 0;
  char c = 0;
  // Testing the limit after each digit keeps count from overflowing. In "5] ab cd 90" the loop
  // stops at the bracket with 5, and the next five bytes after the space give "ab cd".
  while (stream.get(c) && c >= '0' && c <= '9') {
    count = count * 10 + std::size_t(c - '0');
    if (count > kLongestCreator) return false;
  }
  if (!stream || c != ']' || !stream.get(c) || c != ' ') return false;
  creator.resize(count);
  return count == 0 || stream.read(creator.data(), std::streamsize(count));
}

// "number [ creator ] time" for a creator of one word or none, else
// "number [count] creator time" with the creator's byte count. The zero byte
// after the last line, or the end of the text, ends the list.
Line ReadLine(std::istream& stream, std::uint64_t& id, std::string& creator, std::int64_t& time) {
  stream >> std::ws;
  if (stream.peek() == std::char_traits<char>::eof() || stream.peek() == '\0') return Line::kEnd;
  if (!ReadNumber(stream, id)) return Line::kBad;
  stream >> std::ws;
  if (stream.get() != '[') return Line::kBad;
  creator.clear();
  // Only the counted form has a digit directly after the bracket. The word form has a space there,
  // so a creator 42, written "[ 42 ]", is not taken for a count.
  if (std::isdigit(stream.peek())) {
    if (!ReadCountedCreator(stream, creator)) return Line::kBad;
  } else {
    std::string word;
    if (!(stream >> word)) return Line::kBad;
    if (word != "]") {
      creator = word;
      if (!ReadWord(stream, "]")) return Line::kBad;
    }
  }
  return ReadNumber(stream, time) ? Line::kRead : Line::kBad;
}
}  // namespace

std::string HistoryItem::Name() const {
  return note_ != nullptr ? note_->Name() : std::string();
}

void History::UpdateClients() {
  BroadcastMessage(kChanged);
}

void History::Remember(Node* note) {
  // Staying on a note keeps its first time, but returning after another adds an entry: A, B, A
  // makes three.
  if (note == nullptr || (!items_.empty() && items_.back().GetNote() == note)) return;
  items_.emplace_back(note, STime::CurrentUnixTime());
  UpdateClients();
}

void History::Remove(const Node* note) {
  const auto removed =
      std::erase_if(items_, [note](const HistoryItem& item) { return item.GetNote() == note; });
  if (removed != 0) UpdateClients();
}

bool History::Pop(const HistoryItem*& item) {
  // The last entry is not popped but handed back with false. When the list is empty, item is left
  // untouched.
  if (items_.size() < 2) {
    Current(item);
    return false;
  }
  items_.pop_back();
  UpdateClients();
  return Current(item);
}

bool History::Pop(Node*& note) {
  const HistoryItem* item = nullptr;
  const bool popped = Pop(item);
  note = item != nullptr ? item->GetNote() : nullptr;
  return popped;
}

bool History::Current(const HistoryItem*& item) const {
  if (items_.empty()) return false;
  // The pointer leads into the list, so use it before the list changes.
  item = &items_.back();
  return true;
}

void History::RewindTo(int position) {
  // position is the number of entries to keep: with five, 2 drops the last three, and a negative
  // value drops them all.
  const std::size_t keep = std::size_t(std::max(position, 0));
  if (keep >= items_.size()) return;
  items_.erase(items_.begin() + std::ptrdiff_t(keep), items_.end());
  UpdateClients();
}

bool History::HasRead(const std::string& name) const {
  // Compares the names the notes bear now, not those at the time of the visit.
  return std::any_of(items_.begin(), items_.end(),
                     [&name](const HistoryItem& item) { return item.Name() == name; });
}

bool History::HasRead(const Node* note) const {
  return std::any_of(items_.begin(), items_.end(),
                     [note](const HistoryItem& item) { return item.GetNote() == note; });
}

bool History::RecentlyRead(const Node* note, int) const {
  return HasRead(note);
}

void History::ToStream(std::ostream& stream) const {
  for (const HistoryItem& item : items_) {
    if (!stream.good()) break;
    const Node* note = item.GetNote();
    const std::string& creator = note->Creator();
    stream << note->GetQuennscapeID();
    if (creator.empty() || IsOneWord(creator)) {
      stream << " [ " << creator << " ] ";
    } else {
      stream << " [" << creator.size() << "] " << creator << ' ';
    }
    stream << item.GetTime() << '\n';
  }
  stream << '\0';
  stream.flush();
}

bool History::FromStream(std::istream& stream, Hypertext* model) {
  Reset();
  std::uint64_t id = 0;
  std::string creator;
  std::int64_t time = 0;
  Line line;
  // Entries read before a damaged line stay in the list, and clients are notified either way.
  while ((line = ReadLine(stream, id, creator, time)) == Line::kRead) {
    Append(model, id, creator, time);
  }
  UpdateClients();
  return line == Line::kEnd;
}

bool History::ToFile(const SFile& file) {
  std::ostringstream text;
  ToStream(text);
  const std::string written = std::move(text).str();
  try {
    ResourceFork fork = ResourceFork::Of(file.GetSpecifier());
    fork.Set(kResourceType, kResourceID, Bytes(written.begin(), written.end()));
    fork.WriteTo(file.GetSpecifier());
  } catch (const Failure&) {
    return false;
  }
  // The file now holds a history, so CanReadFrom need not look.
  readable_ = 1;
  return true;
}

bool History::FromFile(const SFile& file, Hypertext* model) {
  const ResourceFork fork = ResourceFork::Of(file.GetSpecifier());
  if (!fork.Has(kResourceType, kResourceID)) return false;
  const Bytes bytes = fork.Get(kResourceType, kResourceID);
  std::istringstream text(std::string(bytes.begin(), bytes.end()));
  FromStream(text, model);
  return true;
}

bool History::CanReadFrom(const SFile& file) {
  // Below zero means not looked yet; the first answer is kept.
  if (readable_ < 0) {
    readable_ = ResourceFork::Of(file.GetSpecifier()).Has(kResourceType, kResourceID) ? 1 : 0;
  }
  return readable_ == 1;
}

void History::WriteXML(std::ostream& stream) const {
  XMLWriter writer;
  writer.Open(stream, "history");
  writer.EndTag(stream);
  for (const HistoryItem& item : items_) {
    writer.Open(stream, "item");
    writer.PutUnsigned(stream, "id", item.GetNote()->GetQuennscapeID());
    writer.Put(stream, "creator", item.GetNote()->Creator());
    writer.Put(stream, "time", long(item.GetTime()));
    writer.Close(stream);
  }
  writer.Close(stream, "history");
}

void History::ReadXML(const XMLItem& history, Hypertext* model) {
  Reset();
  for (const XMLItem* item : history.Children()) {
    if (!item->Is("item")) continue;
    Append(model, item->GetUnsignedLong("id"), item->Get("creator"), item->GetLong("time"));
  }
  UpdateClients();
}

void History::Append(Hypertext* model, std::uint64_t id, const std::string& creator,
                     std::int64_t time) {
  Node* note = model != nullptr ? model->FindNode(id, creator) : nullptr;
  // A saved note that the model does not find is left out, and without a model all are. Callers
  // notify the clients after the last entry.
  if (note != nullptr) items_.emplace_back(note, time);
}
