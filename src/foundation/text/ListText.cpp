#include "foundation/text/ListText.h"

#include <string_view>

#include "foundation/text/ArgList.h"

void ListText::Add(const std::string& value) {
  if (ArgList::IsPlain(value)) {
    ArgList::ForEachPlainItem(value, ';', false, [this](std::string_view item) { Append(item); });
    return;
  }
  // Quotes, groups and escapes may join items across values once the text is
  // split again, so the count then splits the text itself.
  plain_ = false;
  const ArgList items(value, ';');
  for (const std::string& item : items.GetList()) Append(item);
}

std::string ListText::TakeText() {
  return std::move(text_);
}

std::size_t ListText::Count() const {
  return plain_ ? count_ : ArgList(text_, ';').size();
}

void ListText::Append(std::string_view item) {
  if (!text_.empty()) text_ += ';';
  text_ += item;
  ++count_;
}
