/*
 * Keeps the links of an element tree consistent and reads numbers out of its text and attributes.
 * AddChild and RemoveChild change the parent, both brother links and the parent's first and last
 * child together, and the searches, the count and the destructor rely on these agreeing. The tree
 * walks are loops over those links, so their stack use does not grow with depth. The number
 * readers share NumberStart and std::from_chars, which does not depend on the locale, and give 0
 * for text that does not begin with a number.
 */
#include "foundation/xml/XMLItem.h"

#include <charconv>
#include <limits>

#include "foundation/core/Failure.h"
#include "foundation/text/CharClass.h"

namespace {
// The start of the number in the text: past leading ASCII blanks and a "+".
const char* NumberStart(const std::string& text) {
  const char* p = text.c_str();
  while (CharClass::IsAsciiWhiteSpace(*p)) ++p;
  // from_chars takes no "+", so it is skipped here. In "+-5" it is left in place, so that the text
  // fails to parse and does not read as -5.
  if (*p == '+' && p[1] != '-') ++p;
  return p;
}

template <typename Integer>
Integer ReadInteger(const std::string& text) {
  const char* start = NumberStart(text);
  const char* end = text.c_str() + text.size();
  Integer value = 0;
  auto [stop, error] = std::from_chars(start, end, value);
  // A number too large for the type gives the nearest limit, chosen by the sign. For an unsigned
  // type from_chars rejects "-" as no number, so "-5" gives 0.
  if (error == std::errc::result_out_of_range) {
    return *start == '-' ? std::numeric_limits<Integer>::min()
                         : std::numeric_limits<Integer>::max();
  }
  // What follows the digits is ignored: "12px" gives 12 and "px" gives 0.
  return error == std::errc() ? value : 0;
}

double ReadDouble(const std::string& text) {
  const char* start = NumberStart(text);
  const char* digits = *start == '-' ? start + 1 : start;
  // from_chars would also accept words such as "inf" and "nan"; asking for a digit or a point
  // first makes them 0.
  if (!(*digits >= '0' && *digits <= '9') && *digits != '.') return 0;
  double value = 0;
  auto [stop, error] = std::from_chars(start, text.c_str() + text.size(), value);
  return error == std::errc() ? value : 0;
}
}  // namespace

XMLItem::XMLItem(std::string_view nameSpace, std::string_view kind, XMLItem* parent) : kind_(kind) {
  if (!nameSpace.empty()) nameSpace_ = std::make_unique<const std::string>(nameSpace);
  if (parent != nullptr) parent->AddChild(this);
}

XMLItem::~XMLItem() {
  // A work list linked through the brothers: each item's children join the
  // list before it is deleted childless.
  XMLItem* pending = son_;
  while (pending != nullptr) {
    XMLItem* item = pending;
    pending = item->brother_;
    if (item->son_ != nullptr) {
      // The item's children go in front of what is still pending by changing one link: with A and
      // B pending and A holding a1 and a2, the list becomes a1, a2, B. A's own destructor then
      // finds no children and does not recurse.
      item->lastChild_->brother_ = pending;
      pending = item->son_;
      item->son_ = item->lastChild_ = nullptr;
    }
    delete item;
  }
}

void XMLItem::AddChild(XMLItem* item) {
  ThrowIfNil(item, "no item to add");
  ThrowIfNot(item->parent_ == nullptr, "the item already has a parent");
  ThrowIfNot(item != this, "an item cannot be its own child");
  // Only an item with children can be an ancestor of this one.
  if (item->son_ != nullptr) {
    for (const XMLItem* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
      ThrowIfNot(ancestor != item, "an item cannot become its own descendant");
    }
  }
  item->parent_ = this;
  // The text gathered so far, in bytes: a child added after "abc" gets offset 3.
  item->textOffset_ = text_.size();
  item->elderBrother_ = lastChild_;
  if (lastChild_ != nullptr) {
    lastChild_->brother_ = item;
  } else {
    son_ = item;
  }
  lastChild_ = item;
}

std::unique_ptr<XMLItem> XMLItem::RemoveChild(XMLItem* child) {
  ThrowIfNil(child, "no item to remove");
  ThrowIfNot(child->parent_ == this, "the item is not a child of this one");
  (child->elderBrother_ != nullptr ? child->elderBrother_->brother_ : son_) = child->brother_;
  (child->brother_ != nullptr ? child->brother_->elderBrother_ : lastChild_) = child->elderBrother_;
  // With its links cleared the child is a root again and can be given to AddChild; its own
  // children stay with it.
  child->parent_ = child->brother_ = child->elderBrother_ = nullptr;
  return std::unique_ptr<XMLItem>(child);
}

XMLItem* XMLItem::First(std::string_view kind) const {
  for (XMLItem* child = son_; child != nullptr; child = child->brother_) {
    if (child->Is(kind)) return child;
  }
  return nullptr;
}

XMLItem* XMLItem::Next(std::string_view kind) const {
  for (XMLItem* item = brother_; item != nullptr; item = item->brother_) {
    if (item->Is(kind)) return item;
  }
  return nullptr;
}

size_t XMLItem::Descendants() const {
  // Walks down to sons, across to brothers and up to parents: no stack needed.
  size_t count = 0;
  const XMLItem* item = son_;
  while (item != nullptr) {
    ++count;
    if (item->son_ != nullptr) {
      item = item->son_;
      continue;
    }
    while (item != this && item->brother_ == nullptr) item = item->parent_;
    // The climb ends at this item, whose own brothers are not counted. With children A and B, and
    // a1 below A, the walk goes A, a1, up to A, B, up to here, and gives 3.
    item = item == this ? nullptr : item->brother_;
  }
  return count;
}

long XMLItem::TextAsInt() const {
  return ReadInteger<long>(text_);
}

void XMLItem::SetAttributes(const char** attributes) {
  attributes_.Add(attributes);
}

void XMLItem::AddAttribute(std::string_view name, std::string_view value) {
  attributes_.Add(name, value);
}

long XMLItem::GetLong(std::string_view name) const {
  return ReadLong(Get(name));
}

long XMLItem::ReadLong(const std::string& text) {
  return ReadInteger<long>(text);
}

unsigned long XMLItem::GetUnsignedLong(std::string_view name) const {
  return ReadInteger<unsigned long>(Get(name));
}

double XMLItem::GetDouble(std::string_view name) const {
  return ReadDouble(Get(name));
}

bool XMLItem::GetBoolean(std::string_view name) const {
  const std::string& text = Get(name);
  if (text == "true" || text == "1") return true;
  if (text.empty() || text == "false" || text == "0") return false;
  // Other spellings go by their number: "2" and "-1" are true, while "00" and words such as "yes"
  // give 0 and so false.
  return ReadInteger<long>(text) != 0;
}
