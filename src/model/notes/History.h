// A document's reading history: the notes the reader visited, oldest first, each
// with the moment of the visit (seconds since 1970, GMT); the last is the current
// one. Views add to it, Back steps through it, link guards and navigation ask
// what was read, and the history window listens for kChanged, sent after each
// change of the list. Notes that leave the document leave the history at once.
//
// It is saved with the document, in its text form (ToStream: a line a visit, "number
// [ creator ] time" for a creator of one word or none, else "number [count] creator
// time" with its length in bytes; then a zero byte) as the resource 'Hist' 0 of the
// document file's resource fork (ToFile), or as an XML element (WriteXML).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/document/ModelBroadcaster.h"

class Hypertext;
class Node;
class SFile;
class XMLItem;

class HistoryItem {
 public:
  HistoryItem(Node* note, std::int64_t time) : note_(note), time_(time) {}

  Node* GetNote() const { return note_; }
  std::int64_t GetTime() const { return time_; }
  // The note's name; empty without a note.
  std::string Name() const;

 private:
  Node* note_;
  std::int64_t time_;
};

class History : public ModelBroadcaster {
 public:
  // Broadcast without data after every change of the list.
  static constexpr long kChanged = 3005;
  // The resource that holds the text form.
  static constexpr FourCharCode kResourceType = MakeFourCharCode("Hist");
  static constexpr std::int16_t kResourceID = 0;

  History() = default;
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  virtual void UpdateClients();
  // Appends a visit of the note now, unless the note is null or is the current
  // one already.
  virtual void Remember(Node* note);
  // Forgets every visit of the note.
  virtual void Remove(const Node* note);
  // With two visits or more: forgets the current one, and `item` becomes the
  // visit before it (true). Otherwise nothing is forgotten and the answer is
  // false, `item` being the current visit if there is one.
  virtual bool Pop(const HistoryItem*& item);
  // The same with the visit's note; null when the history is empty.
  virtual bool Pop(Node*& note);
  virtual bool CanBackup() const { return !items_.empty(); }
  // The newest visit; false when there is none.
  virtual bool Current(const HistoryItem*& item) const;
  virtual void Reset() { RewindTo(0); }
  // Forgets the visits from `position` (0 the oldest) on.
  virtual void RewindTo(int position);
  // Some visit was of a note of exactly this name.
  virtual bool HasRead(const std::string& name) const;
  virtual bool HasRead(const Node* note) const;
  // Whether the note was visited at all; every visit counts, whatever `depth`.
  virtual bool RecentlyRead(const Node* note, int depth) const;
  virtual const std::vector<HistoryItem>& GetHistoryList() const { return items_; }

  // The text form.
  virtual void ToStream(std::ostream& stream) const;
  // Replaces the visits with those the text lists whose notes `model` has; lines
  // of other notes are passed over. Reading stops at a line it cannot read,
  // keeping what it read before; the answer is false then.
  virtual bool FromStream(std::istream& stream, Hypertext* model);
  // Writes the text form into the file's resource fork, keeping the fork's
  // other resources; false when it cannot be written.
  virtual bool ToFile(const SFile& file);
  // Replaces the visits with those the file's resource lists, as FromStream
  // does; false when the file's fork has no history.
  virtual bool FromFile(const SFile& file, Hypertext* model);
  // Whether the file's fork has a history. The first answer is kept for every
  // later question, whatever file it is about; writing a history makes it yes.
  virtual bool CanReadFrom(const SFile& file);

  // The element "history" with one "item" per visit, with attributes "id",
  // "creator" and "time".
  virtual void WriteXML(std::ostream& stream) const;
  // Replaces the visits with those the element lists whose notes `model` has.
  virtual void ReadXML(const XMLItem& history, Hypertext* model);

 private:
  // Appends a visit when the model has the note; no message.
  void Append(Hypertext* model, std::uint64_t id, const std::string& creator, std::int64_t time);

  std::vector<HistoryItem> items_;
  // Whether the file asked about can be read: -1 not yet known, 0 no, 1 yes.
  int readable_ = -1;
};
