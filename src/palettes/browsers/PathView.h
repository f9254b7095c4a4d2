// The Paths window (view kind 15, window 235): every path of the document (the
// links of one name, "<untitled>" for those without) by name, the notes on
// the chosen path in reading order, and a field that renames the chosen path:
// every link on it takes the new name (Return in the field renames too).
// Choosing a note there selects it in the document; a double click opens its
// text.
#pragma once

#include "export/paths/PathMap.h"
#include "palettes/PaletteMessages.h"
#include "views/HypertextView.h"

class LEditText;
class NodeList;
class PanelList;
class Path;

class PathView : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Sptv");
  static constexpr ResIDT kWindow = 235;
  static constexpr int kKind = 15;
  static constexpr PaneIDT kPathList = 20;
  static constexpr PaneIDT kNoteList = 25;
  static constexpr PaneIDT kNameField = 50;
  static constexpr PaneIDT kRenameButton = 60;

  // Registers the window class, the window and its maker ("PathView").
  static void Register();
  // The window on the document's root, shown; 'nilP' when it cannot be made.
  static PathView* CreatePathView(Hypertext* document, Node* note, LCommander* commander);

  PathView(const SWindowInfo& info, LCommander* superCommander);

  // The chosen path; null when none is.
  virtual Path* SelectedPath() const;
  virtual Node* ChosenNode() const;
  // Opens the chosen note's text.
  virtual void Locate();
  virtual void ErasePathMap() { paths_.Erase(); }
  // Lists every path of the document again, none chosen.
  virtual void Set();
  virtual void SelectPath();
  // Every link on the chosen path takes the name the field gives.
  virtual void RenamePath();
  virtual void ShowNodesOnPath(const Path& path);
  const PathMap& Paths() const { return paths_; }

  void ListenToMessage(MessageT message, void* ioParam) override;
  bool HandleKeyPress(const EventRecord& event) override;
  // The window views the root whatever the note.
  void DoGoTo(Node* note, long anchor) override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override { return false; }
  void Update(const Node* note) override;
  std::string WindowTitle() const override { return "Paths"; }

 protected:
  void FinishCreateSelf() override;

 private:
  PanelList* pathList_ = nullptr;
  NodeList* noteList_ = nullptr;
  LEditText* nameField_ = nullptr;
  PathMap paths_;
};
