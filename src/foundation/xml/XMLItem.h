// One element of an XML tree read by XMLReader: its local name, namespace,
// attributes, own character data (UTF-8, all pieces joined in document order) and
// the ordered children it owns. The children are a list linked through their
// brothers (both ways), which keeps an item small: documents have many.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/drawing/PColor.h"
#include "foundation/text/UnicodeString.h"
#include "foundation/xml/XMLAttributes.h"

class XMLItem {
 public:
  // The children in order, for range-for loops.
  class ChildList {
   public:
    class iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = XMLItem*;
      using difference_type = std::ptrdiff_t;
      using pointer = XMLItem* const*;
      using reference = XMLItem* const&;

      iterator() = default;
      explicit iterator(XMLItem* item) : item_(item) {}
      XMLItem* const& operator*() const { return item_; }
      iterator& operator++() {
        item_ = item_->brother_;
        return *this;
      }
      iterator operator++(int) {
        iterator before = *this;
        ++*this;
        return before;
      }
      bool operator==(const iterator& other) const = default;

     private:
      XMLItem* item_ = nullptr;
    };

    explicit ChildList(XMLItem* first) : first_(first) {}
    iterator begin() const { return iterator(first_); }
    iterator end() const { return iterator(); }
    bool empty() const { return first_ == nullptr; }
    // Counts the children.
    size_t size() const { return size_t(std::distance(begin(), end())); }

   private:
    XMLItem* first_;
  };

  // An element with no text and no attributes; with a parent it becomes that
  // parent's last child and is owned by it.
  XMLItem(std::string_view nameSpace, std::string_view kind, XMLItem* parent);
  // Destroys the children at every depth (without recursion, so that a deep tree
  // cannot exhaust the stack).
  ~XMLItem();
  XMLItem(const XMLItem&) = delete;
  XMLItem& operator=(const XMLItem&) = delete;

  // Appends a parentless item as the last child, which this item then owns.
  // Throws Failure 'asrt' for an item that has a parent or is an ancestor of this one.
  void AddChild(XMLItem* item);
  // Takes the child out of the children and hands it to the caller, so that a
  // reader can drop what it has used. Throws Failure 'asrt' for an item that is
  // not a child of this one.
  std::unique_ptr<XMLItem> RemoveChild(XMLItem* child);

  XMLItem* Parent() const { return parent_; }
  bool IsRoot() const { return parent_ == nullptr; }
  XMLItem* Son() const { return son_; }
  XMLItem* LastChild() const { return lastChild_; }
  XMLItem* Brother() const { return brother_; }
  // How much of the parent's text came before this element, so that mixed
  // content (HTML kept inside a document) reads back in order.
  size_t TextOffset() const { return textOffset_; }
  // For a reader that gives the parent its text only as the parent closes.
  void SetTextOffset(size_t offset) { textOffset_ = offset; }
  XMLItem* ElderBrother() const { return elderBrother_; }
  ChildList Children() const { return ChildList(son_); }

  // The first child with this local name, or null.
  XMLItem* First(std::string_view kind) const;
  // The first later brother with this local name, or null.
  XMLItem* Next(std::string_view kind) const;
  // The number of items below this one at every depth.
  size_t Descendants() const;

  bool Is(std::string_view kind) const { return kind_ == kind; }
  const std::string& Kind() const { return kind_; }

  const std::string& Text() const { return text_; }
  // The same UTF-8 text as a UnicodeString.
  UnicodeString UnicodeText() const { return UnicodeString(text_, true); }
  // The text read as a decimal integer; 0 when it does not begin with one.
  long TextAsInt() const;
  void AddText(const char* bytes, size_t length) { text_.append(bytes, length); }
  void AddText(const std::string& text) { text_ += text; }

  // Adds each pair of a null-terminated list of names and values (expat's form).
  void SetAttributes(const char** attributes);
  void AddAttribute(std::string_view name, std::string_view value);
  void Set(std::string_view name, std::string_view value) { AddAttribute(name, value); }
  const XMLAttributes& Attributes() const { return attributes_; }

  bool Has(std::string_view name) const { return attributes_.Has(name); }
  // The attribute's value, or an empty text when absent.
  const std::string& Get(std::string_view name) const { return attributes_.Get(name); }
  // The attribute read as a number; 0 when absent or when it does not begin with
  // one. Values beyond the type's range are clamped to it.
  long GetLong(std::string_view name) const;
  // A text read as GetLong reads an attribute's.
  static long ReadLong(const std::string& text);
  unsigned long GetUnsignedLong(std::string_view name) const;
  double GetDouble(std::string_view name) const;
  // False when absent or empty; "true" and "1" are true, "false" and "0" false;
  // otherwise true when the text reads as a non-zero integer.
  bool GetBoolean(std::string_view name) const;
  // The colour PColor makes of the attribute's text (white when it reads none).
  PColor GetColor(std::string_view name) const { return PColor(Get(name)); }

 private:
  XMLItem* parent_ = nullptr;
  XMLItem* brother_ = nullptr;
  XMLItem* elderBrother_ = nullptr;
  XMLItem* son_ = nullptr;
  XMLItem* lastChild_ = nullptr;
  XMLAttributes attributes_;
  std::string kind_;
  // Null when the element has no namespace, as most have none.
  std::unique_ptr<const std::string> nameSpace_;
  std::string text_;
  size_t textOffset_ = 0;
};
