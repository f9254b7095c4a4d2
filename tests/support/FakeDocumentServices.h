// The document object for model tests: its preferences, names and views are
// fields the test sets, and every request that reaches it is recorded.
#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/document/ShownNames.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentServices.h"
#include "support/FakeDocumentPrefs.h"

class FakeDocumentServices : public DocumentServices {
 public:
  FakeDocumentPrefs prefs;
  std::vector<Changeable*> views;
  OpenViews* openViews = nullptr;
  bool editable = true;
  bool modified = false;
  // Whether the views' titles wait for idle time, and those titles.
  bool fillsTitles = false;
  ShownNames titles;
  std::string defaultNodeName = "new note";
  std::string documentName = "Plans.lrm";
  std::string untitledName = "untitled";
  std::string extension = ".lrm";
  // "DontAskToDelete", "RedrawAllViews", "DoDeferredLayouts", "ValidateMe",
  // "UpdateAfterInscribe", "InscribeAllViews", "UpdateAfterInscribe all",
  // "KeyPressed", "Deleting <name>", "RemoveFromRules
  // <name>", "UpdateAgents all" or "UpdateAgents some", "Received", "PostEdit",
  // in order.
  std::vector<std::string> calls;
  // The notes agents must look at again.
  std::set<const Node*> agentList;

  const DocumentPrefs& GetPreferences() const override { return prefs; }
  DocumentPrefs& GetEditablePreferences() override { return prefs; }
  void DontAskToDelete() override {
    calls.push_back("DontAskToDelete");
    prefs.values["AskToDelete"] = "1";
  }
  // Recorded as "DontWarnAboutDuplicateNames".
  void DontWarnAboutDuplicateNames() override {
    calls.push_back("DontWarnAboutDuplicateNames");
    prefs.values["WarnDuplicateName"] = "false";
  }
  bool CanEdit() const override { return editable; }
  std::string DefaultNodeName() const override { return defaultNodeName; }
  std::string GetDocumentName() const override { return documentName; }
  std::string UntitledDocumentName() const override { return untitledName; }
  std::string Extension() const override { return extension; }
  void SetModified(bool value) override { modified = value; }
  bool IsModified() const override { return modified; }
  ShownNames* Titles() override { return fillsTitles ? &titles : nullptr; }
  std::vector<Changeable*> Changeables() const override { return views; }
  bool HasView(const Changeable* view) const override {
    return std::find(views.begin(), views.end(), view) != views.end();
  }
  void RedrawAllViews() override { calls.push_back("RedrawAllViews"); }
  void DoDeferredLayouts() override { calls.push_back("DoDeferredLayouts"); }
  void ValidateMe() override { calls.push_back("ValidateMe"); }
  void UpdateAfterInscribe(Changeable*) override { calls.push_back("UpdateAfterInscribe"); }
  void InscribeAllViews() override { calls.push_back("InscribeAllViews"); }
  void UpdateAfterInscribe() override { calls.push_back("UpdateAfterInscribe all"); }
  OpenViews* ViewMaker() override { return openViews; }
  void KeyPressed() override { calls.push_back("KeyPressed"); }
  void Deleting(Node* note) override { calls.push_back("Deleting " + note->Name()); }
  void RemoveFromRules(Node* note) override { calls.push_back("RemoveFromRules " + note->Name()); }
  void UpdateAgents(bool all) override {
    calls.push_back(all ? "UpdateAgents all" : "UpdateAgents some");
  }
  std::set<const Node*>& AgentList() override { return agentList; }

  // Whether the document is trusted to run code that reaches outside it, and
  // what it asked to run, in order.
  bool trusted = true;
  std::vector<std::string> askedToRun;
  bool IsTrustedToRun(const std::string& what, const Node*) override {
    askedToRun.push_back(what);
    return trusted;
  }
  // Whether paths the preferences name may be used, and the paths asked about.
  bool pathsAllowed = true;
  std::vector<std::string> askedToUse;
  bool MayUsePath(const std::string& what, const std::string& path) override {
    askedToUse.push_back(what + " " + path);
    return pathsAllowed;
  }
  bool MayChange(const Node*, const Node*) override { return true; }
  // Leaves the action with its poster.
  void PostEdit(std::unique_ptr<LAction>&&) override { calls.push_back("PostEdit"); }
};
