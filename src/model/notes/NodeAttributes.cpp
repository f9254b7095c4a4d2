// A note's attribute values: lookup by name, reading (own value, then the nearest
// prototype's, then the default), writing and removing with their change notices,
// keywords, copying values between notes and what the document file must hold.
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "foundation/changes/DocumentEdits.h"
#include "foundation/changes/NoEditNotices.h"
#include "foundation/core/Failure.h"
#include "model/attributes/Attribute.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/notes/NoteWatch.h"
#include "model/notes/ValueEdits.h"
#include "model/attributes/Props.h"
#include "model/values/Value.h"

namespace {

// The category of the attributes that notes make when a value is set under a
// name the document does not know.
constexpr const char* kMadeCategory = "Quennscape";

// Whether the new value is the stored one again: the same kind of value, saved
// as the same text. A number and the text "5" differ: retyping converts one
// into the other.
bool SameStoredForm(const Value* stored, const Value* value) {
  if (stored == nullptr || value == nullptr) return false;
  if (stored == value) return true;
  if (typeid(*stored) != typeid(*value)) return false;
  const std::string* storedText = stored->KeptText();
  const std::string* text = value->KeptText();
  if (storedText != nullptr && text != nullptr) return *storedText == *text;
  return stored->AsXML() == value->AsXML();
}

// The notes met on a walk along prototypes. Chains are short, so the first few
// are kept in place and looked up in order; only a long chain allocates.
class VisitedNotes {
 public:
  // False when the note was met before.
  bool Insert(const Node* note) {
    const auto end = near_.begin() + std::ptrdiff_t(nearCount_);
    if (std::find(near_.begin(), end, note) != end) return false;
    if (std::find(far_.begin(), far_.end(), note) != far_.end()) return false;
    if (nearCount_ < near_.size())
      near_[nearCount_++] = note;
    else
      far_.push_back(note);
    return true;
  }

 private:
  std::array<const Node*, 8> near_;
  std::size_t nearCount_ = 0;
  std::vector<const Node*> far_;
};

// The first answer of `visit` that is not null, asked of the note's prototypes
// in order, each once: the walk keeps a record of the notes met and ends at one
// met before, so that a cycle read from a file cannot keep it going. Only a
// cycle or a long chain comes here; kept out of line, so that the short walk
// every inherited read takes carries none of this.
template <typename Visit>
[[gnu::cold, gnu::noinline]] auto AlongLongChain(const Node* note, Visit visit)
    -> decltype(visit(note)) {
  VisitedNotes visited;
  for (const Node* current = note;;) {
    const Node* prototype = current->PrototypeForReading();
    if (prototype == nullptr || prototype == current) return nullptr;
    current = prototype;
    if (!visited.Insert(current)) return nullptr;
    if (auto found = visit(current)) return found;
  }
}

// The first answer of `visit` that is not null, asked of the note's prototypes
// in order, each once.
template <typename Visit>
auto AlongPrototypes(const Node* note, Visit visit) -> decltype(visit(note)) {
  // Chains are short: the first steps need no record of the notes met. A note
  // met again on them answered nothing the first time and answers nothing now,
  // so only a longer walk (a cycle, or a long chain) starts over with one.
  constexpr int kUncheckedSteps = 8;
  const Node* current = note;
  for (int step = 0; step < kUncheckedSteps; ++step) {
    const Node* prototype = current->PrototypeForReading();
    if (prototype == nullptr || prototype == current) return nullptr;
    current = prototype;
    if (auto found = visit(current)) return found;
  }
  return AlongLongChain(note, visit);
}

const Value& OrEmpty(const Value* value) {
  return value != nullptr ? *value : *Value::NullStringValue();
}

std::int32_t ClampToInt32(long number) {
  return std::int32_t(std::clamp<long>(number, std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max()));
}

std::uint32_t ClampToUInt32(unsigned long number) {
  return std::uint32_t(std::min<unsigned long>(number, std::numeric_limits<std::uint32_t>::max()));
}

std::string WithoutDollar(const std::string& name) {
  return !name.empty() && name.front() == '$' ? name.substr(1) : name;
}

// Counts and tells the edit of the note's own value: an edit of that
// definition's values alone (DocumentEdits), with the notices it raises; one
// that no kept sort order reads is counted apart too.
void ValueChanged(Node& note, const Attribute* attribute) {
  const DocumentEdits::ValuesEdit edit(attribute != nullptr ? &attribute->ValueEdits() : nullptr);
  const Hypertext* document = note.GetHypertext();
  if (attribute != nullptr && document != nullptr && !document->KeptOrdersRead(note)) {
    attribute->UnkeptEdits().Add();
  }
  note.Changed(attribute);
}
}  // namespace

// Lookup.

