// The fonts a document's note text uses: for each font number stored in the
// text, the font's name and the number that name has on this machine, so that
// stored numbers can be translated by name when the document is read on another
// machine. Its text form is the count, then one line per entry in ascending order
// of number: a blank, the number, a blank and the name.
#pragma once

#include <istream>
#include <map>
#include <ostream>
#include <string>

class Hypertext;

class Fontmap {
 public:
  // The number Translate answers for a number the map does not hold.
  static constexpr int kApplicationFont = 1;
  static constexpr std::size_t kNameLimit = 255;

  struct Entry {
    std::string name;
    int localNumber = 0;

    bool operator==(const Entry&) const = default;
  };

  virtual ~Fontmap() = default;

  int Count() const { return int(entries_.size()); }
  virtual bool Has(int number) const;
  // Rebuilds the map from the style runs of every note of the document, each
  // number mapped to itself under the platform's name for it; without a document
  // the map is only emptied.
  virtual void ForFile(const Hypertext* document);
  // The local number recorded for the stored number; the application font when
  // there is no entry. Never adds an entry.
  virtual int Translate(int number) const;
  // Adds the entry with the number this machine has for the name.
  virtual void Add(int number, const std::string& name);
  // Adds the entry unless the number has one already: the first name stays.
  virtual void Add(int number, const std::string& name, int localNumber);
  void Clear() { entries_.clear(); }

  const std::map<int, Entry>& Entries() const { return entries_; }

  void Write(std::ostream& out) const;
  std::string ToString() const;
  // Adds the entries of the text form; entries already present stay. Stops at
  // the first entry that does not read.
  void Read(std::istream& in);

  bool operator==(const Fontmap& other) const { return entries_ == other.entries_; }

 private:
  std::map<int, Entry> entries_;
};
