/*
 * Builds and walks an owning tree of elements and reads their texts as numbers. AddChild alone
 * sets the parent and brother links, also for an item constructed with a parent. The typed getters
 * fetch an attribute's text and pass it to the readers at the top, where text that does not begin
 * with a number gives 0.
 */
#include "foundation/XMLItem.h"

#include <charconv>
#include <limits>

#include "foundation/Failure.h"

namespace {
// The start of the number in the text: past leading ASCII blanks and a "+".
const char* NumberStart(const std::string& text) {
  const char* p = text.c_str();
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  // std::from_chars accepts no plus sign, so one is skipped here. "+-5" keeps its plus and so
  // reads as 0, not -5.
  if (*p == '+' && p[1] != '-') ++p;
  return p;
}

template <typename Integer>
Integer ReadInteger(const std::string& text) {
  const char* start = NumberStart(text);
  const char* end = text.c_str() + text.size();
  Integer value = 0;
  auto [stop, error] = std::from_chars(start, end, value);
  // Reading stops at the first character that is no digit, so "12px" gives 12. For an unsigned
  // type a minus sign is not part of a number, so "-5" gives 0.
  if (error == std::errc::result_out_of_range) {
    return *start == '-' ? std::numeric_limits<Integer>::min()
                         : std::numeric_limits<Integer>::max();
  }
  return error == std::errc() ? value : 0;
}

double ReadDouble(const std::string& text) {
  const char* start = NumberStart(text);
  const char* digits = *start == '-' ? start + 1 : start;
  // Without this test std::from_chars would accept "inf" and "nan". A leading point passes, so
  // "-.5" gives -0.5.
  if (!(*digits >= '0' && *digits <= '9') && *digits != '.') return 0;
  double value = 0;
  auto [stop, error] = std::from_chars(start, text.c_str() + text.size(), value);
  return error == std::errc() ? value : 0;
}
}  // namespace

XMLItem::XMLItem(const std::string& nameSpace, const std::string& kind, XMLItem* parent)
    : kind_(kind), nameSpace_(nameSpace) {
  // The parent later frees its children with delete, so an item given a parent must come from new.
  if (parent != nullptr) parent->AddChild(this);
}

XMLItem::~XMLItem() {
  // Moves every descendant into one list before deleting, so each deletion
  // finds an item without children.
  std::vector<XMLItem*> doomed = std::move(children_);
  children_.clear();
  // The list grows while it is walked, hence the index instead of iterators, which an insertion
  // may invalidate. With children a and d, and b and c under a, it becomes a, d, b, c.
  for (size_t i = 0; i < doomed.size(); ++i) {
    XMLItem* item = doomed[i];
    doomed.insert(doomed.end(), item->children_.begin(), item->children_.end());
    item->children_.clear();
  }
  for (XMLItem* item : doomed) delete item;
}

void XMLItem::AddChild(XMLItem* item) {
  ThrowIfNil(item, "no item to add");
  ThrowIfNot(item->parent_ == nullptr, "the item already has a parent");
  ThrowIfNot(item != this, "an item cannot be its own child");
  // Only an item with children can be an ancestor of this one.
  if (!item->children_.empty()) {
    for (const XMLItem* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
      ThrowIfNot(ancestor != item, "an item cannot become its own descendant");
    }
  }
  // Must be read before the append, after which LastChild would return the new item itself.
  XMLItem* elder = LastChild();
  children_.push_back(item);
  item->parent_ = this;
  item->elderBrother_ = elder;
  if (elder != nullptr) elder->brother_ = item;
}

XMLItem* XMLItem::First(const std::string& kind) const {
  for (XMLItem* child : children_) {
    if (child->Is(kind)) return child;
  }
  return nullptr;
}

XMLItem* XMLItem::Next(const std::string& kind) const {
  for (XMLItem* item = brother_; item != nullptr; item = item->brother_) {
    if (item->Is(kind)) return item;
  }
  return nullptr;
}

size_t XMLItem::Descendants() const {
  size_t count = 0;
  // An explicit stack replaces recursion, so depth is no limit. Each item adds the number of its
  // children, which leaves this item itself uncounted.
  std::vector<const XMLItem*> pending{this};
  while (!pending.empty()) {
    const XMLItem* item = pending.back();
    pending.pop_back();
    count += item->children_.size();
    pending.insert(pending.end(), item->children_.begin(), item->children_.end());
  }
  return count;
}

long XMLItem::TextAsInt() const {
  return ReadInteger<long>(text_);
}

void XMLItem::SetAttributes(const char** attributes) {
  // The list ends at a null name or a null value; the list pointer itself must not be null.
  for (const char** pair = attributes; pair[0] != nullptr && pair[1] != nullptr; pair += 2) {
    AddAttribute(pair[0], pair[1]);
  }
}

void XMLItem::AddAttribute(const std::string& name, const std::string& value) {
  attributes_.Add(name, value);
}

long XMLItem::GetLong(const std::string& name) const {
  return ReadInteger<long>(Get(name));
}

unsigned long XMLItem::GetUnsignedLong(const std::string& name) const {
  return ReadInteger<unsigned long>(Get(name));
}

double XMLItem::GetDouble(const std::string& name) const {
  return ReadDouble(Get(name));
}

bool XMLItem::GetBoolean(const std::string& name) const {
  const std::string& text = Get(name);
  if (text == "true" || text == "1") return true;
  if (text.empty() || text == "false" || text == "0") return false;
  // Other words read as 0 and so are false, "yes" and "True" among them, while "2" is true.
  return ReadInteger<long>(text) != 0;
}
