/*
 * Turns the service's JSON replies into a growing list of notes that are then read by position.
 * Parse checks a page's entries with EntryError, then hands each to ParseNote, which applies the
 * tag filter and passes what it keeps to Add. Pages pile up until Clear. An error gives an empty
 * mark just as the last page does, so a caller has to look at PageError() after each Parse to tell
 * them apart.
 */
#include "net/notes/SimplenoteIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "net/json/JsonParser.h"
#include "net/json/JsonToken.h"

namespace {

constexpr char kTagSeparator = ';';

// A member a reader takes as a number: absent, a number, or a numeric string.
bool IsNumeric(const JsonToken& entry, const std::string& key) {
  if (!entry.Has(key)) return true;
  const JsonToken member = entry.Get(key);
  // Only the token's kind counts here; the text of a string is turned into a number later, by
  // Counter or Modified.
  return member.IsNumber() || member.IsString();
}

bool IsFlag(const JsonToken& entry, const std::string& key) {
  if (!entry.Has(key)) return true;
  const std::string kind = entry.Get(key).Kind();
  return kind == JsonToken::kTrue || kind == JsonToken::kFalse || kind == JsonToken::kNumber ||
         kind == JsonToken::kString;
}

}  // namespace

void SimplenoteIndex::Clear() {
  entries_.clear();
  tagTexts_.clear();
  keys_.clear();
  pageError_.clear();
}

std::string SimplenoteIndex::EntryError(const JsonToken& entry) {
  if (!entry.IsObject()) return "an entry is not an object";
  const JsonToken key = entry.Get("key");
  // The key is checked first because the messages below name the entry by it.
  if (!key.IsString() || key.Value().empty()) return "an entry has no key";
  std::string tags;
  if (!ReadTags(entry, tags)) return "the tags of " + key.Value() + " are not a list of words";
  if (!IsNumeric(entry, "syncnum") || !IsNumeric(entry, "version") ||
      !IsNumeric(entry, "modifydate") || !IsFlag(entry, "deleted")) {
    return "the counters of " + key.Value() + " are not numbers";
  }
  return {};
}

bool SimplenoteIndex::ReadTags(const JsonToken& entry, std::string& tags) {
  tags.clear();
  if (!entry.Has("tags")) return true;
  const JsonToken list = entry.Get("tags");
  if (!list.IsArray()) return false;
  for (std::size_t i = 0; i < list.Length(); ++i) {
    // Checked before AsSet, so a list holding "work" and the number 3 is refused whole and tags
    // stays empty.
    if (!list[int(i)].IsString()) return false;
  }
  tags = list.AsSet();
  return true;
}

// Every entry is checked before any is added, so an unreadable page adds none.
std::string SimplenoteIndex::Parse(const std::string& reply, const SetList& tags) {
  pageError_.clear();
  std::istringstream in(reply);
  JsonParser parser(in);
  const JsonToken page = parser.Token();
  if (page.IsError()) {
    pageError_ = "the reply is not JSON (" + page.Value() + ")";
    return {};
  }
  const JsonToken data = page.Get("data");
  if (!data.IsArray()) {
    pageError_ = "the reply holds no list of notes";
    return {};
  }
  for (std::size_t i = 0; i < data.Length(); ++i) {
    pageError_ = EntryError(data[int(i)]);
    if (!pageError_.empty()) return {};
  }
  for (std::size_t i = 0; i < data.Length(); ++i) ParseNote(data[int(i)], tags);
  // A reply without a mark is a normal last page: the default is an empty string, which passes the
  // check below.
  const JsonToken mark = page.Get("mark", std::string());
  if (!mark.IsString()) {
    pageError_ = "the reply's mark is not a word";
    return {};
  }
  return mark.Value();
}

void SimplenoteIndex::ParseNote(const JsonToken& entry, const SetList& tags) {
  std::string text;
  ReadTags(entry, text);
  const SetList own(text, kTagSeparator);
  // With "work" in the filter, an entry tagged "home;work" is kept, while one without tags is
  // dropped.
  if (!tags.empty() && tags.Intersection(own).empty()) return;
  Add(entry);
}

void SimplenoteIndex::Add(const JsonToken& entry) {
  Entry added;
  added.key = entry.Get("key").Value();
  added.modifydate = entry.Has("modifydate") ? entry.Get("modifydate").Value() : std::string();
  added.deleted = entry.Has("deleted") ? entry.Get("deleted").Value() : "false";
  added.syncnum = Counter(entry.Get("syncnum"));
  added.version = Counter(entry.Get("version"));
  std::string tags;
  ReadTags(entry, tags);
  added.tags = tags;
  // A key listed twice is held once in keys_ but twice in entries_, so GetCount() counts both.
  keys_.insert(added.key);
  entries_.push_back(std::move(added));
  // Both vectors grow together, since Key(i) and Tags(i) must speak of the same entry.
  tagTexts_.push_back(std::move(tags));
}

STime SimplenoteIndex::Modified(int i) const {
  std::istringstream text(entries_.at(i).modifydate);
  double seconds = 0;
  if (!(text >> seconds)) return STime(0);
  return STime::FromUnixEpoch(seconds);
}

bool SimplenoteIndex::Deleted(int i) const {
  const std::string& deleted = entries_.at(i).deleted;
  return deleted != "false" && deleted != "0";
}

std::int32_t SimplenoteIndex::Counter(const JsonToken& value) {
  const double number = value.AsNumber();
  // NaN has to be caught here, as clamp cannot bring it into range; infinities also give 0, not a
  // limit.
  if (!std::isfinite(number)) return 0;
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  // Clamping comes before the cast, because casting a double outside the 32-bit range is
  // undefined: 3000000000 becomes 2147483647, and -2.7 becomes -2.
  return std::int32_t(std::trunc(std::clamp(number, kLowest, kHighest)));
}
