// A document model for model tests: notes register in a plain list, lookups read
// tables the test fills, questions are answered from scripted answers, and every
// call that would reach the user or another subsystem is recorded. What it does
// not script is the real model's.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/changes/Change.h"
#include "foundation/files/SFile.h"
#include "model/attributes/Attribute.h"
#include "model/document/Hypertext.h"
#include "model/seams/InscribingDocument.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkTypes.h"
#include "model/notes/Node.h"
#include "model/seams/NoteView.h"
#include "model/attributes/Props.h"
#include "model/records/QnsLink.h"
#include "model/document/Stamp.h"
#include "support/FakeDocumentPrefs.h"

// A document object that records when its views are inscribed and updated.
class FakeInscribingDocument : public InscribingDocument {
 public:
  std::vector<std::string> calls;
  void InscribeAllViews() override { calls.push_back("InscribeAllViews"); }
  void UpdateAfterInscribe() override { calls.push_back("UpdateAfterInscribe"); }
};

class FakeHypertext : public Hypertext {
 public:
  Node* root = nullptr;
  std::vector<Node*> notes;
  std::vector<Changeable*> views;
  std::shared_ptr<Props> props;
  FakeDocumentPrefs prefs;
  std::map<std::string, PColor> colors;
  std::vector<std::string> calls;
  bool editable = true;
  bool scriptsAllowed = true;
  bool modified = false;
  // The document's links, as every document has them.
  LinkManager links{this};
  std::string defaultPathname;
  // Answers of AskForName, taken in order; none left means the user cancels.
  std::vector<std::string> nameAnswers;
  SelectionPolicy* selection = nullptr;
  OpenViews* openViews = nullptr;
  // Makes the link CreateLink answers, when set.
  std::function<std::unique_ptr<Link>(const LinkRecord&)> makeLink;
  // What FindQuennscapeColorAttribute answers, whatever the colour.
  Attribute* colorAttribute = nullptr;
  std::vector<Stamp> stamps;
  // The document's macros by name.
  std::map<std::string, std::string> macros;
  // The table GetLinkTypes answers; none unless the test gives one.
  LinkTypes* linkTypes = nullptr;

  // A model without a document or a root, whose registry, lookups and
  // questions are the fields above.
  FakeHypertext() : Hypertext(SFile(), nullptr) {}
  ~FakeHypertext() override {
    ReleaseChanges();
    links.Clear();
  }

  Node* Root() const override { return root; }
  std::string GetMacro(const std::string& name) override {
    auto found = macros.find(name);
    return found == macros.end() ? std::string() : found->second;
  }
  void AddNode(Node* note) override { notes.push_back(note); }
  // As the real model does, a note's pending notices go with it.
  void RemoveNode(Node* note) override {
    notes.erase(std::remove(notes.begin(), notes.end(), note), notes.end());
    if (Changes() != nullptr) Changes()->Remove(note);
  }
  bool HasNode(const Node* note) const override {
    return note != nullptr && std::find(notes.begin(), notes.end(), note) != notes.end();
  }
  const NodeVector& GetAllNodes() const override {
    allNodes_ = NodeVector(notes);
    return allNodes_;
  }
  Node* FindNode(std::uint64_t id, const std::string& creator) const override {
    for (Node* note = root; note != nullptr; note = note->Next()) {
      if (note->GetQuennscapeID() == id && note->Creator() == creator) return note;
    }
    return nullptr;
  }
  Node* FindNodeNamed(const std::string& name) override {
    for (Node* note = FirstNode(); note != nullptr; note = note->Next()) {
      if (!note->IsAlias() && note->Name() == name) return note;
    }
    return nullptr;
  }
  void Renamed(Node* note) override { calls.push_back("Renamed"); }
  void NewlyCreated(Node* note) override { calls.push_back("NewlyCreated"); }
  void IsBeingHidden(Node* note) override { calls.push_back("IsBeingHidden"); }

  const std::shared_ptr<Props>& Attributes() const override { return props; }
  // The registry's "Name" when it holds one.
  Attribute* GetNameAttribute() override {
    Attribute* name = props ? props->GetAttribute("Name") : nullptr;
    return name != nullptr && name->IsValid() ? name : nullptr;
  }
  Attribute* FindQuennscapeColorAttribute(const PColor& color) override { return colorAttribute; }
  std::string GetDefaultValueOf(const std::string& attributeName) override { return {}; }
  PColor TranslateColor(const std::string& name) override {
    auto found = colors.find(name);
    return found == colors.end() ? PColor::Black() : found->second;
  }
  Stamp GetStamp(const std::string& name) const override {
    for (const Stamp& stamp : stamps) {
      if (stamp.GetName() == name) return stamp;
    }
    return Stamp();
  }

  LinkManager* Links() override { return &links; }
  // The base model's link.
  std::unique_ptr<Link> CreateLink(const LinkRecord& record) override {
    calls.push_back("CreateLink");
    return makeLink ? makeLink(record) : std::make_unique<QnsLink>(record);
  }
  // "LinkAdded <name>" and "LinkRemoved <name>".
  void LinkAdded(Link* link) override { calls.push_back("LinkAdded " + link->Name()); }
  void LinkRemoved(Link* link) override { calls.push_back("LinkRemoved " + link->Name()); }
  std::string GetDefaultPathname() const override { return defaultPathname; }
  LinkTypes* GetLinkTypes() const override { return linkTypes; }

  SelectionPolicy* Selection() override { return selection; }
  const DocumentPrefs& GetPreferences() const override { return prefs; }
  DocumentPrefs* GetEditablePreferences() override { return &prefs; }

  bool CanEdit() const override { return editable; }
  bool AllowScripts() const override { return scriptsAllowed; }
  bool AskForName(std::string& name) override {
    calls.push_back("AskForName");
    if (nameAnswers.empty()) return false;
    name = nameAnswers.front();
    nameAnswers.erase(nameAnswers.begin());
    return true;
  }
  void AttemptToDelete(Node* note) override { calls.push_back("AttemptToDelete"); }

  Node* CurrentAgent() const override { return agent_; }
  void CurrentAgent(Node* agent) override { agent_ = agent; }
  Node* CurrentAdornment() const override { return adornment_; }
  void CurrentAdornment(Node* adornment) override { adornment_ = adornment; }
  void UpdateAgentsNow() override { calls.push_back("UpdateAgentsNow"); }

  void Inscribed(Node* note, Changeable* view) override { calls.push_back("Inscribed"); }
  void FetchFromNetwork(Node* note) override { calls.push_back("FetchFromNetwork"); }
  void Validate() override { calls.push_back("Validate"); }

  OpenViews* ViewMaker() override { return openViews; }

  bool HasView(const Changeable* view) const override {
    return std::find(views.begin(), views.end(), view) != views.end();
  }

 private:
  void SetModified(bool value) override { modified = value; }
  std::vector<Changeable*> Changeables() const override { return views; }
  bool HasRoot() const override { return root != nullptr; }

  Node* agent_ = nullptr;
  Node* adornment_ = nullptr;
  mutable NodeVector allNodes_;
};
