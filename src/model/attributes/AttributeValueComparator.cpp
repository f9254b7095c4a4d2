/*
 * Turns each note into a key of two parts, one for each attribute, and orders notes by comparing
 * keys. A value is read through its attribute's transform, copied into a part with what it is
 * compared by, and ranked first by kind and then by that kind's rule; directions and the tie-break
 * are applied last. Single comparisons, whole sorts and merges all use the same key and the same
 * test, so they agree on the order. The remaining queries let a holder of a sorted order tell
 * whether it still stands.
 */
#include "model/attributes/AttributeValueComparator.h"

#include <cmath>
#include <typeinfo>

#include "foundation/core/Failure.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/BasicAttribute.h"
#include "model/attributes/CachedAttribute.h"
#include "model/attributes/NameAttribute.h"
#include "model/values/ColorValue.h"
#include "model/values/DateValue.h"
#include "model/values/DoubleValue.h"
#include "model/notes/KeyedSort.h"
#include "model/values/LongValue.h"
#include "model/notes/Node.h"
#include "model/notes/PrototypeEdits.h"
#include "model/values/RectValue.h"
#include "model/values/StringValue.h"
#include "model/values/Transformer.h"
#include "model/values/UnsignedValue.h"
#include "model/values/Value.h"

// What one note gives for one attribute: a copy of its value (a definition may
// lend a value only until its next answer) and what it is compared by.
struct AttributeValueComparator::Part {
  // The kinds in the order in which values of different kinds sort.
  enum class Kind { kNone, kNumber, kText, kDate, kColor, kRectangle, kOther };

  // Stays kNone only when the attribute takes no part. That depends on the comparator and not on
  // the note, so two keys it makes agree on it, and Before need look at one of them.
  Kind kind = Kind::kNone;
  OwnedValue value;
  double number = 0;
  std::string stored;
  std::string keyed;
};

struct AttributeValueComparator::Key {
  Part first;
  Part second;
};

namespace {

bool TakesPart(const Attribute* attribute) {
  return attribute != nullptr && attribute->IsValid();
}

// Brings a comparison to -1, 0 or 1, so that Before can negate it without overflow, which the
// lowest int would cause.
int Sign(int comparison) {
  return (comparison > 0) - (comparison < 0);
}

template <typename Kind>
bool IsA(const Value& value) {
  return dynamic_cast<const Kind*>(&value) != nullptr;
}

// A plain definition or the name: a value set, inherited or the default.
bool IsStored(const Attribute* attribute) {
  // An attribute that takes no part is never read, so it cannot make the order depend on a
  // computed value.
  if (!TakesPart(attribute)) return true;
  // Tests the exact class: a dynamic_cast would also let through the special kinds derived from
  // BasicAttribute, whose values are worked out.
  const std::type_info& kind = typeid(*attribute);
  return kind == typeid(BasicAttribute) || kind == typeid(NameAttribute);
}

// Numbers in order, NaN after every number and equal to itself.
int CompareNumbers(double a, double b) {
  // With a plain comparison NaN would tie with both 1 and 2 although 1 goes before 2, which breaks
  // the strict weak order sorting needs. Here NaN against 2 gives 1 - 0 = 1, and NaN against NaN
  // gives 0.
  if (std::isnan(a) || std::isnan(b)) return int(std::isnan(a)) - int(std::isnan(b));
  return (a > b) - (a < b);
}

}  // namespace

std::unique_ptr<AttributeValueComparator> AttributeValueComparator::ForChildrenOf(
    const Node& container) {
  const Attribute* first = container.SortAttribute();
  if (!TakesPart(first)) return nullptr;
  return std::make_unique<AttributeValueComparator>(
      first, container.GetAttribute(container.GetString("SortAlso")),
      container.GetBoolean("SortBackward"), container.GetBoolean("SortBackwardAlso"),
      container.GetString("SortTransform"), container.GetString("SortAlsoTransform"));
}

AttributeValueComparator::AttributeValueComparator(const Attribute* first, const Attribute* second,
                                                   bool firstBackward, bool secondBackward,
                                                   const std::string& firstTransform,
                                                   const std::string& secondTransform)
    : first_(first),
      second_(second),
      firstBackward_(firstBackward),
      secondBackward_(secondBackward),
      firstTransformName_(firstTransform),
      secondTransformName_(secondTransform),
      firstTransform_(Transformer::Create(firstTransform)),
      secondTransform_(Transformer::Create(secondTransform)) {}

AttributeValueComparator::AttributeValueComparator(const AttributeValueComparator& other)
    : AttributeValueComparator(other.first_, other.second_, other.firstBackward_,
                               other.secondBackward_, other.firstTransformName_,
                               other.secondTransformName_) {}

// Defined here, where Transformer is a complete type, as the unique_ptr members need to delete
// theirs.
AttributeValueComparator::~AttributeValueComparator() = default;

// Builds both keys anew on each call, so Sort is the cheaper way to order many notes. Both trees
// must be Nodes, since the casts are unchecked.
bool AttributeValueComparator::operator()(const Tree* a, const Tree* b) const {
  return Before(KeyOf(static_cast<const Node*>(a)), KeyOf(static_cast<const Node*>(b)));
}

void AttributeValueComparator::Sort(std::vector<Node*>& notes) const {
  SortByKeys(
      notes, [this](const Node* note) { return KeyOf(note); },
      [this](const Key& a, const Key& b) { return Before(a, b); });
}

bool AttributeValueComparator::SortChildren(Node* parent) const {
  return SortChildrenBy(parent, [this](std::vector<Node*>& children) { Sort(children); });
}

