// The document's table of link types, by name in byte order: what the program's
// links take their label, colour, style and visibility from. It is filled from
// the configuration file "linkTypes.xml" when the program's model is made (see
// TovraLinkTypeReader); a document that carries its own types keeps only the
// required ones (Reset) before adding its own. Colour texts of the types read
// from elements go through the table's colour translator.
#pragma once

#include <map>
#include <string>

#include "model/links/LinkType.h"

class SMenu;
class XMLItem;

class LinkTypes {
 public:
  using Map = std::map<std::string, LinkType>;

  // An empty table; a null translator reads colours with PColor's text forms.
  explicit LinkTypes(LinkType::ColorTranslator translator = {});
  virtual ~LinkTypes() = default;
  LinkTypes(const LinkTypes&) = delete;
  LinkTypes& operator=(const LinkTypes&) = delete;

  // Colour texts of elements added from now on go through the translator.
  virtual void SetColorTranslator(LinkType::ColorTranslator translator);

  // Stores the type the element describes under its name, replacing one of that
  // name. A null element is refused ('nilP').
  virtual void Add(const XMLItem* item);
  // Stores a type of these values (not required), replacing one of that name.
  virtual void Add(const std::string& name, const std::string& label, const PColor& color,
                   const std::string& colorString, bool visible, bool showLabel, LinkStyle style);
  // Empties the popup and lists the type names in order; the popup's current
  // item becomes that of the last type labelled `current`, or stays as it was
  // when none is. Nothing for a null popup.
  virtual void BuildMenu(SMenu* popup, const std::string& current) const;
  // The type's label; empty for a name not in the table.
  virtual std::string GetLabel(const std::string& name) const;
  // The first type in name order labelled exactly `label`; when none is, Get(label, create).
  virtual LinkType GetForLabel(const std::string& label, bool create);
  // A copy of the type; for a name not in the table the default type (labelled by
  // the name, black as "black", visible, label shown, normal style), which
  // `create` also stores.
  virtual LinkType Get(const std::string& name, bool create);
  // The same, never storing.
  virtual LinkType Get(const std::string& name) const;
  virtual bool Has(const std::string& name) const;
  // The stored type, without a copy; null for a name not in the table.
  const LinkType* Find(const std::string& name) const;
  // Nothing for a name not in the table.
  virtual void Delete(const std::string& name);
  // Keeps only the required types.
  virtual void Reset();
  virtual std::size_t size() const { return types_.size(); }

  Map::iterator begin() { return types_.begin(); }
  Map::const_iterator begin() const { return types_.begin(); }
  Map::iterator end() { return types_.end(); }
  Map::const_iterator end() const { return types_.end(); }

  // The type a name not in the table reads as.
  static LinkType DefaultType(const std::string& name);

 private:
  Map types_;
  LinkType::ColorTranslator translator_;
};
