// An address-book card (vCard) read from text: its fields by key, where a key
// is everything before a line's first colon (property parameters included,
// "TEL;type=WORK") and the value the rest of the line, unchanged. Only the
// first card of a text is read. It fills the person attributes of a note.
#pragma once

#include <map>
#include <string>

class Node;

class VCard {
 public:
  // What the note's key attributes become when the document has no Person prototype.
  static constexpr const char* kPersonKeyAttributes =
      "FullName;Organization;Address;Telephone;Email;URL;";

  // Reads the text at once.
  explicit VCard(const std::string& text);
  virtual ~VCard() = default;

  // Whether the card's BEGIN field is exactly "VCARD".
  virtual bool IsValid() const;
  // Fills the note from a valid card; nothing for an invalid one or no note.
  virtual void For(Node* note) const;

  // Fields; each is empty when nothing matches. "First" is first in byte-wise
  // key order.
  virtual std::string FullName() const;
  virtual std::string Org() const;
  virtual std::string EMail() const;
  virtual std::string Telephone() const;
  virtual std::string HomeTelephone() const;
  virtual std::string Address() const;
  virtual std::string AIM() const;
  // The address book's identity with its backslash escapes removed.
  virtual std::string ABUID() const;

  const std::map<std::string, std::string>& Fields() const { return fields_; }

 private:
  void Parse();
  std::string Field(const std::string& key) const;
  // The value of the first key holding every one of the texts.
  std::string FirstContaining(const std::string& part, const std::string& other = "") const;
  // The document's built-in Person prototype (BuiltInPrototypes); null when it has none.
  static Node* PersonPrototype(const Node* note);

  std::string text_;
  std::map<std::string, std::string> fields_;
};
