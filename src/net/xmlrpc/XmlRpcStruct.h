// One XML-RPC struct read into a map of member names to member texts. Nested
// structs and arrays are not followed: a member holding one keeps whatever
// text its element holds.
#pragma once

#include <map>
#include <string>

class XMLItem;

class XmlRpcStruct : public std::map<std::string, std::string> {
 public:
  XmlRpcStruct() = default;
  // Reads the struct; a malformed one leaves the map empty.
  explicit XmlRpcStruct(const XMLItem* item);

  // Reads the struct again: the map is emptied, then each member of a `struct`
  // element gives its name and the text of its value's typed element (or of
  // the value itself); a later member of an existing name wins. A member
  // without a value throws Failure 'asrt'.
  void FromXml(const XMLItem* item);

  // The member's text; empty when there is none of that name.
  std::string Member(const std::string& name) const;
};
