// One element of an XML tree read by XMLReader: its local name, namespace,
// attributes, own character data (UTF-8, all pieces joined in document order) and
// the ordered children it owns. Brothers are linked both ways for walking.
#pragma once

#include <string>
#include <vector>

#include "foundation/XMLAttributes.h"

class XMLItem {
 public:
  // An element with no text and no attributes; with a parent it becomes that
  // parent's last child and is owned by it.
  XMLItem(const std::string& nameSpace, const std::string& kind, XMLItem* parent);
  // Destroys the children at every depth (without recursion, so that a deep tree
  // cannot exhaust the stack).
  ~XMLItem();
  XMLItem(const XMLItem&) = delete;
  XMLItem& operator=(const XMLItem&) = delete;

  // Appends a parentless item as the last child, which this item then owns.
  // Throws Failure 'asrt' for an item that has a parent or is an ancestor of this one.
  void AddChild(XMLItem* item);

  XMLItem* Parent() const { return parent_; }
  bool IsRoot() const { return parent_ == nullptr; }
  XMLItem* Son() const { return children_.empty() ? nullptr : children_.front(); }
  XMLItem* LastChild() const { return children_.empty() ? nullptr : children_.back(); }
  XMLItem* Brother() const { return brother_; }
  XMLItem* ElderBrother() const { return elderBrother_; }
  const std::vector<XMLItem*>& Children() const { return children_; }

  // The first child with this local name, or null.
  XMLItem* First(const std::string& kind) const;
  // The first later brother with this local name, or null.
  XMLItem* Next(const std::string& kind) const;
  // The number of items below this one at every depth.
  size_t Descendants() const;

  bool Is(const std::string& kind) const { return kind_ == kind; }
  const std::string& Kind() const { return kind_; }

  const std::string& Text() const { return text_; }
  // The text read as a decimal integer; 0 when it does not begin with one.
  long TextAsInt() const;
  void AddText(const char* bytes, size_t length) { text_.append(bytes, length); }
  void AddText(const std::string& text) { text_ += text; }

  // Adds each pair of a null-terminated list of names and values (expat's form).
  void SetAttributes(const char** attributes);
  void AddAttribute(const std::string& name, const std::string& value);
  void Set(const std::string& name, const std::string& value) { AddAttribute(name, value); }
  const XMLAttributes& Attributes() const { return attributes_; }

  bool Has(const std::string& name) const { return attributes_.Has(name); }
  // The attribute's value, or an empty text when absent.
  const std::string& Get(const std::string& name) const { return attributes_.Get(name); }
  // The attribute read as a number; 0 when absent or when it does not begin with
  // one. Values beyond the type's range are clamped to it.
  long GetLong(const std::string& name) const;
  unsigned long GetUnsignedLong(const std::string& name) const;
  double GetDouble(const std::string& name) const;
  // False when absent or empty; "true" and "1" are true, "false" and "0" false;
  // otherwise true when the text reads as a non-zero integer.
  bool GetBoolean(const std::string& name) const;

 private:
  XMLItem* parent_ = nullptr;
  XMLItem* brother_ = nullptr;
  XMLItem* elderBrother_ = nullptr;
  std::vector<XMLItem*> children_;
  XMLAttributes attributes_;
  std::string kind_;
  std::string nameSpace_;
  std::string text_;
};