void AttributeValueComparator::Merge(std::vector<Node*>& notes,
                                     const std::vector<bool>& fresh) const {
  MergeByKeys(
      notes, fresh, [this](const Node* note) { return KeyOf(note); },
      [this](const Key& a, const Key& b) { return Before(a, b); });
}

bool AttributeValueComparator::SameAs(const AttributeValueComparator& other) const {
  return first_ == other.first_ && second_ == other.second_ &&
         firstBackward_ == other.firstBackward_ && secondBackward_ == other.secondBackward_ &&
         firstTransformName_ == other.firstTransformName_ &&
         secondTransformName_ == other.secondTransformName_;
}

bool AttributeValueComparator::ReadsStoredValues() const {
  return IsStored(first_) && IsStored(second_);
}

std::uint64_t AttributeValueComparator::EditsOfWhatItReads() const {
  std::uint64_t edits = PrototypeEdits::Count();
  for (const Attribute* attribute : {first_, second_}) {
    // When both attributes are the same definition its edits are added twice, which does no harm
    // to a sum that is only checked for having stayed the same.
    if (TakesPart(attribute)) edits += attribute->ValueEdits().Get() - attribute->UnkeptEdits().Get();
  }
  return edits;
}

bool AttributeValueComparator::NumbersInOrder(const std::vector<Node*>& notes,
                                              const std::vector<bool>& fresh) const {
  // The exact class is what makes the unchecked cast below valid.
  if (!TakesPart(first_) || typeid(*first_) != typeid(OutlineOrderAttribute)) return false;
  const auto& numbers = static_cast<const OutlineOrderAttribute&>(*first_);
  const Node* previous = nullptr;
  std::int32_t before = 0;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // Skipped notes leave previous and before alone, so the next kept note is compared with the
    // last kept one across the gap.
    if (fresh[i]) continue;
    const std::int32_t number = numbers.DoGetValue(firstTransform_->Do(notes[i]));
    if (previous != nullptr) {
      // Forwards, 5 after 7 fails, as 5 < 7 is true and firstBackward_ false; backwards the same
      // pair passes.
      if (number != before && (number < before) != firstBackward_) return false;
      // On a tie only a key that goes strictly before its predecessor's breaks the order; equal
      // keys may stand either way round.
      if (number == before && Before(KeyOf(notes[i]), KeyOf(previous))) return false;
    }
    previous = notes[i];
    before = number;
  }
  return true;
}

AttributeValueComparator::Key AttributeValueComparator::KeyOf(const Node* note) const {
  Key key;
  // This part is finished, its value copied, before the second attribute is read: both may be the
  // same definition, and the second read could then end the first value's life.
  if (TakesPart(first_)) {
    const Value* value = firstTransform_->Do(note)->Get(first_);
    ThrowIfNot(value != nullptr, "a note has no value of the attribute it is sorted by");
    key.first = PartOf(*value, *firstTransform_);
  }
  if (TakesPart(second_)) {
    const Value* value = secondTransform_->Do(note)->Get(second_);
    // The empty text is ranked as a text, so in an ascending tie-break a note without a value goes
    // after those with numbers and before those with dates.
    key.second = PartOf(value != nullptr ? *value : *Value::NullStringValue(), *secondTransform_);
  }
  return key;
}

bool AttributeValueComparator::Before(const Key& a, const Key& b) const {
  if (a.first.kind != Part::Kind::kNone) {
    const int order = Compare(a.first, b.first);
    // Backward reverses the order of kinds too, putting texts before numbers. For 3 and 5 Compare
    // gives -1, which becomes 1, so 3 does not go before 5. A tie stays 0 and falls through to the
    // second attribute.
    if (order != 0) return (firstBackward_ ? -order : order) < 0;
  }
  if (a.second.kind == Part::Kind::kNone) return false;
  const int order = Compare(a.second, b.second);
  return (secondBackward_ ? -order : order) < 0;
}

AttributeValueComparator::Part AttributeValueComparator::PartOf(const Value& value,
                                                                const Transformer& transform) {
  using Kind = Part::Kind;
  Part part;
  if (IsA<StringValue>(value)) {
    part.kind = Kind::kText;
  } else if (IsA<LongValue>(value) || IsA<DoubleValue>(value) || IsA<UnsignedValue>(value)) {
    // A number compares by itself alone.
    part.kind = Kind::kNumber;
    // Integers, unsigned and real numbers meet as doubles, so 2 and 2.5 compare although their
    // classes differ.
    part.number = value.AsDouble();
    return part;
  } else if (IsA<DateValue>(value)) {
    part.kind = Kind::kDate;
  } else if (IsA<ColorValue>(value)) {
    part.kind = Kind::kColor;
  } else if (IsA<RectValue>(value)) {
    part.kind = Kind::kRectangle;
  } else {
    part.kind = Kind::kOther;
  }
  part.value = value.Clone();
  part.stored = value.AsXML();
  part.keyed = transform(part.stored);
  return part;
}

int AttributeValueComparator::Compare(const Part& a, const Part& b) {
  using Kind = Part::Kind;
  // Relies on the order in which the enumerators of Kind are declared; moving one changes how
  // mixed values sort.
  if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
  switch (a.kind) {
    case Kind::kNumber:
      return CompareNumbers(a.number, b.number);
    case Kind::kText: {
      // The stored text parts texts with equal keys: if a transform makes "apple" of both, "Apple"
      // still goes before "apple", by byte value.
      const int byKey = Sign(a.keyed.compare(b.keyed));
      return byKey != 0 ? byKey : Sign(a.stored.compare(b.stored));
    }
    case Kind::kDate:
    case Kind::kColor:
    case Kind::kRectangle:
      return Sign(a.value->compare(b.value.get()));
    default:
      return Sign(a.stored.compare(b.stored));
  }
}
