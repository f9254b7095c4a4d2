// The document object as its model sees it: what only the document knows or
// does (its preferences, its open views, the modified flag, its name, its rules
// and agents), which the model forwards to it. The notes reach it through the
// model to keep the views in step around a change (InscribingDocument). The
// document layer implements it; model tests use FakeDocumentServices.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/seams/InscribingDocument.h"

class Changeable;
class DocumentPrefs;
class LAction;
class Node;
class OpenViews;
class ShownNames;

class DocumentServices : public InscribingDocument {
 public:
  // The document's own preferences.
  virtual const DocumentPrefs& GetPreferences() const = 0;
  // The same, for the settings that configuration files make.
  virtual DocumentPrefs& GetEditablePreferences() = 0;
  // Sets "AskToDelete" to 1 (never ask) in the document's preferences and in the
  // application's.
  virtual void DontAskToDelete() = 0;
  // Sets "WarnDuplicateName" off in the document's preferences.
  virtual void DontWarnAboutDuplicateNames() = 0;
  // False only for a document whose preferences make it read-only.
  virtual bool CanEdit() const = 0;

  // The name a new note is offered.
  virtual std::string DefaultNodeName() const = 0;
  virtual std::string GetDocumentName() const = 0;
  // The name of a document not saved yet, and the extension of its files
  // (with its dot).
  virtual std::string UntitledDocumentName() const = 0;
  virtual std::string Extension() const = 0;

  virtual void SetModified(bool modified) = 0;
  virtual bool IsModified() const = 0;

  // The change-aware objects of every open view, in the view manager's order.
  virtual std::vector<Changeable*> Changeables() const = 0;
  // Whether the view manager still holds the view.
  virtual bool HasView(const Changeable* view) const = 0;
  virtual void RedrawAllViews() = 0;
  // Brings every view up to date (after the attribute definitions changed);
  // nothing where there are no views.
  virtual void UpdateAllViews() {}
  // Lays out the views whose layout was put off while layout was off.
  virtual void DoDeferredLayouts() = 0;
  // The titles its views show, when the document works them out from idle
  // time; null when a title is worked out as a view asks for it.
  virtual ShownNames* Titles() { return nullptr; }
  virtual void ValidateMe() = 0;
  // Brings the other views up to date after a view stored a note's text.
  using InscribingDocument::UpdateAfterInscribe;
  virtual void UpdateAfterInscribe(Changeable* view) = 0;
  // The registry of the document's open views.
  virtual OpenViews* ViewMaker() = 0;
  virtual void KeyPressed() = 0;

  // A note is about to be hidden.
  virtual void Deleting(Node* note) = 0;
  // The document's rules, if it has any, forget the note.
  virtual void RemoveFromRules(Node* note) = 0;
  // Brings the agents up to date; with `all`, every agent to completion.
  virtual void UpdateAgents(bool all) = 0;
  // The notes that agents must look at again; the model adds the changed notes
  // of each delivery and takes out each note that leaves the document.
  virtual std::set<const Node*>& AgentList() = 0;

  // Whether the document may run code that reaches outside it on behalf of
  // `actor` (the note whose rule, action, agent or display runs it; null for
  // the document itself); asks the person once, saying what it wants to run.
  virtual bool IsTrustedToRun(const std::string& what, const Node* actor) = 0;
  // Whether what `actor` runs (ActingFor) may change `target` (null: make a note):
  // pasted content changes only notes it brought, and makes none, until answered.
  virtual bool MayChange(const Node* actor, const Node* target) = 0;
  // Whether the document may use `path`, a folder or file its preferences name
  // as `what` (its export folder, a template), which may lie anywhere: yes for
  // a document made here; for another the user is asked once for that path.
  virtual bool MayUsePath(const std::string& what, const std::string& path) = 0;

  // Hands an undoable action to the document's undo stack, which does it and
  // keeps it. The document takes the action out of `action`; should posting fail
  // before it does, the action stays the caller's.
  virtual void PostEdit(std::unique_ptr<LAction>&& action) = 0;
};
