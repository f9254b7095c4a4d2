/*
 * Holds what the attribute kinds share: building and tearing down the definition tree, turning
 * defaults to and from text, and numbering notes. The text forms go through the virtual default
 * getters and setter, so a kind that keeps a default overrides those and gets the rest. In this
 * base kind they keep nothing, and the text of a missing default is empty.
 */
#include "model/attributes/Attribute.h"

#include <memory>

#include "foundation/files/SFile.h"
#include "model/attributes/AttributeName.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"

Attribute::Attribute(const std::string& name, Attribute* category, int type) : type_(type) {
  SetName(name);
  if (category != nullptr) category->AddSon(this);
}

Attribute::~Attribute() {
  while (Attribute* son = Son()) delete son;
  // Leaving the father is also what ends the loop above: each deleted son unhooks itself, so Son
  // answers the next one, and finally null.
  Unhook();
  DocumentEdits::AddOther();
}

void Attribute::SetDefault(OwnedValue value) {}

void Attribute::SetDefault(const std::string& text) {
  if (type_ == Value::kFile && SFile::IsAppplicationPath(text)) return;
  SetDefault(Value::Create(type_, text));
}

void Attribute::SetDefaultBoolean(bool flag) {
  SetDefault(Value::ForBoolean(flag));
}

std::string Attribute::GetDefaultValueAsString(const Node* note) const {
  const Value* value = GetDefaultValue(note);
  return value != nullptr ? value->AsString() : std::string();
}

std::string Attribute::GetDefaultValueAsString() const {
  const Value* value = GetTheDefaultValue();
  return value != nullptr ? value->AsString() : std::string();
}

std::string Attribute::GetDefaultValueAsXML(const Hypertext* document) const {
  const Value* value = GetTheDefaultValue();
  return value != nullptr ? value->AsXML() : std::string();
}

bool Attribute::IsUserAttribute() const {
  // The root itself is never tested, so a root named "User" would not count.
  for (const Attribute* a = this; a != nullptr && !a->IsRoot(); a = a->Father()) {
    if (a->Name() == "User") return true;
    if (!a->IsValid()) return false;
  }
  return false;
}

void Attribute::SetName(const std::string& name) {
  name_ = AttributeName::Clean(name);
}

void Attribute::Initialize(Hypertext* document) {
  // Numbers follow outline order, because each note takes its number from the default the one
  // before it raised.
  if (!sequential_ || type_ != Value::kNumber || document == nullptr) return;
  for (Node* note = document->FirstNode(); note != nullptr; note = note->Next()) {
    InitializeSequentialValue(note);
  }
}

void Attribute::InitializeSequentialValue(Node* note) {
  ThrowIfNot(note != nullptr, "a sequential number needs a note");
  if (note->IsAlias()) return;
  const Value* counter = GetDefaultValue(note);
  std::int32_t last = counter != nullptr ? counter->AsLong() : 0;
  const Value* own = note->DoGet(this);
  // The default holds the last number given. With it at 7, a note holding 9 keeps it and the
  // default stays 7; a note holding 7 or less gets 8, and the default becomes 8.
  if (own != nullptr && last < own->AsLong()) return;
  // Wraps rather than overflows at the largest number.
  auto next = std::int32_t(std::uint32_t(last) + 1u);
  SetDefault(Value::ForInt(next));
  // A second value is made because SetDefault and Set each take over the one they are handed.
  Set(note, Value::ForInt(next));
}

bool AttributeNameComparator::operator()(const Tree* a, const Tree* b) const {
  // The casts are unchecked, so this may only sort trees whose nodes are all attributes.
  return static_cast<const Attribute*>(a)->Name() < static_cast<const Attribute*>(b)->Name();
}

int AttributeNameComparator::Compare(const void* p, const void* q, unsigned long pSize,
                                     unsigned long qSize) const {
  if (p == nullptr) return 1;
  if (q == nullptr) return -1;
  int order =
      static_cast<const Attribute*>(p)->Name().compare(static_cast<const Attribute*>(q)->Name());
  // Reduces the string comparison, which may be any signed number, to its sign: 5 gives 1 and -3
  // gives -1.
  return (order > 0) - (order < 0);
}

TreeComparator AttributeNameComparator::ByName() {
  return TreeComparator(std::make_unique<AttributeNameComparator>());
}