Props& Node::Registry() const {
  const Hypertext* document = GetHypertext();
  ThrowIfNot(document != nullptr, "an attribute lookup needs the note's document");
  Props* registry = document->Attributes().get();
  ThrowIfNot(registry != nullptr, "an attribute lookup needs the document's registry");
  return *registry;
}

Attribute* Node::GetAttribute(const std::string& name) const {
  std::string_view bare(name);
  if (!bare.empty() && bare.front() == '$') bare.remove_prefix(1);
  return Registry().GetAttribute(bare);
}

bool Node::HasAttribute(const std::string& name) const {
  const Attribute* attribute = GetAttribute(name);
  return attribute != nullptr && attribute->IsValid() && !attribute->IsAttributeCategory();
}

Attribute* Node::SortAttribute() const {
  return GetAttribute(GetString("Sort"));
}

// Reading.

const Value* Node::Get(const std::string& name) const {
  const Attribute* attribute = GetAttribute(name);
  return attribute != nullptr ? Get(attribute) : nullptr;
}

const Value* Node::Get(const Attribute* attribute) const {
  ThrowIfNot(attribute != nullptr, "reading a value needs an attribute");
  return attribute->ValueFor(this);
}

const Value* Node::DoGet(const Attribute* attribute) const {
  // A note without a value of its own goes on to its prototype, kept beside
  // the values but often on the next cache line: asked for now, that line
  // arrives while the values are searched, not after.
  __builtin_prefetch(&prototypeSource_);
  const std::uint64_t bit = NoteValues::NameBit(attribute);
  const Value* own = properties_.ValueOf(attribute, bit);
  return own != nullptr ? own : Inherit(attribute, bit);
}

const Value* Node::DoGetImmediate(const Attribute* attribute) const {
  return properties_.ValueOf(attribute, NoteValues::NameBit(attribute));
}

const Value* Node::InheritFromPrototype(const Attribute* attribute) const {
  return Inherit(attribute, NoteValues::NameBit(attribute));
}

const Value* Node::Inherit(const Attribute* attribute, std::uint64_t bit) const {
  if (attribute == nullptr || !attribute->IsValid() || !attribute->CanInherit()) return nullptr;
  return AlongPrototypes(this, [attribute, bit](const Node* prototype) {
    return prototype->properties_.ValueOf(attribute, bit);
  });
}

const Value* Node::InheritFromPrototype(const std::string& name) const {
  return InheritFromPrototype(GetAttribute(name));
}

bool Node::HasImmediate(const Attribute* attribute) const {
  return DoGetImmediate(attribute) != nullptr;
}

bool Node::HasImmediate(const std::string& name) const {
  const Attribute* attribute = GetAttribute(name);
  return attribute != nullptr && HasImmediate(attribute);
}

bool Node::UsesDefault(const Attribute* attribute) const {
  if (HasImmediate(attribute)) return false;
  const Node* storing = AlongPrototypes(this, [attribute](const Node* prototype) {
    return prototype->HasImmediate(attribute) ? prototype : nullptr;
  });
  return storing == nullptr;
}

bool Node::UsesDefault(const std::string& name) const {
  const Attribute* attribute = GetAttribute(name);
  return attribute != nullptr && UsesDefault(attribute);
}

std::string Node::GetString(const std::string& name) const {
  return GetString(GetAttribute(name));
}

std::string Node::GetString(const Attribute* attribute) const {
  return OrEmpty(Get(attribute)).AsString();
}

std::string Node::GetExactString(const std::string& name) const {
  return OrEmpty(Get(name)).AsExactString();
}

std::string Node::GetExactString(const Attribute* attribute) const {
  return OrEmpty(Get(attribute)).AsExactString();
}

std::string Node::GetShortString(const std::string& name) const {
  return GetShortString(GetAttribute(name));
}

std::string Node::GetShortString(const Attribute* attribute) const {
  return OrEmpty(Get(attribute)).AsShortString();
}

std::string Node::GetExportString(const std::string& name, const std::string& format) const {
  return GetExportString(GetAttribute(name), format);
}

std::string Node::GetExportString(const Attribute* attribute, const std::string& format) const {
  return OrEmpty(Get(attribute)).AsExportString(format, GetHypertext());
}

const std::string& Node::ExportText(const Attribute* attribute, const std::string& format,
                                    std::string& scratch) const {
  const Value& value = OrEmpty(Get(attribute));
  if (const std::string* kept = value.KeptText()) return *kept;
  scratch = value.AsExportString(format, GetHypertext());
  return scratch;
}

double Node::GetDouble(const std::string& name) const {
  return OrEmpty(Get(name)).AsDouble();
}

long Node::GetLong(const std::string& name) const {
  return GetLong(GetAttribute(name));
}

long Node::GetLong(const Attribute* attribute) const {
  return OrEmpty(Get(attribute)).AsLong();
}

