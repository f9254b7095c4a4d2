/*
 * Flattens one struct element into the map, taking each member's first two children as name and
 * value by position, not by tag. FromXml lets a failure out; the constructor turns it into an
 * empty map.
 */
#include "net/xmlrpc/XmlRpcStruct.h"

#include "foundation/core/Failure.h"
#include "foundation/xml/XMLItem.h"

XmlRpcStruct::XmlRpcStruct(const XMLItem* item) {
  try {
    FromXml(item);
  } catch (const Failure&) {
    // Members read before the malformed one are dropped too.
    clear();
  }
}

void XmlRpcStruct::FromXml(const XMLItem* item) {
  clear();
  if (item == nullptr || !item->Is("struct")) return;
  for (const XMLItem* member : item->Children()) {
    const XMLItem* name = member->Son();
    const XMLItem* value = name != nullptr ? name->Brother() : nullptr;
    ThrowIfNot(value != nullptr, "struct member without a value");
    const XMLItem* typed = value->Son();
    (*this)[name->Text()] = typed != nullptr ? typed->Text() : value->Text();
  }
}

std::string XmlRpcStruct::Member(const std::string& name) const {
  const auto found = find(name);
  return found != end() ? found->second : std::string();
}
