// The document's registry of attribute definitions: it owns the tree of
// definitions and categories, finds a definition by its exact name, makes
// definitions for the built-in catalogue, the document reader and the editors,
// and gives every definition its say when a note is made.
//
// Names that the registry does not hold are answered by its sentinel, the
// definition "NoSuchAttribute", which is not valid; lookups never give null.
#pragma once

#include <map>
#include <memory>
#include <string>

class Attribute;
class Node;
class NullAttribute;

class Props {
 public:
  // Makes the root "anything" and the sentinel below it.
  Props();
  Props(const Props&) = delete;
  Props& operator=(const Props&) = delete;
  // Destroys every definition.
  virtual ~Props();

  // Destroys every definition and starts again from a new root and sentinel.
  virtual void Clear();
  // Sorts the whole tree by name.
  virtual void Sort();
  // Tells every definition, in document order, that the note was made.
  virtual void NewlyCreated(Node* note);
  // False for a name the registry does not hold; otherwise sets the default from
  // text.
  virtual bool SetDefault(const std::string& name, const std::string& text);

  // The definition registered under exactly that name; the sentinel when none.
  Attribute* GetAttribute(const std::string& name) const;
  // True for a definition below the root (or the root) that is not hidden.
  bool Has(const Attribute* attribute) const;
  // Registers the definition under its name, replacing an earlier one of that
  // name in the index only, then sorts its father's sons by name. 'asrt' for null.
  Attribute* AddAttribute(Attribute* attribute);
  // Drops the definition's index entry; it stays in the tree. 'asrt' for null.
  Attribute* RemoveAttribute(Attribute* attribute);
  // Files the definition under its new (cleaned) name.
  Attribute* Rename(Attribute* attribute, const std::string& name);

  Attribute* Root() const { return root_.get(); }
  Attribute* Sentinel() const;

  // The factories answer the definition of that name when it already lies below
  // the category (unchanged), a new one when the name is free, and null when the
  // name is taken elsewhere. Categories given by name are looked up; an unknown
  // one is the sentinel. 'asrt' for a null category.
  Attribute* CreateBasicAttribute(const std::string& name, Attribute* category, bool editable,
                                  int type);
  Attribute* CreateBasicAttribute(const std::string& name, const std::string& category,
                                  bool editable, int type);
  // A top-level category: not editable, type 0, below the root.
  Attribute* CreateBasicAttribute(const std::string& name);
  Attribute* CreateNameAttribute(const std::string& name, const std::string& category);
  Attribute* CreateTextAttribute(const std::string& name, const std::string& category);
  Attribute* CreateParentAttribute(const std::string& name, const std::string& category);
  Attribute* CreatePrototypeAttribute(const std::string& name, const std::string& category);
  Attribute* CreatePreferenceAttribute(const std::string& name, const std::string& category,
                                       int kind, bool editable, int type);
  // Always a new definition, registered in place of any of the same name.
  Attribute* CreateShadowAttribute(const std::string& name, const std::string& category,
                                   bool editable, int type);

 private:
  // Makes the root and the sentinel and registers both.
  void Start();
  // The factories' common rule; Make builds the new definition below the category.
  template <typename Make>
  Attribute* Create(const std::string& name, Attribute* category, Make make);

  std::unique_ptr<Attribute> root_;
  NullAttribute* sentinel_ = nullptr;
  std::map<std::string, Attribute*> index_;
};
