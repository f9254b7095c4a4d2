// A typed attribute value: text, integer, unsigned integer, floating-point number,
// boolean, date, colour, rectangle or file. Values are immutable once made, so the
// commonest ones (true, false, 0, 1, the empty text, never, black, and every
// date) are shared by count.
//
// Ownership: the factories and Clone hand over one reference in an OwnedValue,
// which gives it back when it goes; an attribute's Set or a note's Set takes the
// OwnedValue over; a const Value* answered by an attribute definition or a note
// is lent and stays theirs.
//
// Every value has three text forms: AsString, shown to the user; AsExactString,
// what the expression language computes with, the same text except that a
// number keeps every digit; and AsXML, stored in documents and read back with
// Create(type, text).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/files/SFile.h"
#include "foundation/geometry/SRect.h"
#include "foundation/time/STime.h"

class Action;
class Hypertext;
class Node;
class Transformer;
class UnicodeString;
class Value;

// Gives a value's reference back at the end of a unique_ptr's life.
struct ValueReleaser {
  void operator()(const Value* value) const;
};
using OwnedValue = std::unique_ptr<const Value, ValueReleaser>;

class Value {
 public:
  // The attribute type codes with which values are made from text.
  enum Type : int {
    kText = 0,
    kColor = 1,
    kNumber = 2,
    kFile = 3,
    kBoolean = 4,
    kDate = 5,
    kUnsigned = 6,
    kAction = 7,
    kSet = 8,
    kURL = 9,
    kBandLabels = 10,
    kRectangle = 100,
  };

  // The tags of the tagged text forms that Create(text) reads.
  static constexpr const char* kIntegerTag = "Long[";
  static constexpr const char* kDoubleTag = "Double[";
  static constexpr const char* kColorTag = "Color[";
  static constexpr const char* kDateTag = "Date[";
  static constexpr const char* kRectangleTag = "Rect[";

  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;

  // A new owned reference: the same object for the kinds shared by count, an
  // equal value of the same kind for the others.
  virtual OwnedValue Clone() const = 0;
  // Gives one reference back; the value is destroyed with its last reference.
  virtual void Delete() const;
  // Delete for a value that may be null.
  static void Release(const Value* value);

  virtual std::string AsString() const = 0;
  // AsString, unless that would drop digits of the value.
  virtual std::string AsExactString() const;
  virtual SRect AsRect() const;
  virtual std::int32_t AsLong() const;
  virtual std::uint32_t AsUnsignedLong() const;
  // AsDouble() != 0; a NaN counts as true.
  virtual bool AsBoolean() const;
  virtual PColor AsColor() const;
  virtual double AsDouble() const;
  // The number a numeric value (integer, unsigned or floating-point) holds, read
  // without writing its text; nothing for the other kinds, truth values included.
  virtual std::optional<double> AsNumber() const;
  // Seconds since 1904 in local time; 0 is never.
  virtual std::int64_t AsDate() const;
  virtual STime AsTime() const;
  virtual std::string AsXML() const;
  // Appends AsXML to the text: what saving calls, so that a value that keeps its
  // text need not copy it into a string of its own.
  virtual void AppendXML(std::string& text) const;
  virtual std::string AsShortString() const;
  virtual std::string AsExportString(const std::string& format, Hypertext* document) const;
  // The one text every text form of the value is, lent while the value lives,
  // for a value that keeps it; null for the others, whose forms are made.
  virtual const std::string* KeptText() const { return nullptr; }
  // The file the value names, and whether it exists; `out` is untouched when the
  // value names none.
  virtual bool AsFile(SFile& out) const;
  virtual SFile AsFile() const;
  // The value's text compiled as a statement list, kept by the value; null when
  // the value has no action or the text does not compile.
  virtual Action* AsAgentAction(Hypertext* document) const;
  // The value's text evaluated as an expression for the note.
  virtual std::string EvaluateFor(const Node* note) const;
  // Negative, 0 or positive as this value sorts before, with or after the other;
  // the receiver's kind decides how. A null other is taken as the empty text.
  virtual int compare(const Value* other) const;
  // Compares through a sort key; the kinds other than text ignore the key.
  virtual int compare(const Value* other, const Transformer* key) const;
  virtual bool equal(const Value& other) const;
  virtual bool equal(const Value* other) const;

  // The value that a tagged text denotes ("Long[ 5 ]", "Rect[ 1 2 3 4]", ...);
  // any other text is a text value of the whole text.
  static OwnedValue Create(const std::string& text);
  static OwnedValue ForString(const std::string& text) { return Create(text); }
  // The value of an attribute of that type code made from its text.
  static OwnedValue Create(int type, const std::string& text);
  static OwnedValue Create(int type, const UnicodeString& text);

  static OwnedValue ForInt(std::int32_t number);
  static OwnedValue ForBoolean(bool flag);
  static OwnedValue ForUnsigned(std::uint32_t number);
  static OwnedValue ForDouble(double number);
  // Never for 0.
  static OwnedValue ForDate(std::int64_t seconds);
  static OwnedValue ForDate(const STime& time);
  // Never for the empty text, "never" and a text that is no date; a text between
  // double quotes or parentheses is kept and worked out on first use.
  static OwnedValue ForDate(const std::string& text);
  static OwnedValue ForToday();
  // The text is kept; its colour is what PColor reads from it, black when nothing.
  static OwnedValue ForColor(const std::string& text);
  static OwnedValue ForColor(const PColor& color);
  static OwnedValue ForRectangle(const SRect& rectangle);
  static OwnedValue ForFile(const std::string& path);
  static OwnedValue ForFile(const UnicodeString& path);
  static OwnedValue ForFile(const SFile& file);

  // The shared values. Each keeps a reference of its own, so it lives until the
  // program ends; the factories hand out further references.
  static const Value* True();
  static const Value* False();
  static const Value* Zero();
  static const Value* One();
  static const Value* NullStringValue();
  static const Value* Never();

 protected:
  Value() = default;
  virtual ~Value() = default;

  // The other value, or the shared empty text for null.
  static const Value& OrEmpty(const Value* other);
  // -1, 0 or 1 by the sign of a three-way comparison.
  static int Sign(int comparison) { return (comparison > 0) - (comparison < 0); }
};

inline void ValueReleaser::operator()(const Value* value) const {
  Value::Release(value);
}

// A kind shared by count: Clone adds a reference to the same object and Delete
// destroys it when the last one is given back. The count is atomic: the shared
// values (true, false, 0, 1, ...) are cloned on every thread that makes values,
// the threads that build a save's text among them.
template <typename Kind>
class Counted : public Kind {
 public:
  using Kind::Kind;

  OwnedValue Clone() const override {
    references_.fetch_add(1, std::memory_order_relaxed);
    return OwnedValue(this);
  }
  void Delete() const override {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) <= 1) delete this;
  }
  std::int32_t References() const { return references_.load(std::memory_order_relaxed); }

 protected:
  ~Counted() override = default;

 private:
  mutable std::atomic<std::int32_t> references_{1};
};
