// The key-attributes menu of a bevel button: the attributes a user may pick
// as a note's key attributes (those its text window's attribute table shows),
// the ones the note's "KeyAttributes" names marked with a bullet, and a button
// title that sums them up. The owner reads the item chosen, works out the new
// value and builds the menu again. "*default" stands for the default set, an
// empty text for none.
#pragma once

#include <memory>
#include <string>
#include <vector>

class Attribute;
class ArgList;
class Hypertext;
class LBevelButton;
class Node;
class SMenu;

class KeyAttributesMenu {
 public:
  // The mark of a key attribute's item.
  static constexpr char16_t kBullet = u'\u2022';
  // Longer titles are cut to this many characters and an ellipsis.
  static constexpr std::size_t kMostTitleCharacters = 40;
  // Narrower buttons keep their own title.
  static constexpr int kWidestUntitledButton = 100;

  // A null button makes a menu that does nothing.
  explicit KeyAttributesMenu(LBevelButton* button);
  virtual ~KeyAttributesMenu();

  // Rebuilds the menu and the title for the note's own key attributes.
  virtual void Build(Node* note);
  virtual void Build(Hypertext* document, const std::string& keyAttributes);
  // The text with every marked item that it does not name added; sorted when
  // the text was, and without "*default" once it names anything else.
  virtual std::string Get(const std::string& keyAttributes) const;
  virtual bool IsChecked(int item) const;
  // The item last chosen; 0 when none.
  virtual std::uint16_t GetCurrentItem() const;
  virtual std::string GetString(int item) const;

 protected:
  // One attribute of the build: an item for an attribute proper, a separator
  // (never two in a row) for a category.
  virtual void AddToMenu(Attribute* attribute, std::string& title, const ArgList& names);

 private:
  // The button's title for the text and the marked names.
  static std::string Title(const std::string& keyAttributes, const std::string& marked);

  std::unique_ptr<SMenu> menu_;
  LBevelButton* button_;
  bool separatorPending_ = true;
};
