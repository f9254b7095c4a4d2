// Reads an OPML outline into notes under one parent: every outline element
// becomes a note named by its text, nested outlines become its children, its
// link becomes the note's "URL", and every further attribute of the outlines
// (a feed address beside another link among them) becomes a user attribute of
// the document, set on the notes that carry it.
// Each level read is laid out in a grid.
#pragma once

#include <set>
#include <string>

#include "document/import/ImportReader.h"

class Node;

class OPMLReader : public ImportReader {
 public:
  // A reader that adds its notes under `parent`.
  explicit OPMLReader(Node* parent);

  // The text of the head's last expansionState element; empty when none.
  virtual const std::string& ExpansionState() const { return expansionState_; }

  // Builds the notes; Failure 'nilP' without a body or a parent.
  bool Finish() override;

 protected:
  virtual void DoHead(const XMLItem* head);
  virtual void DoBody(const XMLItem* body);
  // Makes the outline's note under the parent after `after`, and the notes of
  // every element inside it; answers the outline's note.
  virtual Node* DoOutline(const XMLItem* item, Node* parent, Node* after);
  // The text up to the first "&#10;" (a line break escaped once more).
  virtual std::string MakeName(const std::string& text) const;
  // The text with its numeric character references decoded.
  virtual std::string MakeText(const std::string& text) const;
  virtual void SetURL(Node* note, const std::string& url);
  // Sets the text with each line feed made the program's line break.
  virtual void SetText(Node* note, const std::string& text);
  // Collects the attribute names of the item and of every element inside it
  // that are not read by name.
  virtual void Prescan(const XMLItem* item);
  // Creates the collected attributes the document lacks, and makes them the
  // document's default key attributes.
  virtual void MakeUserAttributes();
  virtual void MakeUserAttribute(const std::string& name);
  virtual void ImportUserAttributes(Node* note, const XMLItem* item);

 private:
  // One note for one element, without its children.
  Node* MakeNote(const XMLItem* item, Node* parent, Node* after);
  // The note's name, text, link and attributes from the element.
  void SetValues(Node* note, const XMLItem* item);
  void SetKeyAttributes(const std::string& names);

  Node* parent_;
  bool sawURL_ = false;
  std::string expansionState_;
  std::set<std::string> userAttributes_;
};
