// The document model as the notes see it: the note registry and name lookups, the
// attribute registry, links, the selection, change delivery and the questions a
// note may ask of its document. This is the interface the notes are written
// against; the document model supplies the implementation, and model tests use
// FakeHypertext.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ChangeDocument.h"
#include "foundation/PColor.h"
#include "model/NodeVector.h"

class Attribute;
class Changeable;
class DocumentPrefs;
class Link;
class LinkManager;
class LinkRecord;
class Node;
class Props;
class SelectionPolicy;
class Stamp;

class Hypertext : public ChangeDocument {
 public:
  // The root note: the invisible parent of the top-level notes; null before one is set.
  virtual Node* Root() const = 0;
  // The first top-level note, from which Next() walks the document; null when none.
  Node* FirstNode() const;

  // Registers a note in the list of all notes and the indexes.
  virtual void AddNode(Node* note) = 0;
  // Forgets a note before it is hidden, moves to another document or is destroyed.
  virtual void RemoveNode(Node* note) = 0;
  virtual bool HasNode(const Node* note) const = 0;
  // The note whose identity has this number and creator; null when none.
  virtual Node* FindNode(std::uint64_t id, const std::string& creator) const = 0;
  // The first note in outline order with exactly this name, aliases skipped.
  virtual Node* FindNodeNamed(const std::string& name) = 0;
  // Drops the name index so that the next lookup rebuilds it.
  virtual void Renamed(Node* note) = 0;
  // Gives a new note its initial values.
  virtual void NewlyCreated(Node* note) = 0;
  virtual void IsBeingHidden(Node* note) = 0;

  // The attribute registry, owned for the document's whole life.
  virtual std::shared_ptr<Props> Attributes() const = 0;
  virtual Attribute* GetNameAttribute() = 0;
  // The earlier product's boolean colour attribute matching the colour; null when none.
  virtual Attribute* FindQuennscapeColorAttribute(const PColor& color) = 0;
  // The default value of an attribute as text; empty when there is no such attribute.
  virtual std::string GetDefaultValueOf(const std::string& attributeName) = 0;
  // The colour named in the document's colour table.
  virtual PColor TranslateColor(const std::string& name) = 0;

  virtual LinkManager* Links() = 0;
  virtual Link* CreateLink(const LinkRecord& record) = 0;
  // The link type that new links get.
  virtual std::string GetDefaultPathname() const = 0;

  virtual SelectionPolicy* Selection() = 0;
  virtual const DocumentPrefs& GetPreferences() const = 0;

  virtual bool CanEdit() const = 0;
  virtual bool AllowScripts() const = 0;
  // Asks for a name; true and the new name when the user confirms.
  virtual bool AskForName(std::string& name) = 0;
  // Asks (as the preferences say) and deletes the note when it may be deleted.
  virtual void AttemptToDelete(Node* note) = 0;

  // The agent or adornment whose query or action runs now; null when none.
  virtual Node* CurrentAgent() const = 0;
  virtual void CurrentAgent(Node* agent) = 0;
  virtual Node* CurrentAdornment() const = 0;
  virtual void CurrentAdornment(Node* adornment) = 0;
  virtual void UpdateAgentsNow() = 0;
  // Lets every agent scheduler run, or stops them all.
  virtual void EnableAgents(bool enable);
  virtual bool AgentsAreEnabled() const;

  virtual void Inscribed(Node* note, Changeable* view) = 0;
  virtual void FetchFromNetwork(Node* note) = 0;
  virtual void Validate() = 0;

  // Queries and stamps.
  //
  // A copy of the list of all notes, in the order they were registered.
  virtual NodeVector GetAllNodes() const = 0;
  // The first stamp of that name; the empty stamp when there is none.
  virtual Stamp GetStamp(const std::string& name) const;
};