unsigned long Node::GetUnsignedLong(const std::string& name) const {
  return OrEmpty(Get(name)).AsUnsignedLong();
}

bool Node::GetBoolean(const std::string& name) const {
  return GetBoolean(GetAttribute(name));
}

bool Node::GetBoolean(const Attribute* attribute) const {
  return OrEmpty(Get(attribute)).AsBoolean();
}

SFile Node::GetFile(const std::string& name) const {
  return OrEmpty(Get(name)).AsFile();
}

STime Node::GetDate(const std::string& name) const {
  return OrEmpty(Get(name)).AsTime();
}

Action* Node::GetAction(const std::string& name) const {
  return GetAction(GetAttribute(name));
}

Action* Node::GetAction(const Attribute* attribute) const {
  return OrEmpty(Get(attribute)).AsAgentAction(GetHypertext());
}

std::string Node::EvaluateActionFor(const std::string& name, const Node* target) const {
  return OrEmpty(Get(name)).EvaluateFor(target);
}

STime Node::Created() const {
  return GetDate("Created");
}

STime Node::Modified() const {
  return GetDate("Modified");
}

SRect Node::GetWindowPosition() const {
  return OrEmpty(Get("WindowPlace")).AsRect();
}

std::string Node::PropertyValueAsString(const Property& entry) const {
  return entry.second != nullptr ? entry.second->AsString() : std::string();
}

Node::PropertyMap& Node::Properties() {
  return properties_;
}

const Node::PropertyMap& Node::Properties() const {
  return properties_;
}

// Defaults.

const Value* Node::GetDefault(const std::string& name) const {
  const Attribute* attribute = GetAttribute(name);
  return attribute != nullptr ? attribute->GetDefaultValue(this) : nullptr;
}

std::string Node::GetDefaultAsString(const std::string& name) const {
  const Value* value = GetDefault(name);
  return value != nullptr ? value->AsString() : std::string();
}

bool Node::GetDefaultAsBoolean(const std::string& name) const {
  const Value* value = GetDefault(name);
  return value != nullptr && value->AsBoolean();
}

double Node::GetDefaultAsDouble(const std::string& name) const {
  const Value* value = GetDefault(name);
  return value != nullptr ? value->AsDouble() : 0.0;
}

// Writing.

void Node::Set(const Attribute* attribute, OwnedValue value) {
  if (attribute == nullptr) return;
  NoteWatch::Changing(*this);
  attribute->Set(this, std::move(value));
  if (attribute->IsUserAttribute() && attribute->IsString()) Index();
}

void Node::Set(const Attribute* attribute, const std::string& text) {
  ThrowIfNil(attribute, "setting a text needs an attribute");
  Set(attribute, Value::Create(text));
}

void Node::Set(const std::string& name, OwnedValue value) {
  const Attribute* attribute = GetAttribute(name);
  if (attribute == nullptr || !attribute->IsValid()) {
    attribute = Registry().CreateBasicAttribute(WithoutDollar(name), kMadeCategory, false, 0);
  }
  if (attribute != nullptr) Set(attribute, std::move(value));
}

void Node::Set(const std::string& name, const std::string& text) {
  const Attribute* attribute = GetAttribute(name);
  if (attribute != nullptr) Set(attribute, text);
}

void Node::Set(const char* name, const std::string& text) {
  Set(std::string(name), text);
}

void Node::Set(const char* name, OwnedValue value) {
  Set(std::string(name), std::move(value));
}

void Node::Set(const std::string& name, const STime& time) {
  Set(name, Value::ForDate(time));
}

void Node::SetSet(const std::string& name, const std::string& text) {
  Set(name, text);
}

void Node::SetDouble(const std::string& name, double number) {
  const Attribute* attribute = GetAttribute(name);
  Set(attribute, Value::ForDouble(number));
}

void Node::SetLong(const std::string& name, long number) {
  const Attribute* attribute = GetAttribute(name);
  Set(attribute, Value::ForInt(ClampToInt32(number)));
}

void Node::SetUnsigned(const std::string& name, unsigned long number) {
  const Attribute* attribute = GetAttribute(name);
  Set(attribute, Value::ForUnsigned(ClampToUInt32(number)));
}

void Node::SetBoolean(const std::string& name, bool flag) {
  Set(name, Value::ForBoolean(flag));
}

void Node::SetFile(const std::string& name, const std::string& path) {
  const Attribute* attribute = GetAttribute(name);
  Set(attribute, Value::ForFile(path));
}

void Node::SetFile(const Attribute* attribute, const std::string& path) {
  Set(attribute, Value::ForFile(path));
}

void Node::SetFile(const Attribute* attribute, const SFile& file) {
  Set(attribute, Value::ForFile(file));
}

void Node::SetWindowPosition(const SRect& rectangle) {
  Set("WindowPlace", Value::ForRectangle(rectangle));
}

