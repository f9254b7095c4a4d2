// Reads arbitrary bytes as a value of every attribute type, writes each back in
// all its text forms and reads the stored form again: nothing may crash, leak or
// overflow, a value and its clone agree, and the stored form reads back to a value
// with the same stored form.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSetUp.h"
#include "foundation/text/UnicodeString.h"
#include "model/values/Value.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}

const int kTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, -1};

void Exercise(const Value& value) {
  value.AsString();
  value.AsShortString();
  value.AsExportString("W, MM d, y H:mm p", nullptr);
  value.AsRect();
  value.AsLong();
  value.AsUnsignedLong();
  value.AsBoolean();
  value.AsColor();
  value.AsDouble();
  value.AsDate();
  value.AsTime();
  SFile file;
  value.AsFile(file);
  value.AsFile();
  Check(value.compare(&value) == 0);
  Check(value.equal(&value));
}

void RoundTrip(int type, const std::string& text) {
  OwnedValue value(Value::Create(type, text));
  Check(value != nullptr);
  Exercise(*value);
  OwnedValue clone(value->Clone());
  Check(clone->AsXML() == value->AsXML());
  Check(clone->AsString() == value->AsString());
  // Dates read back through the date reader, whose own fuzz target checks them.
  if (type == Value::kDate) return;
  // A backslash before a quote or parenthesis inside an item, or a string left
  // unterminated, has no written form that splits back the same; every other
  // set must read back as it was written.
  if (type == Value::kSet && (text.find_first_of("\\'") != std::string::npos ||
                              std::count(text.begin(), text.end(), '"') % 2 != 0)) {
    return;
  }
  std::string stored = value->AsXML();
  OwnedValue again(Value::Create(type, stored));
  Check(again->AsXML() == stored);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUpOnce();
  if (size > 4096) return 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  for (int type : kTypes) RoundTrip(type, text);
  OwnedValue unicode(Value::Create(Value::kText, UnicodeString(text, true)));
  Exercise(*unicode);
  OwnedValue date(Value::ForDate(text));
  Exercise(*date);
  return 0;
}
