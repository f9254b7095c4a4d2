// The document's registry of attribute definitions: it owns the tree of
// definitions and categories, finds a definition by its exact name, makes
// definitions for the built-in catalogue, the document reader and the editors,
// gives every definition its say when a note is made, and fills the menus that
// offer attributes and categories.
//
// Names that the registry does not hold are answered by its sentinel, the
// definition "NoSuchAttribute", which is not valid; lookups never give null.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

class Attribute;
class Node;
class NullAttribute;
class SMenu;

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

  // The menu of attributes to sort by: "don't sort", a separator, then every
  // attribute (editable ones only, when asked); the current item is kept.
  virtual void BuildMenu(SMenu* menu, bool editableOnly);
  // The attributes of one category, the ones that are not editable in italics;
  // a menu that already starts with the category's first son is left alone.
  virtual void BuildMenu(SMenu* menu, const std::string& category);
  // Without this a string literal would pick the editable-only form.
  void BuildMenu(SMenu* menu, const char* category) { BuildMenu(menu, std::string(category)); }
  // The categories of "System", then "User"; only into an empty menu.
  virtual void BuildTypesMenu(SMenu* menu);
  // The user's attributes under the heading "User", then each category of
  // "System" as a heading followed by its attributes; "HTML" and whatever is not
  // visible in editors are left out.
  virtual void AddAllToMenu(SMenu* menu, bool editableOnly);
  // A category as a disabled heading, any other definition as an item.
  virtual void AddToMenu(SMenu* menu, Attribute* attribute);

  // The definition registered under exactly that name; the sentinel when none.
  Attribute* GetAttribute(std::string_view name) const;
  // True for a definition below the root (or the root) that is not hidden.
  bool Has(const Attribute* attribute) const;
  // Registers the definition under its name, replacing an earlier one of that
  // name in the index only, then places it among its father's sons by name
  // (within a Batch, once the batch ends). 'asrt' for null.
  Attribute* AddAttribute(Attribute* attribute);

  // Declarations made while one lives (a file read, an import) are placed
  // by name once, when the outermost batch ends: each category's sons are
  // sorted once instead of each new one looking for its place among them.
  // Until then the new definitions stand after their brothers.
  class Batch {
   public:
    explicit Batch(Props& props);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Props& props_;
  };
  // Drops the definition's index entry; it stays in the tree. 'asrt' for null.
  Attribute* RemoveAttribute(Attribute* attribute);
  // Files the definition under its new (cleaned) name. Notes' values are keyed
  // by name: while notes hold values, rename through Hypertext::RenameAttribute.
  // A name another definition holds is refused: null, and nothing changes.
  Attribute* Rename(Attribute* attribute, const std::string& name);
  // The definition other than `attribute` (null: any) that holds the name as
  // names are cleaned; null when none does.
  Attribute* OtherHolder(const Attribute* attribute, const std::string& name) const;
  // Why the definition (null: a new one) cannot take the name, in the user's
  // words: another holds it. Empty when it can.
  std::string RenameRefusal(const Attribute* attribute, const std::string& name) const;

  // Changes whenever a name comes to stand for another definition (filing,
  // dropping, renaming, clearing), and differs between any two registries of the
  // process, so a lookup remembered with it stays right until it changes.
  std::uint64_t Generation() const { return generation_; }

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
  // The registered category of that name; null when there is none.
  Attribute* Category(const std::string& name) const;
  // The two halves of AddAllToMenu.
  void AddUserSection(SMenu* menu, bool editableOnly);
  void AddSystemSection(SMenu* menu, bool editableOnly);
  // The factories' common rule; Make builds the new definition below the category.
  template <typename Make>
  Attribute* Create(const std::string& name, Attribute* category, Make make);

  std::unique_ptr<Attribute> root_;
  NullAttribute* sentinel_ = nullptr;
  // Marks a change of the index with a number no registry has had.
  void IndexChanged();
  // Sorts the sons of the categories that a batch added to.
  void PlaceBatch();

  // Hashes any text of a name, so that lookups need no copy of it.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
      return std::hash<std::string_view>{}(name);
    }
  };
  // Hashed: values are read by name for every note a page or a query visits.
  std::unordered_map<std::string, Attribute*, NameHash, std::equal_to<>> index_;
  std::uint64_t generation_ = 0;
  // Open batches, and the categories whose new sons wait for their place.
  int batches_ = 0;
  std::unordered_set<Attribute*> unplaced_;
};
