// The fixture of the views' tests: a document with a small tree, view windows
// that record what they are told into one log, a recording command policy and
// view maker, and a menu bar with the View menu's resource.
//
//   root
//     Projects
//       Alpha
//         Task
//       Beta
//     Elsewhere
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/HypertextDoc.h"
#include "foundation/seams/SMenu.h"
#include "framework/PaneTest.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/SMacMenu.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/ScopedInstall.h"
#include "views/CommandPolicy.h"
#include "views/HypertextView.h"
#include "views/ViewMaker.h"
#include "views/ViewMenu.h"

inline std::string NameOf(const Node* note) {
  return note != nullptr ? note->DisplayName() : "everything";
}

// A view window that logs the layouts, redraws and commands it is given and
// its end. Its document deletes it.
class RecordingView : public HypertextView {
 public:
  RecordingView(const std::string& name, std::vector<std::string>& log, LCommander* super)
      : HypertextView(Info(name), super), name_(name), log_(log) {}
  ~RecordingView() override { Log("destroyed"); }

  void RefreshLayout(const Node* note) override {
    Log("layout " + NameOf(note));
    HypertextView::RefreshLayout(note);
  }
  void Update(const Node* note) override {
    Log("redraw " + NameOf(note));
    HypertextView::Update(note);
  }
  bool ObeyCommand(CommandT command, void*) override {
    Log("command " + std::to_string(command));
    return true;
  }
  void SetKind(int kind) { SetType(kind); }

 private:
  static SWindowInfo Info(const std::string& name) {
    SWindowInfo info;
    info.title = name;
    info.bounds = SRect(100, 100, 400, 300);
    return info;
  }
  void Log(const std::string& what) { log_.push_back(name_ + " " + what); }

  std::string name_;
  std::vector<std::string>& log_;
};

// Logs the keys' navigation.
class RecordingCommands : public CommandPolicy {
 public:
  RecordingCommands(HypertextView* view, std::vector<std::string>& log)
      : CommandPolicy(view), log_(log) {}
  void PageUp() override { log_.push_back("PageUp"); }
  void PageDown() override { log_.push_back("PageDown"); }
  void GoLeft() override { log_.push_back("GoLeft"); }
  void GoRight() override { log_.push_back("GoRight"); }
  void GoUp() override { log_.push_back("GoUp"); }
  void GoDown() override { log_.push_back("GoDown"); }
  void Rename(Node* note, bool) override { log_.push_back("Rename " + NameOf(note)); }

 private:
  std::vector<std::string>& log_;
};

// Logs the views asked for and opens none.
class RecordingMaker : public ViewMaker {
 public:
  explicit RecordingMaker(std::vector<std::string>& log) : log_(log) {}
  HypertextView* Open(int kind, Node* note) override {
    log_.push_back("open " + std::to_string(kind) + " " + NameOf(note));
    return nullptr;
  }

 private:
  std::vector<std::string>& log_;
};

class ViewsTest : public PaneTest {
 protected:
  static constexpr ResIDT kMenuBar = 3500;

  ViewsTest() {
    Prefs::SetGlobalPrefs(nullptr);
    MenuResource::Register(ViewMenu::kMenuId, {"View", {{"Map", 1010}}});
    LMenuBar::RegisterResource(kMenuBar, {});
    menuBar_ = std::make_unique<LMenuBar>(kMenuBar);
  }
  ~ViewsTest() override {
    document.reset();
    menuBar_.reset();
    Prefs::SetGlobalPrefs(nullptr);
  }

  // A view of the document showing the note; the document owns it.
  RecordingView* View(const std::string& name, Node* viewed) {
    auto* view = new RecordingView(name, log, document.get());
    view->ForHypertext(model);
    view->SetParent(viewed);
    return view;
  }
  LMenuBar& MenuBar() { return *menuBar_; }

  std::vector<std::string> log;

 private:
  ScopedInstall<SMenu::Maker> menus_{SMacMenu::NewMaker()};
  ScopedInstall<RecordingMaker, ViewMaker> maker_{std::make_unique<RecordingMaker>(log)};
  std::unique_ptr<LMenuBar> menuBar_;

 protected:
  std::unique_ptr<HypertextDoc> document = std::make_unique<HypertextDoc>(nullptr);
  Hypertext* model = document->GetHypertext();
  Node* root = model->Root();
  Node* projects = model->MakeNode("Projects", root, nullptr, 0, 0);
  Node* alpha = model->MakeNode("Alpha", projects, nullptr, 0, 0);
  Node* task = model->MakeNode("Task", alpha, nullptr, 0, 0);
  Node* beta = model->MakeNode("Beta", projects, alpha, 0, 0);
  Node* elsewhere = model->MakeNode("Elsewhere", root, projects, 0, 0);
};