// A value stored as the note's own one already is (a rule run again) changes
// nothing and tells nobody.
void Node::DoSet(const Attribute* attribute, OwnedValue value) {
  const Value*& stored = properties_[attribute];
  if (SameStoredForm(stored, value.get())) return;
  Value::Release(stored);
  stored = value.release();
  ValueChanged(*this, attribute);
}

void Node::Remove(const Attribute* attribute) {
  if (attribute == nullptr || !attribute->IsValid()) return;
  NoteWatch::Changing(*this);
  attribute->Remove(GetOriginal());
}

void Node::Remove(const std::string& name) {
  Remove(GetAttribute(name));
}

// Only a value the note held of its own is news.
void Node::DoRemove(const Attribute* attribute) {
  auto found = properties_.find(attribute);
  if (found == properties_.end()) return;
  Value::Release(found->second);
  properties_.erase(found);
  ValueChanged(*this, attribute);
}

// To the second, so that an edit just after a note was synchronised still
// counts as later.
void Node::HasBeenModified() {
  Set("Modified", Value::ForDate(STime(STime::CurrentTime())));
  ValueEdits::Add();
  if (Hypertext* document = GetHypertext()) document->SetModified(true);
}

// Change notices.

void Node::Changed(ChangeMask mask) {
  // Hidden: no notice, but the note leaves the agents' reach.
  if (mask != 0 && !IsNoEdit(mask)) DocumentEdits::Add();
  Hypertext* document = GetHypertext();
  if (mask != 0 && !IsHidden() && document != nullptr) document->Changed(this, mask);
}

void Node::Changed(const Attribute* attribute) {
  if (attribute != nullptr) Changed(attribute->GetChangeFacets());
}

// The notice of an edit made already: no more than an edit of the
// definition's values.
void Node::ChangedAttribute(const std::string& name) {
  const Attribute* attribute = GetAttribute(name);
  if (attribute != nullptr && attribute->IsValid()) ValueChanged(*this, attribute);
}

// Keywords.

bool Node::HasKeyword(const Attribute* attribute) const {
  if (attribute == nullptr || IsHidden()) return false;
  const Value* value = Get(attribute);
  return value != nullptr && value->AsLong() != 0;
}

bool Node::HasKeyword(const std::string& name) const {
  return HasKeyword(GetAttribute(name));
}

bool Node::AddKeyword(const Attribute* attribute) {
  if (attribute == nullptr || HasKeyword(attribute)) return true;
  Set(attribute, Value::ForInt(1));
  Changed(kChangeDisplay);
  return true;
}

bool Node::RemoveKeyword(const Attribute* attribute) {
  if (HasKeyword(attribute)) {
    Changed(kChangeDisplay);
    Remove(attribute);
  }
  return true;
}

bool Node::AddKeyword(const std::string& name) {
  return AddKeyword(KeywordAttribute(name));
}

bool Node::RemoveKeyword(const std::string& name) {
  return RemoveKeyword(KeywordAttribute(name));
}

// The program's own documents have no keyword category until their first
// keyword, which would otherwise be filed under no category and never listed.
Attribute* Node::KeywordAttribute(const std::string& name) const {
  Props& registry = Registry();
  Attribute* category = registry.CreateBasicAttribute(kMadeCategory);
  return registry.CreateBasicAttribute(WithoutDollar(name), category, false, 0);
}

// Copying values.

void Node::CloneValue(const std::string& name, const Node* from) {
  const Value* value = from != nullptr ? from->Get(name) : nullptr;
  if (value != nullptr) Set(name, value->Clone());
}

void Node::CopyAttributesFrom(const Node* from) {
  ThrowIfNot(from != nullptr, "copying values needs a note to copy from");
  for (const auto& [attribute, value] : from->Properties()) {
    ThrowIfNot(attribute != nullptr && value != nullptr, "a note holds an empty value");
    if (attribute->IsHidden() || attribute->CanInherit()) continue;
    Set(attribute, Value::Create(attribute->GetType(), value->AsXML()));
  }
}

bool Node::NeedToWrite(const Property& entry) const {
  const auto& [attribute, value] = entry;
  if (attribute == nullptr || value == nullptr || attribute->IsHidden()) return false;
  if (attribute->GetType() == Value::kDate || attribute->IsSequential()) return true;
  // Compared as views: their lengths settle most names without a byte compared.
  const std::string_view name = attribute->Name();
  if (name == std::string_view("ID") || name == std::string_view("Creator")) return false;
  if (!attribute->CanInherit()) return true;
  if (name == std::string_view("HTMLExportChildren") && IsAgent() && value->AsBoolean()) {
    return true;
  }
  const Node* prototype = GetPrototype();
  const Value* standard =
      prototype != nullptr ? prototype->Get(attribute) : attribute->GetDefaultValue(this);
  return standard == nullptr || !value->equal(standard);
}
