// The note service's index of an account's notes, one entry per listed note in
// the order the service listed them, read page by page from the service's
// replies. Only entries carrying one of the filter's tags are kept (an empty
// filter keeps all). A page that is not an object holding a "data" array of
// entries, or an entry without a key, makes the page unreadable: a caller must
// then not take the index for the whole account.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/text/SetList.h"
#include "foundation/time/STime.h"

class JsonToken;

class SimplenoteIndex {
 public:
  struct Entry {
    virtual ~Entry() = default;
    std::string key;
    // Seconds since 1970, possibly with a fraction, as the service wrote them.
    std::string modifydate;
    std::string deleted;
    std::string tags;
    std::int32_t syncnum = 0;
    std::int32_t version = 0;
  };

  // Entries asked for in one page.
  static constexpr int kPageLength = 100;

  SimplenoteIndex() = default;
  virtual ~SimplenoteIndex() = default;

  virtual void Clear();
  // Adds the page's entries that pass the filter and answers its mark (empty:
  // the last page). An unreadable page adds nothing and sets PageError().
  virtual std::string Parse(const std::string& reply, const SetList& tags);
  // Adds the entry when it shares a tag with a non-empty filter, or the filter is empty.
  virtual void ParseNote(const JsonToken& entry, const SetList& tags);
  virtual void Add(const JsonToken& entry);

  virtual int GetCount() const { return int(entries_.size()); }
  virtual const std::string& Key(int i) const { return entries_.at(i).key; }
  virtual bool HasKey(const std::string& key) const { return keys_.count(key) != 0; }
  // The entry's modification as a local time.
  virtual STime Modified(int i) const;
  // Only "false" and "0" are not deleted; an entry that does not say is not either.
  virtual bool Deleted(int i) const;
  virtual std::int32_t Syncnum(int i) const { return entries_.at(i).syncnum; }
  virtual std::int32_t VersionNumber(int i) const { return entries_.at(i).version; }
  // The entry's tags joined with ";".
  virtual const std::string& Tags(int i) const { return tagTexts_.at(i); }

  // Why the last page could not be read; empty when it could.
  const std::string& PageError() const { return pageError_; }

  // A counter of the service: the number, within 32 bits (0 for what is no number).
  static std::int32_t Counter(const JsonToken& value);
  // The entry's tags as a set: "tags" must be an array of strings (absent: none).
  static bool ReadTags(const JsonToken& entry, std::string& tags);

 private:
  static std::string EntryError(const JsonToken& entry);

  std::vector<Entry> entries_;
  std::vector<std::string> tagTexts_;
  std::unordered_set<std::string> keys_;
  std::string pageError_;
};
